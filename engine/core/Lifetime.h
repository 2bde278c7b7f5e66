#pragma once

#include <functional>
#include <string>

namespace engine {

class Component;
class GameObject;

// Removes the object (and its tree) or the component at the end of the frame; OnDisable and
// OnDestroy run then.
void Destroy(GameObject& object);
void Destroy(Component& component);

// Keeps a root object across scene loads and unloads (a child is first made a root).
void DontDestroyOnLoad(GameObject& object);

// A template of an object tree: the builder fills a fresh object with children and components.
struct ObjectTemplate {
    std::string name;
    std::function<void(GameObject&)> build;
};

// Builds a copy of the template under parent (nullptr: a root of the active scene). Its components
// wake only once the whole tree is built, so builders can wire fields first.
GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);

}  // namespace engine
