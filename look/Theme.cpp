/*
 * Holds the tables behind the theme's type scale and its list of text colour pairs, and works out
 * the insets kept free on tall screens. Roles are looked up by their enum value, so the tables and
 * TextRole have to change together.
 */
#include "look/Theme.h"

#include <array>

#include "engine/platform/PlatformTraits.h"
#include "engine/platform/Screen.h"

namespace Kestrova::Look {

namespace {

using engine::Color;

// Rows stand in the order of TextRole and hold size, bold, smallest and largest best-fit size. A
// role inserted in the enum needs its row at the same place here and in ROLE_NAMES, or later roles
// take their neighbour's style.
constexpr std::array<TypeStyle, 7> TYPE_SCALE{{
    {72, true, 48, 72},   // Title
    {56, true, 40, 56},   // Heading
    {44, false, 32, 44},  // Body
    {34, false, 26, 34},  // Caption
    {48, true, 36, 48},   // Counter
    {44, true, 30, 44},   // Button
    {48, true, 28, 48},   // AnswerName: long names still fit on two lines
}};

constexpr std::array<std::string_view, 7> ROLE_NAMES{"Title",   "Heading", "Body",      "Caption",
                                                     "Counter", "Button",  "AnswerName"};

// Inactive controls are exempt from the 4.5:1 rule; they stay readable at 3:1.
constexpr float DISABLED_MINIMUM = 3.f;

// A row that names no minimum takes the 4.5 of ColorPair. A new text and background combination on
// a screen needs a row here to be part of the list.
constexpr std::array<ColorPair, 22> TEXT_PAIRS{{
    {"body on background", Theme::TEXT, Theme::BACKGROUND},
    {"body on panel", Theme::TEXT, Theme::PANEL},
    {"body on card", Theme::TEXT, Theme::CARD},
    {"body on secondary button", Theme::ON_SECONDARY, Theme::SECONDARY},
    {"caption on background", Theme::CAPTION, Theme::BACKGROUND},
    {"caption on panel", Theme::CAPTION, Theme::PANEL},
    {"caption on card", Theme::CAPTION, Theme::CARD},
    {"caption on secondary button", Theme::CAPTION, Theme::SECONDARY},
    {"gold title on background", Theme::GOLD, Theme::BACKGROUND},
    {"gold title on panel", Theme::GOLD, Theme::PANEL},
    {"gold on card", Theme::GOLD, Theme::CARD},
    {"label on primary button", Theme::ON_PRIMARY, Theme::PRIMARY},
    {"label on right", Theme::ON_STATUS, Theme::RIGHT},
    {"label on wrong", Theme::ON_STATUS, Theme::WRONG},
    {"right word on panel", Theme::RIGHT, Theme::PANEL},
    {"wrong word on panel", Theme::WRONG_TEXT, Theme::PANEL},
    {"diamonds on background", Theme::DIAMOND, Theme::BACKGROUND},
    {"diamonds on panel", Theme::DIAMOND, Theme::PANEL},
    {"diamonds on card", Theme::DIAMOND, Theme::CARD},
    {"body on toggle off", Theme::TEXT, Theme::TRACK_OFF},
    {"disabled on panel", Theme::DISABLED, Theme::PANEL, DISABLED_MINIMUM},
    {"disabled on secondary button", Theme::DISABLED, Theme::SECONDARY, DISABLED_MINIMUM},
}};

}  // namespace

std::string_view ToString(TextRole role) {
    // at() throws std::out_of_range for a value outside the enum's range instead of reading past
    // the table.
    return ROLE_NAMES.at(static_cast<std::size_t>(role));
}

const TypeStyle& Theme::Type(TextRole role) {
    return TYPE_SCALE.at(static_cast<std::size_t>(role));
}

SafeAreaInsets Theme::SafeArea(int screenWidthPx, int screenHeightPx) {
    // Also keeps the division below from a zero width.
    if (screenWidthPx <= 0 || screenHeightPx <= 0) {
        return {};
    }
    const float ratio = static_cast<float>(screenHeightPx) / static_cast<float>(screenWidthPx);
    // A 1080 x 2400 screen has a ratio of about 2.22 and gets the insets 80 and 56; 1080 x 1920
    // has about 1.78 and gets none.
    if (ratio < TALL_SCREEN_RATIO) {
        return {};
    }
    return {TALL_TOP_INSET, TALL_BOTTOM_INSET};
}

SafeAreaInsets Theme::SafeArea() {
    // The page already places the canvas inside the browser's safe areas.
    if constexpr (engine::IS_WEB) {
        return {};
    }
    // Reads the screen size on each call, so a caller has to ask again after the size changes.
    return SafeArea(engine::Screen::width(), engine::Screen::height());
}

std::span<const ColorPair> Theme::TextColorPairs() {
    // The span points at a constant table of static lifetime, so callers may keep it.
    return TEXT_PAIRS;
}

}  // namespace Kestrova::Look
