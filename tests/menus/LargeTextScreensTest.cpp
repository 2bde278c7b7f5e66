// Large text on every screen in every language at the phone size: the main menu, the screens it
// opens (levels, gallery, statistics, about, more games, settings, privacy), a free game's
// question and the summary after it. Every shown label fits its box, lies on the canvas and
// overlaps no other; pictures of the menu, the game and the summary are kept under
// artefacts/large_text of the build folder.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../screens_statistics/ScreensHarness.h"
#include "MenuPlayer.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "look/TextSize.h"
#include "menus/about/AboutScene.h"
#include "menus/moregames/MoreGamesScene.h"
#include "menus/privacy/PrivacyPolicyScene.h"
#include "menus/settings/SettingsScene.h"
#include "screens/category/CategoryScene.h"
#include "screens/gallery/GalleryScene.h"
#include "screens/statistics/StatisticsScene.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;
using testing::MenuPlayer;

constexpr std::string_view ANSWER_BUTTON =
    "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
constexpr std::string_view ROUND_OVER_CONTINUE =
    "GameScene/GameCanvas/RoundOverDialog/Card/YesButton";
constexpr std::string_view ROUND_OVER_NEXT = "GameScene/GameCanvas/RoundOverDialog/Card/NextButton";
constexpr int QUESTIONS = 5;

constexpr const char* LANGUAGES[] = {"en", "de", "es", "fr", "it", "ja", "ko",
                                     "nl", "pl", "pt", "ru", "sv", "tr", "zh-rCN"};

struct SideScreen {
    const char* button;  // below MainMenuScene/MainMenuCanvas
    std::string_view scene;
};

constexpr SideScreen SIDE_SCREENS[] = {
    {"LevelsButton", Nav::CATEGORY_SCENE},       {"GalleryButton", Nav::GALLERY_SCENE},
    {"StatisticsButton", Nav::STATISTICS_SCENE}, {"AboutButton", Nav::ABOUT_SCENE},
    {"MoreGamesButton", Nav::MORE_GAMES_SCENE},  {"TopBar/Row/LeadingButton", Nav::SETTINGS_SCENE},
};

void StoreLargeTextAndQuickGames() {
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_TEXT_SIZE,
                                static_cast<int>(PrefsValues::TextSize::LARGE));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_TIMER,
                                static_cast<int>(PrefsValues::Timer::TEN_SECONDS));
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
}

void RegisterRealScreens() {
    RegisterSettingsScene();
    RegisterAboutScene();
    RegisterMoreGamesScene();
    RegisterPrivacyPolicyScene();
    RegisterCategoryScene();
    RegisterGalleryScene();
    RegisterStatisticsScene();
}

class LargeTextScreens : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { Look::TextSize::SetLarge(false); }

    void ExpectSceneFits(MenuPlayer& player, std::string_view scene) {
        SCOPED_TRACE(std::string(scene));
        engine::GameObject* root = player.driver->Find(scene);
        ASSERT_NE(root, nullptr);
        testing::ExpectLabelsFitApart(*root);
    }
    void Keep(MenuPlayer& player, std::string_view what) {
        EXPECT_TRUE(player.driver->Capture("artefacts/large_text/" + std::string(what) + "_" +
                                           testing::ShotName(GetParam(), 540, 960) + ".png"));
    }
};

TEST_P(LargeTextScreens, EveryScreenFits) {
    MenuPlayer::Setup setup;
    setup.language = GetParam();
    setup.prepareStore = StoreLargeTextAndQuickGames;
    setup.registerScreens = RegisterRealScreens;
    MenuPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(Look::TextSize::IsLarge());
    player.driver->RunFor(0.5);
    ExpectSceneFits(player, Nav::MAIN_MENU_SCENE);
    Keep(player, "main_menu");

    for (const SideScreen& side : SIDE_SCREENS) {
        ASSERT_TRUE(player.driver->Tap(std::string("MainMenuScene/MainMenuCanvas/") + side.button))
            << side.button;
        ASSERT_TRUE(player.StepUntilShown(side.scene));
        player.driver->RunFor(0.3);
        ExpectSceneFits(player, side.scene);
        if (side.scene == Nav::SETTINGS_SCENE) {
            Nav::ToPrivacyPolicyScene();
            ASSERT_TRUE(player.StepUntilShown(Nav::PRIVACY_POLICY_SCENE));
            player.driver->RunFor(0.3);
            ExpectSceneFits(player, Nav::PRIVACY_POLICY_SCENE);
            player.driver->PressBack();
            ASSERT_TRUE(player.StepUntilShown(Nav::SETTINGS_SCENE));
        }
        player.driver->PressBack();
        ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    }

    ASSERT_TRUE(player.driver->Tap(testing::PLAY_BUTTON));
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    for (int question = 1; question <= QUESTIONS; ++question) {
        ASSERT_TRUE(player.StepUntil(testing::QuestionRunning)) << question;
        if (question == 1) {
            player.driver->RunFor(0.3);
            ExpectSceneFits(player, Nav::GAME_SCENE);
            Keep(player, "game");
        }
        ASSERT_TRUE(player.driver->Tap(ANSWER_BUTTON));  // no pick: a missed answer
        if (question < QUESTIONS) {
            ASSERT_TRUE(player.driver->Tap(ROUND_OVER_CONTINUE));
        }
    }
    ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(ROUND_OVER_NEXT); }));
    ASSERT_TRUE(player.driver->Tap(ROUND_OVER_NEXT));
    ASSERT_TRUE(player.StepUntilShown(Nav::SUMMARY_SCENE));
    player.driver->RunFor(0.5);
    ExpectSceneFits(player, Nav::SUMMARY_SCENE);
    Keep(player, "summary");
}

INSTANTIATE_TEST_SUITE_P(Languages, LargeTextScreens, ::testing::ValuesIn(LANGUAGES),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Kestrova
