#pragma once

#include <vector>

namespace engine {

class InputState;
class Selectable;
class UiEventRouter;

// Plays every screen from the keyboard, with nothing for a screen to add: Tab and Shift+Tab
// step the focus through the controls in reading order (top to bottom, left to right, wrapping
// round), the arrow keys move it to the nearest control that way, Enter or Space press the
// focused control, and a KeyShortcut's key presses its control. Only controls a tap could reach
// take the focus: shown, interactable, not covered by a dialog; one scrolled out of its scroll
// view counts too, and is scrolled into sight when it gets the focus. The focus shows as the
// FocusRing; the first key only shows the ring where the focus is (on the first control when
// there is none yet). An open FocusScope (a dialog) keeps the focus inside it and gives it to its
// main control when it opens; when the focused control goes with its screen while the player
// uses the keys, the first control of the screen now shown takes it. Main thread only.
class KeyboardNavigation {
public:
    // Settles the focus, then acts on this frame's key downs.
    void Route(const InputState& keys, UiEventRouter& router);

    // The controls that can take the focus now, in reading order (only those of the open
    // FocusScope while one is open).
    static std::vector<Selectable*> FocusableControls();
    static bool CanTakeFocus(const Selectable& control);

private:
    // Gives the focus to a dialog that opened, or to the screen shown after the focused
    // control's screen went.
    static void Settle();
};

}  // namespace engine
