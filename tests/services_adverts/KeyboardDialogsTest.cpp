// The keys as a player uses them on the screens the program builds, banner and question
// reports in: a dialog that opens takes the focus on the button that leads on, so Enter, Enter
// answers and goes to the next question; Tab stays inside an open dialog; Back answers the
// leave-game question with no and the focus goes back where it was, and closes the hint question
// without asking to leave; a screen opened with the keys has its first control focused (the game
// once its first question shows, never the banner shown meanwhile); a quick Shift+Tab goes back
// although Shift is let go before the frame; the selected question type carries a badge the
// focus ring does not.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "AdvertsPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "services/reports/QuestionReportFile.h"
#include "services/reports/ReportServices.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;
using testing::AdvertsPlayer;

constexpr int QUESTIONS = 5;
const std::string GAME = "GameScene/GameCanvas/";
const std::string ROUND_OVER = GAME + "RoundOverDialog";
const std::string ROUND_OVER_OK = ROUND_OVER + "/Card/YesButton";
const std::string ROUND_OVER_SUMMARY = ROUND_OVER + "/Card/NextButton";
const std::string SURE = GAME + "SureDialog";
const std::string SURE_YES = SURE + "/Card/YesButton";
const std::string HINT_SURE = GAME + "HintSureDialog";
const std::string HINT_BUTTON = GAME + "BottomBar/HintButton";
const std::string MENU_SETTINGS = testing::MENU + "TopBar/Row/LeadingButton";
const std::string SETTINGS = "SettingsScene/SettingsCanvas/";
const std::string QUESTION_TYPES = SETTINGS + "QuestionTypePanel/";

engine::GameObject* Focused() {
    engine::Selectable* control = engine::FocusRing::focused();
    return control != nullptr ? &control->gameObject() : nullptr;
}

bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object != nullptr; object = object->parent()) {
        if (object == root) {
            return true;
        }
    }
    return false;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

class KeyboardDialogs : public ::testing::Test {
protected:
    static AdvertsPlayer::Setup WithReports() {
        AdvertsPlayer::Setup setup = AdvertsPlayer::Setup::FiveQuickQuestions();
        setup.prepareStore = [] { InstallReportServices(); };
        return setup;
    }
    ~KeyboardDialogs() override { RemoveReportServices(); }

    engine::testing::HeadlessDriver& Driver() const { return ads_.driver(); }
    void Key(engine::KeyCode key) const { Driver().PressKey(key); }
    bool FocusIsOn(std::string_view path) const {
        return engine::FocusRing::isShown() && Focused() != nullptr &&
               Focused() == Driver().Find(path);
    }
    bool TabTo(std::string_view path) const {
        for (int press = 0; press < 40 && !FocusIsOn(path); ++press) {
            Key(engine::KeyCode::Tab);
        }
        return FocusIsOn(path);
    }
    bool StepUntilVisible(const std::string& path) const {
        return ads_.player->StepUntil([&] { return Driver().IsVisible(path); });
    }
    // From the menu into a free game by the keys, at its first question.
    void StartGame() const {
        ASSERT_TRUE(ads_.StepUntilReal([&] { return Driver().IsVisible(testing::BANNER); }));
        ASSERT_TRUE(TabTo(testing::PLAY_BUTTON));
        Key(engine::KeyCode::Return);
        ASSERT_TRUE(ads_.player->StepUntilShown(Nav::GAME_SCENE));
        ASSERT_TRUE(ads_.player->StepUntil(testing::QuestionRunning));
    }
    // Every question answered with 1 and Enter, each round-over dialog left with Enter alone.
    void PlayToTheEndWithDigitAndEnter() const {
        for (int question = 1; question <= QUESTIONS; ++question) {
            SCOPED_TRACE(question);
            ASSERT_TRUE(ads_.player->StepUntil(testing::QuestionRunning));
            ASSERT_EQ(QuestionIndex(), question - 1);
            Key(engine::KeyCode::Alpha1);
            Key(engine::KeyCode::Return);
            const std::string& leadOn = question < QUESTIONS ? ROUND_OVER_OK : ROUND_OVER_SUMMARY;
            ASSERT_TRUE(StepUntilVisible(leadOn));
            Driver().Step(2);
            EXPECT_TRUE(FocusIsOn(leadOn));
            Key(engine::KeyCode::Return);
        }
    }
    int QuestionIndex() const { return testing::GameController()->gameState->currentQuestionIndex; }
    std::size_t StoredReports() const {
        return QuestionReportFile(ads_.player->files.data() / QuestionReportFile::FILE_NAME)
            .Load()
            .size();
    }

    AdvertsPlayer ads_{WithReports()};
};

TEST_F(KeyboardDialogs, EnterEnterGoesFromQuestionToQuestionAndToTheSummaryWithoutAReport) {
    ASSERT_TRUE(ads_.player->started);
    StartGame();
    PlayToTheEndWithDigitAndEnter();
    EXPECT_TRUE(ads_.player->StepUntilShown(Nav::SUMMARY_SCENE));
    EXPECT_EQ(StoredReports(), 0u);
}

TEST_F(KeyboardDialogs, TabAndShiftTabStayInsideTheRoundOverDialog) {
    ASSERT_TRUE(ads_.player->started);
    StartGame();
    Key(engine::KeyCode::Alpha1);
    Key(engine::KeyCode::Return);
    ASSERT_TRUE(StepUntilVisible(ROUND_OVER_OK));
    const engine::GameObject* dialog = Driver().Find(ROUND_OVER);
    for (int press = 0; press < 8; ++press) {
        SCOPED_TRACE(press);
        if (press < 4) {
            Key(engine::KeyCode::Tab);
        } else {
            Driver().PressKeys({engine::KeyCode::LeftShift, engine::KeyCode::Tab});
        }
        ASSERT_NE(Focused(), nullptr);
        EXPECT_TRUE(IsUnder(Focused(), dialog)) << Focused()->name();
    }
}

