/*
 * Gives the object path of the next tap towards a right answer, one step per call. No step is
 * remembered between calls: the correct toggle's own state tells which tap is due, and a missing
 * piece on the way gives an empty string.
 */
#include "app/RightAnswerHint.h"

#include "core/KSVGameState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/KSVGameSceneController.h"

namespace Kestrova::App {

std::string RightAnswerTap() {
    const auto* controller = engine::FindObjectOfType<KSVGameSceneController>();
    if (controller == nullptr || !controller->gameState ||
        controller->gameState->playState != KSVGameState::PlayState::STATE_RUNNING) {
        return {};
    }
    const engine::Toggle* right = controller->gameState->GetCorrectToggle();
    if (right == nullptr) {
        return {};
    }
    // Once the returned path has been tapped and the toggle is on, the next call falls through to
    // the answer button.
    if (!right->isOn()) {
        return right->gameObject().GetPath();
    }
    // The answer button sits in the holder that carries its animator.
    const engine::Animator* pulse = controller->answerButtonAnimator;
    const auto* answer =
        pulse != nullptr ? pulse->gameObject().GetComponentInChildren<engine::Button>() : nullptr;
    return answer != nullptr ? answer->gameObject().GetPath() : std::string();
}

}  // namespace Kestrova::App
