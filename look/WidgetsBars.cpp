/*
 * Builds the top bar and the diamond chip out of rects, images, labels and icon buttons, and
 * returns structs of pointers to the pieces so that callers can adjust them. A new bar gives its
 * title the width beside the leading button; a caller that fills the trailing slot then calls
 * ReserveTrailingSlot, which places the same title again with wider margins. The chip is built
 * separately and can be put under another parent.
 */
#include "look/WidgetsBars.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"

namespace Kestrova::Look {

namespace {

using engine::Vector2;

constexpr float BAR_INSET = 32.f;  // the bar's buttons sit nearer the edge than content
constexpr float CHIP_ICON = 52.f;
constexpr int CHIP_MIN_TEXT = 14;  // ten digits fit the chip
using namespace engine::anchors;

// The title centred between equal margins on both sides.
void PlaceTitle(TopBarParts& bar, float sidePx) {
    // Replaces the earlier margins instead of adding to them, so it can be called again. bar.title
    // must already be set.
    engine::RectTransform::Of(bar.title->gameObject()).Stretch(sidePx, 0.f, sidePx, 0.f);
}

}  // namespace

// The inset only adds height above the row: with safeTopPx at 44 the root is TOP_BAR_HEIGHT + 44
// tall, while the row holding the button, title and slot keeps TOP_BAR_HEIGHT.
TopBarParts MakeTopBar(engine::GameObject& canvas, std::string name, std::string title,
                       Icon leadingIcon, float safeTopPx) {
    TopBarParts parts;
    parts.root = &canvas.CreateChild(std::move(name));
    parts.rect = &engine::RectTransform::Of(*parts.root);
    // Anchored to both top corners, so the bar follows the canvas width; the zero width in the
    // size delta means no difference from it.
    parts.rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    parts.rect->SetPivot({0.5f, 0.f});
    parts.rect->SetAnchoredPosition({0.f, 0.f});
    parts.rect->SetSizeDelta({0.f, Theme::TOP_BAR_HEIGHT + safeTopPx});
    parts.background = &parts.root->AddComponent<engine::Image>();
    parts.background->SetColor(engine::Color::CLEAR);  // the screen shows through; callers may fill

    // The row of the bar below the inset.
    engine::GameObject& row = MakeNode(*parts.root, "Row");
    engine::RectTransform::Of(row).Stretch(0.f, safeTopPx, 0.f, 0.f);

    parts.leading = MakeIconButton(row, "LeadingButton", leadingIcon);
    parts.leading.rect->Place(LEFT_MIDDLE, {Theme::ICON_BUTTON_SIZE, Theme::ICON_BUTTON_SIZE},
                              {BAR_INSET, 0.f});
    parts.trailing = &row.CreateChild("Trailing");
    engine::RectTransform::Of(*parts.trailing)
        .Place(RIGHT_MIDDLE, {DIAMOND_CHIP_WIDTH, Theme::CHIP_HEIGHT}, {-BAR_INSET, 0.f});

    parts.title = &MakeLabel(row, "Title", std::move(title), TextRole::Heading, Theme::TEXT);
    parts.title->SetWrap(false);  // a long title shrinks rather than taking two lines
    // The margin clears the leading button and is mirrored on the right, which keeps the title
    // centred on the bar.
    PlaceTitle(parts, BAR_INSET + Theme::ICON_BUTTON_SIZE + Theme::SPACE_S);
    return parts;
}

void ReserveTrailingSlot(TopBarParts& bar) {
    // The slot is wider than the leading button's margin, and the left side gives up as much as
    // the right: 32 + 240 + SPACE_S each.
    PlaceTitle(bar, BAR_INSET + DIAMOND_CHIP_WIDTH + Theme::SPACE_S);
}

ChipParts MakeDiamondChip(engine::GameObject& parent, std::string name, std::string value,
                          float widthPx) {
    ChipParts parts;
    parts.root = &parent.CreateChild(std::move(name));
    parts.rect = &engine::RectTransform::Of(*parts.root);
    parts.rect->Place(Vector2::HALF, {widthPx, Theme::CHIP_HEIGHT});
    // A radius of half the height makes the ends of the pill round.
    parts.background = &AddSurface(*parts.root, Theme::SECONDARY, Theme::CHIP_HEIGHT * 0.5f);
    parts.button = &parts.root->AddComponent<engine::Button>();
    AddPressLook(*parts.button, *parts.background);

    // The gap above and below the icon, reused at the sides. A chip 80 high gives 14, so the icon
    // starts at 18 and the value ends 22 before the right edge.
    const float inset = (Theme::CHIP_HEIGHT - CHIP_ICON) * 0.5f;
    parts.icon = &MakeIcon(*parts.root, "Icon", Icon::Diamond, CHIP_ICON, Theme::DIAMOND);
    engine::RectTransform::Of(parts.icon->gameObject())
        .Place(LEFT_MIDDLE, {CHIP_ICON, CHIP_ICON}, {inset + 4.f, 0.f});
    parts.value =
        &MakeLabel(*parts.root, "Value", std::move(value), TextRole::Counter, Theme::TEXT);
    // A balance of any size stays whole on one line: it shrinks rather than wrapping.
    parts.value->SetWrap(false);
    parts.value->SetMinSize(CHIP_MIN_TEXT);
    engine::RectTransform::Of(parts.value->gameObject())
        .Stretch(inset + CHIP_ICON + Theme::SPACE_S, 0.f, inset + 8.f, 0.f);
    return parts;
}

}  // namespace Kestrova::Look
