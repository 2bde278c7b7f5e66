/*
 * Runs the drawing of a quiz list as a background job and passes the result back as an action that
 * calls the screen's handler. The main-thread side copies the rule set, the handler and the source
 * into a QuizJob, so the worker doesn't read this object's members while it draws.
 */
#include "database/SQLThreadHelper.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/KSVEventManager.h"
#include "database/SQLDatabaseManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

void SQLThreadHelper::PrepareQuiz(engine::Component* gameSceneController,
                                  const KSVGameState& gameState, QuizHandler initQuiz) {
    jHandler = std::move(initQuiz);
    // The adapter has to exist before the job is started, since the job goes through the latest
    // one.
    CreateThreadAdapter(gameSceneController);
    DoJobAsyncPrepareQuiz(gameState, jHandler);
}

void SQLThreadHelper::DoJobAsyncPrepareQuiz(const KSVGameState& gameState,
                                            QuizHandler jobResultHandler) {
    LogDebug("SQLThreadHelper DoJobAsyncPrepareQuiz");
    QuizSource source = quizSource;
    if (!source) {
        SQLiter::SQLDatabaseManager* manager = DatabaseForJob();
        // Without a manager no job starts, and the handler isn't called.
        if (manager == nullptr) {
            return;
        }
        // The avoided persons are copied in, but the manager is a bare pointer and must outlive
        // the job.
        source = [manager, avoided = avoidedPersons](const KSVRulesSet& rules) {
            return manager->GetPeopleQuizList(rules, avoided);
        };
    }
    StartJob([job = QuizJob{gameState.rulesSet, std::move(jobResultHandler), std::move(source)}] {
        return ExecuteJobQuizPreparation(job);
    });
}

UiHandOver::Action SQLThreadHelper::ExecuteJobQuizPreparation(const QuizJob& job) {
    if (enabledDebugger.load()) {
        engine::Debug::Log("SQLThreadHelper ExecuteJobQuizPreparation");
    }
    // The list is the worker's until the hand-over; the action owns it from then on. A query
    // that fails hands over an empty list, so the screen never waits for a list that never comes.
    auto quizList = std::make_shared<QuizList>();
    try {
        *quizList = job.source(job.rulesSet);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("SQLThreadHelper: the quiz could not be prepared: ") +
                                e.what());
    }
    // Copies of the action share one list through the pointer. The handler call moves the list
    // out, so the action is meant to run once.
    return [handler = job.handler, quizList] {
        if (handler) {
            handler(std::move(*quizList));
        }
    };
}

void SQLThreadHelper::NotifyQuizIsReady(const QuizList& quizList) {
    engine::Debug::Log("NotifyQuizIsReady");
    if (enabledDebugger.load()) {
        for (std::size_t i = 0; i < quizList.size(); ++i) {
            engine::Debug::Log(engine::Format("QuizQuestion: {0}, ", i) + "\n" +
                               quizList[i].ToString());
        }
    }
    // The event carries no list; the entries only go to the log.
    KSVEventManager::TriggerEvent(GameEvents::QUIZ_IS_READY_EVENT);
}

}  // namespace Kestrova
