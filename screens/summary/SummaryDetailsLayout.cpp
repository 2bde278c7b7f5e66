/*
 * Builds the answer details screen from the top down and hands back pointers to the controls that
 * others fill or wire. The canvas comes first, then the top bar, the answer rows, the page control
 * and the bottom bar, and all of them write into one SummaryDetailsParts. Labels with a
 * translation key are listed in its captions as they are made, the name labels in filledLabels.
 * The pointers lead into the object tree under the given parent and hold only while those objects
 * live. Offsets count downward, so parts hung from the bottom edge take negative ones.
 */
#include "screens/summary/SummaryDetailsLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsRows.h"
#include "screens/summary/AnswerRowPanel.h"

namespace Kestrova {

namespace {

using engine::HorizontalAlign;
using engine::Vector2;
using Look::Icon;
using Look::TextRole;
using Look::Theme;

using namespace engine::anchors;

// Sets both the number of rows built and the height of the list, so the two stay in step.
constexpr int ROW_COUNT = 5;
constexpr float WIDTH = Theme::CONTENT_WIDTH;
constexpr float ROWS_TOP = Theme::TOP_BAR_HEIGHT + Theme::SPACE_M;
constexpr float ROW_GAP = 40.f;

// The verdict's mark sits left of its words.
constexpr float MARK_SIZE = 40.f;
// Taken from the left of a verdict label for its mark: the 40 of the mark and a small gap.
constexpr float MARK_ROOM = MARK_SIZE + Theme::SPACE_XS;
// The right column of a row: the points over their caption.
constexpr float POINTS_COLUMN = 144.f;
constexpr float POINTS_INSET = 24.f;
// With the caption's 44 this makes a stack 108 high, which MakeAnswerRow centres on the row's
// middle.
constexpr float POINTS_HEIGHT = 64.f;
constexpr float POINTS_CAPTION_HEIGHT = 44.f;

constexpr float BAR_BOTTOM = 48.f;
constexpr float PAGE_CONTROL_GAP = Theme::SPACE_L;
// Two of these and the gap between them fill the content width exactly.
constexpr float HALF_BUTTON = (WIDTH - Theme::SPACE_M) * 0.5f;

// A label over the same box as `like` (the row's subtitle), its words after the mark.
engine::Text& MakeVerdictLabel(engine::GameObject& row, const engine::Text& like, std::string name,
                               Icon mark, engine::Color color) {
    engine::Text& label =
        Look::MakeLabel(row, std::move(name), "", TextRole::Caption, color, HorizontalAlign::Left);
    label.SetBold(true);
    // The box is copied once, so `like` must already be laid out; a later change to it does not
    // reach this label.
    const auto& box = engine::RectTransform::Of(like.gameObject());
    auto& rect = engine::RectTransform::Of(label.gameObject());
    rect.SetAnchors(box.anchorMin(), box.anchorMax());
    // Only the left edge moves in. The other three stay on those of `like`, so the verdict's words
    // end where the subtitle's do.
    rect.SetOffsetMin(box.offsetMin() + Vector2{MARK_ROOM, 0.f});
    rect.SetOffsetMax(box.offsetMax());
    engine::Image& icon = Look::MakeIcon(label.gameObject(), "Mark", mark, MARK_SIZE, color);
    // The mark is a child of the label, so it shows and hides with it. The negative offset puts it
    // back into the room freed above, at the left edge of the subtitle's box.
    engine::RectTransform::Of(icon.gameObject())
        .Place(LEFT_MIDDLE, {MARK_SIZE, MARK_SIZE}, {-MARK_ROOM, 0.f});
    return label;
}

// `index` counts from 0, the name and the shown number from 1: index 0 gives "Row1" and "1.".
// Besides returning the panel, it adds the row's caption and name label to `parts`; putting the
// panel into parts.rows is left to the caller.
AnswerRowPanel& MakeAnswerRow(engine::GameObject& list, int index, SummaryDetailsParts& parts) {
    Look::ListRowParts row = Look::MakeListRow(list, "Row" + std::to_string(index + 1),
                                               std::to_string(index + 1) + ".", {}, "?", "", WIDTH);
    // Index 2 starts two row heights and two gaps, 80, below the top of the list.
    row.rect->Place(TOP_CENTER, {WIDTH, Theme::LIST_ROW_HEIGHT},
                    {0.f, static_cast<float>(index) * (Theme::LIST_ROW_HEIGHT + ROW_GAP)});
    // The frame of the picture shows a question mark while there is no portrait.
    engine::Text& questionMark = Look::MakeLabel(
        *row.picture->gameObject().parent(), "QuestionMark", "?", TextRole::Title, Theme::CAPTION);

    auto& panel = row.root->AddComponent<AnswerRowPanel>();
    panel.counterText = row.number;
    panel.personImage = row.picture;
    panel.personNameText = row.title;
    panel.personButton = row.button;
    panel.questionMarkText = &questionMark;
    panel.userAnswerUndiscoveredText = row.subtitle;
    // The undiscovered, correct and incorrect texts share one box and none is hidden here, so just
    // one of them may be shown at a time.
    panel.userAnswerCorrectText =
        &MakeVerdictLabel(*row.root, *row.subtitle, "Correct", Icon::Check, Theme::RIGHT);
    panel.userAnswerInCorrectText =
        &MakeVerdictLabel(*row.root, *row.subtitle, "Incorrect", Icon::Cross, Theme::WRONG_TEXT);

    panel.answerPoints = &Look::MakeLabel(*row.root, "Points", "0", TextRole::Counter, Theme::GOLD,
                                          HorizontalAlign::Right);
    // An offset of -22 and a height of 64 reach from -54 to 10 around the row's middle. The
    // caption below, at 32 with a height of 44, goes on from 10 to 54, so the two meet without
    // overlapping.
    engine::RectTransform::Of(panel.answerPoints->gameObject())
        .Place(RIGHT_MIDDLE, {POINTS_COLUMN, POINTS_HEIGHT},
               {-POINTS_INSET, -POINTS_CAPTION_HEIGHT * 0.5f});
    engine::Text& pointsCaption =
        Look::MakeLabel(*row.root, "PointsCaption", "points", TextRole::Caption, Theme::CAPTION,
                        HorizontalAlign::Right);
    engine::RectTransform::Of(pointsCaption.gameObject())
        .Place(RIGHT_MIDDLE, {POINTS_COLUMN, POINTS_CAPTION_HEIGHT},
               {-POINTS_INSET, POINTS_HEIGHT * 0.5f});
    parts.captions.push_back({&pointsCaption, "POINTS_ON_DIALOG_KEY", ROW_CAPTION_SIZE_GROUP});
    parts.filledLabels.push_back(row.title);
    return panel;
}

}  // namespace

SummaryDetailsParts BuildSummaryDetailsLayout(engine::GameObject& parent) {
    SummaryDetailsParts parts;
    engine::GameObject& canvas = Look::MakeNode(parent, "DetailsCanvas");
    canvas.AddComponent<engine::Canvas>();
    Look::MakeScreenBackground(canvas);

    Look::TopBarParts top = Look::MakeTopBar(canvas, "TopBar", "Details", Icon::Back);
    parts.backButton = top.leading.button;
    parts.captions.push_back({top.title, "DETAILS_POINTS_SUMMARY_KEY"});

    // Five rows have four gaps between them, 160 in all, and none after the last.
    const float listHeight = ROW_COUNT * Theme::LIST_ROW_HEIGHT + (ROW_COUNT - 1) * ROW_GAP;
    parts.answers = &Look::MakeNode(canvas, "Answers");
    engine::RectTransform::Of(*parts.answers)
        .Place(TOP_CENTER, {WIDTH, listHeight}, {0.f, ROWS_TOP});
    for (int i = 0; i < ROW_COUNT; ++i) {
        parts.rows.push_back(&MakeAnswerRow(*parts.answers, i, parts));
    }

    Look::PageControlParts pages = Look::MakePageControl(canvas, "PageControl");
    // Stacked up from the bottom edge: the margin of 48, the button bar, then the gap. A taller
    // bar pushes the page control up with it.
    pages.rect->Place(BOTTOM_CENTER, {Look::PAGE_CONTROL_WIDTH, Theme::ICON_BUTTON_SIZE},
                      {0.f, -(BAR_BOTTOM + Theme::BUTTON_HEIGHT + PAGE_CONTROL_GAP)});
    parts.pageText = pages.label;
    parts.previousButton = pages.previous.button;
    parts.nextButton = pages.next.button;

    engine::GameObject& bar = Look::MakeNode(canvas, "BottomBar");
    engine::RectTransform::Of(bar).Place(BOTTOM_CENTER, {WIDTH, Theme::BUTTON_HEIGHT},
                                         {0.f, -BAR_BOTTOM});
    const Vector2 half{HALF_BUTTON, Theme::BUTTON_HEIGHT};
    Look::ButtonParts menu = Look::MakeSecondaryButton(bar, "MainMenuButton", "Main Menu", half);
    menu.rect->Place(LEFT_MIDDLE, half);
    Look::ButtonParts newGame = Look::MakePrimaryButton(bar, "NewGameButton", "New Game", half);
    newGame.rect->Place(RIGHT_MIDDLE, half);
    parts.mainMenuButton = menu.button;
    parts.newGameButton = newGame.button;
    parts.captions.push_back({menu.label, "MAIN_MENU_KEY", BUTTON_SIZE_GROUP});
    parts.captions.push_back({newGame.label, "NEW_GAME_KEY", BUTTON_SIZE_GROUP});
    return parts;
}

}  // namespace Kestrova
