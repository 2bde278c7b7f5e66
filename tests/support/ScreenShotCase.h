#pragma once
// What the screenshot tests share: a case (language and size), its name for test names and
// files, and the rectangle checks behind "nothing is cut, nothing overlaps". Header-only.

#include <ostream>
#include <string>
#include <string_view>

#include "engine/platform/Screen.h"
#include "engine/render/RectF.h"

namespace test_support {

struct ShotCase {
    const char* language;
    int width;
    int height;
};

// "zh-rCN_540x960" without the dash, for test names and files.
inline std::string ShotName(std::string_view language, int width, int height) {
    std::string name =
        std::string(language) + "_" + std::to_string(width) + "x" + std::to_string(height);
    std::erase(name, '-');
    return name;
}

inline std::string ShotName(const ShotCase& c) {
    return ShotName(c.language, c.width, c.height);
}

inline void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << ShotName(c);
}

// The five languages of every screen's pictures (Latin, German's long words, and the three
// CJK scripts) at phone and tablet size.
inline constexpr ShotCase FIVE_LANGUAGES_TWO_SIZES[] = {
    {"en", 540, 960},     {"en", 1536, 2048},     {"de", 540, 960}, {"de", 1536, 2048},
    {"ja", 540, 960},     {"ja", 1536, 2048},     {"ko", 540, 960}, {"ko", 1536, 2048},
    {"zh-rCN", 540, 960}, {"zh-rCN", 1536, 2048},
};

// The same, and a phone taller than 9:16 (most phones: the canvas grows taller) in a Latin and
// a CJK language.
inline constexpr ShotCase FIVE_LANGUAGES_WITH_TALL_PHONE[] = {
    {"en", 540, 960},     {"en", 1536, 2048},     {"de", 540, 960}, {"de", 1536, 2048},
    {"ja", 540, 960},     {"ja", 1536, 2048},     {"ko", 540, 960}, {"ko", 1536, 2048},
    {"zh-rCN", 540, 960}, {"zh-rCN", 1536, 2048}, {"en", 412, 915}, {"ja", 412, 915},
};

// The canvas as laid out for the current screen size: taller than 1920 on a tall phone.
inline engine::RectF WholeCanvas() {
    return {0.f, 0.f, static_cast<float>(engine::Screen::REFERENCE_WIDTH),
            engine::Screen::canvasHeight()};
}

inline bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Inner lies within outer, give or take half a pixel of rounding.
inline bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
    constexpr float SLACK = 0.5f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.Right() <= outer.Right() + SLACK && inner.Bottom() <= outer.Bottom() + SLACK;
}

}  // namespace test_support
