#pragma once

#include "engine/render/Color.h"

namespace Kestrova::Look {

// Text contrast as the WCAG 2 guidelines measure it: relative luminance of sRGB colours and
// the ratio (L1 + 0.05) / (L2 + 0.05), 1 to 21. A colour with alpha below 1 is first laid
// over what it is drawn on.
class Contrast {
public:
    static float RelativeLuminance(engine::Color color);
    // `top` over `bottom` (bottom taken as opaque).
    static engine::Color Composite(engine::Color top, engine::Color bottom);
    // The ratio of text drawn on an opaque background.
    static float Ratio(engine::Color text, engine::Color background);
};

}  // namespace Kestrova::Look
