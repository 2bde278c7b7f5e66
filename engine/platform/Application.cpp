/*
 * Answers where the assets and the saved data live, which language and platform apply and whether
 * the program should quit. The settings sit in one ApplicationState reached through State(): its
 * mutex guards the paths and the optional values, while the quit flag is atomic and needs no lock.
 * An override that was set wins over what the methods would find themselves. For the folders the
 * environment comes next, then the defaults worked out here.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/StorageProblems.h"

namespace engine {

namespace {

constexpr std::string_view PRODUCT_NAME = "Kestrova";
constexpr std::string_view PRODUCT_VERSION = KESTROVA_VERSION;
constexpr std::string_view BUILD_ASSETS_FOLDER = KESTROVA_DEFAULT_ASSETS_DIR;
constexpr std::string_view INSTALLED_ASSETS_FOLDER = KESTROVA_INSTALLED_ASSETS_DIR;
constexpr std::string_view ASSETS_FROM_PROGRAM = KESTROVA_ASSETS_FROM_PROGRAM;
constexpr std::string_view DATA_FOLDER_NAME = "kestrova";

struct ApplicationState {
    std::mutex mutex;
    std::filesystem::path assetsOverride;
    std::filesystem::path dataOverride;
    std::filesystem::path preparedDataFolder;  // last folder created (or tried)
    std::optional<SystemLanguage> languageOverride;
    std::optional<RuntimePlatform> platformOverride;
    std::atomic<bool> quitRequested{false};
};

ApplicationState& State() {
    // Built on the first call, which C++ makes thread-safe, so it is ready even for static
    // initialisers in other files.
    static ApplicationState state;
    return state;
}

// An unset variable and an empty one look the same to callers. The view points into the
// environment, so it has to be copied before that variable changes.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// $HOME, else the user's home in the password database (a start from a service or with a
// cleaned environment keeps the same progress).
std::filesystem::path HomeFolder() {
    const std::string_view home = Environment("HOME");
    if (!home.empty()) {
        return std::filesystem::path(home);
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it names no size, hence the fallback. The strings in entry point into
    // this buffer, so it must live until pw_dir is copied into the path.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is no error to getpwuid_r: it returns 0 and leaves found null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return std::filesystem::path(found->pw_dir);
}

std::filesystem::path DefaultDataFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const std::filesystem::path xdg(Environment("XDG_DATA_HOME"));
    // An unset variable gives an empty path, which is not absolute either, so it falls through to
    // the home folder too.
    if (xdg.is_absolute()) {
        return xdg / DATA_FOLDER_NAME;
    }
    const std::filesystem::path home = HomeFolder();
    if (!home.empty()) {
        return home / ".local" / "share" / DATA_FOLDER_NAME;
    }
    return std::filesystem::current_path() / DATA_FOLDER_NAME;
}

bool IsFolder(const std::filesystem::path& folder) {
    // With the error_code a missing or unreadable path gives false instead of an exception.
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

// The assets an install put beside the running program; empty when it is not installed.
std::filesystem::path AssetsBesideProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        return {};
    }
    // The join is tidied as text, without the disk: "../share/x" seen from /usr/bin would give
    // /usr/share/x.
    const std::filesystem::path folder =
        (program.parent_path() / ASSETS_FROM_PROGRAM).lexically_normal();
    return IsFolder(folder) ? folder : std::filesystem::path();
}

std::filesystem::path DefaultAssetsFolder() {
    // Searched once and kept for the whole run, so a folder that appears later is not noticed.
    static const std::filesystem::path found = [] {
        if (std::filesystem::path beside = AssetsBesideProgram(); !beside.empty()) {
            return beside;
        }
        const std::filesystem::path build(BUILD_ASSETS_FOLDER);
        // The build folder also wins when neither exists; the installed one is taken only when it
        // alone is there.
        if (IsFolder(build) || !IsFolder(std::filesystem::path(INSTALLED_ASSETS_FOLDER))) {
            return build;
        }
        return std::filesystem::path(INSTALLED_ASSETS_FOLDER);
    }();
    return found;
}

}  // namespace

std::string_view Application::productName() {
    return PRODUCT_NAME;
}

std::string_view Application::version() {
    return PRODUCT_VERSION;
}

std::filesystem::path Application::assetsFolder() {
    ApplicationState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.assetsOverride.empty()) {
            return state.assetsOverride;
        }
    }
    // Read on every call, unlike the default, and used whether or not the folder exists.
    const std::string_view fromEnvironment = Environment("KESTROVA_ASSETS_DIR");
    return fromEnvironment.empty() ? DefaultAssetsFolder() : std::filesystem::path(fromEnvironment);
}

std::filesystem::path Application::dataFolder() {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    const std::filesystem::path folder =
        state.dataOverride.empty() ? DefaultDataFolder() : state.dataOverride;
    // Only a change of folder leads to a create. The folder is noted before the attempt, so a
    // failure is reported once and not on every call, and the path is returned either way.
    if (folder != state.preparedDataFolder) {
        state.preparedDataFolder = folder;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            Debug::LogError(Format("Application: cannot create the data folder \"{0}\": {1}",
                                   folder.string(), error.message()));
            ReportStorageError(error.value());
        }
    }
    return folder;
}

SystemLanguage Application::systemLanguage() {
    {
        // The inner scope lets go of the mutex before the platform is asked for its locale.
        ApplicationState& state = State();
        std::lock_guard lock(state.mutex);
        if (state.languageOverride) {
            return *state.languageOverride;
        }
    }
    const std::string locale = platform::SystemLocaleName();
    return locale.empty() ? SystemLanguage::Unknown : SystemLanguageFromLocale(locale);
}

// An empty path takes the override away, since assetsFolder tests for empty.
void Application::SetAssetsFolder(std::filesystem::path folder) {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    state.assetsOverride = std::move(folder);
}

// Nothing is created here: the next dataFolder call sees that the folder differs from the prepared
// one and creates it then.
void Application::SetDataFolder(std::filesystem::path folder) {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    state.dataOverride = std::move(folder);
}

// nullopt brings back the language of the system's locale.
void Application::SetSystemLanguageOverride(std::optional<SystemLanguage> language) {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    state.languageOverride = language;
}

// Only raises a flag, which stays up until ClearQuitRequest; the running loop has to ask
// IsQuitRequested and stop by itself.
void Application::Quit() {
    State().quitRequested = true;
}

RuntimePlatform Application::platform() {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    return state.platformOverride.value_or(RuntimePlatform::LinuxPlayer);
}

void Application::SetPlatformOverride(std::optional<RuntimePlatform> platform) {
    ApplicationState& state = State();
    std::lock_guard lock(state.mutex);
    state.platformOverride = platform;
}

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new platform is not handled above.
    return {};
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

void Application::ClearQuitRequest() {
    State().quitRequested = false;
}

}  // namespace engine
