// The report of a wrong question as a player makes it, through the headless driver: a game,
// the round-over dialog's Report button (once per question), its toast that goes by itself,
// then About and its mail button, whose mailto: address carries the report, which is then
// cleared. A mail that cannot be opened keeps the reports; a mail carries only what fits and
// leaves the rest for the next one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/KSVGameState.h"
#include "core/PrefsManager.h"
#include "core/PrefsValues.h"
#include "engine/core/Find.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"
#include "game/dialogs/QuestionReportButton.h"
#include "localisation/LanguageManager.h"
#include "menus/about/AboutScene.h"
#include "services/device/PlatformHelper.h"
#include "services/reports/QuestionReportFile.h"
#include "services/reports/ReportMail.h"
#include "services/reports/ReportServices.h"
#include "tests/menus/MenuPlayer.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/TempFolder.h"

namespace Kestrova {
namespace {

using Dialogs::QuestionReport;
using Nav = KSVSceneLoadingHelper;
using testing::GameController;
using testing::MenuPlayer;
using testing::QuestionRunning;

// The longer paths are built from the shorter ones while the program starts. Constants in one
// source file are initialised from top to bottom, so each must stay below those it uses.
const std::string DIALOG = "GameScene/GameCanvas/RoundOverDialog/";
const std::string REPORT_BUTTON = DIALOG + "Card/ReportButton";
const std::string REPORT_LABEL = REPORT_BUTTON + "/Label";
const std::string TOAST = DIALOG + "Toast";
const std::string TOAST_LABEL = TOAST + "/Label";
const std::string CONTINUE = DIALOG + "Card/YesButton";
constexpr std::string_view ANSWER_BUTTON =
    "GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton";
constexpr std::string_view ABOUT_BUTTON = "MainMenuScene/MainMenuCanvas/AboutButton";
constexpr std::string_view MAIL_BUTTON = "AboutScene/AboutCanvas/Scroll/Content/MailButton";
constexpr std::string_view LINK_TOAST = "LinkFailureToast/Toast";
constexpr std::string_view LINK_TOAST_LABEL = "LinkFailureToast/Toast/Label";

// A player setup with the store and services these tests need. Five questions leave enough of a
// game to report one, answer the next and still be in play when the game is left by its menu.
MenuPlayer::Setup WithReports(std::string language) {
    MenuPlayer::Setup setup;
    setup.language = std::move(language);
    setup.prepareStore = [] {
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_QUESTIONS_NUMBER,
                                    static_cast<int>(PrefsValues::QuestionsNumber::FIVE));
    };
    setup.registerScreens = [] {
        RegisterAboutScene();
        InstallDeviceHelpers();
        InstallReportServices();
    };
    return setup;
}

// The body field of a mailto: address, still encoded.
std::string Body(const std::string& address) {
    // The 6 is the length of "&body=". The leading & means the body is found only when another
    // field comes before it; an address without one gives an empty string.
    const std::size_t start = address.find("&body=");
    return start == std::string::npos ? std::string() : address.substr(start + 6);
}

// Steps frames until `done`, for up to ten seconds of real time: the mail program's answer
// comes from a process of its own.
bool StepUntilAnswered(MenuPlayer& player, const std::function<bool()>& done) {
    // The deadline is on the steady clock, so a change of the system time cannot stretch or cut
    // the wait. The condition is tested before the first step, so one that already holds costs no
    // frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        player.driver->Step();
        // The short sleep gives the opener's process time to run; without it the loop would spin
        // through frames at full speed.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class ReportFlow : public ::testing::Test {
protected:
    // The services and the opener are set for the whole process, so they are undone after each
    // test or the next one would inherit them. The test's own player is a local and is gone by
    // then.
    void TearDown() override {
        RemoveReportServices();
        engine::Application::SetUrlOpener("");
    }
    // Opens the file in the player's data folder afresh on each call, so the tests see what the
    // running game has left on disk at that moment.
    static QuestionReportFile Reports(const MenuPlayer& player) {
        return QuestionReportFile(player.files.data() / QuestionReportFile::FILE_NAME);
    }
    // Starts from the main menu. It returns void because the ASSERT macros leave the function they
    // stand in: a failure here ends this helper and is recorded, while the calling test carries
    // on.
    static void ToTheMailButton(MenuPlayer& player) {
        ASSERT_TRUE(player.driver->Tap(ABOUT_BUTTON));
        ASSERT_TRUE(player.StepUntilShown(Nav::ABOUT_SCENE));
        ASSERT_TRUE(player.driver->IsVisible(MAIL_BUTTON));
    }
    // A ready report to put straight into the file, without playing a game. The tests use ids from
    // 10 up, so the asked person never shares an id with the fixed persons 1 to 3, and the name
    // "Person 12" for id 12 makes each report easy to find in a mail.
    static QuestionReport Reported(std::int32_t person) {
        QuestionReport report;
        report.asked = {person, "Person " + std::to_string(person)};
        report.shown = {report.asked, {1, "Solon"}, {2, "Cixi"}, {3, "Alexander the Great"}};
        report.answered = {2, "Cixi"};
        report.language = "en";
        return report;
    }
};

TEST_F(ReportFlow, AReportedQuestionIsRecordedOnceAndGoesWithTheSupportMail) {
    MenuPlayer player(WithReports("de"));
    ASSERT_TRUE(player.started);
    const LanguageManager* language = LanguageManager::Instance();
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(player.driver->Tap(testing::PLAY_BUTTON));
    ASSERT_TRUE(player.StepUntilShown(Nav::GAME_SCENE));
    ASSERT_TRUE(player.StepUntil(QuestionRunning));

    // A wrong answer, as a player who thinks the question is wrong would give.
    const KSVGameState& state = *GameController()->gameState;
    const KSVQuizEntry& entry = *state.GetCurrentQuizEntry();
    engine::Toggle* wrong = nullptr;
    // Only an active toggle can be tapped, so hidden ones are passed over. The loop does not stop
    // at the first match; whichever wrong answer comes last in the dictionary is used.
    for (const auto& [toggle, person] : *state.currentEntryQuizDict) {
        if (!person->isCorrectAnswer && toggle->gameObject().activeSelf()) {
            wrong = toggle;
        }
    }
    ASSERT_NE(wrong, nullptr);
    // Looked up before the answer is given, while the dictionary is certain to belong to this
    // question; it is compared with the report's answer further down.
    const KSVPersonPtr chosen = state.currentEntryQuizDict->at(wrong);
    ASSERT_TRUE(player.driver->Tap(wrong->gameObject().GetPath()));
    ASSERT_TRUE(player.driver->Tap(ANSWER_BUTTON));
    ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(CONTINUE); }));
    // Read while the round-over dialog is open, before Continue moves the game to its next
    // question. The same holds for the entry bound above, which the report is compared with below.
    const KSVPersonPtr asked = state.GetCorrectPerson();
    ASSERT_NE(asked, nullptr);

    ASSERT_TRUE(player.driver->IsVisible(REPORT_BUTTON));
    EXPECT_EQ(player.Text(REPORT_LABEL), language->GetLangString("report_question"));
    EXPECT_FALSE(player.driver->IsVisible(TOAST));
    ASSERT_TRUE(player.driver->Tap(REPORT_BUTTON));
    player.driver->Step();
    EXPECT_TRUE(player.driver->IsVisible(TOAST));
    EXPECT_EQ(player.Text(TOAST_LABEL), language->GetLangString("report_saved"));
    EXPECT_EQ(player.Text(REPORT_LABEL), language->GetLangString("question_reported"));

    // A second press is refused as a player would find it, and one that reaches the button
    // anyway records nothing more.
    EXPECT_FALSE(player.driver->Tap(REPORT_BUTTON));
    // Calls the component directly, past the input that refused the tap, to show that the
    // once-per-question rule also holds in the button's own code.
    player.driver->Find(REPORT_BUTTON)->GetComponent<Dialogs::QuestionReportButton>()->Report();
    // Kept beyond this check: the same entry later gives the exact line the mail must contain,
    // when the file itself has already been emptied.
    const std::vector<QuestionReportFile::Entry> kept = Reports(player).Load();
    ASSERT_EQ(kept.size(), 1u);
    const QuestionReport& report = kept[0].report;
    EXPECT_EQ(report.asked, (QuestionReport::Person{asked->id, asked->name}));
    EXPECT_EQ(report.answered, (QuestionReport::Person{chosen->id, chosen->name}));
    EXPECT_EQ(report.kind, entry.typeQuiz);
    EXPECT_EQ(report.language, "de");
    // The size is asserted first because the loop indexes both lists by position; the report must
    // keep the people in the order in which the question showed them.
    ASSERT_EQ(report.shown.size(), entry.peopleList.size());
    for (std::size_t i = 0; i < entry.peopleList.size(); ++i) {
        EXPECT_EQ(report.shown[i].id, entry.peopleList[i]->id) << i;
    }

    // The toast goes by itself while the dialog stays.
    ASSERT_TRUE(player.StepUntil([&] { return !player.driver->IsVisible(TOAST); }, 6.0));
    EXPECT_TRUE(player.driver->IsVisible(CONTINUE));

    // The next question can be reported afresh.
    ASSERT_TRUE(player.driver->Tap(CONTINUE));
    ASSERT_TRUE(player.StepUntil(QuestionRunning));
    // No answer is chosen this time. The round ends all the same, which is enough to bring up the
    // dialog for a new question.
    ASSERT_TRUE(player.driver->Tap(ANSWER_BUTTON));
    ASSERT_TRUE(player.StepUntil([&] { return player.driver->IsVisible(CONTINUE); }));
    EXPECT_EQ(player.Text(REPORT_LABEL), language->GetLangString("report_question"));
    EXPECT_FALSE(player.driver->IsVisible(TOAST));

    // The game is left from inside a running question, through its menu and the confirmation, to
    // reach the main menu where the About button is.
    ASSERT_TRUE(player.driver->Tap(CONTINUE));
    ASSERT_TRUE(player.StepUntil(QuestionRunning));
    ASSERT_TRUE(player.driver->Tap(testing::GAME_MENU_BUTTON));
    ASSERT_TRUE(player.driver->Tap(testing::GAME_SURE_YES));
    ASSERT_TRUE(player.StepUntilShown(Nav::MAIN_MENU_SCENE));
    ToTheMailButton(player);
    // In place before the mail button is pressed, so the address is recorded and no real mail
    // program is started.
    test_support::RecordingOpener opener;
    ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
    const std::vector<std::string> opened = opener.Opened();
    ASSERT_EQ(opened.size(), 1u);
    const std::string body = Body(opened[0]);
    // The body is still percent-encoded, so the expected text is encoded the same way before the
    // search. This one is the report's exact line; the next is the part written for a human
    // reader, with number, name and the word "asked".
    EXPECT_NE(body.find(engine::PercentEncode(ReportMail::Line(kept[0]))), std::string::npos)
        << body;
    EXPECT_NE(body.find(engine::PercentEncode("#" + std::to_string(asked->id) + " " + asked->name +
                                              " asked")),
              std::string::npos);
    // Handed on: cleared, so the next mail carries it no more.
    EXPECT_TRUE(StepUntilAnswered(player, [&] { return Reports(player).Load().empty(); }));
    ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
    const std::vector<std::string> again = opener.Opened(2);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(Body(again[1]).find("Reported"), std::string::npos);
}

