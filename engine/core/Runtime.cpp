/*
 * Runs the frame and carries components through their lifecycle. SyncComponent compares the state
 * a component should be in with what its flags say was delivered, and calls Awake, OnEnable or
 * OnDisable to close the gap. A newly enabled component then passes through startQueue_ to Start,
 * and from there to Update. Destroys requested during a frame are only marked and queued;
 * ProcessDestroys carries them out near the end of Step. Removing a component leaves a null slot
 * in components_ until CompactComponents runs as the last stage of the frame.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime() {
    if (current != nullptr) {
        std::fputs("engine::Runtime: a runtime exists already; only one at a time\n", stderr);
        std::abort();
    }
    current = this;
    Time::Use(&clock_);
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // Pending unloads hold raw Scene pointers, so they go before the scenes they point to.
    unloads_.clear();
    // Scenes still loading are the newest; their components never woke.
    while (!loads_.empty()) {
        std::unique_ptr<PendingLoad> load = std::move(loads_.back());
        loads_.pop_back();
        DiscardLoad(*load);
    }
    // Scenes in reverse load order, the kept objects last: managers outlive the screens using them.
    while (!scenes_.empty()) {
        DestroyScene(*scenes_.back());
    }
    if (dontDestroyScene_) {
        DestroyScene(*dontDestroyScene_);
    }
    // Carries out destroys that callbacks queued during the teardown. current is cleared only
    // afterwards, so those callbacks can still reach Current().
    ProcessDestroys();
    Time::Use(nullptr);
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr) {
        std::fputs("engine::Runtime: no runtime; create an engine::Runtime first\n", stderr);
        std::abort();
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step(float unscaledDeltaSeconds) {
    clock_.Advance(unscaledDeltaSeconds);
    Application::DeliverLinkOutcomes();
    AdvanceLoads();
    RunStarts();
    RunUpdates();
    routines_.Tick(clock_);
    if (renderHook_) {
        renderHook_();
    }
    routines_.TickEndOfFrame(clock_);
    // Comes after the end-of-frame routines, so an object destroyed in Update still exists, though
    // marked, while the render hook runs.
    ProcessDestroys();
    ProcessUnloads();
    CompactComponents();
}

void Runtime::RunFrames(int frames, float stepSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(stepSeconds);
    }
}

void Runtime::RunFor(double seconds, float stepSeconds) {
    // The small tolerance absorbs rounding in the summed time, which could otherwise cost one
    // extra step. If the clock adds each step in full, 1.0 s in steps of 0.25 takes four. Zero or
    // negative seconds run no step; stepSeconds has to move the clock forward for the loop to end.
    const double end = clock_.unscaledTime() + seconds - 1e-9;
    while (clock_.unscaledTime() < end) {
        Step(stepSeconds);
    }
}

void Runtime::Register(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    if (batchDepth_ > 0) {
        batchPending_.emplace_back(&component);
    } else {
        SyncComponent(component);
    }
}

void Runtime::SyncComponent(Component& c) {
    const GameObject& object = c.gameObject();
    if (!c.awoken_) {
        if (batchDepth_ > 0 || object.scene_->loading_ || !object.activeInHierarchy() ||
            c.destroyQueued_) {
            return;  // wakes when the batch ends, its scene is loaded or the object first active
        }
        // Set before the call, so a sync triggered from inside Awake does not wake the component
        // again.
        c.awoken_ = true;
        c.Awake();
    }
    // Evaluated after Awake, so a component that disables itself or queues its own destroy there
    // gets no OnEnable.
    const bool wanted = object.activeInHierarchy() && c.enabled_ && !c.destroyQueued_;
    if (wanted && !c.enableDelivered_) {
        c.enableDelivered_ = true;
        c.OnEnable();
        // startQueued_ keeps a component that is switched off and on again before its Start from
        // entering the queue twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    } else if (!wanted && c.enableDelivered_) {
        c.enableDelivered_ = false;
        routines_.StopAll(&c);
        c.OnDisable();
    }
}

void Runtime::EndBatch() {
    assert(batchDepth_ > 0);
    if (--batchDepth_ > 0) {
        return;
    }
    std::vector<WeakRef<Component>> pending;
    // Only the outermost batch gets here. The list is swapped out first because a waking component
    // may open a batch of its own, which appends to batchPending_.
    pending.swap(batchPending_);
    for (const auto& ref : pending) {
        if (Component* c = ref.Get()) {
            SyncComponent(*c);
        }
    }
}

void Runtime::RunStarts() {
    std::vector<WeakRef<Component>> queue;
    queue.swap(startQueue_);
    for (const auto& ref : queue) {
        Component* c = ref.Get();
        if (c == nullptr) {
            continue;
        }
        // Cleared even when Start is skipped: a component disabled since it was queued drops out
        // here, and its next OnEnable can queue it again.
        c->startQueued_ = false;
        if (!c->started_ && c->enableDelivered_) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Runtime::RunUpdates() {
    // Components added during this loop wait for their Start on the next frame.
    const std::size_t count = components_.size();
    // Walks by index because an Update may add components and reallocate the vector. Removal
    // during the loop only nulls a slot, so positions below count stay valid.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->started_ && c->enableDelivered_ && !c->destroyQueued_ &&
            !c->gameObject_->destroyQueued_) {
            c->Update();
        }
    }
}

void Runtime::QueueDestroy(GameObject& object) {
    if (object.destroyQueued_) {
        return;
    }
    // Marks the whole tree so RunUpdates skips the children too, but queues only the root, since
    // DestroyNow takes the tree with it.
    object.VisitTree([](GameObject& o) { o.destroyQueued_ = true; });
    destroyQueue_.emplace_back(&object);
}

void Runtime::QueueDestroy(Component& component) {
    if (component.destroyQueued_) {
        return;
    }
    component.destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Runtime::ProcessDestroys() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<WeakRef<Component>> components;
        components.swap(componentDestroyQueue_);
        for (const auto& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(*c);
            }
        }
        std::vector<WeakRef<GameObject>> objects;
        // Callbacks may append to the queue, so this round works on its own list. A reference
        // reads null when an earlier destroy already took the object, such as a child whose parent
        // went first.
        objects.swap(destroyQueue_);
        for (const auto& ref : objects) {
            if (GameObject* o = ref.Get()) {
                DestroyNow(*o);
            }
        }
    }
}

void Runtime::DestroyNow(GameObject& object) {
    // Repeated here because DiscardLoad calls this directly, without QueueDestroy having marked
    // the tree.
    object.VisitTree([](GameObject& o) { o.destroyQueued_ = true; });
    std::vector<WeakRef<Component>> doomed;
    object.VisitTree([&doomed](GameObject& o) {
        for (const auto& c : o.components_) {
            c->destroyQueued_ = true;
            doomed.emplace_back(c.get());
        }
    });
    // Two passes over the tree: the enabled components get OnDisable before the first OnDestroy
    // runs. Weak references cover components that a callback removes in between.
    for (const auto& ref : doomed) {
        if (Component* c = ref.Get(); c != nullptr && c->enableDelivered_) {
            c->enableDelivered_ = false;
            routines_.StopAll(c);
            c->OnDisable();
        }
    }
    for (const auto& ref : doomed) {
        if (Component* c = ref.Get()) {
            routines_.StopAll(c);
            // A component that never woke, as in a discarded load, is removed without OnDestroy.
            if (c->awoken_) {
                c->OnDestroy();
            }
            Unregister(*c);
        }
    }
    auto& siblings = object.Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&object](const auto& o) { return o.get() == &object; });
    if (it != siblings.end()) {
        // Ownership moves out before the erase, so the object is destroyed at the end of this
        // block, when the sibling list no longer contains it.
        std::unique_ptr<GameObject> dead = std::move(*it);
        siblings.erase(it);
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    if (component.enableDelivered_) {
        component.enableDelivered_ = false;
        routines_.StopAll(&component);
        component.OnDisable();
    }
    routines_.StopAll(&component);
    if (component.awoken_) {
        component.OnDestroy();
    }
    Unregister(component);
    auto& list = component.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&component](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> dead = std::move(*it);
        list.erase(it);
    }
}

void Runtime::Unregister(Component& component) {
    if (component.registryIndex_ < components_.size() &&
        components_[component.registryIndex_] == &component) {
        // Nulling the slot instead of erasing it keeps the other components' registryIndex_ and a
        // running RunUpdates loop correct.
        components_[component.registryIndex_] = nullptr;
        componentsDirty_ = true;
    }
}

void Runtime::CompactComponents() {
    if (!componentsDirty_) {
        return;
    }
    componentsDirty_ = false;
    // Keeps creation order, then renumbers: [A, null, C] becomes [A, C], and C's registryIndex_
    // goes from 2 to 1.
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->registryIndex_ = i;
    }
}

}  // namespace engine
