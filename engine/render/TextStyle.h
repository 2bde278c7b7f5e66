#pragma once

#include <string_view>

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Which CJK face is tried first: the same code point is drawn differently in Japanese, Korean
// and Chinese, so a label in one of those languages says so.
enum class TextLanguage { Default, Japanese, Korean, ChineseSimplified };

std::string_view ToString(HorizontalAlign value);
std::string_view ToString(VerticalAlign value);
std::string_view ToString(TextLanguage value);

// The language hint for a language code of the game ("jp", "ja", "ko", "zh-rCN", "zh" ...);
// every other code gives Default.
TextLanguage TextLanguageForCode(std::string_view languageCode);

// How a text is set: size in reference pixels, weight, language hint, alignment in its box,
// wrapping and line spacing (a factor of the font's line height).
struct TextStyle {
    int fontSizePx = 44;
    bool bold = false;
    TextLanguage language = TextLanguage::Default;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