// What the desktop's opener answers decides whether the reports went: only its success clears
// them; otherwise they stay for the next mail and the player is told the link did not open.
struct MailOpenerCase {
    const char* name;
    const char* script;  // the opener's body; nullptr: an opener that cannot start
    bool handedOn;
};
void PrintTo(const MailOpenerCase& c, std::ostream* out) {
    *out << c.name;
}

class MailHandOver : public ReportFlow, public ::testing::WithParamInterface<MailOpenerCase> {};

// Runs once for each outcome of the opener. Reports are appended straight to the file, since only
// the hand-over matters here.
TEST_P(MailHandOver, ClearsTheReportsOnlyWhenTheOpenerSaysTheMailWent) {
    const MailOpenerCase& c = GetParam();
    MenuPlayer player(WithReports("ja"));
    ASSERT_TRUE(player.started);
    // Ids 10, 11 and 12: three reports, the number the log messages below must name.
    for (std::int32_t person = 10; person < 13; ++person) {
        ASSERT_TRUE(Reports(player).Append(Reported(person)));
    }
    ToTheMailButton(player);
    test_support::TempFolder folder;
    if (c.script != nullptr) {
        const auto script = folder.Write("opener.sh", std::string("#!/bin/sh\n") + c.script);
        // The script needs the right to be executed; without it the cases meant to start and
        // answer would turn into the one that cannot start.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        engine::Application::SetUrlOpener(script.string());
    } else {
        engine::Application::SetUrlOpener("/nonexistent/kestrova-opener");
    }
    ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
    if (c.handedOn) {
        EXPECT_TRUE(StepUntilAnswered(player, [&] { return Reports(player).Load().empty(); }));
        EXPECT_TRUE(player.log.Contains(engine::LogLevel::Info, "3 reports went with the mail"));
        EXPECT_FALSE(player.driver->IsVisible(LINK_TOAST));
        // The successful case ends here; everything below concerns reports that were kept.
        return;
    }
    // Failure leaves the file as it was, so the file cannot show when the answer has come. The
    // warning in the log is the sign to wait for; checking the count sooner would prove nothing.
    ASSERT_TRUE(StepUntilAnswered(player, [&] {
        return player.log.Contains(engine::LogLevel::Warning, "its 3 reports are kept");
    }));
    EXPECT_EQ(Reports(player).Load().size(), 3u);
    ASSERT_TRUE(player.driver->IsVisible(LINK_TOAST));
    EXPECT_EQ(player.Text(LINK_TOAST_LABEL),
              LanguageManager::Instance()->GetLangString("link_not_opened"));

    // The next mail that goes takes them.
    test_support::RecordingOpener opener;
    ASSERT_TRUE(player.StepUntil([&] { return !player.driver->IsVisible(LINK_TOAST); }, 6.0));
    ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
    ASSERT_EQ(opener.Opened().size(), 1u);
    // Person 12 is the last of the three, so finding it shows that the mail reached the end of the
    // kept reports.
    EXPECT_NE(Body(opener.Opened()[0]).find(engine::PercentEncode("#12 Person 12")),
              std::string::npos);
    EXPECT_TRUE(StepUntilAnswered(player, [&] { return Reports(player).Load().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MailHandOver,
    ::testing::Values(MailOpenerCase{"StartedAndExit0", "exit 0\n", true},
                      // xdg-open without a mail program: "no method available".
                      MailOpenerCase{"StartedAndExit3", "exit 3\n", false},
                      MailOpenerCase{"NotStartable", nullptr, false}),
    [](const ::testing::TestParamInfo<MailOpenerCase>& info) {
        // GoogleTest puts this into the test's name, so the names in the cases must be unique and
        // made of letters and digits.
        return std::string(info.param.name);
    });

TEST_F(ReportFlow, TwoMailsOfTheSameReportsClearThemOnce) {
    MenuPlayer player(WithReports("en"));
    ASSERT_TRUE(player.started);
    for (std::int32_t person = 100; person < 120; ++person) {
        ASSERT_TRUE(Reports(player).Append(Reported(person)));
    }
    // The number one mail takes, worked out by the same Compose that yields the mail's text. It
    // must stay below 10 so that clearing twice would show: with 6 carried, 14 of the 20 are left,
    // while a second clearing would leave 8.
    const std::size_t carried = ReportMail::Compose(Reports(player).Load()).included;
    ASSERT_LT(carried, 10u);  // the rest is kept for the next mail
    ToTheMailButton(player);
    // A mail program that takes a moment: the second press comes before the first answer.
    test_support::TempFolder folder;
    // The 0.3 seconds keep the first opener running while the second press is made, so both mails
    // are composed from the same unchanged file.
    const auto script = folder.Write("opener.sh", "#!/bin/sh\nsleep 0.3\nexit 0\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    engine::Application::SetUrlOpener(script.string());
    ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
    ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
    ASSERT_TRUE(StepUntilAnswered(player, [&] {
        return player.log.Count(engine::LogLevel::Info, "reports went with the mail") >= 1;
    }));
    // Waiting for the first answer is not enough, as a wrong second clearing would come after it.
    // Twice the script's run time lets the second process end, and the steps that follow let the
    // game take in its answer before the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the second answer too
    player.driver->Step(2);
    EXPECT_EQ(Reports(player).Load().size(), 20u - carried);
}

TEST_F(ReportFlow, AMailCarriesTheReportsThatFitAndTheNextMailTheRest) {
    MenuPlayer player(WithReports("en"));
    ASSERT_TRUE(player.started);
    constexpr std::int32_t REPORTS = 20;
    for (std::int32_t person = 100; person < 100 + REPORTS; ++person) {
        ASSERT_TRUE(Reports(player).Append(Reported(person)));
    }
    ToTheMailButton(player);
    test_support::RecordingOpener opener;
    std::vector<std::int32_t> mailed;
    // Ends as soon as the file is empty. The limit of 8 mails keeps a game that never clears its
    // reports from looping for ever; the last check of the test would then fail.
    for (int mail = 1; mail <= 8 && !Reports(player).Load().empty(); ++mail) {
        SCOPED_TRACE(mail);
        const std::size_t before = Reports(player).Load().size();
        ASSERT_TRUE(player.driver->Tap(MAIL_BUTTON));
        // The opener's record grows over the whole test, so the n-th mail must bring it to n
        // addresses and the newest is the last.
        const std::vector<std::string> opened = opener.Opened(static_cast<std::size_t>(mail));
        ASSERT_EQ(opened.size(), static_cast<std::size_t>(mail));
        const std::string& address = opened.back();
        // The limit is on the whole encoded address, where a character outside the plain set takes
        // three bytes or more.
        EXPECT_LT(address.size(), 2000u);
        // The next mail may be composed only when this one's reports have left the file; otherwise
        // it would carry them again.
        ASSERT_TRUE(
            StepUntilAnswered(player, [&] { return Reports(player).Load().size() < before; }));
        const std::size_t after = Reports(player).Load().size();
        ASSERT_LT(after, before);
        // Compares two truths: the note on what is left must stand there exactly when something is
        // left. With 14 remaining the mail must say "14 more report"; with none, "0 more report"
        // must be missing. The word stops before its ending, so it matches one report and several.
        EXPECT_EQ(address.find(engine::PercentEncode(std::to_string(after) + " more report")) !=
                      std::string::npos,
                  after > 0);
        // Adds the ids found in this mail in rising order. Over all mails the list then equals 100
        // to 119 only if none was skipped, none went in two mails and older reports went before
        // newer ones.
        for (std::int32_t person = 100; person < 100 + REPORTS; ++person) {
            if (Body(address).find(engine::PercentEncode("#" + std::to_string(person) +
                                                         " Person")) != std::string::npos) {
                mailed.push_back(person);
            }
        }
    }
    // Every report went exactly once, in order, over more than one mail.
    std::vector<std::int32_t> expected;
    for (std::int32_t person = 100; person < 100 + REPORTS; ++person) {
        expected.push_back(person);
    }
    EXPECT_EQ(mailed, expected);
    // Guards the test's own premise: had all 20 fitted into one address, nothing about splitting
    // them would have been shown.
    EXPECT_GT(opener.Opened(1).size(), 1u);
    EXPECT_TRUE(Reports(player).Load().empty());
}

}  // namespace
}  // namespace Kestrova
