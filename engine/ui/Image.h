#pragma once

#include <cstdint>

#include "engine/render/PictureHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A picture or a shape in the object's rectangle, tinted by its colour and alpha; without a
// sprite it fills the rectangle with its colour. preserveAspect fits a picture inside the
// rectangle without stretching it. fillAmount below 1 draws only the left part (a bar that
// empties).
class Image final : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Draw(Renderer& renderer) override;
    std::optional<RectF> DrawnArea() const override;

private:
    Sprite sprite_;
    bool preserveAspect_ = false;
    float fillAmount_ = 1.f;
    PictureHandle picture_;
    const Renderer* pictureOwner_ = nullptr;  // the renderer whose cache picture_ belongs to
    std::uint64_t pictureGeneration_ = 0;     // that cache's generation when picture_ was found
};

}  // namespace engine
