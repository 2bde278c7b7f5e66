#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;

// A node of a scene tree: a name, a tag, an active flag, ordered children that it owns and the
// components that give it behaviour. Root objects belong to a scene; children to their parent.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new root object in the active scene.
    static GameObject& Create(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True once Destroy was called on it or an ancestor; it goes away at the end of the frame.
    bool isDestroyQueued() const { return destroyQueued_; }

    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    GameObject& CreateChild(std::string name);
    // Moves this object under newParent (nullptr: a root of its scene), as its last child.
    void SetParent(GameObject* newParent);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Finds a descendant by a path of names ("panel/button"), active or not.
    GameObject* FindChild(std::string_view path) const;
    // The names from the root down to this object, joined by "/".
    std::string GetPath() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    std::size_t componentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_.at(index); }

    // Named messages to this object's components, or to this object and all its descendants.
    // Only objects active in the hierarchy receive them.
    void SendMessage(std::string_view name) { Deliver(name, MessageArg{}, false); }
    void SendMessage(std::string_view name, bool value) { Deliver(name, MessageArg{value}, false); }
    void SendMessage(std::string_view name, const char* text) {
        SendMessage(name, std::string(text));
    }
    void SendMessage(std::string_view name, std::string text) {
        Deliver(name, MessageArg{std::move(text)}, false);
    }
    void BroadcastMessage(std::string_view name) { Deliver(name, MessageArg{}, true); }
    void BroadcastMessage(std::string_view name, bool value) {
        Deliver(name, MessageArg{value}, true);
    }
    void BroadcastMessage(std::string_view name, const char* text) {
        BroadcastMessage(name, std::string(text));
    }
    void BroadcastMessage(std::string_view name, std::string text) {
        Deliver(name, MessageArg{std::move(text)}, true);
    }

    // Visits this object and its descendants in tree order (parents before children).
    template <class F>
    void VisitTree(F&& visit, bool includeInactive = true);

private:
    friend class Scene;
    friend class Runtime;
    friend class SceneManager;

    GameObject(std::string name, Scene* scene, GameObject* parent);
    Component& Attach(std::unique_ptr<Component> component);
    void Deliver(std::string_view name, const MessageArg& arg, bool broadcast);
    void RefreshActiveInHierarchy();
    void SetSceneRecursive(Scene* scene);
    std::vector<std::unique_ptr<GameObject>>& Siblings();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes Component types");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class F>
void GameObject::VisitTree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->VisitTree(visit, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->VisitTree(
        [&found](GameObject& o) {
            if (found == nullptr) {
                found = o.GetComponent<T>();
            }
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    const_cast<GameObject*>(this)->VisitTree(
        [&found](GameObject& o) {
            for (T* c : o.GetComponents<T>()) {
                found.push_back(c);
            }
        },
        includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (T* c = o->GetComponent<T>()) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace engine

#include "engine/core/Component.h"
