/*
 * Builds the visible tree of the statistics screen from constant tables: a top bar and, below it,
 * three panels stacked downwards, each with four rows. MakePanel draws the surface and lets
 * MakeRow place the columns of a row from the right edge inwards, with the label taking the width
 * left over. The withShares flag of a panel decides on the share column, the highlighted first row
 * and the divider. The returned pointers only refer to texts that the object tree holds.
 */
#include "screens/statistics/StatisticsSceneLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/Theme.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

constexpr float ROW_HEIGHT = 112.f;
constexpr float PANEL_INSET = Theme::SPACE_S;
// Four rows make 448 units plus an inset above and below. Three panels are stacked on one canvas
// without scrolling, so 10 more units of ROW_HEIGHT make the whole stack 120 taller.
constexpr float PANEL_HEIGHT = ROW_HEIGHT * STATISTICS_PANEL_ROWS + 2.f * PANEL_INSET;
constexpr float PANEL_GAP = Theme::SPACE_L;
constexpr float TEXT_INSET = 40.f;
constexpr float COLUMN_GAP = Theme::SPACE_M;
constexpr float COUNT_WIDTH = 180.f;
constexpr float WIDE_COUNT_WIDTH = 260.f;  // points run to seven digits
constexpr float PERCENT_WIDTH = 200.f;

struct PanelTexts {
    const char* name;
    std::array<const char*, STATISTICS_PANEL_ROWS> labels;
    bool withShares;  // the first row is then the whole, set apart
};

// The order of the labels is the row order that the translation keys and the controller's pointers
// rely on.
constexpr PanelTexts GAMES{"GamesPanel", {"All games", "Perfect wins", "Wins", "Losses"}, true};
constexpr PanelTexts ANSWERS{
    "AnswersPanel", {"Questions", "Correct answers", "Wrong answers", "Not answered"}, true};
constexpr PanelTexts RECORDS{
    "RecordsPanel",
    {"Current winning streak", "Best winning streak", "All points", "Best game"},
    false};

constexpr const char* ROW_NAMES[STATISTICS_PANEL_ROWS] = {"Row0", "Row1", "Row2", "Row3"};

// The column is anchored to the middle of the row's right edge; `right` is the distance from that
// edge to the column's own right edge, hence the minus sign in the position.
engine::Text& MakeColumn(engine::GameObject& row, std::string name, float right, float width,
                         engine::Color color, Look::TextRole role) {
    engine::Text& label =
        Look::MakeLabel(row, std::move(name), "0", role, color, engine::HorizontalAlign::Right);
    // A number has to stay on one line, as the rows follow each other without a gap.
    label.SetWrap(false);
    engine::RectTransform::Of(label.gameObject())
        .Place({1.f, 0.5f}, {width, ROW_HEIGHT}, {-right, 0.f});
    return label;
}

StatisticsRowParts MakeRow(engine::GameObject& panel, std::size_t index, const PanelTexts& texts) {
    engine::GameObject& row = Look::MakeNode(panel, ROW_NAMES[index]);
    // Offsets count downwards from the top of the panel: row 2 starts at the inset plus 224.
    engine::RectTransform::Of(row).Place(
        TOP_CENTER, {Theme::CONTENT_WIDTH, ROW_HEIGHT},
        {0.f, PANEL_INSET + static_cast<float>(index) * ROW_HEIGHT});
    // In the panel without shares the first row is an ordinary one, so the index alone does not
    // decide.
    const bool whole = texts.withShares && index == 0;
    const engine::Color color = whole ? Theme::GOLD : Theme::TEXT;

    StatisticsRowParts parts;
    // Running distance from the right edge. With shares the percent column sits at 40, the count
    // at 240 plus one gap, and the label ends at 420 plus two gaps. Without shares the count sits
    // at 40 and the label ends at 300 plus one gap.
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
    // Must come last, when `right` has passed the columns; otherwise a long label would run under
    // the numbers.
    engine::RectTransform::Of(parts.label->gameObject()).Stretch(TEXT_INSET, 0.f, right, 0.f);
    return parts;
}

// The hairline under a panel's whole.
void MakeDivider(engine::GameObject& panel) {
    engine::GameObject& line = Look::MakeNode(panel, "Divider");
    // The line lies at the top of row 1, the same offset MakeRow computes for index 1, so the two
    // formulas must stay in step.
    engine::RectTransform::Of(line).Place(
        TOP_CENTER, {Theme::CONTENT_WIDTH - 2.f * TEXT_INSET, Theme::OUTLINE_WIDTH},
        {0.f, PANEL_INSET + ROW_HEIGHT});
    auto& image = line.AddComponent<engine::Image>();
    image.SetColor(Theme::OUTLINE);
    image.SetRaycastTarget(false);
}

StatisticsPanelParts MakePanel(engine::GameObject& canvas, const PanelTexts& texts, float top) {
    engine::GameObject& panel = canvas.CreateChild(texts.name);
    engine::RectTransform::Of(panel).Place(TOP_CENTER, {Theme::CONTENT_WIDTH, PANEL_HEIGHT},
                                           {0.f, top});
    Look::AddSurface(panel, Theme::PANEL, Theme::RADIUS_MEDIUM, &Theme::CARD_SHADOW)
        .SetRaycastTarget(false);
    if (texts.withShares) {
        MakeDivider(panel);
    }
    StatisticsPanelParts rows;
    for (std::size_t i = 0; i < STATISTICS_PANEL_ROWS; ++i) {
        rows[i] = MakeRow(panel, i, texts);
    }
    return rows;
}

}  // namespace

StatisticsSceneParts BuildStatisticsLayout(engine::GameObject& canvas) {
    StatisticsSceneParts parts;
    Look::MakeScreenBackground(canvas);
    parts.topBar = Look::MakeTopBar(canvas, "TopBar", "Statistics", Look::Icon::Back);
    // `top` moves down by one panel and one gap after each of the first two panels, so the order
    // of these calls is the order on the screen.
    float top = Theme::TOP_BAR_HEIGHT + Theme::SPACE_M;
    parts.games = MakePanel(canvas, GAMES, top);
    top += PANEL_HEIGHT + PANEL_GAP;
    parts.answers = MakePanel(canvas, ANSWERS, top);
    top += PANEL_HEIGHT + PANEL_GAP;
    parts.records = MakePanel(canvas, RECORDS, top);
    return parts;
}

}  // namespace Kestrova
