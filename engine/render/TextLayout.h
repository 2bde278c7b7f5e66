#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TextStyle.h"

namespace engine {

// A piece of one line set in one font face of the fallback chain. Bytes index TextLine::text.
struct TextRun {
    std::uint32_t byteBegin = 0;
    std::uint32_t byteLength = 0;
    int fontFace = 0;  // face id of the font library
    float x = 0.f;     // from the line's left edge, reference pixels
    float width = 0.f;
};

// One laid-out line: its text without the spaces it broke at, where it sits in the box.
struct TextLine {
    std::string text;
    float x = 0.f;          // left edge from the box's left edge (alignment applied)
    float baselineY = 0.f;  // baseline from the box's top edge (alignment applied)
    float width = 0.f;
    std::vector<TextRun> runs;
};

// The result of laying out a text in a box at one font size; drawing uses it as it is, so what
// is measured is what is drawn.
struct TextLayout {
    TextStyle style;  // style.fontSizePx is the size the text was set at
    float boxWidth = 0.f;
    float boxHeight = 0.f;
    float ascentPx = 0.f;
    float lineHeightPx = 0.f;
    float heightPx = 0.f;    // the block: first line's top to last line's bottom
    float widthPx = 0.f;     // the widest line
    bool brokeWord = false;  // a word longer than the box width was broken between characters
    bool fits = false;       // every line fits the width, the block fits the height, no word broken
    std::vector<TextLine> lines;
};

}  // namespace engine
