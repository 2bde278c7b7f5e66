// The answer board on the real screen: shuffling, the pick in portrait questions, hints.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "GameScreenTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "look/SoftShadow.h"

namespace Kestrova {
namespace {

using testing::GamePlayer;
using testing::QuizDatabase;

// Ids run from 0 to count - 1, and person 0 is the correct one, so tests can tell people apart by
// id and know where the correct one starts.
std::vector<KSVPersonPtr> People(int count) {
    std::vector<KSVPersonPtr> people;
    for (int i = 0; i < count; ++i) {
        people.push_back(std::make_shared<const KSVPerson>(i, "P" + std::to_string(i), nullptr, "",
                                                           "male", i == 0));
    }
    return people;
}

// The list has three people, so 0 to 2 are the valid indexes. A negative index is reported with
// the same wording as one past the end, and a swap of a place with itself counts as valid and logs
// nothing.
TEST(AnswerBoardSwap, IndexPastTheEndIsLoggedAndSwapsNothing) {
    struct Case {
        int index1, index2;
        const char* error;  // nullptr: swapped
    };
    const Case cases[] = {{0, 2, nullptr},
                          {1, 1, nullptr},
                          {3, 0, "index1:3 >= listCount:3"},
                          {0, 5, "index2:5 >= listCount:3"},
                          {-1, 0, "index1:-1 >= listCount:3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index1) + "," + std::to_string(c.index2));
        // A new capture for each case, so that the error count of a good swap does not include
        // messages of the cases before it.
        engine::ScopedLogCapture log;
        auto people = People(3);
        // Copies the pointers, not the people: the comparisons below check which object stands at
        // which place.
        const auto before = people;
        KSVGameSceneController::SwapObjectsAtIndexes(people, c.index1, c.index2);
        if (c.error != nullptr) {
            EXPECT_EQ(people, before);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        } else {
            EXPECT_EQ(people[static_cast<std::size_t>(c.index1)],
                      before[static_cast<std::size_t>(c.index2)]);
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        }
    }
}

// The correct person starts at index 0 in each round, so a shuffle that spared the first place or
// could not reach some other would leave the set of positions short of six. With 200 rounds an
// even shuffle practically cannot miss one, and the fixed seed makes the outcome repeatable.
TEST(AnswerBoardShuffle, MovesTheCorrectPersonEverywhereAndKeepsEveryone) {
    engine::Random::InitState(3);
    KSVGameSceneController controller;
    std::set<std::size_t> correctPositions;
    for (int round = 0; round < 200; ++round) {
        KSVQuizEntry entry;
        entry.peopleList = People(6);
        controller.ShuffleQuizEntryList(entry);
        std::set<std::int32_t> ids;
        for (std::size_t i = 0; i < entry.peopleList.size(); ++i) {
            ids.insert(entry.peopleList[i]->id);
            if (entry.peopleList[i]->isCorrectAnswer) {
                correctPositions.insert(i);
            }
        }
        // Six different ids among six people mean that nobody was lost or doubled. Checked in each
        // round, since a later round starts from a new list and would hide the damage.
        ASSERT_EQ(ids.size(), 6u);
    }
    EXPECT_EQ(correctPositions.size(), 6u);
}

class AnswerBoardTest : public ::testing::Test {
protected:
    // Seeded anew before each test, so that its random draws do not depend on which tests ran
    // earlier.
    void SetUp() override { engine::Random::InitState(11); }
};

TEST_F(AnswerBoardTest, NameQuestionShowsThePortraitAtOnceAndNoAskedName) {
    GamePlayer player(QuizDatabase::Fixture);
    // Stored before Start, because the game takes its number and type of questions from the store
    // when it begins.
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::SIX, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    KSVGameSceneController& controller = *player.controller();
    EXPECT_FALSE(controller.mainQuestionImage->sprite().IsEmpty());
    // The card has to show the correct person's portrait, not just any; the emptiness check before
    // it rules out two empty sprites being equal.
    EXPECT_EQ(*controller.correctSprite, controller.mainQuestionImage->sprite());
    EXPECT_FALSE(
        player.driver->IsVisible("GameCanvas/Board/QuestionCard/QuestionImage/QuestionText"));
    EXPECT_TRUE(player.driver->IsVisible("GameCanvas/Board/NameAnswers/SixNames"));
    for (engine::Toggle* toggle : controller.answerSixToggleButtonList) {
        // The dictionary ties each toggle to its person; the label on screen must agree with it,
        // or a tap would be scored for someone other than the name shown.
        const KSVPersonPtr& person = player.state().currentEntryQuizDict->at(toggle);
        EXPECT_EQ(player.Text(toggle->gameObject().GetPath()), person->name);
    }
}

// Follows one question through its states: nothing picked, first portrait, second portrait,
// nothing again. The asked name is in one of two places: on the card while nothing is picked, and
// in the separate pick label once a portrait takes up the card.
TEST_F(AnswerBoardTest, PortraitPickShowsItLargeAndMovesTheAskedName) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::IMAGES});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    KSVGameSceneController& controller = *player.controller();
    const std::string asked = player.state().GetCorrectPerson()->name;
    constexpr std::string_view QUESTION_TEXT =
        "GameCanvas/Board/QuestionCard/QuestionImage/QuestionText";
    constexpr std::string_view PICK_NAME = "GameCanvas/Board/PickName";
    EXPECT_EQ(player.Text(QUESTION_TEXT), asked);
    EXPECT_TRUE(controller.mainQuestionImage->sprite().IsEmpty());
    EXPECT_TRUE(controller.isAnswerButtonIdleAnimationMode());

