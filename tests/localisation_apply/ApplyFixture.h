#pragma once
// Labels on a canvas of scale 1 whose rectangles are cut to make a given text fit at a given
// best-fit size, on top of the language-manager fixture (runtime, language files, captured log).

#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/localisation/LanguageManagerFixture.h"

class ApplyFixture : public LanguageManagerFixture {
protected:
    void SetUp() override;

    // A one-line label (wrap off) with best-fit range [minSize, maxSize] whose rectangle is
    // just wide enough for `text` at `fitsAt`: best fit then chooses exactly fitsAt.
    engine::Text& MakeFittedLabel(std::string_view name, std::string_view text, int fitsAt,
                                  int minSize = 10, int maxSize = 60);
    // A one-line label (wrap off) in a rectangle of the given size.
    engine::Text& MakeLabel(std::string_view name, std::string_view text, float width,
                            float height = 200.f, int minSize = 10, int maxSize = 60);
    // Width of the text on one line at sizePx in the label's style.
    static float WidthAt(const engine::Text& label, std::string_view text, int sizePx);
    // True when the label's text fits its rectangle at sizePx.
    static bool FitsAt(engine::Text& label, int sizePx);

    engine::Canvas* canvas = nullptr;
};
