#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace detail {
inline bool Findable(const Component* c) {
    return c != nullptr && c->gameObject().activeInHierarchy() &&
           !c->gameObject().isDestroyQueued() && c->gameObject().scene()->isLoaded();
}
}  // namespace detail

// Lookups across every loaded scene (a scene still loading is not seen). Like the scene engine's
// own find, they see only objects that are active in the hierarchy and not being destroyed.

// By name, or by a path "root/child/grandchild" from a root object.
GameObject* FindObjectByName(std::string_view nameOrPath);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (Component* c : Runtime::Current().components()) {
        if (!detail::Findable(c)) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(c)) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* FindObjectOfType() {
    for (Component* c : Runtime::Current().components()) {
        if (!detail::Findable(c)) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(c)) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace engine
