/*
 * Holds a scene's root objects and hands them out as plain pointers or references while the scene
 * keeps ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here, where GameObject is complete, because destroying roots_ deletes objects.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject& Scene::CreateRoot(std::string name) {
    roots_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this, nullptr)));
    return *roots_.back();
}

}  // namespace engine
