/*
 * Maintains the object tree: creation, ownership, activation, ordering, path lookup and message
 * delivery. Each object is owned by one list, its parent's children_ or its scene's roots_, and
 * Siblings() picks which. The active state is cached per object and pushed down the tree when it
 * changes, with Runtime::SyncComponent turning the change into hooks. Since those hooks can alter
 * the tree, the loops here work by index or over weak references.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// A new object has activeSelf_ set, so its parent's state alone decides whether it is active in
// the hierarchy.
GameObject::GameObject(std::string name, Scene* scene, GameObject* parent)
    : name_(std::move(name)), scene_(scene), parent_(parent) {
    activeInHierarchy_ = parent == nullptr || parent->activeInHierarchy_;
}

// Members are destroyed in reverse order of declaration, which would take components_ before
// children_, so both are cleared by hand.
GameObject::~GameObject() {
    // Children first, then our components, so nothing sees a half-destroyed parent.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name) {
    return Runtime::Current().ActiveOrDefaultScene().CreateRoot(std::move(name));
}

GameObject& GameObject::CreateChild(std::string name) {
    children_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene_, this)));
    return *children_.back();
}

// The owner is set before Register, which may run Awake at once. The component lives on the heap,
// so the returned reference holds even if Awake adds more components and the vector reallocates.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    Runtime::Current().Register(added);
    return added;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// An unchanged result ends the descent, because descendants depend on this object only through
// activeInHierarchy_. The new value is stored before the hooks run, so they and the children
// already see it.
void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    Runtime& runtime = Runtime::Current();
    // Indices, not iterators: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        runtime.SyncComponent(*components_[i]);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveInHierarchy();
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

// Reparenting to null keeps the object in its present scene, as the last root. Moving under a
// parent in another scene takes the whole subtree to that scene.
void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this) {
        return;
    }
    for (const GameObject* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    // Siblings() depends on parent_, so the old list must be fetched before parent_ changes.
    // Between the two lists, self is the sole owner.
    auto& from = Siblings();
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    const Scene* oldScene = scene_;
    parent_ = newParent;
    if (newParent != nullptr) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    RefreshActiveInHierarchy();
    // RefreshActiveInHierarchy does nothing when the active flag stays the same, yet components
    // held back by the loading scene still have to wake.
    if (oldScene->loading_ && !scene_->loading_) {
        Runtime::Current().SyncTree(*this);  // out of a loading scene: wakes now
    }
}

int GameObject::GetSiblingIndex() const {
    auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index is the position after the move: with A B C D, moving A to 2 first leaves B C D and
// then gives B C A D. A negative or too large index means last.
void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = (index < 0 || index > last) ? last : index;
    const int current = GetSiblingIndex();
    if (current == target) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
}

// For "panel/button" the first pass finds "panel" and leaves "button" for the second. The first
// child with a matching name is taken without backtracking, so a later namesake is not searched.
// An empty path gives null.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node == this ? nullptr : node);
}

std::string GameObject::GetPath() const {
    return parent_ == nullptr ? name_ : parent_->GetPath() + "/" + name_;
}

// Targets and receivers are gathered first as weak references, because a handler may change the
// tree or the component list. The active check comes just before each target's turn, so an object
// deactivated by an earlier handler gets nothing.
void GameObject::Deliver(std::string_view name, const MessageArg& arg, bool broadcast) {
    std::vector<WeakRef<GameObject>> targets;
    if (broadcast) {
        VisitTree([&targets](GameObject& o) { targets.emplace_back(&o); });
    } else {
        targets.emplace_back(this);
    }
    for (const auto& ref : targets) {
        GameObject* target = ref.Get();
        if (target == nullptr || !target->activeInHierarchy_) {
            continue;
        }
        std::vector<WeakRef<Component>> receivers;
        for (const auto& c : target->components_) {
            receivers.emplace_back(c.get());
        }
        for (const auto& receiver : receivers) {
            if (Component* c = receiver.Get()) {
                c->ReceiveMessage(name, arg);
            }
        }
    }
}

}  // namespace engine
