// The next question's portraits are decoded off the main thread while the round-over dialog of
// the question before is up, so none is decoded when the question shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "GameScreenTestSupport.h"
#include "database/ResourceManager.h"
#include "engine/render/Renderer.h"
#include "game/PortraitPrefetch.h"

namespace Kestrova {
namespace {

using testing::GamePlayer;
using testing::QuizDatabase;

// The player member is built anew for each test, before SetUp runs, and its constructor wipes the
// preferences. Settings therefore have to be stored in SetUp, and before Start, which creates the
// game from them.
class PortraitPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::InitState(11);
        testing::StoreSettings({});  // six portraits a question
        ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    }

    // Keeps the files the renderer holds no picture for, so an empty result means they are
    // decoded. An empty input gives an empty result too, so check the list first where that would
    // hide a failure.
    std::vector<std::filesystem::path> NotDecoded(const std::vector<std::filesystem::path>& files) {
        std::vector<std::filesystem::path> left;
        for (const auto& file : files) {
            if (!player.driver->renderer().HasPicture(file)) {
                left.push_back(file);
            }
        }
        return left;
    }

    GamePlayer player{QuizDatabase::Fixture};
};

TEST_F(PortraitPrefetchTest, AQuestionShowsThePortraitsOfItsKind) {
    KSVQuizEntry& entry = *player.state().GetCurrentQuizEntry();
    ASSERT_EQ(entry.typeQuiz, KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG);
    EXPECT_EQ(PortraitPrefetch::PortraitsOf(entry).size(), 6u);
    // This is the running game's own entry, not a copy, so its kind is put back at the end. As a
    // name question it needs one portrait, that of the correct person.
    entry.typeQuiz = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
    const auto names = PortraitPrefetch::PortraitsOf(entry);
    ASSERT_EQ(names.size(), 1u);
    for (const KSVPersonPtr& person : entry.peopleList) {
        if (person->isCorrectAnswer) {
            EXPECT_EQ(names.front(), ResourceManager::GetPersonSprite(*person).path);
        }
    }
    entry.typeQuiz = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
}

TEST_F(PortraitPrefetchTest, TheNextPortraitsDecodeWhileTheRoundOverDialogIsUp) {
    // Stops one short of the end because the last question has no next one: with 5 questions, the
    // index runs from 0 to 3.
    for (int question = 0; question + 1 < player.state().QuizLength(); ++question) {
        SCOPED_TRACE(question);
        const KSVQuizEntry& next =
            (*player.state().quizList)[static_cast<std::size_t>(question) + 1];
        const auto files = PortraitPrefetch::PortraitsOf(next);
        ASSERT_FALSE(files.empty());
        player.Answer(true);
        // Not on screen yet, so only the prefetch can have decoded them.
        EXPECT_TRUE(player.StepUntil([&] { return NotDecoded(files).empty(); }, 2.0));
        // The dialog still being up shows that the wait ended before the next question was opened.
        EXPECT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_DIALOG));
        player.Continue();
    }
}

TEST_F(PortraitPrefetchTest, AQuestionLeftBehindFreesAllButItsCorrectPortrait) {
    // Both lists grow over the whole game, so each pass checks the portraits of earlier questions
    // again.
    std::vector<std::filesystem::path> corrects;
    std::vector<std::filesystem::path> wrongs;
    for (int question = 0; question + 1 < player.state().QuizLength(); ++question) {
        SCOPED_TRACE(question);
        const KSVQuizEntry& entry = (*player.state().quizList)[static_cast<std::size_t>(question)];
        for (const KSVPersonPtr& person : entry.peopleList) {
            if (const auto file = ResourceManager::FindPersonPicture(*person)) {
                (person->isCorrectAnswer ? corrects : wrongs).push_back(*file);
            }
        }
        player.Answer(true);
        ASSERT_TRUE(player.driver->IsVisible(testing::ROUND_OVER_DIALOG));
        EXPECT_TRUE(NotDecoded(PortraitPrefetch::PortraitsOf(entry)).empty())
            << "the board behind the dialog keeps its portraits";
        player.Continue();
        const auto shown = PortraitPrefetch::PortraitsOf(*player.state().GetCurrentQuizEntry());
        EXPECT_TRUE(NotDecoded(corrects).empty()) << "the summary shows them again";
        for (const auto& wrong : wrongs) {
            // A person can come up in several questions. A portrait that was wrong in question 0
            // and is correct in question 2 must be gone during question 1 unless it is on that
            // board, and must stay once question 2 is answered. The comparison below thus fails
            // both for a picture kept too long and for one freed too early.
            const bool onBoard = std::find(shown.begin(), shown.end(), wrong) != shown.end();
            const bool answered =
                std::find(corrects.begin(), corrects.end(), wrong) != corrects.end();
            EXPECT_EQ(player.driver->renderer().HasPicture(wrong), onBoard || answered) << wrong;
        }
    }
}

}  // namespace
}  // namespace Kestrova
