/*
 * Builds the statistics screen and hands back pointers to the labels that a controller fills.
 * BuildStatisticsLayout makes the background, the top bar and three panels, each panel from a
 * constant PanelTexts by way of MakePanel, MakeRow and MakeColumn. These create the nodes and set
 * the columns inside a row, but leave panels, rows and dividers unplaced. Their rectangles are
 * gathered in PanelRects, and ArrangePanels alone gives them size and position, for normal or
 * large text.
 */
#include "screens/statistics/StatisticsSceneLayout.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/TextSizeLayout.h"
#include "look/Theme.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr float ROW_HEIGHT = 112.f;
// With large text a label wraps onto a second line where one does not hold it; the screen has
// the room for the taller rows below its last panel.
constexpr float ROW_HEIGHT_LARGE = 128.f;
constexpr float PANEL_INSET = Theme::SPACE_S;
constexpr float PANEL_GAP = Theme::SPACE_L;
constexpr float TEXT_INSET = 40.f;
constexpr float COLUMN_GAP = Theme::SPACE_M;
constexpr float COUNT_WIDTH = 180.f;
constexpr float WIDE_COUNT_WIDTH = 260.f;  // points run to seven digits
constexpr float PERCENT_WIDTH = 200.f;

// The labels must name all four rows: a shorter list would still compile and leave null pointers,
// which MakeRow passes on to MakeLabel.
struct PanelTexts {
    const char* name;
    std::array<const char*, STATISTICS_PANEL_ROWS> labels;
    bool withShares;  // the first row is then the whole, set apart
};

constexpr PanelTexts GAMES{"GamesPanel", {"All games", "Perfect wins", "Wins", "Losses"}, true};
constexpr PanelTexts ANSWERS{
    "AnswersPanel", {"Questions", "Correct answers", "Wrong answers", "Not answered"}, true};
constexpr PanelTexts RECORDS{
    "RecordsPanel",
    {"Current winning streak", "Best winning streak", "All points", "Best game"},
    false};

constexpr const char* ROW_NAMES[STATISTICS_PANEL_ROWS] = {"Row0", "Row1", "Row2", "Row3"};

// A right-aligned column whose right edge stands `right` units in from the row's. With the pivot
// on that edge the offset does not depend on the width.
engine::Text& MakeColumn(engine::GameObject& row, std::string name, float right, float width,
                         engine::Color color, Look::TextRole role) {
    engine::Text& label =
        Look::MakeLabel(row, std::move(name), "0", role, color, engine::HorizontalAlign::Right);
    label.SetWrap(false);
    auto& rect = engine::RectTransform::Of(label.gameObject());
    rect.SetAnchors({1.f, 0.f}, {1.f, 1.f});  // the row's height, whatever it is
    rect.SetPivot({1.f, 0.5f});
    rect.SetSizeDelta({width, 0.f});
    rect.SetAnchoredPosition({-right, 0.f});
    return label;
}

StatisticsRowParts MakeRow(engine::GameObject& panel, std::size_t index, const PanelTexts& texts) {
    engine::GameObject& row = Look::MakeNode(panel, ROW_NAMES[index]);
    const bool whole = texts.withShares && index == 0;
    const engine::Color color = whole ? Theme::GOLD : Theme::TEXT;

    StatisticsRowParts parts;
    // The space already taken at the row's right edge; each column adds its width and a gap. With
    // shares the count begins at 40 + 200 + COLUMN_GAP and the label ends at 420 + 2 * COLUMN_GAP;
    // without, the count begins at 40 and the label ends at 300 + COLUMN_GAP.
    float right = TEXT_INSET;
    if (texts.withShares) {
        parts.percent = &MakeColumn(row, "Percent", right, PERCENT_WIDTH,
                                    whole ? Theme::GOLD : Theme::CAPTION, Look::TextRole::Body);
        parts.percent->SetText(whole ? "100%" : "0.00%");
        right += PERCENT_WIDTH + COLUMN_GAP;
    }
    const float countWidth = texts.withShares ? COUNT_WIDTH : WIDE_COUNT_WIDTH;
    parts.count = &MakeColumn(row, "Count", right, countWidth, color, Look::TextRole::Counter);
    right += countWidth + COLUMN_GAP;

    parts.label = &Look::MakeLabel(row, "Label", texts.labels[index], Look::TextRole::Body, color,
                                   engine::HorizontalAlign::Left);
    parts.label->SetBold(whole);
    // Comes last, once `right` covers every column, so that the label's area ends before the
    // numbers.
    engine::RectTransform::Of(parts.label->gameObject()).Stretch(TEXT_INSET, 0.f, right, 0.f);
    return parts;
}

