/*
 * Searches the loaded scenes for active objects that are not queued for destruction. Plain names
 * and tags share the walk in FirstActive, root by root with parents before children. A name with a
 * slash takes another route: the root's name is compared first and GameObject::FindChild resolves
 * the rest.
 */
#include "engine/core/Find.h"

#include "engine/core/Scene.h"

namespace engine {

namespace {

// Visits active, living objects of all loaded scenes until visit returns true.
template <class F>
GameObject* FirstActive(F&& match) {
    for (Scene* scene : Runtime::Current().loadedScenes()) {
        for (std::size_t r = 0; r < scene->rootCount(); ++r) {
            GameObject* found = nullptr;
            scene->GetRoot(r).VisitTree(
                [&](GameObject& o) {
                    // VisitTree cannot be stopped midway, so once found is set the remaining
                    // objects of this root are visited without calling match.
                    if (found == nullptr && !o.isDestroyQueued() && match(o)) {
                        found = &o;
                    }
                },
                false);
            if (found != nullptr) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

GameObject* FindObjectByName(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        return FirstActive([nameOrPath](const GameObject& o) { return o.name() == nameOrPath; });
    }
    // "a/b/c" splits into root "a" and rest "b/c". Roots may share a name, so a failed path moves
    // on to the next root.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest = nameOrPath.substr(slash + 1);
    for (Scene* scene : Runtime::Current().loadedScenes()) {
        for (GameObject* root : scene->rootObjects()) {
            if (root->name() != rootName) {
                continue;
            }
            GameObject* found = root->FindChild(rest);
            if (found != nullptr && found->activeInHierarchy() && !found->isDestroyQueued()) {
                return found;
            }
        }
    }
    return nullptr;
}

GameObject* FindWithTag(std::string_view tag) {
    return FirstActive([tag](const GameObject& o) { return o.CompareTag(tag); });
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    FirstActive([&found, tag](GameObject& o) {
        if (o.CompareTag(tag)) {
            found.push_back(&o);
        }
        // Rejecting every object keeps the walk going through all scenes.
        return false;
    });
    return found;
}

}  // namespace engine
