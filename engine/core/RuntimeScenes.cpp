// The scene half of the runtime: registration, loads and unloads over frames, the kept-objects
// scene, and the SceneManager facade that forwards to the current runtime.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace engine {

namespace {
constexpr const char* kDefaultSceneName = "Untitled";
constexpr const char* kDontDestroySceneName = "DontDestroyOnLoad";
}  // namespace

// A callback given after completion runs at once, inside this call. Before that there is a single
// slot, so a second callback replaces the first.
void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        if (callback) {
            callback();
        }
        return;
    }
    completed_ = std::move(callback);
}

void AsyncOperation::Finish(bool succeeded) {
    progress_ = 1.0f;
    done_ = true;
    succeeded_ = succeeded;
    // The flags are set first, so the callback sees a finished operation, and an OnCompleted call
    // made from inside it runs immediately instead of being stored.
    if (auto callback = std::move(completed_)) {
        callback();
    }
}

std::vector<Scene*> Runtime::loadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        if (scene->loaded_) {
            loaded.push_back(scene.get());
        }
    }
    if (dontDestroyScene_) {
        loaded.push_back(dontDestroyScene_.get());
    }
    return loaded;
}

Scene& Runtime::ActiveOrDefaultScene() {
    // The scene made here sits in scenes_ like any other, so the next single load destroys it.
    if (activeScene_ == nullptr) {
        scenes_.push_back(std::make_unique<Scene>(kDefaultSceneName, -1));
        scenes_.back()->loaded_ = true;
        activeScene_ = scenes_.back().get();
    }
    return *activeScene_;
}

Scene& Runtime::DontDestroyScene() {
    if (!dontDestroyScene_) {
        dontDestroyScene_ = std::make_unique<Scene>(kDontDestroySceneName, -1);
        dontDestroyScene_->loaded_ = true;
    }
    return *dontDestroyScene_;
}

Scene* Runtime::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        // Scenes queued for unload are skipped, so with two loaded scenes of the same name a
        // second unload request reaches the second one.
        if (scene->name_ == name && !scene->unloadQueued_) {
            return scene.get();
        }
    }
    return nullptr;
}

std::shared_ptr<AsyncOperation> Runtime::RequestUnload(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    Scene* scene = FindScene(name);
    if (scene == nullptr) {
        if (PendingLoad* load = FindLoad(name)) {
            scene = load->scene.get();  // dropped at the end of the frame, before it wakes
        }
    }
    if (scene == nullptr) {
        Debug::LogWarning(Format("SceneManager: cannot unload '{0}': not loaded", name));
        operation->Finish(false);
        return operation;
    }
    // Only marks the scene; ProcessUnloads does the destroying. The flag also makes AdvanceLoads
    // pass over a pending load, so it cannot finish before it is dropped.
    scene->unloadQueued_ = true;
    unloads_.push_back(PendingUnload{operation, scene});
    return operation;
}

void Runtime::ProcessUnloads() {
    std::vector<PendingUnload> unloads;
    // Works on a swapped-out list, so an unload requested by a callback during this pass lands in
    // unloads_ and waits for the next pass.
    unloads.swap(unloads_);
    for (PendingUnload& unload : unloads) {
        // A scene still in loads_ is cancelled: its load operation finishes without success, while
        // the unload operation below finishes with success.
        if (!CancelLoad(*unload.scene)) {
            DestroyScene(*unload.scene);
        }
        unload.operation->Finish(true);
    }
}

void Runtime::DestroyScene(Scene& scene) {
    scene.unloadQueued_ = true;
    // A single load can replace a scene whose unload is queued: that unload is done now.
    std::vector<std::shared_ptr<AsyncOperation>> unloaded;
    // Taken out before any object dies, so ProcessUnloads never meets a pointer to this scene
    // after it is freed. The operations finish at the very end, when callbacks already see the
    // scene gone and the new active scene chosen.
    std::erase_if(unloads_, [&scene, &unloaded](const PendingUnload& unload) {
        if (unload.scene != &scene) {
            return false;
        }
        unloaded.push_back(unload.operation);
        return true;
    });
    // Ends only because DestroyNow takes the root out of roots_; the list is reread each time
    // since destroying one object may change it.
    while (!scene.roots_.empty()) {
        DestroyNow(*scene.roots_.back());
    }
    if (&scene == dontDestroyScene_.get()) {
        dontDestroyScene_.reset();
    } else {
        if (activeScene_ == &scene) {
            activeScene_ = nullptr;
        }
        std::erase_if(scenes_, [&scene](const auto& s) { return s.get() == &scene; });
        // Falls back to the earliest loaded scene that is not on its way out. With A active, B
        // queued for unload and C loaded, destroying A makes C active; with none left it stays
        // null until ActiveOrDefaultScene makes one.
        if (activeScene_ == nullptr) {
            for (const auto& s : scenes_) {
                if (s->loaded_ && !s->unloadQueued_) {
                    activeScene_ = s.get();
                    break;
                }
            }
        }
    }
    for (const auto& operation : unloaded) {
        operation->Finish(true);
    }
}

