#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

// Lookups across every loaded scene. Like the scene engine's own find, they see only objects that
// are active in the hierarchy and not being destroyed.

// By name, or by a path "root/child/grandchild" from a root object.
GameObject* FindObjectByName(std::string_view nameOrPath);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    for (Component* c : Runtime::Current().components()) {
        if (c == nullptr || !c->gameObject().activeInHierarchy() ||
            c->gameObject().isDestroyQueued()) {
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
        if (c == nullptr || !c->gameObject().activeInHierarchy() ||
            c->gameObject().isDestroyQueued()) {
            continue;
        }
        if (auto* typed = dynamic_cast<T*>(c)) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace engine