    engine::Toggle* first = controller.answerFourToggleImageList[0];
    engine::Toggle* second = controller.answerFourToggleImageList[1];
    ASSERT_TRUE(player.TapToggle(first));
    EXPECT_EQ(controller.mainQuestionImage->sprite(),
              KSVGameSceneController::GetPortraitImage(*first)->sprite());
    EXPECT_EQ(player.Text(PICK_NAME), asked);
    EXPECT_EQ(player.Text(QUESTION_TEXT), "");
    EXPECT_TRUE(controller.isAnswerButtonScaleAnimationMode());

    ASSERT_TRUE(player.TapToggle(second));
    // Picking another portrait switches the first off without a tap on it, so at most one answer
    // is on.
    EXPECT_FALSE(first->isOn());
    EXPECT_EQ(controller.mainQuestionImage->sprite(),
              KSVGameSceneController::GetPortraitImage(*second)->sprite());
    EXPECT_EQ(player.Text(PICK_NAME), asked);

    ASSERT_TRUE(player.TapToggle(second));  // switched off again: nothing picked
    EXPECT_TRUE(controller.mainQuestionImage->sprite().IsEmpty());
    EXPECT_EQ(player.Text(QUESTION_TEXT), asked);
    EXPECT_EQ(player.Text(PICK_NAME), "");
    EXPECT_TRUE(controller.isAnswerButtonIdleAnimationMode());
    // An id of -1 stands for no answer. It must come back after the pick is undone, or the old
    // pick could still be scored.
    EXPECT_EQ(controller.CheckPlayerAnswer()->id, -1);
}

// Six answers hold five wrong ones, so the hints leave 4, 3, 2, 1 and then still 1: the fifth call
// must do nothing. The button turns off with the fourth hint, when one wrong answer is left.
TEST_F(AnswerBoardTest, HintsOnSixAnswersStopAtOneWrongAndNeverLeaveAHiddenPick) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::SIX, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    KSVGameSceneController& controller = *player.controller();
    engine::Toggle* correct = player.CorrectToggle();
    for (int hint = 1; hint <= 5; ++hint) {
        SCOPED_TRACE(hint);
        // The player keeps a wrong answer picked while buying hints.
        if (engine::Toggle* wrong = player.WrongToggle(); wrong != nullptr && !wrong->isOn()) {
            ASSERT_TRUE(player.TapToggle(wrong));
        }
        // Called directly, past the button and its dialog, so the fifth round can reach it
        // although the button is disabled by then.
        controller.RemoveOneAnswer();
        EXPECT_TRUE(correct->gameObject().activeSelf());
        EXPECT_EQ(controller.CountActiveIncorrectAnswers(correct), std::max(1, 5 - hint));
        EXPECT_EQ(controller.hintButton->interactable(), hint < 4);
        for (engine::Toggle* toggle : controller.answerSixToggleButtonList) {
            // An answer that is hidden while still on would be scored although the player can no
            // longer see it or switch it off.
            EXPECT_FALSE(!toggle->gameObject().activeSelf() && toggle->isOn());
        }
    }
    player.Answer(false);
    player.Continue();
    // The next question reuses the same toggles, so those hidden by hints have to be shown again.
    for (engine::Toggle* toggle : controller.answerSixToggleButtonList) {
        EXPECT_TRUE(toggle->gameObject().activeSelf());
    }
    EXPECT_TRUE(controller.hintButton->interactable());
}

