/*
 * Builds the widgets of the level selection screen from fixed measurements and returns pointers to
 * those that a caller has to fill, translate or connect. BuildCategoryLayout runs from top to
 * bottom and hands one CategorySceneParts to the header and row helpers, which append their labels
 * to its lists as they go. Header and rows have the same width and take their column positions
 * from one set of constants, so a caption stands over its numbers. Nothing here reads progress or
 * reacts to clicks: the texts are placeholders, and the returned pointers refer to components
 * living on objects below the canvas.
 */
#include "screens/category/CategorySceneLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/TextSizeLayout.h"
#include "look/Theme.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsRows.h"
#include "screens/category/LevelRowPanel.h"

namespace Kestrova {

namespace {

using engine::HorizontalAlign;
using engine::Vector2;
using Look::Icon;
using Look::TextRole;
using Look::Theme;

using namespace engine::anchors;

constexpr float WIDTH = Theme::CONTENT_WIDTH;

// Columns of a row (and of the header over the rows), from the row's left edge.
constexpr float INSET = 24.f;
constexpr float LEVEL_COLUMN = 264.f;
constexpr float VALUE_COLUMN = 160.f;
constexpr int VALUE_MIN_TEXT = 12;
constexpr float COLUMN_GAP = 6.f;
// The value columns start at 24 + 264 = 288 and, at 160 each, end at 768, where the right column
// begins.
constexpr float VALUES_LEFT = INSET + LEVEL_COLUMN;
constexpr float RIGHT_COLUMN_LEFT = VALUES_LEFT + 3.f * VALUE_COLUMN;
// Whatever width is left, WIDTH - 792. Play mark and unlock button are both centred in it, so
// widening a value column takes three times that amount away from them.
constexpr float RIGHT_COLUMN = WIDTH - INSET - RIGHT_COLUMN_LEFT;

// Top to bottom.
constexpr float HEADER_TOP = Theme::TOP_BAR_HEIGHT + Theme::SPACE_M;
constexpr float HEADER_HEIGHT = 96.f;
// The rows hang below the header, so a change to the bar or header height moves them along. The
// page control is measured from the bottom edge instead and does not follow.
constexpr float ROWS_TOP = HEADER_TOP + HEADER_HEIGHT + Theme::SPACE_S;
constexpr float ROW_HEIGHT = 132.f;
constexpr float ROW_GAP = 12.f;
constexpr float PAGE_CONTROL_BOTTOM = 48.f;

constexpr float SUMMARY_ICON = 48.f;
constexpr float PLAY_SIZE = 80.f;
constexpr float PLAY_ICON = 40.f;
constexpr Vector2 UNLOCK_SIZE{184.f, 96.f};
constexpr float LOCK_ICON = 40.f;
constexpr float PRICE_ICON = 32.f;

// One result column. The name becomes the object name of both the header caption and the value
// label in a row; the caption is the English text shown until the translation for the key replaces
// it.
struct Column {
    const char* name;
    const char* caption;
    const char* key;
};

// The order is the column index: MakeHeader and MakeValue look up names here, and MakeRow passes
// 0, 1 and 2 for its three value fields. Reordering entries means changing those indices and the
// gold colour test for column 2 as well.
constexpr Column COLUMNS[3] = {
    {"WonAll", "Levels won:", "LEVEL_WON_ALL_KEY"},
    {"BestAnswers", "Best answers:", "BEST_RESULT_LEVEL_ANSWERS"},
    {"BestPoints", "Best points:", "BEST_RESULT_LEVEL_POINTS"},
};

float ColumnLeft(int index) {
    return VALUES_LEFT + static_cast<float>(index) * VALUE_COLUMN;
}

// Centres the label vertically in its parent and insets it by the gap on both sides. For column 1
// with a gap of 6 the left edge is 288 + 160 + 6 = 454 and the width 160 - 12 = 148, so it ends at
// 602 and the next column's label starts at 614. The parent's left edge must be the row's left
// edge for the columns to line up.
engine::Text& PlaceInColumn(engine::Text& label, int column, float height, float gap = 0.f) {
    engine::RectTransform::Of(label.gameObject())
        .Place(LEFT_MIDDLE, {VALUE_COLUMN - 2.f * gap, height}, {ColumnLeft(column) + gap, 0.f});
    return label;
}

void MakeHeader(engine::GameObject& canvas, CategorySceneParts& parts) {
    engine::GameObject& header = Look::MakeNode(canvas, "Header");
    engine::RectTransform::Of(header).Place(TOP_CENTER, {WIDTH, HEADER_HEIGHT}, {0.f, HEADER_TOP});

    engine::GameObject& summary = Look::MakeNode(header, "Summary");
    engine::RectTransform::Of(summary).Place(LEFT_MIDDLE, {LEVEL_COLUMN, HEADER_HEIGHT},
                                             {INSET, 0.f});
    engine::Image& icon = Look::MakeIcon(summary, "Icon", Icon::Levels, SUMMARY_ICON, Theme::GOLD);
    engine::RectTransform::Of(icon.gameObject()).Place(LEFT_MIDDLE, {SUMMARY_ICON, SUMMARY_ICON});
    parts.summaryText = &Look::MakeLabel(summary, "Text", "1 from 10", TextRole::Counter,
                                         Theme::GOLD, HorizontalAlign::Left);
    parts.summaryText->SetWrap(false);
    // Fills the summary node except for the icon's width and a small space at the left, so the
    // count never runs under the icon.
    engine::RectTransform::Of(parts.summaryText->gameObject())
        .Stretch(SUMMARY_ICON + Theme::SPACE_XS, 0.f, 0.f, 0.f);

    for (int i = 0; i < 3; ++i) {
        engine::Text& caption = Look::MakeLabel(header, COLUMNS[i].name, COLUMNS[i].caption,
                                                TextRole::Caption, Theme::CAPTION);
        PlaceInColumn(caption, i, HEADER_HEIGHT);
        // Appended in column order, each with its key, for the caller's translation setup.
        parts.columnCaptions.push_back({&caption, COLUMNS[i].key});
    }
}

engine::Text& MakeValue(engine::GameObject& button, int column, CategorySceneParts& parts) {
    engine::Text& value = Look::MakeLabel(button, COLUMNS[column].name, "0", TextRole::Counter,
                                          column == 2 ? Theme::GOLD : Theme::TEXT);
    // Each value shrinks on its own, as far as a pair of ten-digit counters needs, and stays
    // a little inside its column, so values that fill their columns never run together.
    value.SetWrap(false);
    value.SetMinSize(VALUE_MIN_TEXT);
    // Three entries are added per row, in column order: row index 2, column 1 is entry 2 * 3 + 1 =
    // 7.
    parts.valueTexts.push_back(&value);
    return PlaceInColumn(value, column, ROW_HEIGHT, COLUMN_GAP);
}

// The round gold play mark of a playable row.
engine::Image& MakePlayMark(engine::GameObject& button) {
    engine::GameObject& mark = Look::MakeNode(button, "Play");
    // Offsets from a right anchor are negative to move inwards. Half of the space the mark leaves
    // free in the right column is added to the inset, which centres the mark there.
    engine::RectTransform::Of(mark).Place(RIGHT_MIDDLE, {PLAY_SIZE, PLAY_SIZE},
                                          {-(INSET + (RIGHT_COLUMN - PLAY_SIZE) * 0.5f), 0.f});
    engine::Image& circle = Look::AddSurface(mark, Theme::PRIMARY, PLAY_SIZE * 0.5f);
    // The mark lies over the level button, so it must not catch the press meant for the card.
    circle.SetRaycastTarget(false);
    Look::MakeIcon(mark, "Icon", Icon::Play, PLAY_ICON, Theme::ON_PRIMARY);
    return circle;
}

// The pill at the row's right: the lock, and the diamond with the price when the level can
// be bought.
void MakeUnlockButton(engine::GameObject& row, LevelRowPanel& panel, CategorySceneParts& parts) {
    // A child of the row and not of the level button, created after it: it lies on top of the
    // card, takes its own presses and stays out of the fade of a locked level button.
    engine::GameObject& root = row.CreateChild("UnlockButton");
    engine::RectTransform::Of(root).Place(RIGHT_MIDDLE, UNLOCK_SIZE,
                                          {-(INSET + (RIGHT_COLUMN - UNLOCK_SIZE.x) * 0.5f), 0.f});
    engine::Image& background = Look::AddSurface(root, Theme::SECONDARY, UNLOCK_SIZE.y * 0.5f);
    auto& button = root.AddComponent<engine::Button>();
    Look::AddPressLook(button, background);

    panel.unlockRoundButton = &button;
    panel.unlockRoundLockImg = &Look::MakeIcon(root, "Lock", Icon::Lock, LOCK_ICON, Theme::TEXT);
    // Diamond and price follow the lock from left to right, each position derived from the one
    // before, so a change to the lock's size or inset shifts both.
    const float priceLeft = LevelRowPanel::LOCK_INSET + LOCK_ICON + Theme::SPACE_XS;
    panel.unlockRoundDiamondImg =
        &Look::MakeIcon(root, "Diamond", Icon::Diamond, PRICE_ICON, Theme::DIAMOND);
    engine::RectTransform::Of(panel.unlockRoundDiamondImg->gameObject())
        .Place(LEFT_MIDDLE, {PRICE_ICON, PRICE_ICON}, {priceLeft, 0.f});
    // Starts empty because no price is known while the layout is built.
    panel.unlockDiamondPriceText = &Look::MakeLabel(root, "Price", "", TextRole::Caption,
                                                    Theme::DIAMOND, HorizontalAlign::Left);
    panel.unlockDiamondPriceText->SetBold(true);
    panel.unlockDiamondPriceText->SetWrap(false);
    engine::RectTransform::Of(panel.unlockDiamondPriceText->gameObject())
        .Stretch(priceLeft + PRICE_ICON + 4.f, 0.f, 12.f, 0.f);
    parts.priceTexts.push_back(panel.unlockDiamondPriceText);
}

// Builds one row and wires its LevelRowPanel. The index counts from 0, while the object name and
// the placeholder text count from 1, so index 0 gives "Row1" and "Level: 1".
LevelRowPanel& MakeRow(engine::GameObject& list, int index, CategorySceneParts& parts) {
    engine::GameObject& row = list.CreateChild("Row" + std::to_string(index + 1));
    // Rows repeat every 132 + 12 = 144 units: index 0 sits at 0, index 9 at 1296.
    engine::RectTransform::Of(row).Place(TOP_CENTER, {WIDTH, ROW_HEIGHT},
                                         {0.f, static_cast<float>(index) * (ROW_HEIGHT + ROW_GAP)});
    auto& panel = row.AddComponent<LevelRowPanel>();

    // The whole card is the level's button; a locked one fades with its texts.
    engine::GameObject& buttonNode = Look::MakeNode(row, "LevelButton");
    engine::Image& background =
        Look::AddSurface(buttonNode, Theme::CARD, Theme::RADIUS_MEDIUM, &Theme::CARD_SHADOW);
    auto& button = buttonNode.AddComponent<engine::Button>();
    Look::AddPressLook(button, background);
    panel.levelButton = &button;

    panel.levelButtonText =
        &Look::MakeLabel(buttonNode, "Level", "Level: " + std::to_string(index + 1), TextRole::Body,
                         Theme::TEXT, HorizontalAlign::Left);
    panel.levelButtonText->SetBold(true);
    // One line for normal text; large text may take two ("Уровень:" over "10").
    engine::Text* levelText = panel.levelButtonText;
    Look::TextSizeLayout::Add(levelText->gameObject(),
                              [levelText](bool large) { levelText->SetWrap(large); });
    // A little narrower than its column, which keeps the level name clear of the first value.
    engine::RectTransform::Of(panel.levelButtonText->gameObject())
        .Place(LEFT_MIDDLE, {LEVEL_COLUMN - Theme::SPACE_S, ROW_HEIGHT}, {INSET, 0.f});
    parts.levelTexts.push_back(panel.levelButtonText);

    panel.wonAllValueText = &MakeValue(buttonNode, 0, parts);
    panel.bestAnswersValueText = &MakeValue(buttonNode, 1, parts);
    panel.bestResultValueText = &MakeValue(buttonNode, 2, parts);
    panel.playImg = &MakePlayMark(buttonNode);

    MakeUnlockButton(row, panel, parts);
    return panel;
}

}  // namespace

CategorySceneParts BuildCategoryLayout(engine::GameObject& canvas) {
    CategorySceneParts parts;
    Look::MakeScreenBackground(canvas);

    Look::TopBarParts top = Look::MakeTopBar(canvas, "TopBar", "Levels", Icon::Back);
    parts.backButton = top.leading.button;
    parts.title = {top.title, "PLAY_LEVELS"};
    Look::ChipParts chip = Look::MakeDiamondChip(*top.trailing, "DiamondChip", "30");
    Look::ReserveTrailingSlot(top);
    parts.diamondsText = chip.value;

    MakeHeader(canvas, parts);

    // Ten rows and the nine gaps between them: 10 * 132 + 9 * 12 = 1428, which is where the last
    // row ends (1296 + 132).
    const float listHeight = CATEGORY_ROW_COUNT * ROW_HEIGHT + (CATEGORY_ROW_COUNT - 1) * ROW_GAP;
    parts.levelPanel = &Look::MakeNode(canvas, "Levels");
    engine::RectTransform::Of(*parts.levelPanel)
        .Place(TOP_CENTER, {WIDTH, listHeight}, {0.f, ROWS_TOP});
    for (int i = 0; i < CATEGORY_ROW_COUNT; ++i) {
        parts.rows.push_back(&MakeRow(*parts.levelPanel, i, parts));
    }

    Look::PageControlParts pages = Look::MakePageControl(canvas, "PageControl");
    // Vertical offsets grow downwards, so the negative value lifts the control 48 units above the
    // bottom edge.
    pages.rect->Place(BOTTOM_CENTER, {Look::PAGE_CONTROL_WIDTH, Theme::ICON_BUTTON_SIZE},
                      {0.f, -PAGE_CONTROL_BOTTOM});
    parts.pageText = pages.label;
    parts.previousButton = pages.previous.button;
    parts.nextButton = pages.next.button;
    return parts;
}

}  // namespace Kestrova