TEST_F(KeyboardDialogs, BackOpensTheLeaveGameQuestionFocusedOnYesAndBackAgainClosesIt) {
    ASSERT_TRUE(ads_.player->started);
    StartGame();
    const engine::GameObject* focusedBefore = Focused();
    Key(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntilVisible(SURE_YES));
    Driver().Step(2);
    EXPECT_TRUE(FocusIsOn(SURE_YES));
    for (int press = 0; press < 3; ++press) {
        Key(engine::KeyCode::Tab);
        EXPECT_TRUE(IsUnder(Focused(), Driver().Find(SURE)));
    }
    Key(engine::KeyCode::Escape);
    Driver().Step(2);
    EXPECT_FALSE(Driver().IsVisible(SURE));
    EXPECT_EQ(Focused(), focusedBefore);  // back where it was
    EXPECT_TRUE(testing::QuestionRunning());
    EXPECT_FALSE(testing::GameController()->gameState->isGameOver());
}

TEST_F(KeyboardDialogs, BackClosesAnOpenHintQuestionWithoutAskingToLeave) {
    ASSERT_TRUE(ads_.player->started);
    StartGame();
    ASSERT_TRUE(Driver().Tap(HINT_BUTTON));
    ASSERT_TRUE(StepUntilVisible(HINT_SURE));
    Key(engine::KeyCode::Escape);
    Driver().Step(2);
    EXPECT_FALSE(Driver().IsVisible(HINT_SURE));
    EXPECT_FALSE(Driver().IsVisible(SURE));
    EXPECT_TRUE(testing::QuestionRunning());
}

TEST_F(KeyboardDialogs, AScreenOpenedWithTheKeysHasItsFirstControlFocused) {
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(TabTo(MENU_SETTINGS));
    Key(engine::KeyCode::Return);
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::SETTINGS_SCENE));
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(engine::FocusRing::isShown());
    EXPECT_TRUE(IsUnder(Focused(), Driver().Find("SettingsScene")));
    // Enter on it presses it at once: Back, to the menu.
    Key(engine::KeyCode::Return);
    EXPECT_TRUE(ads_.player->StepUntilShown(Nav::MAIN_MENU_SCENE));
}

// The game screen's controls show only with its first question: the keys still go on there,
// not on the advert banner, the one control shown meanwhile.
TEST_F(KeyboardDialogs, TheGameOpenedWithTheKeysFocusesItsOwnControlOnceTheQuestionShows) {
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(ads_.StepUntilReal([&] { return Driver().IsVisible(testing::BANNER); }));
    ASSERT_TRUE(TabTo(testing::PLAY_BUTTON));
    Key(engine::KeyCode::Return);
    ASSERT_TRUE(ads_.StepUntilReal(testing::QuestionRunning));
    Driver().Step();
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(engine::FocusRing::isShown());
    EXPECT_TRUE(IsUnder(Focused(), Driver().Find("GameScene"))) << Focused()->GetPath();
}

TEST_F(KeyboardDialogs, AQuickShiftTabWhoseShiftIsUpByFrameTimeStillGoesBack) {
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(TabTo(testing::MENU + "DailyButton"));
    const engine::GameObject* before = Driver().Find(testing::MENU + "LevelsButton");
    // Shift down, Tab down, Tab up, Shift up: all within one frame, from SDL as the window
    // loop gets them.
    Driver().Feed([this](engine::InputSystem& input) {
        const engine::Renderer& renderer = Driver().renderer();
        input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT), renderer);
        input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT), renderer);
        input.HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_TAB, KMOD_LSHIFT), renderer);
        input.HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_LSHIFT, KMOD_NONE), renderer);
    });
    Driver().Step();
    EXPECT_EQ(Focused(), before) << (Focused() != nullptr ? Focused()->name() : "none");
}

TEST_F(KeyboardDialogs, TheSelectedQuestionTypeCarriesABadgeThatTheFocusRingDoesNot) {
    ASSERT_TRUE(ads_.player->started);
    ASSERT_TRUE(TabTo(MENU_SETTINGS));
    Key(engine::KeyCode::Return);
    ASSERT_TRUE(ads_.player->StepUntilShown(Nav::SETTINGS_SCENE));
    const auto badgeShownOnlyOn = [this](std::string_view selected) {
        for (const std::string_view type : {"TextToggle", "ImagesToggle", "MixedToggle"}) {
            const std::string path = QUESTION_TYPES + std::string(type);
            const bool on = Driver().Find(path)->GetComponent<engine::Toggle>()->isOn();
            EXPECT_EQ(on, type == selected) << type;
            EXPECT_EQ(Driver().IsVisible(path + "/Check"), on) << type;
        }
    };
    const bool textFirst =
        !Driver().Find(QUESTION_TYPES + "TextToggle")->GetComponent<engine::Toggle>()->isOn();
    const std::string_view pick = textFirst ? "TextToggle" : "ImagesToggle";
    ASSERT_TRUE(TabTo(QUESTION_TYPES + std::string(pick)));
    EXPECT_FALSE(Driver().IsVisible(QUESTION_TYPES + std::string(pick) + "/Check"));
    Key(engine::KeyCode::Return);
    badgeShownOnlyOn(pick);
}

}  // namespace
}  // namespace Kestrova