TEST_F(AnswerBoardTest, NoDiamondsOpensOnlyTheCantBuyMessage) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings({.answers = PrefsValues::AnswersNumber::FOUR});
    // Has to be set before Start, like the settings; otherwise the game would begin with its usual
    // 30 diamonds.
    engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF, 0);
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    ASSERT_TRUE(player.driver->Tap(testing::HINT_BUTTON));
    EXPECT_TRUE(player.driver->IsVisible(testing::HINT_DIALOG));
    // With nothing to buy there is nothing to decline, so the no button is hidden and the yes
    // button just closes the message. All three wrong answers stay and the diamonds stay at 0
    // rather than going below.
    EXPECT_FALSE(player.driver->IsVisible("GameCanvas/HintSureDialog/Card/NoButton"));
    ASSERT_TRUE(player.driver->Tap(testing::HINT_YES));
    EXPECT_FALSE(player.driver->IsVisible(testing::HINT_DIALOG));
    EXPECT_EQ(player.controller()->CountActiveIncorrectAnswers(player.CorrectToggle()), 3);
    EXPECT_EQ(player.state().healthDiamonds, 0);
}

TEST_F(AnswerBoardTest, NoHintIsOfferedOrChargedWhileTheQuizIsPrepared) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    // The false makes Start return without waiting for the first question, so the test can act
    // while the quiz is still being prepared.
    ASSERT_TRUE(player.Start(GameStart::Request::Free(), false));
    player.driver->Step(2);
    // Guards the test itself: if the quiz were ready by now, the checks below would be about a
    // running question.
    ASSERT_FALSE(player.state().quizList.has_value()) << "the quiz came before the check";
    KSVGameSceneController& controller = *player.controller();
    EXPECT_FALSE(controller.hintButton->interactable());
    EXPECT_FALSE(controller.CanRemoveOneAnswer());
    // The result is ignored because the button is disabled; what counts is that no dialog opens.
    player.driver->Tap(testing::HINT_BUTTON);
    controller.BuyOneHintRemover();  // nor when called by other means
    player.driver->Step();
    EXPECT_FALSE(player.driver->IsVisible(testing::HINT_DIALOG));

    ASSERT_TRUE(player.WaitForQuestion());
    // The full 30 and all three wrong answers show that neither attempt was kept and carried out
    // once the question arrived.
    EXPECT_EQ(player.state().healthDiamonds, 30);
    EXPECT_EQ(player.Text("GameCanvas/TopBar/Row/Trailing/Diamonds"), "30");
    EXPECT_EQ(controller.CountActiveIncorrectAnswers(player.CorrectToggle()), 3);
    EXPECT_TRUE(controller.hintButton->interactable());
}

