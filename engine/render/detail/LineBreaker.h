#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine::detail {

// What line breaking needs to know of one character.
struct BreakGlyph {
    char32_t codePoint = 0;
    float advance = 0.f;
};

// One line as a range of glyphs; `end` excludes the spaces the line broke at.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.f;
    bool brokeWord = false;  // ended inside a word because the word alone was wider than a line
};

// Spaces hang at the end of a line and may be broken after.
bool IsBreakingSpace(char32_t c);
// Ideographs, kana, CJK punctuation and full-width forms: a line may break between them.
bool IsCjkBreakable(char32_t c);

// Greedy line breaking: at spaces and between CJK characters (keeping closing punctuation off a
// line start and opening punctuation off a line end), whole words where possible, characters
// as a last resort. '\n' always breaks. Without wrap only '\n' breaks. Empty text gives no lines.
std::vector<LineSpan> BreakLines(std::span<const BreakGlyph> glyphs, float maxWidth, bool wrap);

}  // namespace engine::detail
