#pragma once
// The Android side of the device helpers: forwards mail, web page and volume requests to the
// game's native helper class. Every operation does nothing (the volume reads -1) unless the
// device runs Android and the native helper object has been obtained, which happens when the
// helper's screen starts. One long-lived instance. Logs nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "menus/StoreLinks.h"

namespace engine::sdk {
class NativeObject;
}

namespace Kestrova {

class AndroidPlatformHelper final : public engine::Component,
                                    public engine::SingleInstance<AndroidPlatformHelper> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.AndroidPlatformHelper";
    static constexpr std::string_view NATIVE_CLASS_NAME =
        "com.brindlecove.nativehelper.PlatformHelper";
    static constexpr std::string_view ANDROID_MAIL_ADRESS = SUPPORT_MAIL_ADDRESS;

    static AndroidPlatformHelper* Instance() { return GetInstance(); }

    void OpenMailbox(std::string_view appName, std::string_view mailFileName);
    // True when the native helper was handed the mail.
    bool OpenCleanMailbox(std::string_view mailMsg);
    void LoadSite(std::string_view url);
    // The phone's volume as the native helper reports it; -1 when it is not asked.
    std::int32_t GetPhoneVolume();

    // The native helper object; null until obtained.
    static const std::shared_ptr<engine::sdk::NativeObject>& plugin() { return _plugin; }
    // Drops the native object (a test's next engine starts without one).
    static void ResetPlugin() { _plugin.reset(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The native object when the device runs Android and it has been obtained, else null.
    static engine::sdk::NativeObject* Native();

    static inline std::shared_ptr<engine::sdk::NativeObject> _plugin;
};

}  // namespace Kestrova
