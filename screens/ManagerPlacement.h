#pragma once
// Long-lived managers that no screen of the two scene sets carries (sound, device helpers) are
// placed with the first scene that loads while there is none: a root object of that scene,
// which the manager keeps across scene changes once it wakes (SingleInstance). Header-only.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Kestrova {

// Adds a load step to the running engine that places Manager, set up by `setUp` on a new root
// object `objectName`, in every scene built while there is no instance. Scenes loaded side by
// side are built before any of them wakes, so one placed manager counts until it wakes or its
// scene goes. `andThen` (may be empty) then sees every built scene. Returns the step's id.
template <class Manager>
int PlaceManagerWithScenes(std::string objectName,
                           std::function<Manager&(engine::GameObject&)> setUp,
                           std::function<void(engine::Scene&)> andThen = {}) {
    auto placed = std::make_shared<engine::WeakRef<Manager>>();
    return engine::SceneManager::AddLoadStep(
        [objectName = std::move(objectName), setUp = std::move(setUp), andThen = std::move(andThen),
         placed](engine::Scene& scene) -> engine::LoadPoll {
            if (Manager::GetInstance() == nullptr && placed->Get() == nullptr) {
                *placed = engine::WeakRef<Manager>(&setUp(scene.CreateRoot(objectName)));
            }
            if (andThen) {
                andThen(scene);
            }
            return {};
        });
}

}  // namespace Kestrova
