/*
 * Runs the menus with a working advert flow for tests and wraps the waits that flow needs. The
 * constructor sets the SDK's global fill, delay and countdown, then builds a MenuPlayer whose
 * callbacks fill the store and install the adverts, and last swaps in hooks that write to clicks
 * and completions. Tests then drive the screens through driver(), waiting with StepUntilReal for
 * loads and with WatchToTheEndAndClose for full-screen adverts. The SDK settings and the hooks are
 * global, so one player must be gone before the next is made; the destructor undoes the setup.
 */
#pragma once
// The program's screens with the adverts in: the menu player of the menu tests, with the real
// side screens, the advertising manager made by the loader's start-up step, and the SDK stand-in
// answering fast with the fill the test asks for. Analytics and consent are stood in for by
// their hooks, which record what they are told.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../menus/MenuPlayer.h"
#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "engine/core/Find.h"
#include "engine/sdk/ads/AdvertisingSdk.h"
#include "engine/sdk/ads/InterstitialAd.h"
#include "engine/sdk/ads/RewardedAd.h"
#include "menus/about/AboutScene.h"
#include "menus/moregames/MoreGamesScene.h"
#include "menus/settings/SettingsScene.h"
#include "screens/KSVSceneLoader.h"
#include "services/adverts/AdMobManager.h"
#include "services/adverts/AdvertServiceHooks.h"
#include "services/adverts/InstallAdverts.h"

namespace Kestrova::testing {

// Paths are built from the ones above them, so a definition has to stay below the one it uses.
inline const std::string MENU = "MainMenuScene/MainMenuCanvas/";
inline const std::string MENU_CHIP = MENU + "TopBar/Row/Trailing/DiamondChip";
inline const std::string MENU_DIAMONDS = MENU_CHIP + "/Value";
inline const std::string MENU_NOT_READY = MENU + "RewardedAdDialog";
inline const std::string MENU_NOT_READY_TEXT = MENU_NOT_READY + "/Card/Text";
inline const std::string MENU_NOT_READY_OK = MENU_NOT_READY + "/Card/YesButton";
inline const std::string AD_CLOSE = "AdvertisingSdkFullScreenAd/CloseButton";
inline const std::string AD_TITLE = "AdvertisingSdkFullScreenAd/Card/Title";
inline const std::string BANNER = "AdvertisingSdkBanner/Strip/Banner";
// Used both as the SDK's countdown and in the waits for its end, so the two change together.
inline constexpr float AD_COUNTDOWN_SECONDS = 1.f;

// The fallback -1 lets a test tell a count that was never stored from a stored 0.
inline int StoredDiamonds() {
    return engine::PlayerPrefs::GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, -1);
}

class AdvertsPlayer {
public:
    struct Setup {
        engine::ads::AdFill fill = engine::ads::AdFill::Always();
        std::string language = "en";
        int width = 540;
        int height = 960;
        std::map<std::string, int> stored;
        // Runs after the stored values are written, so it can replace them.
        std::function<void()> prepareStore;

        static Setup WithFill(engine::ads::AdFill fill) {
            Setup setup;
            setup.fill = fill;
            return setup;
        }
        static Setup WithDiamonds(int diamonds) {
            Setup setup;
            setup.stored[std::string(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF)] = diamonds;
            return setup;
        }
        // Free games of five questions with ten seconds each.
        static Setup FiveQuickQuestions() {
            Setup setup;
            setup.stored[std::string(PrefsManager::KEY_TIMER)] =
                static_cast<int>(PrefsValues::Timer::TEN_SECONDS);
            setup.stored[std::string(PrefsManager::KEY_QUESTIONS_NUMBER)] =
                static_cast<int>(PrefsValues::QuestionsNumber::FIVE);
            return setup;
        }
        static Setup Shot(std::string language, int width, int height) {
            Setup setup;
            setup.language = std::move(language);
            setup.width = width;
            setup.height = height;
            return setup;
        }
    };

