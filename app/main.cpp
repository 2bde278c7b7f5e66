// The program: a phone-shaped window by default, or the headless driver running a script.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/BusyNotice.h"
#include "app/CommandLine.h"
#include "app/GameServices.h"
#include "app/SceneRegistry.h"
#include "app/ScreenshotTool.h"
#include "app/SoakRun.h"
#include "app/StoreScreenshots.h"
#include "app/WindowSizeStore.h"
#include "core/ChallengeLink.h"
#include "database/PortraitPackCheck.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PlatformServices.h"
#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/testing/WindowLoop.h"
#include "menus/NoPortraitsNotice.h"
#include "menus/StoreLinks.h"
#include "screens/LoadingScene.h"
#include "services/adverts/AdMobManager.h"

namespace {

using Kestrova::App::Options;

// Headless runs step a virtual clock much faster than real time: the advert stand-in answers
// its loads sooner, so a script's waits see them.
constexpr double kHeadlessAdLoadDelaySeconds = 0.05;
constexpr const char* kWindowIcon = "Icons/app_icon.svg";
// Another running copy owns the data folder.
constexpr int kBusyStatus = 3;

void ConfigureAdverts(const Options& options) {
    namespace ads = engine::ads;
    ads::AdvertisingSdk::SetFill(
        ads::AdFill::Parse(options.adFill).value_or(ads::AdFill::Always()));
    if (options.headless) {
        ads::AdvertisingSdk::SetLoadDelaySeconds(kHeadlessAdLoadDelaySeconds);
    }
    Kestrova::AdMobManager::SetTestModeForNewInstance(options.adTestMode);
}

engine::testing::EngineOptions EngineOptionsFrom(const Options& options) {
    engine::testing::EngineOptions engine;
    engine.width = options.width;
    engine.height = options.height;
    engine.headless = options.headless;
    engine.language = options.language;
    engine.dataDir = options.dataDir;
    engine.renderer = Kestrova::App::WindowRenderer(options, std::getenv("KESTROVA_RENDERER"));
    if (options.scene.empty()) {
        engine.earlyPictures = Kestrova::SplashPictureFiles();  // the splash comes first
    }
    return engine;
}

// "  NAME = value" a line, for --version --verbose.
std::string BuildSettingsText() {
    std::string text = "build settings:\n";
    for (const Kestrova::BuildSetting& setting : Kestrova::BuildSettings()) {
        text += "  " + setting.name + " = " + std::string(setting.value) + "\n";
    }
    return text;
}

// Challenge links point at the page the game runs in (the web) or at the build's challenge page;
// a page opened with a challenge in its fragment plays it, as --challenge does.
void TakeChallengesFromThePage(Options& options) {
    const std::string page = engine::platform::PageAddress();
    Kestrova::ChallengeLink::SetAddressBase(page.empty() ? std::string(Kestrova::CHALLENGE_PAGE_URL)
                                                         : page);
    const std::string fragment = engine::platform::PageFragment();
    if (options.challenge.empty() && fragment.starts_with(Kestrova::ChallengeLink::FRAGMENT)) {
        options.challenge = fragment;
    }
}

int RunHeadless(const Options& options) {
    auto driver = engine::testing::HeadlessDriver::Start(EngineOptionsFrom(options));
    if (driver == nullptr) {
        return 1;
    }
    Kestrova::App::RegisterScenes(options.language);
    if (!Kestrova::App::StartFirstScreen(options)) {
        return 1;  // it said why
    }
    if (options.screenshotTool) {
        Kestrova::App::AddScreenshotToolWithPanel(options);  // as in the window
    }
    if (!Kestrova::App::WaitForFirstScene(*driver, options)) {
        engine::Debug::LogError("kestrova: the first scene did not load");
        return 1;
    }
    if (options.soakGames > 0) {
        return Kestrova::App::RunSoak(*driver, options);
    }
    if (options.scriptFile.empty()) {
        return 0;
    }
    // Each failed line is already in the log, which also goes to stderr.
    return engine::testing::RunScript(*driver, options.scriptFile).ok ? 0 : 1;
}

int RunWindow(const Options& options) {
    engine::testing::WindowLoopOptions loop;
    loop.engine = EngineOptionsFrom(options);
    loop.engine.windowIcon = engine::Application::assetsFolder() / kWindowIcon;
    if (!options.sizeGiven) {
        if (const auto stored = Kestrova::App::WindowSizeStore::Load()) {
            loop.engine.width = stored->width;
            loop.engine.height = stored->height;
        }
    }
    loop.onClosed = [](int width, int height) {
        Kestrova::App::WindowSizeStore::Store({width, height});
    };
    loop.onEngineStarted = [&options] {
        Kestrova::App::RegisterScenes(options.language);
        if (!Kestrova::App::StartFirstScreen(options)) {
            return false;
        }
        if (options.screenshotTool) {
            Kestrova::App::AddScreenshotToolWithPanel(options);
        }
        return true;
    };
    // The end of start-up: the first frame whose end shows the first screen.
    loop.quitWhen = [&options, shown = false]() mutable {
        if (!shown && Kestrova::App::FirstSceneShown(options)) {
            shown = true;
            engine::platform::MarkFirstScreenShown();
        }
        return shown && options.quitWhenShown;
    };
    return engine::testing::RunWindowLoop(loop);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Static: on the web the frames go on after main returns, and use the options.
    static Kestrova::App::ParseResult parsed = Kestrova::App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "kestrova: %s\n%s", parsed.error.c_str(),
                     Kestrova::App::UsageText("kestrova").c_str());
        return 2;
    }
    Options& options = *parsed.options;
    TakeChallengesFromThePage(options);
    if (options.showHelp) {
        std::printf("%s", Kestrova::App::UsageText("kestrova").c_str());
        return 0;
    }
    if (options.showVersion) {
        const std::string_view version = engine::Application::version();
        std::printf("kestrova %.*s\n", static_cast<int>(version.size()), version.data());
        if (options.verbose) {
            std::printf("%s", BuildSettingsText().c_str());
        }
        return 0;
    }
    auto services = std::make_unique<Kestrova::App::GameServices>(options.dataDir);
    if (services->IsDataFolderBusy()) {
        Kestrova::App::ShowBusyNotice(
            options.language, engine::Application::dataFolder(), services->BusyMessage(),
            !options.headless && options.screenshotsDir.empty() && !options.checkProgress);
        return kBusyStatus;
    }
    engine::Debug::Log("kestrova: assets from " + engine::Application::assetsFolder().string());
    if (!Kestrova::PortraitPackCheck::Check(engine::Application::assetsFolder())) {
        Kestrova::NoPortraitsNotice::Report(
            Kestrova::PortraitPackCheck::PortraitFolder(engine::Application::assetsFolder())
                .string());
    }
    if (!options.screenshotsDir.empty()) {
        return Kestrova::App::RunStoreScreenshots(options);
    }
    if (options.checkProgress) {
        return Kestrova::App::RunProgressCheck();
    }
    ConfigureAdverts(options);
    const int status = options.headless ? RunHeadless(options) : RunWindow(options);
    if (!options.headless && !engine::platform::MainLoopBlocks()) {
        // The browser runs the frames from here on: the services stay for them.
        static_cast<void>(services.release());
        return status;
    }
    engine::ads::AdvertisingSdk::Shutdown();
    return status;
}
