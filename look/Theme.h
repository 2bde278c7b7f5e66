#pragma once

#include <span>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/ui/Vector2.h"

namespace Kestrova::Look {

// Where a label stands in the type scale.
enum class TextRole { Title, Heading, Body, Caption, Counter, Button, AnswerName };
std::string_view ToString(TextRole role);

// How a role is set on the 1080 x 1920 canvas: its size, weight and best-fit range.
struct TypeStyle {
    int sizePx = 44;
    bool bold = false;
    int minSizePx = 32;
    int maxSizePx = 44;
};

// A soft drop shadow, drawn as `layers` rounded rectangles behind the shape, each `spreadPx`
// wider than the one above and fainter, the stack moved by `offset`.
struct Shadow {
    engine::Color color;
    engine::Vector2 offset;
    float spreadPx = 0.f;
    int layers = 0;
};

// Canvas pixels a screen keeps free at its top and bottom.
struct SafeAreaInsets {
    float top = 0.f;
    float bottom = 0.f;
    bool operator==(const SafeAreaInsets&) const = default;
};

// One text colour on one background as the screens use them; the contrast test checks each.
struct ColorPair {
    std::string_view name;
    engine::Color text;
    engine::Color background;
    float minimumRatio = 4.5f;
};

// The game's visual language in one place: every screen takes its colours, type, spacing,
// corners, shadows and motion from here, so the screens look like one product. Values are
// canvas pixels of the 1080 x 1920 reference canvas.
class Theme {
public:
    using Color = engine::Color;

    // Surfaces: a night-museum ink with panels one step lighter.
    static constexpr Color BACKGROUND = Color::FromHex(0x141824);
    static constexpr Color BACKGROUND_EDGE = Color::FromHex(0x0A0C12);  // vignette corners
    static constexpr Color PANEL = Color::FromHex(0x1F2433);
    static constexpr Color CARD = Color::FromHex(0x283045);  // a card on a panel, list rows
    static constexpr Color OUTLINE = Color::FromHex(0x3A4259);
    static constexpr Color BACKDROP = Color::FromHex(0x000000, 0.6f);  // behind dialogs

    // Accent: museum gold for titles, the crown, the timer and the primary button.
    static constexpr Color GOLD = Color::FromHex(0xE3B341);
    static constexpr Color PRIMARY = GOLD;
    static constexpr Color ON_PRIMARY = Color::FromHex(0x141824);
    static constexpr Color SECONDARY = Color::FromHex(0x2D3549);
    static constexpr Color ON_SECONDARY = Color::FromHex(0xF4F1EA);

    // Right and wrong always come with a check mark or a cross as well.
    static constexpr Color RIGHT = Color::FromHex(0x3FB37F);
    static constexpr Color WRONG = Color::FromHex(0xE5604D);
    static constexpr Color ON_STATUS = Color::FromHex(0x0A0C12);   // labels on RIGHT / WRONG
    static constexpr Color WRONG_TEXT = Color::FromHex(0xF27D6B);  // coral words on dark
    static constexpr Color DIAMOND = Color::FromHex(0x4CC9F0);

    // Text: warm white, captions 70 % of it, disabled 40 %.
    static constexpr Color TEXT = Color::FromHex(0xF4F1EA);
    static constexpr Color CAPTION = Color::FromHex(0xF4F1EA, 0.7f);
    static constexpr Color DISABLED = Color::FromHex(0xF4F1EA, 0.4f);

    // Toggles
    static constexpr Color TRACK_OFF = Color::FromHex(0x3A4259);
    static constexpr Color TRACK_ON = GOLD;
    static constexpr Color KNOB = Color::FromHex(0xF4F1EA);

    // Spacing
    static constexpr float SPACE_XS = 8.f;
    static constexpr float SPACE_S = 16.f;
    static constexpr float SPACE_M = 24.f;
    static constexpr float SPACE_L = 40.f;
    static constexpr float SPACE_XL = 64.f;
    static constexpr float SCREEN_MARGIN = 48.f;
    static constexpr float CONTENT_WIDTH = 1080.f - 2.f * SCREEN_MARGIN;  // full-width widgets

    // Corners
    static constexpr float RADIUS_SMALL = 20.f;
    static constexpr float RADIUS_MEDIUM = 32.f;
    static constexpr float RADIUS_LARGE = 44.f;

    // Sizes; nothing the thumb presses is smaller than TOUCH_MIN.
    static constexpr float TOUCH_MIN = 96.f;
    static constexpr float BUTTON_HEIGHT = 128.f;
    static constexpr float BUTTON_HEIGHT_SMALL = 100.f;
    static constexpr float ICON_BUTTON_SIZE = 112.f;
    static constexpr float ICON_SIZE = 60.f;
    static constexpr float TOP_BAR_HEIGHT = 140.f;
    static constexpr float ROW_HEIGHT = 128.f;       // counter and toggle rows
    static constexpr float LIST_ROW_HEIGHT = 200.f;  // list rows with a picture
    static constexpr float LIST_PICTURE_SIZE = 160.f;
    static constexpr float CHIP_HEIGHT = 96.f;
    static constexpr float DIALOG_WIDTH = 920.f;
    static constexpr float OUTLINE_WIDTH = 3.f;

    // Shadows
    static constexpr Shadow CARD_SHADOW{Color::FromHex(0x000000, 0.22f), {0.f, 10.f}, 6.f, 3};
    static constexpr Shadow BUTTON_SHADOW{Color::FromHex(0x000000, 0.25f), {0.f, 6.f}, 3.f, 2};

    // Motion: short and calm.
    static constexpr float FADE_SECONDS = 0.15f;
    static constexpr float PRESS_SECONDS = 0.10f;
    static constexpr float PRESS_SCALE = 0.96f;
    static constexpr float PULSE_SECONDS = 0.8f;
    static constexpr float PULSE_SCALE = 1.04f;

    // Tall phones (height / width at least this) keep their top and bottom insets free.
    static constexpr float TALL_SCREEN_RATIO = 2.165f;
    static constexpr float TALL_TOP_INSET = 80.f;
    static constexpr float TALL_BOTTOM_INSET = 56.f;

    static const TypeStyle& Type(TextRole role);
    static SafeAreaInsets SafeArea(int screenWidthPx, int screenHeightPx);
    // For the current engine::Screen size; none on the web, whose page keeps the safe areas.
    static SafeAreaInsets SafeArea();
    // Every text colour on every background it is used on.
    static std::span<const ColorPair> TextColorPairs();
};

}  // namespace Kestrova::Look
