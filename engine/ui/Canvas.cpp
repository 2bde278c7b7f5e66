/*
 * Works out how many device pixels one canvas pixel takes and gives a root canvas its full-area
 * layout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor() const {
    return scaleOverride_.value_or(DeviceScale());
}

float Canvas::DeviceScale() {
    const float byWidth =
        static_cast<float>(Screen::width()) / static_cast<float>(Screen::REFERENCE_WIDTH);
    const float byHeight = static_cast<float>(Screen::height()) / Screen::canvasHeight();
    // The smaller ratio lets the whole canvas fit: a 1920 by 1080 window at canvas height 1920
    // gives min(1.78, 0.5625) = 0.5625.
    return std::min(byWidth, byHeight);
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Canvas::Awake() {
    RectTransform& rect = rectTransform();
    // A canvas nested under another rectangle keeps the layout it was given.
    if (rect.parentRect() == nullptr) {
        rect.Stretch();
    }
}

}  // namespace engine
