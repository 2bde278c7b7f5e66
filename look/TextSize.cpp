/*
 * Grows a label's maximum for large text, rounded to whole pixels: 34 becomes 43.
 */
#include "look/TextSize.h"

#include <cmath>

namespace Kestrova::Look {

int TextSize::MaxSizePx(int sizePx) {
    return large ? static_cast<int>(std::lround(static_cast<float>(sizePx) * LARGE_GROWTH))
                 : sizePx;
}

}  // namespace Kestrova::Look
