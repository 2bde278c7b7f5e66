/*
 * Loads the active persons on a worker and publishes them on the main thread. PrepareAllPeople
 * makes the adapter, DoJobAsync bundles handler and source into a job, and ExecuteJob returns the
 * action that stores the list and then calls the handler.
 */
#include "database/GallerySQLThreadHelper.h"

#include <memory>
#include <utility>

#include "database/SQLDatabaseManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

using SQLiter::SQLDatabaseManager;

void GallerySQLThreadHelper::Awake() {
    DatabaseJobHelper::Awake();
    // The flag is static, so waking one helper switches the logging off for all of them.
    enabledDebugger.store(false);
}

void GallerySQLThreadHelper::PrepareAllPeople(engine::Component* gallerySceneController,
                                              GalleryHandler initGallery) {
    LogDebug("PrepareAllPeople");
    jHandler = std::move(initGallery);
    // Must precede DoJobAsync, which starts the most recent adapter and delivers through it.
    CreateThreadAdapter(gallerySceneController);
    DoJobAsync(jHandler);
}

void GallerySQLThreadHelper::DoJobAsync(GalleryHandler jobResultHandler) {
    LogDebug("SQLThreadHelper DoJobAsync");
    // Copied so that the worker does not read the member while the main thread may change it.
    PeopleSource source = peopleSource;
    if (!source) {
        SQLDatabaseManager* manager = DatabaseForJob();
        if (manager == nullptr) {
            return;
        }
        source = [manager] { return manager->GetAllActivePeopleFromDbList(); };
    }
    StartJob([job = PeopleJob{std::move(jobResultHandler), std::move(source)}] {
        return ExecuteJob(job);
    });
}

UiHandOver::Action GallerySQLThreadHelper::ExecuteJob(const PeopleJob& job) {
    if (enabledDebugger.load()) {
        engine::Debug::Log("SQLThreadHelper ExecuteJobQuizPreparation");
    }
    // A std::function needs a copyable callable; the shared pointer lets copies of the action
    // share one list. Running the action moves that list out, so it can deliver only once.
    auto people = std::make_shared<PeopleList>(job.source());
    // The manager's list is replaced on the main thread, where the gallery reads it, so no
    // screen ever sees it half written.
    return [handler = job.handler, people] {
        if (SQLDatabaseManager* manager = SQLDatabaseManager::GetInstance()) {
            // Stored before the handler runs, so the handler finds the new list. Without a manager
            // the list is dropped but the handler still runs.
            manager->allPeopleList = std::move(*people);
        }
        if (handler) {
            handler();
        }
    };
}

void GallerySQLThreadHelper::NotifyGetAllPeopleIsReady(const PeopleList& people) {
    engine::Debug::Log("NotifyGetAllPeopleIsReady");
    if (!enabledDebugger.load()) {
        return;
    }
    for (std::size_t i = 0; i < people.size(); ++i) {
        // A null entry still logs its index, with empty text.
        const std::string text = people[i] ? people[i]->ToString() : std::string();
        engine::Debug::Log(engine::Format("Person: {0}, ", i) + "\n" + text);
    }
}

}  // namespace Kestrova
