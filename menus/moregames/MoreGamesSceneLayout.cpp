/*
 * Creates the widgets of the more-games screen: the background, the top bar and a list node with
 * the rows placed one under the other. Sizes and offsets come from the constants at the top, where
 * horizontal positions add up from the ones before them. The parts returned point to the widgets
 * that are filled or wired later; the logo's frame and the chevron are decoration and are not
 * handed out.
 */
#include "menus/moregames/MoreGamesSceneLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/Theme.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr float LIST_TOP = Theme::TOP_BAR_HEIGHT + Theme::SPACE_M;
constexpr float ROW_HEIGHT = 128.f;
constexpr float ROW_GAP = 10.f;
constexpr float ROW_INSET = Theme::SPACE_M;
constexpr float NUMBER_WIDTH = 84.f;
constexpr float LOGO_SIZE = 104.f;
// From the left a row holds inset, number, gap, logo, gap and name, so a wider number column moves
// both the logo and the name.
constexpr float LOGO_X = ROW_INSET + NUMBER_WIDTH + Theme::SPACE_XS;
constexpr float NAME_X = LOGO_X + LOGO_SIZE + Theme::SPACE_L;
constexpr float CHEVRON_SIZE = 44.f;
constexpr float NAME_RIGHT = ROW_INSET + CHEVRON_SIZE + Theme::SPACE_M;

// Rows count from 0 in the code and from 1 on the screen. Index 1 gives "Row2" with the number
// "2." at y = 1 * (128 + 10) = 138; index 11 starts at 1518 and ends at 1646, exactly the list's
// height.
MoreGamesRowParts MakeRow(engine::GameObject& list, std::size_t index) {
    MoreGamesRowParts parts;
    parts.root = &Look::MakeNode(list, "Row" + std::to_string(index + 1));
    engine::RectTransform::Of(*parts.root)
        .Place(TOP_CENTER, {Theme::CONTENT_WIDTH, ROW_HEIGHT},
               {0.f, static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP)});
    engine::Image& card = Look::AddSurface(*parts.root, Theme::CARD, Theme::RADIUS_MEDIUM);
    parts.button = &parts.root->AddComponent<engine::Button>();
    Look::AddPressLook(*parts.button, card);

    parts.number = &Look::MakeLabel(*parts.root, "Number", std::to_string(index + 1) + ".",
                                    Look::TextRole::Counter, Theme::GOLD);
    parts.number->SetWrap(false);
    engine::RectTransform::Of(parts.number->gameObject())
        .Place(LEFT_MIDDLE, {NUMBER_WIDTH, ROW_HEIGHT}, {ROW_INSET, 0.f});

    engine::GameObject& frame = parts.root->CreateChild("Logo");
    engine::RectTransform::Of(frame).Place(LEFT_MIDDLE, {LOGO_SIZE, LOGO_SIZE}, {LOGO_X, 0.f});
    auto& frameFill = frame.AddComponent<engine::Image>();
    frameFill.SetSprite(engine::Sprite::RoundedRect(Theme::RADIUS_SMALL));
    frameFill.SetColor(Theme::PANEL);
    // Frame and picture are no raycast targets, so a press on the logo goes to the card behind
    // them and counts for the row's button.
    frameFill.SetRaycastTarget(false);
    engine::GameObject& picture = Look::MakeNode(frame, "Image");
    parts.logo = &picture.AddComponent<engine::Image>();
    parts.logo->SetPreserveAspect(true);
    parts.logo->SetRaycastTarget(false);
    parts.logo->SetEnabled(false);  // until a logo is shown

    parts.name = &Look::MakeLabel(*parts.root, "Name", "Game", Look::TextRole::Body, Theme::TEXT,
                                  engine::HorizontalAlign::Left);
    parts.name->SetBold(true);
    // The name takes the width left between logo and chevron. NAME_RIGHT is a distance from the
    // row's right edge, not an x position.
    engine::RectTransform::Of(parts.name->gameObject())
        .Stretch(NAME_X, Theme::SPACE_S, NAME_RIGHT, Theme::SPACE_S);

    engine::Image& chevron = Look::MakeIcon(*parts.root, "Chevron", Look::Icon::ChevronRight,
                                            CHEVRON_SIZE, Theme::CAPTION);
    engine::RectTransform::Of(chevron.gameObject())
        .Place(RIGHT_MIDDLE, {CHEVRON_SIZE, CHEVRON_SIZE}, {-ROW_INSET, 0.f});
    return parts;
}

}  // namespace

MoreGamesSceneParts BuildMoreGamesLayout(engine::GameObject& canvas) {
    MoreGamesSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "More Games", Look::Icon::Back);
    parts.list = &Look::MakeNode(canvas, "List");
    // Twelve rows have eleven gaps between them: 12 * 128 + 11 * 10 = 1646.
    engine::RectTransform::Of(*parts.list)
        .Place(
            TOP_CENTER,
            {Theme::CONTENT_WIDTH, MORE_GAMES_ROWS * ROW_HEIGHT + (MORE_GAMES_ROWS - 1) * ROW_GAP},
            {0.f, LIST_TOP});
    for (std::size_t i = 0; i < MORE_GAMES_ROWS; ++i) {
        parts.rows[i] = MakeRow(*parts.list, i);
    }
    return parts;
}

}  // namespace Kestrova