    explicit AdvertsPlayer(const Setup& setup) {
        namespace ads = engine::ads;
        // Shutdown comes first so that the settings below apply to a fresh SDK. They all precede
        // the MenuPlayer, because building it installs the adverts that will send requests.
        ads::AdvertisingSdk::Shutdown();
        ads::AdvertisingSdk::SetFill(setup.fill);
        // A load takes about ten milliseconds of real time, which is why loads are awaited with
        // StepUntilReal and not with a count of frames.
        ads::AdvertisingSdk::SetLoadDelaySeconds(0.01);
        ads::AdvertisingSdk::SetCountdownSeconds(AD_COUNTDOWN_SECONDS);
        MenuPlayer::Setup menu;
        menu.language = setup.language;
        menu.width = setup.width;
        menu.height = setup.height;
        // Captures setup by reference, so it may run only while this constructor does.
        menu.prepareStore = [&setup] {
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
            for (const auto& [key, value] : setup.stored) {
                engine::PlayerPrefs::SetInt(key, value);
            }
            if (setup.prepareStore) {
                setup.prepareStore();
            }
        };
        // loadStep_ keeps what InstallAdverts returns, since the destructor needs it for
        // RemoveAdverts.
        menu.registerScreens = [this] {
            RegisterSettingsScene();
            RegisterAboutScene();
            RegisterMoreGamesScene();
            loadStep_ = InstallAdverts();
        };
        player = std::make_unique<MenuPlayer>(menu);
        // In place of the analytics helper's, which InstallAdverts pointed them at.
        AdvertServiceHooks& hooks = AdvertServiceHooks::Current();
        // Set after the MenuPlayer is built; done earlier, InstallAdverts would overwrite them.
        // The screen name is copied because a string_view doesn't own its text.
        hooks.logWatchRewardedAdOnClicked = [this](std::string_view screen) {
            clicks.emplace_back(screen);
        };
        hooks.logWatchRewardedAdOnCompleted = [this](bool result) {
            completions.push_back(result);
        };
    }
    ~AdvertsPlayer() {
        // The screens go first, while the adverts they use are still installed. The hooks hold a
        // pointer to this object and must be cleared before it is gone, and the SDK is shut down
        // last.
        player.reset();
        RemoveAdverts(loadStep_);
        AdvertServiceHooks::Current() = {};
        engine::ads::AdvertisingSdk::Shutdown();
    }
    // The hooks point at this object, so it has to stay where it was built; deleting the copies
    // rules out moves too.
    AdvertsPlayer(const AdvertsPlayer&) = delete;
    AdvertsPlayer& operator=(const AdvertsPlayer&) = delete;

    engine::testing::HeadlessDriver& driver() const { return *player->driver; }
    static AdMobManager* Manager() { return AdMobManager::GetInstance(); }

    // Steps until done or `seconds` of real time pass: the SDK answers in real time, and a big
    // canvas on a busy machine takes long frames.
    bool StepUntilReal(const std::function<bool()>& done, double seconds = 30.0) const {
        // done is tested before the first step, so a condition that already holds costs no frame.
        // The limit is checked between frames, so a long frame can overrun it.
        const auto limit = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(seconds));
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            driver().Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    bool RewardedLoaded() const {
        return Manager() != nullptr && Manager()->rewardedAd() != nullptr &&
               Manager()->rewardedAd()->IsLoaded();
    }
    // Watches the full-screen advert that shows to its end and closes it.
    bool WatchToTheEndAndClose() {
        // Gives up after StepUntilReal's 30 seconds when no advert appears. The 1.2 seconds that
        // follow pass the countdown, and the three frames after the tap let the closing take
        // effect before it is checked.
        if (!StepUntilReal([] { return engine::ads::AdvertisingSdk::IsShowingFullScreen(); })) {
            return false;
        }
        driver().RunFor(AD_COUNTDOWN_SECONDS + 0.2);
        if (!driver().Tap(AD_CLOSE)) {
            return false;
        }
        driver().Step(3);
        return !engine::ads::AdvertisingSdk::IsShowingFullScreen();
    }
    std::string Text(std::string_view path) const { return player->Text(path); }
    int RequestsOf(engine::ads::AdKind kind) const {
        int count = 0;
        for (const auto& request : engine::ads::AdvertisingSdk::RecordedRequests()) {
            count += request.kind == kind ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> clicks;
    std::vector<bool> completions;
    std::unique_ptr<MenuPlayer> player;

private:
    int loadStep_ = 0;
};

}  // namespace Kestrova::testing
