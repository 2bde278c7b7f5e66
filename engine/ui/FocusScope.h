#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Selectable;

// A modal part of a screen, a dialog: while it is open (its object active) the keyboard focus
// stays inside it, and when it opens it takes the focus on its main control, so that Enter
// presses that control and not the one left covered behind it. When it closes, the focus goes
// back to the control that had it before, when that is still shown (else the ring hides until
// the next key). Of several open scopes
// the one opened last holds the focus. The keyboard navigation reads the scopes; a scope only
// keeps the record. Main thread only.
class FocusScope final : public Component {
public:
    // Controls of the scope in order of preference: on opening, the first of them that can
    // take the focus gets it (a dialog whose buttons change with what it shows lists each).
    void SetMainControls(const std::vector<Selectable*>& controls);
    std::vector<Selectable*> mainControls() const;

    // True from opening until the focus was given to a main control.
    bool IsWaitingToTakeFocus() const { return waiting_; }
    void MarkFocusTaken() { waiting_ = false; }

    // The open scope opened last; nullptr when none is open.
    static FocusScope* Top();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<WeakRef<Selectable>> mainControls_;
    WeakRef<Selectable> focusBefore_;
    bool waiting_ = false;
};

}  // namespace engine
