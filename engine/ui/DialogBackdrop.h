#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Image;

// Marks the Image on its object as a dialog's dimming backdrop. Overlays drawn above the screens
// (an advert banner) cannot be reached by it; one with a DimUnderDialogs takes the same dim
// from here, so a dialog dims the whole window alike on every platform. Main thread only.
class DialogBackdrop final : public Component {
public:
    // What the backdrops shown now add up to, over black: nothing when none is shown (all
    // switched off or faded out).
    static std::optional<Color> ShownDim();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps the Image on its object (over an overlay's content) as dim as the shown dialog
// backdrops, and lets it catch the touches meant for the overlay while one is shown.
class DimUnderDialogs final : public Component {
public:
    void Update() override;

protected:
    void Awake() override;

private:
    Image* image_ = nullptr;
};

}  // namespace engine
