#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// The root of a UI tree: everything under it is laid out on the reference canvas (1080 wide,
// 1920 or taller: Screen::canvasHeight) and drawn each frame by the UiRenderer, canvases of a
// lower sortingOrder first (equal orders in scene order). A canvas below another canvas only
// groups; the outermost one draws.
class Canvas final : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Device pixels per canvas pixel: the window's size against the reference canvas
    // (letterboxed at the sides when wider than 9:16), unless an override is set. Layout sizes are
    // in canvas pixels; a size that best fit chose is reported times this factor.
    float scaleFactor() const;
    void SetScaleFactorOverride(std::optional<float> factor) { scaleOverride_ = factor; }
    // The factor for the current screen size.
    static float DeviceScale();

    RectTransform& rectTransform() const;

    // An overlay canvas (an advert's banner or full-screen panel) is laid out on the whole
    // reference canvas even while the screens keep clear of a bottom strip (ScreenArea).
    bool fillsWholeCanvas() const { return fillsWholeCanvas_; }
    void SetFillsWholeCanvas(bool value) { fillsWholeCanvas_ = value; }

protected:
    void Awake() override;

private:
    int sortingOrder_ = 0;
    std::optional<float> scaleOverride_;
    bool fillsWholeCanvas_ = false;
};

}  // namespace engine
