#pragma once
// The scene "PrivacyPolicyScene": the privacy screen laid out for the scene loader, with its
// controller, counter and translations on "PrivacyPolicyCanvas/PrivacyPolicySceneController".

#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

inline constexpr std::string_view PRIVACY_POLICY_CANVAS_NAME = "PrivacyPolicyCanvas";
inline constexpr std::string_view PRIVACY_POLICY_CONTROLLER_OBJECT_NAME =
    "PrivacyPolicySceneController";

// Registers the builder under "PrivacyPolicyScene", in place of its stand-in.
void RegisterPrivacyPolicyScene();
void BuildPrivacyPolicyScene(engine::Scene& scene);

}  // namespace Kestrova
