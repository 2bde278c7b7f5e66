// Challenging a friend, as two players meet it through the headless driver, each in a data
// folder of their own: the link copied after a daily or free game asks the friend the same
// questions in the same order, the friend's summary shows both results side by side and
// challenges back, the challenge stays out of the statistics and leaderboards, and a link cut
// or with one character changed is refused with the message.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../menus/MenuGame.h"
#include "core/ChallengeLink.h"
#include "engine/platform/Clipboard.h"
#include "game/GameScreenHooks.h"
#include "menus/ChallengeOpener.h"
#include "progress/StatsManager.h"
#include "services/daily/DailyRecord.h"
#include "services/daily/DailyServices.h"

namespace Kestrova {
namespace {

using testing::MenuGame;
using testing::MenuPlayer;
using testing::ShownQuestion;

// Scene paths are plain literals and can stay string_view, while the two paths joined from SUMMARY
// below are std::string, which also lets the tests append endings such as "/Label" with +.
constexpr std::string_view DAILY_BUTTON = "MainMenuScene/MainMenuCanvas/DailyButton";
constexpr std::string_view PLAY_BUTTON = "MainMenuScene/MainMenuCanvas/PlayButton";
constexpr std::string_view SUMMARY = "SummaryScene/SummaryCanvas/";
const std::string CHALLENGE_BUTTON = std::string(SUMMARY) + "BottomBar/GameButtons/ChallengeButton";
const std::string RESULTS = std::string(SUMMARY) + "NormalScroll/Content/ChallengeResults";
constexpr std::string_view REFUSED_TEXT =
    "MainMenuScene/MainMenuCanvas/ChallengeRefusedDialog/Card/Body";

// What a friend answering a challenge compares: who is asked, how, in which order.
struct Asked {
    std::int32_t id;
    KSVQuizEntry::QuizType kind;
    bool operator==(const Asked&) const = default;
};

// Drops the shown answers and keeps only person and question kind, in order. The free game test
// compares through this, so a friend's answer lists may differ there, while the daily test
// compares whole ShownQuestion values.
std::vector<Asked> AskedOf(const std::vector<ShownQuestion>& shown) {
    std::vector<Asked> asked;
    for (const ShownQuestion& q : shown) {
        asked.push_back({q.asked, q.kind});
    }
    return asked;
}

class ChallengeGameTest : public ::testing::Test {
protected:
    // The date is pinned so that every player in a test lives on the same day, and the clipboard
    // is emptied so that a link left by an earlier test cannot pass for a fresh one. The score
    // hook only counts calls, and it captures this, so it must not outlive the fixture.
    void SetUp() override {
        InstallDailyServices();
        DailyRecord::SetDateSource([] {
            return std::chrono::sys_days(std::chrono::year_month_day{
                std::chrono::year(2026), std::chrono::month(12), std::chrono::day(24)});
        });
        engine::Clipboard::Clear();
        ChallengeOpener::Reset();
        GameScreenHooks::Current().reportScore = [this](std::string_view, std::int64_t) {
            ++scoresReported;
        };
    }
    // Undoes each global that SetUp changed. The hooks are reset as a whole because the score
    // lambda points into this fixture, which is destroyed right after.
    void TearDown() override {
        RemoveDailyServices();
        DailyRecord::SetDateSource(nullptr);
        GameScreenHooks::Current() = {};
    }

