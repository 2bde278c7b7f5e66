/*
 * Builds the gallery's widgets in code and hands back pointers to the ones that are filled or
 * wired later. BuildGalleryLayout goes through background, top bar, count pill, list and page
 * control, and calls MakeRow once per list entry. MakeRow puts a GalleryRowPanel on the row and
 * points it at that row's own widgets. Texts that vary start empty, and no button gets its action
 * here. The returned parts hold plain pointers into the canvas tree, so they are valid only while
 * those objects live.
 */
#include "screens/gallery/GallerySceneLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsRows.h"
#include "screens/gallery/GalleryRowPanel.h"
#include "screens/gallery/KSVGallerySceneController.h"

namespace Kestrova {

namespace {

using engine::HorizontalAlign;
using engine::Vector2;
using Look::Icon;
using Look::TextRole;
using Look::Theme;

using namespace engine::anchors;

// Taken from the controller's page size so that the rows built and the persons shown per page stay
// equal. The row heights below are fixed, so one more person per page makes the list 132 + 12 =
// 144 units taller.
constexpr int ROW_COUNT = KSVGallerySceneController::PERSON_NUMBER_TO_SHOW;
constexpr float WIDTH = Theme::CONTENT_WIDTH;

// Ten rows, the count above and the page control below fill the canvas under the top bar.
constexpr float COUNT_TOP = Theme::TOP_BAR_HEIGHT + Theme::SPACE_S;
constexpr Vector2 COUNT_SIZE{480.f, 72.f};
// Each top edge is derived from the one above it, so a taller top bar or count pill pushes the
// list down without another change.
constexpr float ROWS_TOP = COUNT_TOP + COUNT_SIZE.y + Theme::SPACE_M;
constexpr float ROW_HEIGHT = 132.f;
constexpr float ROW_GAP = 12.f;
constexpr float PAGE_CONTROL_BOTTOM = 72.f;

constexpr float ROW_INSET = 20.f;
constexpr float NUMBER_WIDTH = 104.f;  // "360."
constexpr float PICTURE_SIZE = 112.f;
constexpr float RIGHT_COLUMN = 136.f;
constexpr float COPYRIGHT_BUTTON_SIZE = 96.f;
constexpr float LOCK_SIZE = 52.f;

// Builds row `index` (from 0, named from "Row1") and appends its name label to parts.filledLabels.
// The caller stores the returned panel in parts.rows.
GalleryRowPanel& MakeRow(engine::GameObject& list, int index, GallerySceneParts& parts) {
    engine::GameObject& row = list.CreateChild("Row" + std::to_string(index + 1));
    // Rows sit 144 apart: index 0 at y 0, index 9 at 1296, whose lower edge 1296 + 132 = 1428 is
    // exactly the list height computed in BuildGalleryLayout.
    engine::RectTransform::Of(row).Place(TOP_CENTER, {WIDTH, ROW_HEIGHT},
                                         {0.f, static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP)});
    engine::Image& background = Look::AddSurface(row, Theme::PANEL, Theme::RADIUS_SMALL);
    auto& button = row.AddComponent<engine::Button>();
    Look::AddPressLook(button, background);

    engine::Text& number = Look::MakeLabel(row, "Number", "", TextRole::Counter, Theme::GOLD);
    number.SetWrap(false);
    engine::RectTransform::Of(number.gameObject())
        .Place(LEFT_MIDDLE, {NUMBER_WIDTH, PICTURE_SIZE}, {ROW_INSET, 0.f});

    // The row is laid out from the left by running sums: inset, number, gap, picture, gap, name.
    // Widening the number column therefore moves the picture and the name along with it.
    const float pictureX = ROW_INSET + NUMBER_WIDTH + Theme::SPACE_XS;
    engine::GameObject& frame = row.CreateChild("Picture");
    engine::RectTransform::Of(frame).Place(LEFT_MIDDLE, {PICTURE_SIZE, PICTURE_SIZE},
                                           {pictureX, 0.f});
    auto& frameFill = frame.AddComponent<engine::Image>();
    frameFill.SetSprite(engine::Sprite::RoundedRect(Theme::RADIUS_SMALL));
    frameFill.SetColor(Theme::CARD);
    // Neither the frame nor the portrait takes presses, so a tap on the picture goes to the row's
    // button.
    frameFill.SetRaycastTarget(false);
    engine::Text& questionMark =
        Look::MakeLabel(frame, "QuestionMark", "?", TextRole::Title, Theme::CAPTION);
    auto& portrait = Look::MakeNode(frame, "Image").AddComponent<engine::Image>();
    portrait.SetPreserveAspect(true);
    portrait.SetRaycastTarget(false);
    // Disabled until there is a portrait, so the question mark created before it is what the frame
    // shows at first.
    portrait.SetEnabled(false);

