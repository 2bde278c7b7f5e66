#pragma once
// A cyclic value counter: a value label between a minus and a plus control that steps through
// settingsList, from the last value on to the first and back. The index of the shown value is
// what a settings screen stores, so the list is kept in the order of its setting's values. Also
// used by the privacy settings screen. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TranslationApplyScript;

namespace Kestrova {

class CounterPanel : public engine::Component {
public:
    std::vector<std::string> settingsList;  // the values, in the order of their indices
    engine::Text* counterText = nullptr;    // shows the current value
    std::int32_t indexCounter = 0;
    // The screen's translations, run again after every change so the value is shortened and
    // sized with the other labels; may be absent.
    TranslationApplyScript* translator = nullptr;

    // Next value (after the last the first), previous value (before the first the last); both
    // then show it. An empty list stays at index 0.
    void PlusButtonClick();
    void MinusButtonClick();
    // The current value, or "0" for an empty list.
    void ShowCounterText();
    // Makes the index current and shows it; an index outside the list is logged and ignored.
    void SetActiveCounterIndex(std::int32_t index);
    std::int32_t GetActiveCounterIndex() const { return indexCounter; }
};

}  // namespace Kestrova
