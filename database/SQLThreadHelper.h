#pragma once
// Prepares the quiz list of a new game off the main thread: the worker draws it from the database
// manager for the game's rule set and hands it to the game screen's InitQuiz on the main thread,
// through a ThreadAdapter made under the game screen's controller. Quitting the game calls
// AbortMyThread, after which that game's InitQuiz is never called.

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/KSVGameState.h"
#include "core/KSVQuizEntry.h"
#include "core/KSVRulesSet.h"
#include "database/DatabaseJobHelper.h"

namespace Kestrova {

class SQLThreadHelper : public DatabaseJobHelper {
public:
    using QuizHandler = std::function<void(QuizList)>;
    // What the worker runs for a rule set. Empty: the database manager's GetPeopleQuizList.
    using QuizSource = std::function<QuizList(const KSVRulesSet&)>;

    // Main thread, from the game screen's NewGame: a new adapter under gameSceneController (a
    // root with a log line when it is null), then DoJobAsyncPrepareQuiz. initQuiz runs on the
    // main thread with the quiz list, at most 0.55 s after the worker has it.
    void PrepareQuiz(engine::Component* gameSceneController, const KSVGameState& gameState,
                     QuizHandler initQuiz);
    // Starts the last adapter and a new worker for the quiz list of gameState's rule set (read
    // now; the worker works on a copy).
    void DoJobAsyncPrepareQuiz(const KSVGameState& gameState, QuizHandler jobResultHandler);

    // Logs "NotifyQuizIsReady" (and every entry when enabledDebugger), then triggers
    // QUIZ_IS_READY_EVENT. Nothing in the game calls it.
    void NotifyQuizIsReady(const QuizList& quizList);

    static inline std::atomic<bool> enabledDebugger{false};
    QuizSource quizSource;
    // Persons a free game should not ask again while others are left (the default source only).
    std::vector<std::int32_t> avoidedPersons;

protected:
    bool DebugEnabled() const override { return enabledDebugger.load(); }

private:
    struct QuizJob {
        KSVRulesSet rulesSet;
        QuizHandler handler;
        QuizSource source;
    };

    // Worker thread: draws the quiz list; the action hands it to the job's handler.
    static UiHandOver::Action ExecuteJobQuizPreparation(const QuizJob& job);

    QuizHandler jHandler;
};

}  // namespace Kestrova