TEST_F(AnswerBoardTest, AQuestionWithOneWrongAnswerOffersNoHint) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    KSVGameSceneController& controller = *player.controller();
    // A quiz the database filled short: the correct person and one other.
    QuizList shortQuiz(1);
    for (const KSVPersonPtr& person : player.state().GetCurrentQuizEntry()->peopleList) {
        if (person->isCorrectAnswer || shortQuiz[0].peopleList.size() < 2) {
            shortQuiz[0].peopleList.push_back(person);
        }
    }
    ASSERT_EQ(shortQuiz[0].peopleList.size(), 2u);
    // Replaces the running quiz with the short one and starts its only question, with no new game
    // in between.
    controller.InitQuiz(std::move(shortQuiz));
    ASSERT_EQ(player.state().playState, KSVGameState::PlayState::STATE_RUNNING);
    // One wrong answer is already the floor at which hints stop, so the button is off from the
    // start, and a direct call to buy neither opens the dialog nor costs a diamond.
    EXPECT_EQ(controller.CountActiveIncorrectAnswers(player.CorrectToggle()), 1);
    EXPECT_FALSE(controller.hintButton->interactable());
    controller.BuyOneHintRemover();
    player.driver->Step();
    EXPECT_FALSE(player.driver->IsVisible(testing::HINT_DIALOG));
    EXPECT_EQ(player.state().healthDiamonds, 30);
}

// The colours of a button's frame (soft shadow and hairline outline) and the alpha of each of
// its pictures and labels.
struct ButtonLook {
    engine::Color shadow, outline;
    std::vector<float> contentAlpha;
};

ButtonLook LookOf(const engine::GameObject& button) {
    ButtonLook look;
    const auto* shadow = button.GetComponent<Look::SoftShadow>();
    const engine::GameObject* outline = button.FindChild("Outline");
    EXPECT_NE(shadow, nullptr);
    EXPECT_NE(outline, nullptr);
    // The expectations above record a failure but do not stop, so this return keeps the null
    // pointers from being used.
    if (shadow == nullptr || outline == nullptr) {
        return look;
    }
    look.shadow = shadow->color();
    look.outline = outline->GetComponent<engine::Image>()->color();
    for (const char* part : {"Icon", "Label", "Diamond"}) {
        // A part that is absent adds no entry, so the length of the list tells how many of the
        // three were found.
        if (const engine::GameObject* child = button.FindChild(part)) {
            look.contentAlpha.push_back(child->GetComponent<engine::Graphic>()->color().a);
        }
    }
    return look;
}

// Compares the hint button with one that stays enabled, first while hints are on offer and then
// when they have run out. Shadow and outline must match the reference both times; the contents go
// from full to half opacity.
TEST_F(AnswerBoardTest, TheHintButtonDimsOnlyItsPicturesAndLabelNeverItsShadowOrOutline) {
    GamePlayer player(QuizDatabase::Fixture);
    testing::StoreSettings(
        {.answers = PrefsValues::AnswersNumber::FOUR, .type = PrefsValues::QuestionsType::TEXT});
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    KSVGameSceneController& controller = *player.controller();
    const engine::GameObject& hint = *player.driver->Find(testing::HINT_BUTTON);
    // The new-game button is built the same way and never changes its transparency.
    const ButtonLook reference = LookOf(*player.driver->Find(testing::NEW_GAME_BUTTON));

    struct Stage {
        const char* name;
        int hintsBefore;
        bool interactable;
        float contentAlpha;
    };
    for (const Stage& stage :
         {Stage{"question start", 0, true, 1.f}, Stage{"one wrong answer left", 2, false, 0.5f}}) {
        SCOPED_TRACE(stage.name);
        // The stages share one question, so the hints add up: the second stage takes three wrong
        // answers down to one, which disables the button.
        for (int i = 0; i < stage.hintsBefore; ++i) {
            controller.RemoveOneAnswer();
        }
        // Lets a frame pass before the colours are read, so that the button can take on the look
        // of its new state.
        player.driver->Step();
        EXPECT_EQ(controller.hintButton->interactable(), stage.interactable);
        const ButtonLook look = LookOf(hint);
        EXPECT_EQ(look.shadow, reference.shadow);
        EXPECT_EQ(look.outline, reference.outline);
        // Comparing whole lists also requires that icon, label and diamond are all there; a
        // missing part would make the list too short.
        EXPECT_EQ(look.contentAlpha,
                  (std::vector<float>{stage.contentAlpha, stage.contentAlpha, stage.contentAlpha}));
    }
}

}  // namespace
}  // namespace Kestrova
