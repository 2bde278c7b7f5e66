/*
 * Runs quiz and gallery jobs on worker threads against the fixture database while the test steps
 * the game by hand. A Prepare call starts the worker, and an adapter object polls for its result
 * during the steps and runs the handler. So a test first decides when the worker ends, with a gate
 * or WaitForJob, and then steps the runtime to let a poll see it. Aborting, destroying the screen
 * or a failing query each change what reaches the handler, which is what the cases tell apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "HandOverTestSupport.h"
#include "core/KSVEventManager.h"
#include "database/GallerySQLThreadHelper.h"
#include "database/SQLThreadHelper.h"
#include "database/SqliteException.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/time/Time.h"
#include "tests/database/DatabaseTestSupport.h"

namespace Kestrova {
namespace {

using engine::GameObject;
using engine::LogLevel;
using testing::CLOCK_SLACK;
using testing::FRAME_SECONDS;
using testing::POLL_SECONDS;

// The helpers on a screen object next to the screen's controller, with the fixture database
// packaged and its manager started.
class DatabaseJobTest : public SQLiter::testing::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        PackageFixture();
        manager = &StartManager();
        ASSERT_TRUE(manager->IsDatabaseUsable());
        // The flag is static and outlives the fixture, so TearDown has to clear it again. The
        // tests look for log lines of the helpers.
        SQLThreadHelper::enabledDebugger = true;
        // Made after the manager: a helper waking without one would create an empty one.
        screen = &GameObject::Create("GameScene");
        // The controller is a child of the screen, so destroying the screen takes the helper, the
        // controller and the adapter below it together.
        controller = &screen->CreateChild("Controller").AddComponent<testing::Controller>();
        quizHelper = &screen->AddComponent<SQLThreadHelper>();
    }
    void TearDown() override {
        SQLThreadHelper::enabledDebugger = false;
        GallerySQLThreadHelper::enabledDebugger = false;
        ManagerFixture::TearDown();
    }

    void Step() { runtime->Step(FRAME_SECONDS); }
    void RunFor(double seconds) { runtime->RunFor(seconds, FRAME_SECONDS); }
    // Steps until done() holds, at most limitSeconds; the game time it took.
    double RunUntil(const std::function<bool()>& done, double limitSeconds) {
        // The limit counts game time, which says nothing about how long a worker takes in real
        // time. Callers therefore use WaitForJob first, and what is measured here is only the
        // polling. The condition is checked before each step, so the result can pass the limit by
        // one frame.
        const double start = engine::Time::time();
        while (!done() && engine::Time::time() - start < limitSeconds) {
            Step();
        }
        return engine::Time::time() - start;
    }

    // A quiz source that blocks until the returned promise is set, then draws from the manager.
    SQLThreadHelper::QuizSource GatedSource(std::shared_future<void> opened) {
        // The future is shared because the lambda is stored in a copyable function object, and
        // each copy must be able to wait on the same gate. The wait blocks the worker, so a test
        // has to open the gate before it calls WaitForJob or both threads stand still.
        return [this, opened](const KSVRulesSet& rules) {
            opened.wait();
            return manager->GetPeopleQuizList(rules);
        };
    }

    SQLiter::SQLDatabaseManager* manager = nullptr;
    engine::ScopedLogCapture log;
    GameObject* screen = nullptr;
    testing::Controller* controller = nullptr;
    SQLThreadHelper* quizHelper = nullptr;
    KSVGameState gameState;
    // Every delivery is kept, so the size shows a missing list as well as one that came twice.
    std::vector<QuizList> delivered;
    SQLThreadHelper::QuizHandler initQuiz = [this](QuizList list) {
        delivered.push_back(std::move(list));
    };
};

TEST_F(DatabaseJobTest, QuizOfALevelGameArrivesOnceWithinAPollOfTheWorkerFinishing) {
    gameState.rulesSet.level = LevelType::LEVEL_1;
    gameState.rulesSet.questionsNumber = PrefsValues::QuestionsNumber::FIVE;
    gameState.rulesSet.answersNumber = PrefsValues::AnswersNumber::SIX;
    quizHelper->PrepareQuiz(controller, gameState, initQuiz);
    ASSERT_NE(quizHelper->adapter(), nullptr);
    EXPECT_EQ(quizHelper->adapter()->gameObject().parent(), &controller->gameObject());

    // With the worker finished first, the time taken below is at most one poll interval plus the
    // slack.
    quizHelper->WaitForJob();
    const double waited = RunUntil([&] { return !delivered.empty(); }, 2.0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_LE(waited, POLL_SECONDS + CLOCK_SLACK);
    const auto categories = SQLiter::testing::FixtureCategories();
    ASSERT_EQ(delivered[0].size(), 5u);
    for (const KSVQuizEntry& entry : delivered[0]) {
        // Six answers per question, with the correct one at index 0 before any shuffling for
        // display. A LEVEL_1 game must take it from category 1, and at() throws for an id the
        // fixture does not know.
        ASSERT_EQ(entry.peopleList.size(), 6u);
        EXPECT_TRUE(entry.peopleList[0]->isCorrectAnswer);
        EXPECT_EQ(categories.at(entry.peopleList[0]->id), 1);
    }
    // Keeps the game running after the delivery, so that a second one would show. The adapter has
    // switched itself off by then.
    RunFor(3.0);
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_FALSE(quizHelper->adapter()->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SQLThreadHelper DoJobAsyncPrepareQuiz"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SQLThreadHelper ExecuteJobQuizPreparation"));
}

// Quitting while the quiz is prepared: whether the worker is still querying or has already
// handed the list over, that game's InitQuiz never runs.
TEST_F(DatabaseJobTest, AbortedQuizIsNeverDeliveredWhetherTheWorkerIsAliveOrDone) {
    struct Case {
        bool workerDone;
        std::string_view logLine;
    };
    for (const Case& c :
         {Case{false, "AbortMyThread: IsAlive"}, Case{true, "AbortMyThread: IsNotAlive"}}) {
        SCOPED_TRACE(c.logLine);
        // A promise can be set only once, so each case gets a new gate.
        std::promise<void> gate;
        quizHelper->quizSource = GatedSource(gate.get_future().share());
        quizHelper->PrepareQuiz(controller, gameState, initQuiz);
        // The gate is still closed, so the adapter polls for a second of game time while the
        // worker has nothing to give.
        RunFor(1.0);
        if (c.workerDone) {
            gate.set_value();
            // No step runs between the worker's end and the abort, so the finished list is still
            // waiting to be polled when the abort comes.
            quizHelper->WaitForJob();
            quizHelper->AbortMyThread();
        } else {
            // The abort does not wait for the blocked worker. Opening the gate comes after it and
            // before WaitForJob, which could not return otherwise.
            quizHelper->AbortMyThread();
            gate.set_value();
            quizHelper->WaitForJob();
        }
        RunFor(3.0);
        EXPECT_TRUE(delivered.empty());
        EXPECT_TRUE(quizHelper->adapter()->gameObject().activeSelf());  // polls on, harmlessly
        EXPECT_EQ(log.Count(LogLevel::Info, c.logLine), 1);
    }
}

TEST_F(DatabaseJobTest, AbortWithoutAJobOnlyLogs) {
    quizHelper->AbortMyThread();
    EXPECT_EQ(log.Count(LogLevel::Info, "AbortMyThread is null"), 1);
}

TEST_F(DatabaseJobTest, NewGameAfterAnAbortGetsItsOwnQuizOnly) {
    std::promise<void> gate;
    quizHelper->quizSource = GatedSource(gate.get_future().share());
    quizHelper->PrepareQuiz(controller, gameState, initQuiz);
    // There is no WaitForJob after this abort, so the first worker may still be running when the
    // second job is prepared.
    quizHelper->AbortMyThread();
    gate.set_value();

    std::vector<QuizList> secondGame;
    // Without a source the helper draws the quiz itself, as in the first test, which sets none.
    quizHelper->quizSource = nullptr;
    gameState.rulesSet.questionsNumber = PrefsValues::QuestionsNumber::FIFTEEN;
    // The second game has its own handler, so a list of the first game that slipped through would
    // land in delivered.
    quizHelper->PrepareQuiz(controller, gameState,
                            [&](QuizList list) { secondGame.push_back(std::move(list)); });
    quizHelper->WaitForJob();
    RunFor(2.0);
    EXPECT_TRUE(delivered.empty());
    ASSERT_EQ(secondGame.size(), 1u);
    EXPECT_EQ(secondGame[0].size(), 15u);
}

// The screen unloading while its worker queries: the helper waits for the worker before it is
// gone, and the result goes nowhere.
TEST_F(DatabaseJobTest, ScreenGoingAwayWaitsForItsWorkerAndDeliversNothing) {
    std::promise<void> gate;
    // Written by the worker and read by the test's thread, hence atomic. The source holds it by
    // reference, which is sound only because the worker is joined before the test returns.
    std::atomic<bool> workerEnded{false};
    const std::shared_future<void> opened = gate.get_future().share();
    quizHelper->quizSource = [&, opened](const KSVRulesSet& rules) {
        opened.wait();
        QuizList list = manager->GetPeopleQuizList(rules);
        workerEnded = true;
        return list;
    };
    quizHelper->PrepareQuiz(controller, gameState, initQuiz);
    Step();
    // Only marks the screen; the next step carries the destruction out. After that step screen,
    // controller and quizHelper point to destroyed objects and must not be used.
    engine::Destroy(*screen);
    // The step below blocks this thread until the worker ends, so another thread has to open the
    // gate. The short sleep gives the step time to reach that wait while the worker is still
    // blocked.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.set_value();
    });
    Step();  // destroys the screen, joining its worker
    EXPECT_TRUE(workerEnded.load());
    // A std::thread that is still joinable when destroyed ends the program.
    releaser.join();
    RunFor(2.0);
    EXPECT_TRUE(delivered.empty());
}

// The screen must learn that nothing comes, or it waits for ever.
TEST_F(DatabaseJobTest, FailingQueryHandsOverAnEmptyList) {
    // An exception leaving a thread function would end the process, so the helper has to catch it
    // on the worker. It logs the text as an error and hands over an empty list.
    quizHelper->quizSource = [](const KSVRulesSet&) -> QuizList {
        throw SQLiter::SqliteException("SQLite database is not open.");
    };
    quizHelper->PrepareQuiz(controller, gameState, initQuiz);
    quizHelper->WaitForJob();
    RunUntil([&] { return !delivered.empty(); }, 2.0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].empty());
    EXPECT_FALSE(quizHelper->IsJobAlive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SQLite database is not open."));
}

TEST_F(DatabaseJobTest, NullControllerLeavesTheAdapterAtTheRootAndStillDelivers) {
    quizHelper->PrepareQuiz(nullptr, gameState, initQuiz);
    EXPECT_EQ(quizHelper->adapter()->gameObject().parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, DatabaseJobHelper::NULL_CONTROLLER_LOG));
    quizHelper->WaitForJob();
    RunUntil([&] { return !delivered.empty(); }, 1.0);
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(DatabaseJobTest, QuizReadyNoticeTriggersItsEvent) {
    GameObject::Create("EventManager").AddComponent<KSVEventManager>();
    int notices = 0;
    GameEventListener listener([&] { ++notices; });
    KSVEventManager::StartListening(GameEvents::QUIZ_IS_READY_EVENT, listener);
    QuizList list;
    list.emplace_back();
    // No step follows before the count is checked, so the listener must be called within this
    // call.
    quizHelper->NotifyQuizIsReady(list);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "NotifyQuizIsReady"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "QuizQuestion: 0, \n"), 1);
}

// Adds a gallery screen with its own controller and helper beside the quiz screen. The gallery
// handler receives no list: the persons are put into the manager's allPeopleList, and the handler
// reads them there.
class GalleryJobTest : public DatabaseJobTest {
protected:
    void SetUp() override {
        DatabaseJobTest::SetUp();
        GameObject& galleryScreen = GameObject::Create("GalleryScene");
        galleryController =
            &galleryScreen.CreateChild("Controller").AddComponent<testing::Controller>();
        galleryHelper = &galleryScreen.AddComponent<GallerySQLThreadHelper>();
    }

    testing::Controller* galleryController = nullptr;
    GallerySQLThreadHelper* galleryHelper = nullptr;
    int galleryShown = 0;
    std::size_t personsSeen = 0;
    GallerySQLThreadHelper::GalleryHandler initGallery = [this] {
        ++galleryShown;
        // Taken inside the handler, so it shows that the list is already in place when the gallery
        // is told.
        personsSeen = manager->allPeopleList.size();
    };
};

TEST_F(GalleryJobTest, EachOpeningReadsAllPersonsAgainAndReplacesTheList) {
    // A stale entry makes appending visible: the first opening would then show 58 persons instead
    // of 57, and the second 115.
    manager->allPeopleList.push_back(std::make_shared<const KSVPerson>());
    for (int opening = 1; opening <= 2; ++opening) {
        galleryHelper->PrepareAllPeople(galleryController, initGallery);
        galleryHelper->WaitForJob();
        RunUntil([&] { return galleryShown == opening; }, 1.0);
        EXPECT_EQ(galleryShown, opening);
        EXPECT_EQ(personsSeen, 57u);  // the fixture's persons, the stale entry replaced
    }
    std::set<std::int32_t> ids;
    for (const KSVPersonPtr& person : manager->allPeopleList) {
        ids.insert(person->id);
    }
    // As many different ids as entries, so no person is listed twice.
    EXPECT_EQ(ids.size(), 57u);
}

TEST_F(GalleryJobTest, LeavingTheGalleryDropsTheListAndNeverShowsIt) {
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    galleryHelper->peopleSource = [this, opened] {
        opened.wait();
        return manager->GetAllActivePeopleFromDbList();
    };
    galleryHelper->PrepareAllPeople(galleryController, initGallery);
    // The worker is still blocked here. It finishes its read later, but the result is not stored
    // in the manager either.
    galleryHelper->AbortMyThread();
    gate.set_value();
    galleryHelper->WaitForJob();
    RunFor(2.0);
    EXPECT_EQ(galleryShown, 0);
    EXPECT_TRUE(manager->allPeopleList.empty());
}

}  // namespace
}  // namespace Kestrova
