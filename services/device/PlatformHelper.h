#pragma once
// The device helpers' entry point: one long-lived instance that makes the platform's helper
// and forwards to it. On Android the mail goes to the Android helper (the native part); on the
// desktop to the desktop's mail program; elsewhere nothing happens. It gives the about screen
// its mail button (AboutSceneHooks) while it lives. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class AndroidPlatformHelper;
class iOSPlatformHelper;

class PlatformHelper final : public engine::Component,
                             public engine::SingleInstance<PlatformHelper> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.PlatformHelper";
    static constexpr std::string_view OBJECT_NAME = "PlatformHelper";

    // Set with the scene: the Android helper's template, replaced by its live copy at start.
    AndroidPlatformHelper* androidPlatformHelper = nullptr;
    iOSPlatformHelper* iosPlatformHelper = nullptr;
    std::string appName;  // the application's name for mails

    static PlatformHelper* Instance() { return GetInstance(); }

    // A new mail to the maker's support address, carrying the kept reports of wrong questions.
    void OpenCleanMailbox();
    void OpenMailbox() {}
    void LoadRateThisGameSite() {}
    // "mail_lang/<code>_strings_mail.xml" with the game language's country code.
    std::string GetMailFileName() const;

    // The helper as the scene carries it on `object`: the Android template on an inactive
    // child, the iOS helper and the game's name.
    static PlatformHelper& AddTo(engine::GameObject& object);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// Adds a load step to the running engine that places the PlatformHelper with the first scene
// that loads while there is none, and starts the toast for links that could not be opened.
// Returns the step's id.
int InstallDeviceHelpers();

}  // namespace Kestrova
