/*
 * Draws a plain fill, a rounded shape or a picture into the object's rectangle, cut to the fill
 * amount. A picture's handle is looked up on the first draw that needs it and reused until the
 * sprite, the renderer or the renderer's picture generation changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(Sprite sprite) {
    // Setting an equal sprite again keeps the handle already found.
    if (sprite == sprite_) {
        return;
    }
    sprite_ = std::move(sprite);
    picture_ = {};
    // No owner makes the next picture draw look the handle up.
    pictureOwner_ = nullptr;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

std::optional<RectF> Image::DrawnArea() const {
    return rectTransform().GetCanvasRect();
}

void Image::Draw(Renderer& renderer) {
    RectF rect = rectTransform().GetCanvasRect();
    const Color color = DrawColor();
    if (rect.IsEmpty() || color.a <= 0.f || fillAmount_ <= 0.f) {
        return;
    }
    const bool partial = fillAmount_ < 1.f;
    if (partial && sprite_.kind == Sprite::Kind::Picture) {
        // A picture is clipped, not narrowed, so it is not squashed: at 0.25 a 200 wide rectangle
        // shows its left 50.
        renderer.PushClip({rect.x, rect.y, rect.width * fillAmount_, rect.height});
    } else if (partial) {
        rect.width *= fillAmount_;
    }
    switch (sprite_.kind) {
        case Sprite::Kind::None:
            renderer.FillRect(rect, color);
            break;
        case Sprite::Kind::RoundedRect: {
            // The radius stops at half the shorter side: a 100 by 20 bar with radius 24 gets 10.
            const float radius =
                std::min(sprite_.cornerRadius, std::min(rect.width, rect.height) * 0.5f);
            if (sprite_.outlineWidth > 0.f) {
                renderer.DrawRectOutline(rect, color, sprite_.outlineWidth, radius);
            } else {
                renderer.FillRect(rect, color, radius);
            }
            break;
        }
        case Sprite::Kind::Picture:
            // A picture freed meanwhile (a screen paging through portraits) is looked up anew.
            if (pictureOwner_ != &renderer || pictureGeneration_ != renderer.pictureGeneration()) {
                picture_ = renderer.LoadPicture(sprite_.path);
                pictureOwner_ = &renderer;
                pictureGeneration_ = renderer.pictureGeneration();
            }
            renderer.DrawPicture(picture_, rect, color, preserveAspect_);
            break;
    }
    // Same condition as the push above, so that the clip stack stays balanced.
    if (partial && sprite_.kind == Sprite::Kind::Picture) {
        renderer.PopClip();
    }
}

}  // namespace engine
