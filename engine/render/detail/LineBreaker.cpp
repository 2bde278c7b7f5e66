/*
 * Splits a row of measured characters into lines in one greedy pass. BreakLines remembers the
 * latest place where CanBreakBefore allows a break and goes back to it when a character overflows;
 * if there is none, it cuts between characters. The lines are index ranges into the caller's
 * glyphs.
 */
#include "engine/render/detail/LineBreaker.h"

#include <algorithm>
#include <string_view>

namespace engine::detail {

namespace {

// Characters that must not start a line (closing marks, small kana, prolonged sound mark) and
// that must not end one (opening marks), after the usual Japanese and Chinese rules.
constexpr std::u32string_view NO_BREAK_BEFORE =
    U")]}.,!?:;%\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u30FC\uFF09\u300D\u300F"
    U"\u3011\u3015\u3009\u300B\u3019\u3017\u301F\u2019\u201D\u309D\u309E\u30FD\u30FE\u3005"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7"
    U"\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u2026";
constexpr std::u32string_view NO_BREAK_AFTER =
    U"([{\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3018\u3016\u301D\u2018\u201C";

bool Contains(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Needs i >= 1. The order of the tests matters: a space stays with the text before it, and a break
// after a space is allowed even before a closing mark. Otherwise one neighbour must be CJK and
// neither mark list may object.
bool CanBreakBefore(std::span<const BreakGlyph> glyphs, std::size_t i) {
    const char32_t previous = glyphs[i - 1].codePoint;
    const char32_t current = glyphs[i].codePoint;
    if (IsBreakingSpace(current)) {
        return false;
    }
    if (IsBreakingSpace(previous)) {
        return true;
    }
    if (!IsCjkBreakable(previous) && !IsCjkBreakable(current)) {
        return false;
    }
    return !Contains(NO_BREAK_BEFORE, current) && !Contains(NO_BREAK_AFTER, previous);
}

float SumAdvances(std::span<const BreakGlyph> glyphs, std::size_t begin, std::size_t end) {
    float width = 0.f;
    for (std::size_t i = begin; i < end; ++i) {
        width += glyphs[i].advance;
    }
    return width;
}

}  // namespace

bool IsBreakingSpace(char32_t c) {
    // U+2007 is left out because it is a non-breaking space; U+00A0 isn't matched either, so both
    // hold words together.
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007);
}

bool IsCjkBreakable(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF)        // radicals
           || (c >= 0x3001 && c <= 0x303F)     // CJK punctuation
           || (c >= 0x3040 && c <= 0x30FF)     // hiragana, katakana
           || (c >= 0x31F0 && c <= 0x31FF)     // katakana extensions
           || (c >= 0x3400 && c <= 0x4DBF)     // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
           || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFF60)     // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

std::vector<LineSpan> BreakLines(std::span<const BreakGlyph> glyphs, float maxWidth, bool wrap) {
    std::vector<LineSpan> lines;
    if (glyphs.empty()) {
        return lines;
    }
    // Trims trailing spaces from the range and the width; a line of spaces alone becomes empty
    // with width 0.
    const auto emit = [&](std::size_t begin, std::size_t end, bool brokeWord) {
        std::size_t trimmed = end;
        while (trimmed > begin && IsBreakingSpace(glyphs[trimmed - 1].codePoint)) {
            --trimmed;
        }
        lines.push_back({begin, trimmed, SumAdvances(glyphs, begin, trimmed), brokeWord});
    };
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::size_t lineStart = 0;
    std::size_t lastBreak = NONE;
    float width = 0.f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const BreakGlyph& glyph = glyphs[i];
        if (glyph.codePoint == U'\n') {
            emit(lineStart, i, false);
            lineStart = i + 1;
            lastBreak = NONE;
            width = 0.f;
            continue;
        }
        if (i > lineStart && CanBreakBefore(glyphs, i)) {
            lastBreak = i;
        }
        // Spaces don't overflow, and the first character of a line is accepted however wide it is,
        // so the loop can't get stuck on a narrow box.
        const bool overflows = wrap && !IsBreakingSpace(glyph.codePoint) && i > lineStart &&
                               width + glyph.advance > maxWidth;
        if (overflows) {
            if (lastBreak != NONE && lastBreak > lineStart) {
                emit(lineStart, lastBreak, false);
                lineStart = lastBreak;
                // The characters after the break move to the new line, so their width is summed
                // again before the current one is added.
                width = SumAdvances(glyphs, lineStart, i);
            }
            lastBreak = NONE;
            // The moved part may still be too wide. With advances of 10 and a width of 50, "ab
            // cdefghi" gives "ab", then "cdefg" marked as a broken word, then "hi".
            if (i > lineStart && width + glyph.advance > maxWidth) {
                emit(lineStart, i, true);
                lineStart = i;
                width = 0.f;
            }
        }
        width += glyph.advance;
    }
    // Runs even when nothing is left, so a text ending in a newline gets a last blank line.
    emit(lineStart, glyphs.size(), false);
    return lines;
}

}  // namespace engine::detail
