#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads::detail {

// The banner as it is drawn: a strip across the bottom of the reference canvas, over every
// screen, with the standard banner in its middle (logo, "Ad" badge, the game's name). A press
// runs onPressed (the click-through).
class BannerStrip final : public Component {
public:
    static BannerStrip& Create(const HouseAdvert& advert, std::function<void()> onPressed);

private:
    void Build(const HouseAdvert& advert);

    std::function<void()> onPressed_;
};

}  // namespace engine::ads::detail
