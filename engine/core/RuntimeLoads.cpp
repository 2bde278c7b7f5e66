// The load path of the runtime: a requested scene is built on its next frame while its
// components sleep, the load steps' preload work starts then, and the scene becomes loaded
// (and wakes) as soon as that work is done, in the same frame when there is none left.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace engine {

namespace {
int nextLoadStepId = 1;  // across runtimes, so a stale id never removes another runtime's step
}  // namespace

int Runtime::AddLoadStep(LoadStep step) {
    const int id = nextLoadStepId++;
    loadSteps_.push_back({id, std::move(step)});
    return id;
}

void Runtime::RemoveLoadStep(int id) {
    std::erase_if(loadSteps_, [id](const RegisteredLoadStep& s) { return s.id == id; });
}

std::shared_ptr<AsyncOperation> Runtime::RequestLoad(std::string_view name, bool single) {
    auto operation = std::make_shared<AsyncOperation>();
    auto it = std::find_if(registry_.begin(), registry_.end(),
                           [name](const RegisteredScene& r) { return r.name == name; });
    if (it == registry_.end()) {
        Debug::LogError(Format("SceneManager: scene '{0}' is not registered", name));
        operation->Finish(false);
        return operation;
    }
    const int index = static_cast<int>(it - registry_.begin());
    auto load = std::make_unique<PendingLoad>();
    load->operation = operation;
    load->scene = std::make_unique<Scene>(it->name, index);
    load->registryIndex = index;
    load->single = single;
    loads_.push_back(std::move(load));
    return operation;
}

Runtime::PendingLoad* Runtime::FindLoad(std::string_view name) const {
    for (const auto& load : loads_) {
        if (load->scene->name_ == name && !load->scene->unloadQueued_) {
            return load.get();
        }
    }
    return nullptr;
}

void Runtime::AdvanceLoads() {
    // Loads finish in request order: one whose work is done waits for the earlier ones. A load
    // requested during this pass (by a builder, say) starts on the next frame.
    const std::size_t count = loads_.size();
    std::vector<PendingLoad*> finished;
    bool earlierWaiting = false;
    for (std::size_t i = 0; i < count; ++i) {
        PendingLoad& load = *loads_[i];
        if (load.scene->unloadQueued_) {
            continue;  // dropped at the end of the frame
        }
        ++load.framesDone;
        if (!load.built) {
            BuildLoad(load);
        }
        // Progress counts the load frames; the last frame's share waits for the preload work.
        const auto frames = static_cast<float>(loadFrames_);
        const float progress =
            std::min(std::min(1.0f, static_cast<float>(load.framesDone) / frames),
                     (frames - 1.0f + PollWork(load)) / frames);
        if (progress >= 1.0f && !earlierWaiting) {
            finished.push_back(&load);
            continue;
        }
        earlierWaiting = true;
        // One that is ready but waits for an earlier load shows as all but done.
        load.operation->progress_ = std::min(progress, 0.999f);
    }
    std::vector<std::unique_ptr<PendingLoad>> done;
    for (PendingLoad* load : finished) {
        auto it = std::find_if(loads_.begin(), loads_.end(),
                               [load](const auto& l) { return l.get() == load; });
        done.push_back(std::move(*it));
        loads_.erase(it);
    }
    for (const auto& load : done) {
        FinishLoad(*load);
    }
}

void Runtime::BuildLoad(PendingLoad& load) {
    load.built = true;
    Scene& scene = *load.scene;
    scene.loading_ = true;
    // The batch holds back what the builder makes in other scenes (a manager it creates) until
    // the builder has wired it; the scene's own components sleep until the scene is loaded.
    BeginBatch();
    const SceneBuilder builder = registry_[static_cast<std::size_t>(load.registryIndex)].builder;
    if (builder) {
        builder(scene);
    }
    EndBatch();
    const std::vector<RegisteredLoadStep> steps = loadSteps_;
    for (const RegisteredLoadStep& step : steps) {
        if (LoadPoll poll = step.step(scene)) {
            load.work.push_back({std::move(poll), 0.0f});
        }
    }
}

float Runtime::PollWork(PendingLoad& load) {
    if (load.work.empty()) {
        return 1.0f;
    }
    float sum = 0.0f;
    for (LoadWork& work : load.work) {
        if (work.poll) {
            // Never backwards, never past done (a NaN keeps the last value).
            work.progress = std::max(work.progress, std::min(work.poll(), 1.0f));
            if (work.progress >= 1.0f) {
                work.poll = nullptr;  // lets the step's resources go
            }
        }
        sum += work.progress;
    }
    const float progress = sum / static_cast<float>(load.work.size());
    const bool allDone = std::all_of(load.work.begin(), load.work.end(),
                                     [](const LoadWork& w) { return w.progress >= 1.0f; });
    return allDone ? 1.0f : std::min(progress, 0.999f);
}

void Runtime::FinishLoad(PendingLoad& load) {
    if (load.single) {
        while (!scenes_.empty()) {
            DestroyScene(*scenes_.back());
        }
        ProcessDestroys();
    }
    scenes_.push_back(std::move(load.scene));
    Scene& scene = *scenes_.back();
    scene.loading_ = false;
    scene.loaded_ = true;
    if (load.single || activeScene_ == nullptr) {
        activeScene_ = &scene;
    }
    WakeScene(scene);
    load.operation->Finish(true);
}

void Runtime::WakeScene(Scene& scene) {
    // In creation order, as a batch wakes what it held back.
    std::vector<WeakRef<Component>> sleeping;
    for (Component* c : components_) {
        if (c != nullptr && !c->awoken_ && c->gameObject_->scene_ == &scene) {
            sleeping.emplace_back(c);
        }
    }
    for (const auto& ref : sleeping) {
        if (Component* c = ref.Get()) {
            SyncComponent(*c);
        }
    }
}

void Runtime::SyncTree(GameObject& root) {
    std::vector<WeakRef<Component>> components;
    root.VisitTree([&components](GameObject& o) {
        for (const auto& c : o.components_) {
            components.emplace_back(c.get());
        }
    });
    for (const auto& ref : components) {
        if (Component* c = ref.Get()) {
            SyncComponent(*c);
        }
    }
}

bool Runtime::CancelLoad(Scene& scene) {
    auto it = std::find_if(loads_.begin(), loads_.end(),
                           [&scene](const auto& l) { return l->scene.get() == &scene; });
    if (it == loads_.end()) {
        return false;
    }
    std::unique_ptr<PendingLoad> load = std::move(*it);
    loads_.erase(it);
    Debug::Log(
        Format("SceneManager: '{0}' was unloaded while loading; its load is dropped", scene.name_));
    DiscardLoad(*load);
    load->operation->Finish(false);
    return true;
}

void Runtime::DiscardLoad(PendingLoad& load) {
    load.work.clear();
    Scene& scene = *load.scene;
    scene.unloadQueued_ = true;
    while (!scene.roots_.empty()) {
        DestroyNow(*scene.roots_.back());
    }
}

}  // namespace engine
