/*
 * Builds settings rows, list rows and the page control, and hands back raw pointers to their parts
 * for the caller to place, wire and update. A Make function sizes its root first, then anchors the
 * children to the root's left or right edge, so offsets count from that edge and a wider root only
 * gives the label or texts between them more room. SetListRowLocked and SetPage rework parts
 * already built and keep no state, so they can run again whenever the data changes. They
 * dereference the pointers without a check and need a parts struct that the matching Make function
 * filled.
 */
#include "look/WidgetsRows.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "look/Elements.h"
#include "look/SwitchKnob.h"

namespace Kestrova::Look {

namespace {

using engine::HorizontalAlign;
using engine::Vector2;

using namespace engine::anchors;
constexpr float ROW_INSET = 40.f;
constexpr float ROW_BUTTON_INSET = 16.f;

constexpr float COUNTER_VALUE_WIDTH = 180.f;

// The knob's inset is also the gap above and below it: (72 - 56) / 2 = 8. Change one of the three
// sizes and the others must follow, or the knob sits unevenly in its track.
constexpr Vector2 SWITCH_SIZE{128.f, 72.f};
constexpr float KNOB_SIZE = 56.f;
constexpr float KNOB_INSET = 8.f;

constexpr float LIST_INSET = 24.f;
constexpr float LIST_NUMBER_WIDTH = 72.f;
// Width kept free at the right of a list row for the lock and price. The texts end there even when
// the row is unlocked, so they don't shift when the lock comes or goes.
constexpr float LIST_RIGHT_COLUMN = 168.f;
constexpr float LOCK_SIZE = 56.f;
constexpr float PRICE_ICON = 36.f;
constexpr engine::Color DIMMED_PICTURE{0.45f, 0.45f, 0.45f, 1.f};

// A rounded PANEL row of the given height, not placed.
engine::GameObject& MakeRow(engine::GameObject& parent, std::string name, Vector2 size,
                            engine::Image** background) {
    engine::GameObject& root = parent.CreateChild(std::move(name));
    engine::RectTransform::Of(root).Place(Vector2::HALF, size);
    *background = &AddSurface(root, Theme::PANEL, Theme::RADIUS_MEDIUM);
    return root;
}

// The corner radius is half the switch's height (36 of 72), which gives round ends only in a node
// of that height; the pill sets no size itself and relies on the one MakeNode gives. It takes no
// raycasts, so taps on it are left to the row.
engine::Image& MakePill(engine::GameObject& parent, std::string name, engine::Color color) {
    engine::GameObject& node = MakeNode(parent, std::move(name));
    auto& image = node.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(SWITCH_SIZE.y * 0.5f));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

// Laid out from the right edge inwards: plus, value, minus, and the label gets what is left.
// Stepping the value and writing it to parts.value is up to the caller.
CounterRowParts MakeCounterRow(engine::GameObject& parent, std::string name, std::string label,
                               std::string value, float widthPx) {
    CounterRowParts parts;
    parts.root = &MakeRow(parent, std::move(name), {widthPx, Theme::ROW_HEIGHT}, &parts.background);
    parts.rect = &engine::RectTransform::Of(*parts.root);
    const float button = Theme::TOUCH_MIN;
    const Vector2 buttonSize{button, button};

    parts.plus =
        MakeIconButton(*parts.root, "PlusButton", Icon::Plus, IconButtonStyle::Filled, button);
    parts.plus.rect->Place(RIGHT_MIDDLE, buttonSize, {-ROW_BUTTON_INSET, 0.f});
    parts.value =
        &MakeLabel(*parts.root, "Value", std::move(value), TextRole::Counter, Theme::GOLD);
    // Negative x runs leftwards from the right edge. The value ends where the plus button begins,
    // 16 + button from the edge, and the minus button ends 180 further in, at 196 + button.
    engine::RectTransform::Of(parts.value->gameObject())
        .Place(RIGHT_MIDDLE, {COUNTER_VALUE_WIDTH, button}, {-ROW_BUTTON_INSET - button, 0.f});
    parts.minus =
        MakeIconButton(*parts.root, "MinusButton", Icon::Minus, IconButtonStyle::Filled, button);
    parts.minus.rect->Place(RIGHT_MIDDLE, buttonSize,
                            {-ROW_BUTTON_INSET - button - COUNTER_VALUE_WIDTH, 0.f});

    // The sum of all that stands right of the label, plus a gap. A part added or widened on that
    // side must be counted here too, or the label runs under the minus button.
    const float controls = ROW_BUTTON_INSET + 2.f * button + COUNTER_VALUE_WIDTH + Theme::SPACE_M;
    parts.label = &MakeLabel(*parts.root, "Label", std::move(label), TextRole::Body, Theme::TEXT,
                             HorizontalAlign::Left);
    engine::RectTransform::Of(parts.label->gameObject()).Stretch(ROW_INSET, 0.f, controls, 0.f);
    return parts;
}

// The Toggle sits on the root, not on the switch, and the switch's three images take no raycasts,
// so the switch is a display of the state and not a target of its own.
ToggleRowParts MakeToggleRow(engine::GameObject& parent, std::string name, std::string label,
                             bool isOn, float widthPx) {
    ToggleRowParts parts;
    parts.root = &MakeRow(parent, std::move(name), {widthPx, Theme::ROW_HEIGHT}, &parts.background);
    parts.rect = &engine::RectTransform::Of(*parts.root);
    parts.toggle = &parts.root->AddComponent<engine::Toggle>();
    AddPressLook(*parts.toggle, *parts.background);

    parts.label = &MakeLabel(*parts.root, "Label", std::move(label), TextRole::Body, Theme::TEXT,
                             HorizontalAlign::Left);
    engine::RectTransform::Of(parts.label->gameObject())
        .Stretch(ROW_INSET, 0.f, ROW_INSET + SWITCH_SIZE.x + Theme::SPACE_M, 0.f);

    engine::GameObject& switchNode = parts.root->CreateChild("Switch");
    engine::RectTransform::Of(switchNode).Place(RIGHT_MIDDLE, SWITCH_SIZE, {-ROW_INSET, 0.f});
    // Track, fill and knob are created in drawing order: the fill covers the track while the
    // toggle is on, and the knob lies over both.
    parts.track = &MakePill(switchNode, "Track", Theme::TRACK_OFF);
    parts.fill = &MakePill(switchNode, "Fill", Theme::TRACK_ON);
    engine::GameObject& knob = switchNode.CreateChild("Knob");
    auto& knobRect = engine::RectTransform::Of(knob);
    // Anchored at the left so that its x counts from the same edge as the two positions given to
    // SwitchKnob below.
    knobRect.Place(LEFT_MIDDLE, {KNOB_SIZE, KNOB_SIZE}, {KNOB_INSET, 0.f});
    parts.knob = &knob.AddComponent<engine::Image>();
    parts.knob->SetSprite(engine::Sprite::RoundedRect(KNOB_SIZE * 0.5f));
    parts.knob->SetColor(Theme::KNOB);
    parts.knob->SetRaycastTarget(false);

    parts.toggle->SetGraphic(parts.fill);
    // Set without notifying, so that building a row from a stored value doesn't look like a change
    // made by the player.
    parts.toggle->SetIsOnWithoutNotify(isOn);
    // The knob's x when off and when on: 8, and 128 - 56 - 8 = 64, which leaves the same gap of 8
    // at the right end.
    parts.root->AddComponent<SwitchKnob>(*parts.toggle, knobRect, KNOB_INSET,
                                         SWITCH_SIZE.x - KNOB_SIZE - KNOB_INSET);
    return parts;
}

// Number, picture and texts follow each other from the left, each start derived from the one
// before; lock and price share the column at the right. The row comes back unlocked.
ListRowParts MakeListRow(engine::GameObject& parent, std::string name, std::string number,
                         const engine::Sprite& picture, std::string title, std::string subtitle,
                         float widthPx) {
    ListRowParts parts;
    parts.root =
        &MakeRow(parent, std::move(name), {widthPx, Theme::LIST_ROW_HEIGHT}, &parts.background);
    parts.rect = &engine::RectTransform::Of(*parts.root);
    parts.button = &parts.root->AddComponent<engine::Button>();
    AddPressLook(*parts.button, *parts.background);

    parts.number =
        &MakeLabel(*parts.root, "Number", std::move(number), TextRole::Counter, Theme::GOLD);
    engine::RectTransform::Of(parts.number->gameObject())
        .Place(LEFT_MIDDLE, {LIST_NUMBER_WIDTH, Theme::LIST_PICTURE_SIZE}, {LIST_INSET, 0.f});

    const float pictureX = LIST_INSET + LIST_NUMBER_WIDTH + Theme::SPACE_XS;
    const Vector2 pictureSize{Theme::LIST_PICTURE_SIZE, Theme::LIST_PICTURE_SIZE};
    engine::GameObject& pictureNode = parts.root->CreateChild("Picture");
    engine::RectTransform::Of(pictureNode).Place(LEFT_MIDDLE, pictureSize, {pictureX, 0.f});
    // The frame is an image of its own behind the picture, so its rounded CARD square still shows
    // when there is no picture or when the picture's shape leaves part of it free.
    auto& frameFill = pictureNode.AddComponent<engine::Image>();
    frameFill.SetSprite(engine::Sprite::RoundedRect(Theme::RADIUS_SMALL));
    frameFill.SetColor(Theme::CARD);
    frameFill.SetRaycastTarget(false);
    engine::GameObject& pictureImage = MakeNode(pictureNode, "Image");
    parts.picture = &pictureImage.AddComponent<engine::Image>();
    parts.picture->SetSprite(picture);
    parts.picture->SetPreserveAspect(true);
    parts.picture->SetRaycastTarget(false);
    // With an empty sprite the image is disabled and just the frame remains. A caller that sets a
    // picture later has to enable the image as well.
    parts.picture->SetEnabled(!picture.IsEmpty());

    const float textX = pictureX + Theme::LIST_PICTURE_SIZE + Theme::SPACE_L;
    parts.title = &MakeLabel(*parts.root, "Title", std::move(title), TextRole::Body, Theme::TEXT,
                             HorizontalAlign::Left);
    parts.title->SetBold(true);
    // The margins are left, top, right and bottom. Title and subtitle meet at the row's middle:
    // the title fills from 32 below the top down to it, the subtitle from there to 32 above the
    // bottom.
    engine::RectTransform::Of(parts.title->gameObject())
        .Stretch(textX, 32.f, LIST_RIGHT_COLUMN, Theme::LIST_ROW_HEIGHT * 0.5f);
    parts.subtitle = &MakeLabel(*parts.root, "Subtitle", std::move(subtitle), TextRole::Caption,
                                Theme::CAPTION, HorizontalAlign::Left);
    engine::RectTransform::Of(parts.subtitle->gameObject())
        .Stretch(textX, Theme::LIST_ROW_HEIGHT * 0.5f, LIST_RIGHT_COLUMN, 32.f);

    parts.lock = &MakeIcon(*parts.root, "Lock", Icon::Lock, LOCK_SIZE, Theme::CAPTION);
    parts.price = &parts.root->CreateChild("Price");
    // Positive y is downwards. At 56 tall and 36 below the middle, the price spans 8 to 64 below
    // it, clear of a lock raised by 30, which spans 58 to 2 above it.
    engine::RectTransform::Of(*parts.price)
        .Place(RIGHT_MIDDLE, {LIST_RIGHT_COLUMN - LIST_INSET, 56.f}, {-LIST_INSET, 36.f});
    engine::Image& priceIcon =
        MakeIcon(*parts.price, "Icon", Icon::Diamond, PRICE_ICON, Theme::DIAMOND);
    engine::RectTransform::Of(priceIcon.gameObject())
        .Place(LEFT_MIDDLE, {PRICE_ICON, PRICE_ICON}, {8.f, 0.f});
    parts.priceValue = &MakeLabel(*parts.price, "Value", {}, TextRole::Caption, Theme::DIAMOND,
                                  HorizontalAlign::Left);
    parts.priceValue->SetBold(true);
    engine::RectTransform::Of(parts.priceValue->gameObject())
        .Stretch(8.f + PRICE_ICON + Theme::SPACE_XS, 0.f, 0.f, 0.f);
    // Must come last, because it touches the lock, price, picture, title and number made above. It
    // gives a new row the same look as one that is unlocked later.
    SetListRowLocked(parts, false);
    return parts;
}

// A price counts only together with the lock: an unlocked row hides it even when one is passed.
// The subtitle's colour is left alone, since it is CAPTION in both states.
void SetListRowLocked(const ListRowParts& parts, bool locked, std::string price) {
    const bool priced = locked && !price.empty();
    parts.lock->gameObject().SetActive(locked);
    // Centred in the right column: (168 - 56) / 2 = 56 from the edge. It is placed again on each
    // call because a price pushes it up and its absence brings it back to the middle.
    engine::RectTransform::Of(parts.lock->gameObject())
        .Place(RIGHT_MIDDLE, {LOCK_SIZE, LOCK_SIZE},
               {-(LIST_RIGHT_COLUMN - LOCK_SIZE) * 0.5f, priced ? -30.f : 0.f});
    parts.price->SetActive(priced);
    parts.priceValue->SetText(std::move(price));
    parts.picture->SetColor(locked ? DIMMED_PICTURE : engine::Color::WHITE);
    parts.title->SetColor(locked ? Theme::CAPTION : Theme::TEXT);
    parts.number->SetColor(locked ? Theme::CAPTION : Theme::GOLD);
}

// The label starts as "1/1" and the arrows in the state MakeIconButton leaves them, so call
// SetPage once the page count is known.
PageControlParts MakePageControl(engine::GameObject& parent, std::string name, float widthPx) {
    PageControlParts parts;
    parts.root = &parent.CreateChild(std::move(name));
    parts.rect = &engine::RectTransform::Of(*parts.root);
    const float size = Theme::ICON_BUTTON_SIZE;
    parts.rect->Place(Vector2::HALF, {widthPx, size});
    parts.previous = MakeIconButton(*parts.root, "PreviousButton", Icon::ChevronLeft);
    parts.previous.rect->Place(LEFT_MIDDLE, {size, size});
    parts.next = MakeIconButton(*parts.root, "NextButton", Icon::ChevronRight);
    parts.next.rect->Place(RIGHT_MIDDLE, {size, size});
    parts.label = &MakeLabel(*parts.root, "Page", "1/1", TextRole::Counter, Theme::TEXT);
    engine::RectTransform::Of(parts.label->gameObject()).Stretch(size, 0.f, size, 0.f);
    return parts;
}

void SetPage(const PageControlParts& parts, int pageIndex, int pageCount) {
    // The count is raised to 1 first because std::clamp needs its lower bound not above its upper
    // one. No pages thus shows "1/1" with both arrows off, and index 5 of 3 pages shows "3/3" with
    // next off. The caller's own index is not corrected.
    const int count = std::max(1, pageCount);
    const int index = std::clamp(pageIndex, 0, count - 1);
    parts.label->SetText(std::to_string(index + 1) + "/" + std::to_string(count));
    parts.previous.button->SetInteractable(index > 0);
    parts.next.button->SetInteractable(index < count - 1);
}

}  // namespace Kestrova::Look
