#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// The frame loop and everything it owns: the clock, the scenes, the routines and the component
// lifecycle. Creating a Runtime makes it the current one (one at a time); destroying it destroys
// every object, with OnDisable/OnDestroy. Main thread only.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    // One frame: clock, scene loads, Start, Update, routines, Start of what those showed, render
    // hook, end-of-frame routines, deferred destroys and unloads. Nothing is drawn before its
    // Start.
    void Step(float unscaledDeltaSeconds);
    void RunFrames(int frames, float stepSeconds = kDefaultStepSeconds);
    // Steps until at least `seconds` of unscaled time have passed.
    void RunFor(double seconds, float stepSeconds = kDefaultStepSeconds);

    FrameClock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    // Called after the routines of each frame and before the end-of-frame ones.
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    // Components alive in the runtime, in creation order (null slots are being removed).
    const std::vector<Component*>& components() const { return components_; }
    // Loaded scenes in load order, the DontDestroyOnLoad scene last when it exists.
    std::vector<Scene*> loadedScenes() const;

    // True while a scene load waits to be built or for its preload work.
    bool loadsPending() const { return !loads_.empty(); }
    // Preload work run for every scene this runtime loads (see SceneManager::AddLoadStep).
    int AddLoadStep(LoadStep step);
    void RemoveLoadStep(int id);

    static constexpr float kDefaultStepSeconds = 1.0f / 60.0f;

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);
    friend void DontDestroyOnLoad(GameObject&);
    friend GameObject& Instantiate(const struct ObjectTemplate&, GameObject*);

    struct RegisteredScene {
        std::string name;
        SceneBuilder builder;
    };
    struct RegisteredLoadStep {
        int id = 0;
        LoadStep step;
    };
    struct LoadWork {
        LoadPoll poll;
        float progress = 0.0f;
    };
    // A scene on its way in: built on its first frame, then waiting for its preload work (and
    // the load frames, when a test asks for more than one); it joins scenes_ (and its
    // components wake) as soon as both are done, in the frame that built it when it can.
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;
        int registryIndex = 0;
        int framesDone = 0;
        bool single = false;
        bool built = false;
        std::vector<LoadWork> work;
    };
    struct PendingUnload {
        std::shared_ptr<AsyncOperation> operation;
        Scene* scene = nullptr;
    };

    // Component lifecycle.
    void Register(Component& component);
    void SyncComponent(Component& component);
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Unregister(Component& component);
    void CompactComponents();
    void RunStarts();
    void RunUpdates();

    // Scenes.
    Scene& ActiveOrDefaultScene();
    Scene& DontDestroyScene();
    std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name, bool single);
    std::shared_ptr<AsyncOperation> RequestUnload(std::string_view name);
    void AdvanceLoads();
    void BuildLoad(PendingLoad& load);
    static float PollWork(PendingLoad& load);
    void FinishLoad(PendingLoad& load);
    void WakeScene(Scene& scene);
    void SyncTree(GameObject& root);
    bool CancelLoad(Scene& scene);
    void DiscardLoad(PendingLoad& load);
    PendingLoad* FindLoad(std::string_view name) const;
    void ProcessUnloads();
    void DestroyScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;

    FrameClock clock_;
    RoutineScheduler routines_;
    std::function<void()> renderHook_;

    std::vector<Component*> components_;
    bool componentsDirty_ = false;
    std::vector<WeakRef<Component>> startQueue_;
    std::vector<WeakRef<Component>> batchPending_;
    int batchDepth_ = 0;
    std::vector<WeakRef<GameObject>> destroyQueue_;
    std::vector<WeakRef<Component>> componentDestroyQueue_;

    std::vector<RegisteredScene> registry_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroyScene_;
    Scene* activeScene_ = nullptr;
    std::vector<std::unique_ptr<PendingLoad>> loads_;  // stable while builders request more
    std::vector<PendingUnload> unloads_;
    std::vector<RegisteredLoadStep> loadSteps_;
    int loadFrames_ = 1;
    bool tearingDown_ = false;
};

}  // namespace engine