// The hairline under a panel's whole.
engine::RectTransform& MakeDivider(engine::GameObject& panel) {
    engine::GameObject& line = Look::MakeNode(panel, "Divider");
    auto& image = line.AddComponent<engine::Image>();
    image.SetColor(Theme::OUTLINE);
    image.SetRaycastTarget(false);
    return engine::RectTransform::Of(line);
}

// A panel's rectangles, placed anew when the text size changes.
struct PanelRects {
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* divider = nullptr;  // absent without shares
    std::array<engine::RectTransform*, STATISTICS_PANEL_ROWS> rows{};
};

PanelRects MakePanel(engine::GameObject& canvas, const PanelTexts& texts,
                     StatisticsPanelParts& rows) {
    engine::GameObject& panel = canvas.CreateChild(texts.name);
    Look::AddSurface(panel, Theme::PANEL, Theme::RADIUS_MEDIUM, &Theme::CARD_SHADOW)
        .SetRaycastTarget(false);
    PanelRects rects;
    rects.panel = &engine::RectTransform::Of(panel);
    if (texts.withShares) {
        rects.divider = &MakeDivider(panel);
    }
    for (std::size_t i = 0; i < STATISTICS_PANEL_ROWS; ++i) {
        rows[i] = MakeRow(panel, i, texts);
        // StatisticsRowParts does not hold the row's node, so it is reached through the label,
        // which must stay a direct child of the row.
        rects.rows[i] = &engine::RectTransform::Of(*rows[i].label->gameObject().parent());
    }
    return rects;
}

// Stacks the panels below the top bar with rows of the text size's height.
void ArrangePanels(const std::array<PanelRects, 3>& panels, bool large) {
    const float rowHeight = large ? ROW_HEIGHT_LARGE : ROW_HEIGHT;
    // Normal text gives 4 * 112 = 448 plus both insets, large text 4 * 128 = 512 plus both, so the
    // three panels together need 192 more with large text.
    const float panelHeight = rowHeight * STATISTICS_PANEL_ROWS + 2.f * PANEL_INSET;
    float top = Theme::TOP_BAR_HEIGHT + Theme::SPACE_M;
    for (const PanelRects& rects : panels) {
        rects.panel->Place(TOP_CENTER, {Theme::CONTENT_WIDTH, panelHeight}, {0.f, top});
        for (std::size_t i = 0; i < STATISTICS_PANEL_ROWS; ++i) {
            rects.rows[i]->Place(TOP_CENTER, {Theme::CONTENT_WIDTH, rowHeight},
                                 {0.f, PANEL_INSET + static_cast<float>(i) * rowHeight});
        }
        if (rects.divider != nullptr) {
            // On the border between the whole in row 0 and the first part in row 1, so it has to
            // move with the row height.
            rects.divider->Place(TOP_CENTER,
                                 {Theme::CONTENT_WIDTH - 2.f * TEXT_INSET, Theme::OUTLINE_WIDTH},
                                 {0.f, PANEL_INSET + rowHeight});
        }
        top += panelHeight + PANEL_GAP;
    }
}

}  // namespace

StatisticsSceneParts BuildStatisticsLayout(engine::GameObject& canvas) {
    StatisticsSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "Statistics", Look::Icon::Back);
    const std::array<PanelRects, 3> panels{MakePanel(canvas, GAMES, parts.games),
                                           MakePanel(canvas, ANSWERS, parts.answers),
                                           MakePanel(canvas, RECORDS, parts.records)};
    // The lambda copies the array, since a reference to this local would dangle in a call made
    // after the function returns. The pointers lead to objects under the canvas, which must
    // outlive the callback.
    Look::TextSizeLayout::Add(canvas, [panels](bool large) { ArrangePanels(panels, large); });
    return parts;
}

}  // namespace Kestrova
