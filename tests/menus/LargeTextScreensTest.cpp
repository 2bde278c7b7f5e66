// Large text on every screen in every language at two phone sizes, a tall phone's and a
// tablet's: the main menu, the screens it opens (levels, gallery, statistics, about, more games,
// settings, privacy), a free game's question, its round-over dialog and the summary after it.
// Every shown label fits its box, lies on the canvas (or its scroll view's content) and overlaps
// no other, and grows where it has room; pictures of the menu, the game and the summary are kept
// under artefacts/large_text of the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "../screens_statistics/ScreensHarness.h"
#include "MenuPlayer.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/ui/UiTextEngine.h"
#include "look/GrowingLabel.h"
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
constexpr std::string_view ROUND_OVER_DIALOG = "GameScene/GameCanvas/RoundOverDialog";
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

// Labels whose screens give them room for large text: above their normal largest size in every
// language (a label's path begins with one of these).
constexpr std::string_view GIVEN_ROOM[] = {
    "MainMenuScene/MainMenuCanvas/GalleryButton/Label",
    "MainMenuScene/MainMenuCanvas/StatisticsButton/Label",
    "MainMenuScene/MainMenuCanvas/LeaderboardsButton/Label",
    "MainMenuScene/MainMenuCanvas/AboutButton/Label",
    "StatisticsScene/StatisticsCanvas/",
    "SettingsScene/SettingsCanvas/AnswerChoicesPanel/",
    "PrivacyPolicyScene/PrivacyPolicyCanvas/DescriptionPanel/",
    "AboutScene/AboutCanvas/Scroll/Content/Story",
    "AboutScene/AboutCanvas/Scroll/Content/TechnicalPanel/",
    "AboutScene/AboutCanvas/Scroll/Content/CreditsPanel/DevelopedBy/",
    "AboutScene/AboutCanvas/Scroll/Content/CreditsPanel/LogoAuthor/",
    "AboutScene/AboutCanvas/Scroll/Content/CreditsPanel/Licence",
    "AboutScene/AboutCanvas/Scroll/Content/Feedback",
};

bool GivenRoom(std::string_view path) {
    return std::ranges::any_of(
        GIVEN_ROOM, [path](std::string_view prefix) { return path.starts_with(prefix); });
}

// Every shown label whose box holds its text above its normal largest size is set above it, and
// so is every label its screen gives room.
void ExpectLabelsWithRoomGrew(engine::GameObject& root) {
    for (engine::Text* label : root.GetComponentsInChildren<engine::Text>()) {
        const auto* growing = label->gameObject().GetComponent<Look::GrowingLabel>();
        if (growing == nullptr || label->text().empty()) {
            continue;
        }
        const int normal = growing->normalMaxPx();
        const int shown = label->GetLayout().style.fontSizePx;
        const std::string where = label->gameObject().GetPath() + " \"" + label->text() + "\"";
        if (GivenRoom(label->gameObject().GetPath())) {
            EXPECT_GT(shown, normal) << where;
        }
        // A label of a size group takes its group's size, which its narrowest member decides.
        if (!label->bestFit()) {
            continue;
        }
        const engine::Vector2 box = label->rectTransform().size();
        const int room = engine::UiTextEngine::Get().BestFitSize(
            label->text(), label->style(), box.x, box.y, label->minSize(), growing->MaxSizePx());
        if (room > normal) {
            EXPECT_GT(shown, normal) << where << " has room for " << room;
        }
    }
}

struct WindowSize {
    friend void PrintTo(const WindowSize& size, std::ostream* os) {
        *os << size.width << "x" << size.height;
    }

    int width;
    int height;
};

constexpr WindowSize SIZES[] = {{540, 960}, {1080, 1920}, {412, 915}, {1536, 2048}};

class LargeTextScreens : public ::testing::TestWithParam<std::tuple<const char*, WindowSize>> {
protected:
    static const char* Language() { return std::get<0>(GetParam()); }
    static WindowSize Size() { return std::get<1>(GetParam()); }
    void TearDown() override { Look::TextSize::SetLarge(false); }

    void ExpectSceneFits(MenuPlayer& player, std::string_view scene) {
        SCOPED_TRACE(std::string(scene));
        engine::GameObject* root = player.driver->Find(scene);
        ASSERT_NE(root, nullptr);
        testing::ExpectLabelsFitApart(*root);
        ExpectLabelsWithRoomGrew(*root);
    }
    void Keep(MenuPlayer& player, std::string_view what) {
        EXPECT_TRUE(player.driver->Capture(
            "artefacts/large_text/" + std::string(what) + "_" +
            testing::ShotName(Language(), Size().width, Size().height) + ".png"));
    }
};

TEST_P(LargeTextScreens, EveryScreenFits) {
    MenuPlayer::Setup setup;
    setup.language = Language();
    setup.width = Size().width;
    setup.height = Size().height;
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
        if (question == 1) {                             // the round-over dialog over the question
            ASSERT_TRUE(
                player.StepUntil([&] { return player.driver->IsVisible(ROUND_OVER_CONTINUE); }));
            player.driver->RunFor(0.3);
            ExpectSceneFits(player, ROUND_OVER_DIALOG);  // it covers the question
        }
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

INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, LargeTextScreens,
                         ::testing::Combine(::testing::ValuesIn(LANGUAGES),
                                            ::testing::ValuesIn(SIZES)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             std::erase(name, '-');
                             const WindowSize size = std::get<1>(info.param);
                             return name + "_" + std::to_string(size.width) + "x" +
                                    std::to_string(size.height);
                         });

}  // namespace
}  // namespace Kestrova
