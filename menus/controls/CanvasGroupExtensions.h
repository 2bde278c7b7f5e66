#pragma once
// Fades and locks a group of controls in one call.

#include <string_view>

namespace engine {
class CanvasGroup;
}

namespace Kestrova {

class CanvasGroupExtensions {
public:
    static constexpr std::string_view loggerClassName = "CanvasGroupExtensions";

    // Sets the group's interactivity and opacity; without a group, logs the warning
    // "{0}: canvas group is null" and changes nothing.
    static void SetTransparency(engine::CanvasGroup* canGroupBtn, float p_transparency,
                                bool interactable);
};

}  // namespace Kestrova
