#pragma once
// Loads every active person for the gallery screen off the main thread. Each PrepareAllPeople
// runs the all-persons query again; on the main thread the result replaces the database
// manager's allPeopleList and then the gallery's InitGallery runs, through a ThreadAdapter made
// under the gallery screen's controller. Leaving the gallery calls AbortMyThread.

#include <atomic>
#include <functional>
#include <vector>

#include "core/KSVPerson.h"
#include "database/DatabaseJobHelper.h"

namespace Kestrova {

class GallerySQLThreadHelper : public DatabaseJobHelper {
public:
    using PeopleList = std::vector<KSVPersonPtr>;
    using GalleryHandler = std::function<void()>;
    // What the worker runs. Empty: the database manager's GetAllActivePeopleFromDbList.
    using PeopleSource = std::function<PeopleList()>;

    // Main thread, each time the gallery is shown: logs "PrepareAllPeople" when enabledDebugger,
    // makes a new adapter under gallerySceneController and runs DoJobAsync.
    void PrepareAllPeople(engine::Component* gallerySceneController, GalleryHandler initGallery);
    // Starts the last adapter and a new worker for all active persons.
    void DoJobAsync(GalleryHandler jobResultHandler);

    // Logs "NotifyGetAllPeopleIsReady" (and every person when enabledDebugger). Nothing in the
    // game calls it.
    void NotifyGetAllPeopleIsReady(const PeopleList& people);

    static inline std::atomic<bool> enabledDebugger{false};
    PeopleSource peopleSource;

protected:
    // Also switches enabledDebugger off.
    void Awake() override;
    bool DebugEnabled() const override { return enabledDebugger.load(); }

private:
    struct PeopleJob {
        GalleryHandler handler;
        PeopleSource source;
    };

    // Worker thread: reads every active person; the action stores them in the manager and
    // runs the job's handler.
    static UiHandOver::Action ExecuteJob(const PeopleJob& job);

    GalleryHandler jHandler;
};

}  // namespace Kestrova
