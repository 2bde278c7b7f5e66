#pragma once

#include <array>
#include <bitset>

#include "engine/input/KeyCode.h"
#include "engine/render/PointF.h"

namespace engine {

// The keyboard and pointer as one frame sees them: what is held, what went down or up since
// the frame began, where the pointer is (canvas pixels) and how far the wheel turned.
class InputState {
public:
    static constexpr int BUTTON_COUNT = 3;  // 0 primary (and touch), 1 secondary, 2 middle

    // Forgets the downs, ups and wheel of the previous frame.
    void BeginFrame();

    // shiftHeld: Shift was down when this key event came (SDL's own modifier state).
    void SetKey(KeyCode key, bool pressed, bool shiftHeld = false);
    void SetButton(int button, bool pressed);
    void SetPointerPosition(PointF canvasPoint) { pointer_ = canvasPoint; }
    void AddScroll(float notches) { scrollY_ += notches; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Went down this frame with Shift held by its own event (not by Shift's state at frame
    // time, which a quick Shift+Tab has already let go).
    bool GetKeyDownWithShift(KeyCode key) const;
    bool IsShiftHeld() const { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
    bool anyKeyDown() const { return keysDown_.any(); }
    bool GetButton(int button) const;
    bool GetButtonDown(int button) const;
    bool GetButtonUp(int button) const;
    PointF pointerPosition() const { return pointer_; }
    float scrollDeltaY() const { return scrollY_; }

private:
    using Keys = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;
    Keys keysHeld_;
    Keys keysDown_;
    Keys keysDownWithShift_;
    Keys keysUp_;
    std::array<bool, BUTTON_COUNT> buttonsHeld_{};
    std::array<bool, BUTTON_COUNT> buttonsDown_{};
    std::array<bool, BUTTON_COUNT> buttonsUp_{};
    PointF pointer_;
    float scrollY_ = 0.f;
};

}  // namespace engine
