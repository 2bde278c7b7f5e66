/*
 * Switches a screen's content by toggling the root's direct children, driven by a message
 * registered at construction, and records the frame of each showing so that one Back press serves
 * one screen.
 */
#include "screens/SceneActivator.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace Kestrova {

SceneActivator::SceneActivator() {
    RegisterMessage(std::string(SET_SCENE_ACTIVE),
                    std::function<void(bool)>([this](bool active) { SetSceneActive(active); }));
}

void SceneActivator::Awake() {
    if (engine::SceneManager::sceneCount() > 1) {
        SetSceneActive(false);
    }
}

void SceneActivator::SetSceneActive(bool active) {
    if (active) {
        shownFrame_ = engine::Time::frameCount();
    }
    engine::GameObject& root = gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        root.GetChild(i).SetActive(active);
    }
}

bool SceneActivator::IsBackPressedOn(const engine::Component& screenPart) {
    if (!engine::Input::GetBackDown()) {
        return false;
    }
    const auto* activator = screenPart.gameObject().GetComponentInParent<SceneActivator>();
    // A screen shown in frame 500 ignores a Back press of frame 500 and takes one from frame 501
    // on. The initial -1 matches no frame.
    return activator == nullptr || activator->shownFrame_ != engine::Time::frameCount();
}

}  // namespace Kestrova
