#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

    // Hands `url` to the desktop opener as one argument (no shell) and returns at once; the
    // opener is reaped in the background. An address without a scheme ("name:") is refused
    // with a warning, so nothing can pass as an option of the opener. False when refused or
    // the opener cannot start (logged).
    static bool OpenURL(std::string_view url);
    // The opener program, searched in PATH ("xdg-open" by default; empty goes back to it).
    static void SetUrlOpener(std::string program);
};

}  // namespace engine