// ---- SceneManager facade ----

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    auto& registry = Runtime::Current().registry_;
    for (auto& entry : registry) {
        if (entry.name == name) {
            // Replaced in place so that indexes stay valid: pending loads keep a registryIndex and
            // look the builder up when they build, so a load not yet built uses the new builder.
            entry.builder = std::move(builder);
            return;
        }
    }
    registry.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& registry = Runtime::Current().registry_;
    return std::any_of(registry.begin(), registry.end(),
                       [name](const auto& entry) { return entry.name == name; });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return Runtime::Current().RequestLoad(name, mode == LoadSceneMode::Single);
}

// Returns before anything is built, like the async form; the current scenes stay until the load
// finishes.
std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name) {
    return LoadSceneAsync(name, LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return Runtime::Current().RequestUnload(name);
}

Scene* SceneManager::GetActiveScene() {
    return Runtime::Current().activeScene_;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded() || scene.unloadQueued_) {
        return false;
    }
    Runtime& runtime = Runtime::Current();
    // The kept-objects scene can't be active, because DestroyScene frees it without clearing
    // activeScene_.
    if (&scene == runtime.dontDestroyScene_.get()) {
        return false;
    }
    runtime.activeScene_ = &scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    return Runtime::Current().FindScene(name);
}

std::size_t SceneManager::sceneCount() {
    // Counts neither pending loads nor the kept-objects scene, but does include scenes queued for
    // unload.
    return Runtime::Current().scenes_.size();
}

Scene& SceneManager::GetSceneAt(std::size_t index) {
    return *Runtime::Current().scenes_.at(index);
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.parent() != nullptr) {
        Debug::LogWarning(Format("SceneManager: '{0}' is not a root object; moving its tree anyway",
                                 object.name()));
        object.SetParent(nullptr);
    }
    Scene* from = object.scene();
    if (from == &scene) {
        return;
    }
    auto& roots = from->roots_;
    auto it = std::find_if(roots.begin(), roots.end(),
                           [&object](const auto& o) { return o.get() == &object; });
    // Requires the object to be among its scene's roots, which is why a child is detached first.
    // Only ownership moves; the object keeps its address, so references to it stay valid.
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    moved->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(moved));
    // When a builder calls DontDestroyOnLoad, the object leaves a loading scene for a loaded one.
    // WakeScene later picks only components still in the scene that finished, so these would
    // otherwise be missed.
    if (from->loading_ && !scene.loading_) {
        Runtime::Current().SyncTree(object);  // out of a loading scene: wakes now
    }
}

void SceneManager::SetLoadFrames(int frames) {
    // At least 1 because AdvanceLoads divides by it. With 4, a load without preload work reports
    // 0.25, 0.5 and 0.75, then finishes on its fourth frame.
    Runtime::Current().loadFrames_ = std::max(1, frames);
}

bool SceneManager::IsLoading() {
    return Runtime::Current().loadsPending();
}

int SceneManager::AddLoadStep(LoadStep step) {
    return Runtime::Current().AddLoadStep(std::move(step));
}

void SceneManager::RemoveLoadStep(int id) {
    Runtime::Current().RemoveLoadStep(id);
}

// ---- Lifetime helpers ----

void Destroy(GameObject& object) {
    Runtime::Current().QueueDestroy(object);
}

void Destroy(Component& component) {
    Runtime::Current().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject& object) {
    Runtime& runtime = Runtime::Current();
    SceneManager::MoveGameObjectToScene(object, runtime.DontDestroyScene());
}

GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
    Runtime& runtime = Runtime::Current();
    // Holds back the new components until build has set the object up. Batches are counted, so
    // this also works inside a scene builder, where the outer batch is still open.
    runtime.BeginBatch();
    GameObject& object = parent != nullptr ? parent->CreateChild(objectTemplate.name)
                                           : GameObject::Create(objectTemplate.name);
    if (objectTemplate.build) {
        objectTemplate.build(object);
    }
    runtime.EndBatch();
    return object;
}

}  // namespace engine
