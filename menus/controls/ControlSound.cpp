/*
 * Gives a control its press and release sounds, with pressed_ carrying the decision made on
 * pointer down over to pointer up. InstallControlSounds registers a step that walks the root
 * objects of a scene and attaches the component to the controls found below them.
 */
#include "menus/controls/ControlSound.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "menus/controls/AudioManager.h"
#include "screens/ManagerPlacement.h"

namespace Kestrova {

// An object without a Selectable counts as not playable and stays silent.
bool ControlSound::IsPlayable() const {
    const auto* control = GetComponent<engine::Selectable>();
    return control != nullptr && control->IsInteractable();
}

void ControlSound::OnPointerDown(const engine::PointerEventData&) {
    // Decided once per press: a control that its own press disables still gets its release sound,
    // and one enabled while held down stays silent.
    pressed_ = IsPlayable();
    if (AudioManager* audio = AudioManager::instance(); audio != nullptr && pressed_) {
        audio->PlayPressSound();
    }
}

void ControlSound::OnPointerUp(const engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::instance(); audio != nullptr && pressed_) {
        audio->PlayReleaseSound();
    }
    pressed_ = false;
}

int InstallControlSounds() {
    return PlaceManagerWithScenes<AudioManager>(
        std::string(AudioManager::OBJECT_NAME), AudioManager::AddTo, [](engine::Scene& scene) {
            for (engine::GameObject* root : scene.rootObjects()) {
                for (engine::Selectable* control :
                     root->GetComponentsInChildren<engine::Selectable>(true)) {
                    // A second ControlSound on the same control would play each sound twice.
                    if (control->GetComponent<ControlSound>() == nullptr) {
                        control->gameObject().AddComponent<ControlSound>();
                    }
                }
            }
        });
}

}  // namespace Kestrova
