#pragma once
// A row of mutually exclusive toggles standing for the values of one setting, in value order,
// so the index of the toggle that is on is the value stored. The toggle that is on shows its
// picture (the first one inside it) at full opacity, the others at half. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Kestrova {

class ToggleBoardButtonsPanel : public engine::Component {
public:
    static constexpr float ON_ALPHA = 1.f;
    static constexpr float OFF_ALPHA = 0.5f;

    std::vector<engine::Toggle*> toggleList;  // in the order of the values they stand for
    engine::ToggleGroup* toggleGroup = nullptr;
    std::int32_t activeToggleIndex = 0;

    // Switches every toggle of the group off (their listeners hear it) and the one at the index
    // on; an index outside the list is logged and ignored.
    void SetActiveToggleIndex(std::int32_t index);
    // Bound to every toggle's value change: the pictures follow the toggles, and the toggle that
    // is on becomes activeToggleIndex.
    void OnValueChanged();
    std::int32_t GetActiveToggleIndex() const { return activeToggleIndex; }
};

}  // namespace Kestrova