    // A game from the menu button to its summary, right where `right` says; the questions.
    static std::vector<ShownQuestion> PlayToSummary(MenuPlayer& player, std::string_view button,
                                                    const std::function<bool(std::size_t)>& right) {
        EXPECT_TRUE(player.driver->Tap(button));
        EXPECT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE));
        // With false as the last argument the player stays on the summary, where the challenge
        // button and both results are read. DailyGameTest leaves the argument out and finds itself
        // back in the menu.
        return MenuGame(player).PlayToTheEnd(right, false);
    }
    // The friend opens the link and plays it to the summary.
    static std::vector<ShownQuestion> Answer(MenuPlayer& player, const std::string& link,
                                             const std::function<bool(std::size_t)>& right) {
        // The link is opened by a player who has already started, and a true result means it was
        // accepted. The game scene still has to load, so the driver steps until it shows.
        EXPECT_TRUE(ChallengeOpener::Open(link));
        EXPECT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::GAME_SCENE));
        return MenuGame(player).PlayToTheEnd(right, false);
    }
    // Needs the summary on screen. The tap turns the button's label into "Copied", so a test that
    // wants the earlier wording, "Challenge a friend" or "Challenge back", has to read it before
    // calling this.
    static std::string CopyLink(MenuPlayer& player) {
        EXPECT_TRUE(player.driver->IsVisible(CHALLENGE_BUTTON));
        EXPECT_TRUE(player.driver->Tap(CHALLENGE_BUTTON));
        EXPECT_EQ(player.Text(CHALLENGE_BUTTON + "/Label"), "Copied");
        const std::string link = engine::Clipboard::GetText();
        EXPECT_LE(link.size(), ChallengeLink::MAX_LINK_LENGTH) << link;
        return link;
    }

    // Counts over all the players of one test, so a zero at the end covers the challenger's own
    // game as well as the friend's.
    int scoresReported = 0;
};

TEST_F(ChallengeGameTest, AFriendGetsTheDailyQuestionsInOrderAndSeesBothResults) {
    std::vector<ShownQuestion> challenger;
    std::string link;
    {
        // The block ends this player's life before the friend starts; only the questions and the
        // link are carried out of it.
        MenuPlayer player;
        ASSERT_TRUE(player.started);
        // Questions count from 0, so q < 7 gets 0 to 6 right and 7 to 9 wrong. That is the 7/10
        // with three crosses at the end which the friend later sees as the rival's result.
        challenger = PlayToSummary(player, DAILY_BUTTON, [](std::size_t q) { return q < 7; });
        EXPECT_EQ(player.Text(CHALLENGE_BUTTON + "/Label"), "Challenge a friend");
        EXPECT_FALSE(player.driver->IsVisible(RESULTS)) << "no rival after one's own game";
        link = CopyLink(player);
    }
    // Checked before any comparison, because two empty lists would also be equal.
    ASSERT_EQ(challenger.size(), 10u);

    std::string back;
    {
        MenuPlayer friendPlayer;  // a data folder of its own
        ASSERT_TRUE(friendPlayer.started);
        // The even indexes 0, 2, 4, 6 and 8 are right, which gives 5/10 starting with a tick. The
        // pattern differs from the challenger's, so swapped results would show.
        const std::vector<ShownQuestion> shown =
            Answer(friendPlayer, link, [](std::size_t q) { return q % 2 == 0; });
        EXPECT_EQ(shown, challenger) << "the same questions, answers and order";
        ASSERT_TRUE(friendPlayer.driver->IsVisible(RESULTS));
        const std::string own = friendPlayer.Text(RESULTS + "/Own/Result");
        const std::string rival = friendPlayer.Text(RESULTS + "/Rival/Result");
        EXPECT_NE(own.find("5/10 ✔✘✔✘✔✘✔✘✔✘"), std::string::npos) << own;
        EXPECT_NE(rival.find("7/10 ✔✔✔✔✔✔✔✘✘✘"), std::string::npos) << rival;
        EXPECT_EQ(friendPlayer.Text(RESULTS + "/Own/Title"), "You");
        EXPECT_EQ(friendPlayer.Text(RESULTS + "/Rival/Title"), "Friend");
        EXPECT_EQ(friendPlayer.Text(CHALLENGE_BUTTON + "/Label"), "Challenge back");
        EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 0), 0);
        EXPECT_EQ(scoresReported, 0);
        // The last day is written when a daily attempt begins, so an empty value shows that the
        // friend can still play the daily game on this date.
        EXPECT_TRUE(engine::PlayerPrefs::GetString(DailyRecord::LAST_DAY_KEY).empty())
            << "a challenge is not the friend's daily attempt";
        // This link is made on the friend's summary, so it has to carry the friend's 5/10 and not
        // the 7/10 it was answered with.
        back = CopyLink(friendPlayer);
    }

    MenuPlayer third;
    ASSERT_TRUE(third.started);
    // The third player gets everything right, a result unlike both earlier ones, so the 5/10 found
    // under Rival can only have come through the second link. The questions must still be the
    // first challenger's after two hops.
    EXPECT_EQ(Answer(third, back, [](std::size_t) { return true; }), challenger);
    EXPECT_NE(third.Text(RESULTS + "/Rival/Result").find("5/10 ✔✘✔✘✔✘✔✘✔✘"), std::string::npos)
        << "challenged back with the friend's result";
}

