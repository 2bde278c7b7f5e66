#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "look/Contrast.h"
#include "look/Theme.h"

namespace Kestrova::Look {
namespace {

using engine::Color;

struct KnownRatio {
    Color text;
    Color background;
    float ratio;
};

// Reference values of the WCAG formula.
TEST(ContrastTest, MatchesTheReferenceFormula) {
    const KnownRatio cases[] = {
        {Color::WHITE, Color::BLACK, 21.f},
        {Color::BLACK, Color::WHITE, 21.f},
        {Color::FromHex(0x777777), Color::WHITE, 4.48f},
        {Color::FromHex(0x767676), Color::WHITE, 4.54f},
        {Color::FromHex(0x123456), Color::FromHex(0x123456), 1.f},
        // Half-transparent white over black is mid grey (#808080 on black: 5.32).
        {Color::WHITE.WithAlpha(0.5f), Color::BLACK, 5.28f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Contrast::Ratio(c.text, c.background), c.ratio, 0.05f)
            << c.text.r << "," << c.text.g << "," << c.text.b << " a=" << c.text.a;
    }
}

// Every text colour of the theme on every background it is used on reads at WCAG AA. The
// table is kept under artefacts/ for the design review.
TEST(ContrastTest, ThemeTextPairsMeetTheirMinimum) {
    const std::filesystem::path folder(KESTROVA_ARTEFACTS_DIR);
    std::filesystem::create_directories(folder);
    std::ofstream table(folder / "contrast_table.txt");
    table << "pair | ratio | minimum\n";
    for (const ColorPair& pair : Theme::TextColorPairs()) {
        const float ratio = Contrast::Ratio(pair.text, pair.background);
        char line[128];
        std::snprintf(line, sizeof line, "%.*s | %.2f:1 | %.1f:1\n",
                      static_cast<int>(pair.name.size()), pair.name.data(), ratio,
                      pair.minimumRatio);
        table << line;
        EXPECT_GE(ratio, pair.minimumRatio) << pair.name << ": " << ratio << ":1";
    }
}

// Body text (everything but disabled labels) needs the AA level itself, not a relaxed one.
TEST(ContrastTest, OnlyDisabledPairsAreRelaxed) {
    for (const ColorPair& pair : Theme::TextColorPairs()) {
        if (pair.text != Theme::DISABLED) {
            EXPECT_GE(pair.minimumRatio, 4.5f) << pair.name;
        }
    }
}

}  // namespace
}  // namespace Kestrova::Look
