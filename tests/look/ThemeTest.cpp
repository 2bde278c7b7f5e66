#include <gtest/gtest.h>

#include "look/Theme.h"

namespace Kestrova::Look {
namespace {

struct ScreenCase {
    int width;
    int height;
    SafeAreaInsets expected;
};

TEST(ThemeTest, SafeAreaOnlyOnTallScreens) {
    const SafeAreaInsets tall{Theme::TALL_TOP_INSET, Theme::TALL_BOTTOM_INSET};
    const ScreenCase cases[] = {
        {1080, 1920, {}},    // 16:9
        {1080, 2337, {}},    // just under 2.165
        {1080, 2340, tall},  // 19.5:9
        {1125, 2436, tall},  // 2.1653
        {1536, 2048, {}},    // tablet
        {1920, 1080, {}},    // landscape
        {0, 1920, {}},       // no size yet
        {1080, -5, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Theme::SafeArea(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

// A label at its role's size is a best-fit label at its largest; answer names may shrink to 28.
TEST(ThemeTest, TypeScaleRangesHoldTheirSizes) {
    for (auto role : {TextRole::Title, TextRole::Heading, TextRole::Body, TextRole::Caption,
                      TextRole::Counter, TextRole::Button, TextRole::AnswerName}) {
        const TypeStyle& type = Theme::Type(role);
        EXPECT_LE(type.minSizePx, type.sizePx) << ToString(role);
        EXPECT_EQ(type.maxSizePx, type.sizePx) << ToString(role);
    }
    EXPECT_EQ(Theme::Type(TextRole::AnswerName).minSizePx, 28);
}

}  // namespace
}  // namespace Kestrova::Look