TEST_F(ChallengeGameTest, AFriendGetsAFreeGamesQuestionsInOrderOnItsRules) {
    std::vector<ShownQuestion> challenger;
    std::string link;
    {
        MenuPlayer player;
        ASSERT_TRUE(player.started);
        // Only index 3 is wrong, so 14 of the 15 questions are right and the friend must see
        // 14/15.
        challenger = PlayToSummary(player, PLAY_BUTTON, [](std::size_t q) { return q != 3; });
        link = CopyLink(player);
    }
    ASSERT_EQ(challenger.size(), 15u) << "a first start's free game";

    MenuPlayer friendPlayer;
    ASSERT_TRUE(friendPlayer.started);
    const std::vector<ShownQuestion> shown =
        Answer(friendPlayer, link, [](std::size_t q) { return q % 2 == 0; });
    // Compares person and kind at each position, leaving out the wrong answers offered, which a
    // free game's link is not held to here.
    EXPECT_EQ(AskedOf(shown), AskedOf(challenger));
    for (const ShownQuestion& q : shown) {
        // The number of answers is checked apart, since AskedOf drops the answers.
        EXPECT_EQ(q.answers.size(), 4u);
    }
    EXPECT_NE(friendPlayer.Text(RESULTS + "/Rival/Result").find("14/15"), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StatsManager::ALL_GAMES_NUMBER_STATS_KEY, 0), 0);
}

TEST_F(ChallengeGameTest, ALinkCutOrWithOneCharacterChangedIsRefusedWithTheMessage) {
    std::string link;
    {
        MenuPlayer player;
        ASSERT_TRUE(player.started);
        PlayToSummary(player, DAILY_BUTTON, [](std::size_t) { return true; });
        link = CopyLink(player);
    }
    std::string changed = link;
    char& last = changed.back();
    // Picks B when the last character is already A, so the link differs from the good one whatever
    // it ended in. The length stays the same, which leaves the content alone to give the change
    // away.
    last = last == 'A' ? 'B' : 'A';
    // The second case loses its last three characters. Each bad link gets a new player, so the
    // dialog and the log line of one case cannot count for the other.
    for (const std::string& bad : {changed, link.substr(0, link.size() - 3)}) {
        MenuPlayer friendPlayer;
        ASSERT_TRUE(friendPlayer.started);
        // The refusal is returned at once, but the dialog appears only as the driver steps, hence
        // the wait that follows.
        EXPECT_FALSE(ChallengeOpener::Open(bad)) << bad;
        EXPECT_TRUE(friendPlayer.StepUntil(
            [&] { return friendPlayer.driver->IsVisible(REFUSED_TEXT); }));
        EXPECT_NE(friendPlayer.Text(REFUSED_TEXT).find("cut or changed"), std::string::npos);
        EXPECT_EQ(friendPlayer.log.Count(engine::LogLevel::Warning, "challenge link is refused"),
                  1);
        // A refused link must leave the player in the menu, with no game scene loaded behind the
        // dialog.
        EXPECT_FALSE(MenuPlayer::IsLoaded(KSVSceneLoadingHelper::GAME_SCENE));
    }
}

}  // namespace
}  // namespace Kestrova
