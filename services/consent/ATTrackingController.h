#pragma once
// The place for the operating system's own tracking-permission prompt. This platform has none:
// the controller asks nothing, never shows a prompt and leaves "IDFAFirstConsentPopUpShown"
// alone. One long-lived instance from the start of its object on, placed with the first scenes;
// while it lives it answers the main menu's tracking hook. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kestrova {

class ATTrackingController final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.ATTrackingController";
    static constexpr std::string_view OBJECT_NAME = "ATTrackingController";
    static constexpr std::string_view PREF_IDFA_FIRST_CONSENT_POPUP_SHOWN_KEY =
        "IDFAFirstConsentPopUpShown";

    // Null until the first controller's object has started.
    static ATTrackingController* Instance() { return _instance.Get(); }
    static ATTrackingController* GetInstance() { return Instance(); }
    // Told of the prompt's result, when a platform has a prompt.
    static inline std::function<void(std::int32_t result, const std::string& message)>
        EventRequestTrackingCallback;

    bool debuggerEnabled = false;

    // Shows nothing here; false.
    bool ShowConsentDialogIfNeeded();
    void ShowConsentDialog() {}
    void RequestAuthorizationTracking(std::function<void(std::int32_t)> callback);
    bool IsAvailableiOSVersion() const { return false; }

    static bool GetFirstIDFAConsentPopUpShown();
    static void SetFirstIDFAConsentPopUpShown(bool newValue);

    // The prompt's answer, as a platform with a prompt would report it.
    static void RequestTrackingCallback(std::int32_t result, const std::string& message);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init() {}
    void ShowConsentAfterCMPFinishedEvent();

    static inline engine::WeakRef<ATTrackingController> _instance;
};

}  // namespace Kestrova