    const float textX = pictureX + PICTURE_SIZE + Theme::SPACE_M;
    engine::Text& name =
        Look::MakeLabel(row, "Title", "", TextRole::Body, Theme::TEXT, HorizontalAlign::Left);
    name.SetBold(true);
    // The name takes whatever width is left between the picture and the right column, with 8 units
    // free above and below.
    engine::RectTransform::Of(name.gameObject()).Stretch(textX, 8.f, RIGHT_COLUMN, 8.f);

    // The lock is a label's child so that the label shows and hides it.
    engine::Text& lock = Look::MakeLabel(row, "Lock", "", TextRole::Caption, Theme::CAPTION);
    engine::RectTransform::Of(lock.gameObject())
        .Place(RIGHT_MIDDLE, {RIGHT_COLUMN, ROW_HEIGHT}, {0.f, 0.f});
    Look::MakeIcon(lock.gameObject(), "Icon", Icon::Lock, LOCK_SIZE, Theme::CAPTION);

    Look::ButtonParts copyright = Look::MakeIconButton(
        row, "CopyrightButton", Icon::Info, Look::IconButtonStyle::Filled, COPYRIGHT_BUTTON_SIZE);
    // Centres the button in the right column: (136 - 96) * 0.5 = 20 units in from the row's right
    // edge. The offset is negative because x grows to the right.
    copyright.rect->Place(RIGHT_MIDDLE, {COPYRIGHT_BUTTON_SIZE, COPYRIGHT_BUTTON_SIZE},
                          {-(RIGHT_COLUMN - COPYRIGHT_BUTTON_SIZE) * 0.5f, 0.f});

    // The pointers are the panel's only link to the widgets made above; a widget added to the row
    // has to be handed over here too if the panel is to drive it.
    auto& panel = row.AddComponent<GalleryRowPanel>();
    panel.counterText = &number;
    panel.personImage = &portrait;
    panel.personNameText = &name;
    panel.lockText = &lock;
    panel.questionMarkText = &questionMark;
    panel.personButton = &button;
    panel.copyrightButton = copyright.button;
    parts.filledLabels.push_back(&name);
    return panel;
}

}  // namespace

GallerySceneParts BuildGalleryLayout(engine::GameObject& canvas) {
    GallerySceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "Gallery", Icon::Back);

    engine::GameObject& count = canvas.CreateChild("Count");
    engine::RectTransform::Of(count).Place(TOP_CENTER, COUNT_SIZE, {0.f, COUNT_TOP});
    // Half the height as corner radius (72 * 0.5 = 36) rounds the ends fully into a pill.
    Look::AddSurface(count, Theme::PANEL, COUNT_SIZE.y * 0.5f).SetRaycastTarget(false);
    parts.countText = &Look::MakeLabel(count, "Label", "", TextRole::Counter, Theme::GOLD);
    parts.countText->SetWrap(false);
    parts.filledLabels.push_back(parts.countText);

    // Ten rows but nine gaps: 10 * 132 + 9 * 12 = 1428.
    const float listHeight = ROW_COUNT * ROW_HEIGHT + (ROW_COUNT - 1) * ROW_GAP;
    parts.rowsPanel = &Look::MakeNode(canvas, "Rows");
    engine::RectTransform::Of(*parts.rowsPanel)
        .Place(TOP_CENTER, {WIDTH, listHeight}, {0.f, ROWS_TOP});
    for (int i = 0; i < ROW_COUNT; ++i) {
        // Created in index order, so parts.rows[i] is the row at position i from the top.
        parts.rows.push_back(&MakeRow(*parts.rowsPanel, i, parts));
    }

    Look::PageControlParts pages = Look::MakePageControl(canvas, "PageControl");
    // Measured from the bottom edge, where a negative y moves up: the control ends 72 units above
    // the canvas's lower edge.
    pages.rect->Place(BOTTOM_CENTER, {Look::PAGE_CONTROL_WIDTH, Theme::ICON_BUTTON_SIZE},
                      {0.f, -PAGE_CONTROL_BOTTOM});
    pages.label->SetText({});
    parts.pageText = pages.label;
    parts.previousButton = pages.previous.button;
    parts.nextButton = pages.next.button;
    return parts;
}

}  // namespace Kestrova
