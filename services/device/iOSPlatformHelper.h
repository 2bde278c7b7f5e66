#pragma once
// The iOS counterpart of the Android helper; on this system every operation does nothing and
// nothing sets its instance.

#include <string_view>

#include "engine/core/Component.h"
#include "menus/StoreLinks.h"

namespace Kestrova {

class iOSPlatformHelper final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.iOSPlatformHelper";
    static constexpr std::string_view IOS_MAIL_ADRESS = SUPPORT_MAIL_ADDRESS;

    static iOSPlatformHelper* Instance() { return nullptr; }

    void LoadRateThisGameSite() {}
    void OpenMailbox(std::string_view, std::string_view, std::string_view) {}
    void OpenCleanMailbox(std::string_view) {}
};

}  // namespace Kestrova
