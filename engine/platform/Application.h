#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LinkOpener.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

// The running program as the game sees it: names, folders, language, quitting, opening links.
// Thread-safe.
class Application {
public:
    static std::string_view productName();  // "Kestrova"
    static std::string_view version();      // the project version of the build, e.g. "1.0.0"

    // Packaged assets: the folder set for tests, else $KESTROVA_ASSETS_DIR, else the installed
    // assets beside the running program (<prefix>/share/kestrova for <prefix>/bin/kestrova),
    // else the build's, else those of the install prefix the build was made for. The choice
    // does not depend on the working folder.
    static std::filesystem::path assetsFolder();
    // Writable data: the folder set (--data-dir), else $XDG_DATA_HOME/kestrova, else
    // ~/.local/share/kestrova. Created on first use (a failure is logged once per folder).
    static std::filesystem::path dataFolder();
    // From LC_ALL, LC_MESSAGES, LANG (the first one set), unless an override is set.
    static SystemLanguage systemLanguage();

    // An empty path goes back to the default; nullopt drops the override.
    static void SetAssetsFolder(std::filesystem::path folder);
    static void SetDataFolder(std::filesystem::path folder);
    static void SetSystemLanguageOverride(std::optional<SystemLanguage> language);

    // The device the game runs on: LinuxPlayer for this build, unless an override is set (tests
    // of the phone code paths).
    static RuntimePlatform platform();
    static void SetPlatformOverride(std::optional<RuntimePlatform> platform);

    // The main loop polls IsQuitRequested() and ends the frame loop.
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();

    // Hands `url` to the platform's link opener and returns at once. An address without a
    // scheme ("name:") is refused with a warning, so nothing can pass as an option of the
    // opener. The outcome comes later on the main thread (DeliverLinkOutcomes): first to the
    // failure listener when it is not Opened, then to `done`. Returns false when refused.
    using LinkDone = std::function<void(LinkOutcome outcome)>;
    static bool OpenURL(std::string_view url, LinkDone done = {});
    // The desktop opener's program, searched in PATH ("xdg-open" by default; empty goes back
    // to it). Installs the desktop opener in place of one set by SetLinkOpener.
    static void SetUrlOpener(std::string program);
    // Another platform's opener (a web build's, a test's); null goes back to the desktop's.
    static void SetLinkOpener(std::shared_ptr<LinkOpener> opener);
    // Told of every address that could not be opened, before its own `done` (the game shows
    // the player a message). Empty: nobody is told.
    using LinkFailureListener = std::function<void(std::string_view url, LinkOutcome outcome)>;
    static void SetLinkFailureListener(LinkFailureListener listener);
    // Runs the outcomes that have come in since the last call. Main thread: the frame loop
    // calls it at the start of every frame.
    static void DeliverLinkOutcomes();
};

}  // namespace engine
