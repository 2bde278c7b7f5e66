/*
 * Builds the widget tree of the summary screen in code and hands back pointers to the parts the
 * screen drives. BuildSummaryLayout makes the canvas, the top bar and two scroll views, then lets
 * one helper fill each card and one the bottom bar. The helpers share a SummarySceneParts, into
 * which they write their controls and, for labels with a text key, a caption entry. Positions are
 * fixed offsets summed from the height constants, so a card's height constant, the offsets of the
 * cards below it and the scroll content's height have to change together.
 */
#include "screens/summary/SummarySceneLayout.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogButtonRow.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsPanels.h"
#include "screens/summary/SummaryScrollView.h"

namespace Kestrova {

namespace {

using engine::HorizontalAlign;
using engine::Vector2;
using Look::Icon;
using Look::TextRole;
using Look::Theme;

using namespace engine::anchors;

// Shared by the cards, the summary panel, the scroll content and the bottom bar, so their edges
// line up.
constexpr float WIDTH = Theme::CONTENT_WIDTH;
constexpr float CARD_PADDING = 32.f;
constexpr float CARD_GAP = Theme::SPACE_M;

// Headline card: the result's icon over its headline.
constexpr float RESULT_ICON = 200.f;
constexpr float HEADLINE_TEXT = 150.f;
// 32 + 200 + SPACE_S + 150 + 32, which is 414 plus SPACE_S. BuildHeadline insets its labels by the
// same terms, and that is what leaves them exactly HEADLINE_TEXT of height.
constexpr float HEADLINE_HEIGHT =
    CARD_PADDING + RESULT_ICON + Theme::SPACE_S + HEADLINE_TEXT + CARD_PADDING;

// Number rows of the counts and points cards.
constexpr float VALUE_ROW = 88.f;
constexpr float VALUE_WIDTH = 220.f;
constexpr float ROW_ICON = 48.f;
constexpr float ROW_INSET = 40.f;
constexpr float SUB_ROW_INDENT = 48.f;
constexpr float ROWS_PADDING = 16.f;
// Four rows: 4 * 88 + 2 * 16 = 384. The factor has to match the number of rows BuildCounts makes,
// because the rows are placed by index and do not stretch the card.
constexpr float COUNTS_HEIGHT = 4.f * VALUE_ROW + 2.f * ROWS_PADDING;
// Five rows, the total included: 5 * 88 + 2 * 16 = 472. It has to match the rows of BuildPoints.
constexpr float POINTS_HEIGHT = 5.f * VALUE_ROW + 2.f * ROWS_PADDING;
// The three cards with a gap between neighbours and none after the last. Both scroll contents and
// the rate card's position are derived from it.
constexpr float PANEL_HEIGHT =
    HEADLINE_HEIGHT + CARD_GAP + COUNTS_HEIGHT + CARD_GAP + POINTS_HEIGHT;

// Rate panel: the question, five stars, the accept button.
constexpr float RATE_TEXT = 250.f;
constexpr float STAR_SIZE = 128.f;
constexpr float STAR_ICON = 88.f;
constexpr float STAR_GAP = 24.f;
// Follows the order in BuildRatePanel from top to bottom: text, stars, button, with SPACE_M
// between them and the card's padding at both ends.
constexpr float RATE_HEIGHT = CARD_PADDING + RATE_TEXT + Theme::SPACE_M + STAR_SIZE +
                              Theme::SPACE_M + Theme::BUTTON_HEIGHT + CARD_PADDING;
constexpr int STAR_COUNT = 5;

// Bottom bar: two rows of buttons.
constexpr float BAR_MARGIN = Theme::SPACE_M;
constexpr float BAR_BOTTOM = 48.f;
// From the top: a margin, the upper button row, a gap, the lower button row, then BAR_BOTTOM below
// it. The scroll areas end where this height begins.
constexpr float BAR_HEIGHT =
    Theme::SPACE_M + 2.f * Theme::BUTTON_HEIGHT + Theme::SPACE_M + BAR_BOTTOM;
// Two of these and one SPACE_M between them add up to WIDTH.
constexpr float HALF_BUTTON = (WIDTH - Theme::SPACE_M) * 0.5f;

constexpr float SCROLLBAR_WIDTH = 8.f;
constexpr float SCROLLBAR_INSET = 18.f;

// The position is an offset from the anchor with y growing downwards, so a larger y under a top
// anchor sits lower.
engine::GameObject& PlaceNode(engine::GameObject& parent, std::string name, Vector2 anchor,
                              Vector2 size, Vector2 position) {
    engine::GameObject& node = Look::MakeNode(parent, std::move(name));
    engine::RectTransform::Of(node).Place(anchor, size, position);
    return node;
}

// `top` is the distance from the parent's top edge. Cards do not stack by themselves: the caller
// adds up the heights and gaps above.
engine::GameObject& MakeCard(engine::GameObject& parent, std::string name, float height,
                             float top) {
    Look::PanelParts card = Look::MakePanel(parent, std::move(name), {WIDTH, height});
    card.rect->Place(TOP_CENTER, {WIDTH, height}, {0.f, top});
    return *card.root;
}

// What sets one value row apart from another. The defaults give a plain row: no icon, body
// caption, standard text colour, no indent.
struct RowLook {
    // When empty, MakeValueRow reserves no room for an icon and the caption starts at the row's
    // inset.
    std::optional<Icon> icon;
    engine::Color iconColor = Theme::TEXT;
    engine::Color valueColor = Theme::TEXT;
    TextRole captionRole = TextRole::Body;
    engine::Color captionColor = Theme::TEXT;
    float indent = 0.f;
    bool emphasis = false;
    // Passed on with the caption's entry in the parts; MakeValueRow itself does not use it.
    int sizeGroup = ROW_CAPTION_SIZE_GROUP;
};

// Colours the icon and the number separately, as the wrong answers row needs with WRONG and
// WRONG_TEXT. The caption keeps its default colour.
RowLook WithIcon(Icon icon, engine::Color color, engine::Color valueColor) {
    RowLook look;
    look.icon = icon;
    look.iconColor = color;
    look.valueColor = valueColor;
    return look;
}

// A smaller, indented row under the one it details.
RowLook SubRow(Icon icon, engine::Color color, engine::Color valueColor) {
    RowLook look = WithIcon(icon, color, valueColor);
    look.captionRole = TextRole::Caption;
    look.captionColor = Theme::CAPTION;
    look.indent = SUB_ROW_INDENT;
    // The smaller sub row captions get a group apart from the body-sized ones.
    look.sizeGroup = SUB_ROW_CAPTION_SIZE_GROUP;
    return look;
}

// The total's look: gold, bold, without an icon and in size group 0 instead of the group of the
// other rows. The emphasis flag also makes MakeValueRow enlarge the number.
RowLook Emphasised() {
    RowLook look;
    look.valueColor = Theme::GOLD;
    look.captionColor = Theme::GOLD;
    look.emphasis = true;
    look.sizeGroup = 0;
    return look;
}

// One caption with its number at the right; returns the number's label.
engine::Text* MakeValueRow(engine::GameObject& card, SummarySceneParts& parts, std::string name,
                           std::string key, std::string caption, int index, const RowLook& look) {
    // Rows stack by index below the card's padding: index 3 starts at 16 + 3 * 88 = 280. Two rows
    // with the same index would overlap.
    engine::GameObject& row =
        PlaceNode(card, std::move(name), TOP_CENTER, {WIDTH, VALUE_ROW},
                  {0.f, ROWS_PADDING + static_cast<float>(index) * VALUE_ROW});
    // Running left edge of the row's contents. A plain row's caption starts at 40, one with an
    // icon at 40 + 48 + SPACE_S, and a sub row's at 40 + 48 + 48 + SPACE_S.
    float left = ROW_INSET + look.indent;
    if (look.icon) {
        engine::Image& icon = Look::MakeIcon(row, "Icon", *look.icon, ROW_ICON, look.iconColor);
        engine::RectTransform::Of(icon.gameObject())
            .Place(LEFT_MIDDLE, {ROW_ICON, ROW_ICON}, {left, 0.f});
        left += ROW_ICON + Theme::SPACE_S;
    }
    engine::Text& label = Look::MakeLabel(row, "Label", std::move(caption), look.captionRole,
                                          look.captionColor, HorizontalAlign::Left);
    label.SetBold(look.emphasis);
    // The right inset keeps the caption clear of the number's box: 40 + 220 + SPACE_S = 260 +
    // SPACE_S from the row's right edge.
    engine::RectTransform::Of(label.gameObject())
        .Stretch(left, 0.f, ROW_INSET + VALUE_WIDTH + Theme::SPACE_S, 0.f);
    parts.captions.push_back({&label, std::move(key), look.sizeGroup});

    // Shows "0" until the screen writes a number. It gets no caption entry, since it has no text
    // key.
    engine::Text& value = Look::MakeLabel(row, "Value", "0", TextRole::Counter, look.valueColor,
                                          HorizontalAlign::Right);
    if (look.emphasis) {
        Look::ApplyTextRole(value, TextRole::Heading);
        value.SetBold(true);
    }
    engine::RectTransform::Of(value.gameObject())
        .Place(RIGHT_MIDDLE, {VALUE_WIDTH, VALUE_ROW}, {-ROW_INSET, 0.f});
    return &value;
}

// Lays the icons and headlines for the possible results on top of one another in a single card.
// They are all left active here, so the user of the parts has to show the matching icon and text
// and hide the others.
void BuildHeadline(engine::GameObject& panel, SummarySceneParts& parts) {
    engine::GameObject& card = MakeCard(panel, "Headline", HEADLINE_HEIGHT, 0.f);
    auto icon = [&card](std::string name, Icon which, engine::Color color) {
        engine::Image& image = Look::MakeIcon(card, std::move(name), which, RESULT_ICON, color);
        engine::RectTransform::Of(image.gameObject())
            .Place(TOP_CENTER, {RESULT_ICON, RESULT_ICON}, {0.f, CARD_PADDING});
        return &image;
    };
    parts.crownImage = icon("Crown", Icon::Crown, Theme::GOLD);
    parts.laurelImage = icon("Laurel", Icon::Laurel, Theme::GOLD);
    parts.shieldImage = icon("Shield", Icon::Shield, Theme::CAPTION);

    // The texts begin just under the icon. Stretching from here to the bottom padding leaves 150,
    // the HEADLINE_TEXT counted in HEADLINE_HEIGHT.
    const float textTop = CARD_PADDING + RESULT_ICON + Theme::SPACE_S;
    auto headline = [&](std::string name, std::string key, std::string text, engine::Color color) {
        engine::Text& label =
            Look::MakeLabel(card, std::move(name), std::move(text), TextRole::Heading, color);
        engine::RectTransform::Of(label.gameObject())
            .Stretch(CARD_PADDING, textTop, CARD_PADDING, CARD_PADDING);
        // A label without a key stays out of the captions. That applies to CrownLevelText, whose
        // text no fixed key can supply.
        if (!key.empty()) {
            parts.captions.push_back({&label, std::move(key)});
        }
        return &label;
    };
    parts.crownText = headline("CrownText", "CONGRATS_CROWN_SUMMARY_KEY",
                               "Perfect! Every answer was correct!", Theme::GOLD);
    // Filled by the screen with the level's number.
    parts.crownLevelText = headline("CrownLevelText", "", "", Theme::GOLD);
    parts.normalText =
        headline("NormalText", "CONGRATS_NORMAL_SUMMARY_KEY", "Well done! You won!", Theme::GOLD);
    parts.shieldText = headline("ShieldText", "CONGRATS_SORRY_TEXT_SUMMARY_KEY",
                                "Sorry, you lost this time.", Theme::TEXT);
}

// Second card of the panel, one gap below the headline. Its row indices run from 0 to 3, as
// COUNTS_HEIGHT expects.
void BuildCounts(engine::GameObject& panel, SummarySceneParts& parts) {
    engine::GameObject& card = MakeCard(panel, "Counts", COUNTS_HEIGHT, HEADLINE_HEIGHT + CARD_GAP);
    parts.allQuestionsNumber =
        MakeValueRow(card, parts, "AllQuestions", "ALL_QUESTIONS_SUMMARY_KEY", "Questions", 0,
                     WithIcon(Icon::Question, Theme::TEXT, Theme::TEXT));
    parts.correctNumber =
        MakeValueRow(card, parts, "Correct", "CORRECT_ANSWERS_SUMMARY_KEY", "Correct answers", 1,
                     WithIcon(Icon::Check, Theme::RIGHT, Theme::RIGHT));
    parts.incorrectNumber =
        MakeValueRow(card, parts, "Incorrect", "INCORRECT_ANSWERS_SUMMARY_KEY", "Wrong answers", 2,
                     WithIcon(Icon::Cross, Theme::WRONG, Theme::WRONG_TEXT));
    parts.withoutAnswersNumber =
        MakeValueRow(card, parts, "WithoutAnswers", "WITHOUT_ANSWERS_SUMMARY_KEY", "Not answered",
                     3, WithIcon(Icon::Minus, Theme::CAPTION, Theme::CAPTION));
}

// Third card, so its top counts both cards above and both gaps. The diamond and winner rows are
// sub rows that break down the bonus points above them; the total closes the card.
void BuildPoints(engine::GameObject& panel, SummarySceneParts& parts) {
    engine::GameObject& card = MakeCard(panel, "Points", POINTS_HEIGHT,
                                        HEADLINE_HEIGHT + CARD_GAP + COUNTS_HEIGHT + CARD_GAP);
    parts.points = MakeValueRow(card, parts, "Points", "POINTS_SUMMARY_KEY", "Points", 0, {});
    parts.bonusPoints =
        MakeValueRow(card, parts, "BonusPoints", "BONUS_POINTS_SUMMARY_KEY", "Bonus points", 1, {});
    parts.diamondsBonus =
        MakeValueRow(card, parts, "DiamondsBonus", "DIAMONDS_SUMMARY_KEY", "Diamond bonus", 2,
                     SubRow(Icon::Diamond, Theme::DIAMOND, Theme::DIAMOND));
    parts.winnerBonus =
        MakeValueRow(card, parts, "WinnerBonus", "WINNER_POINTS_SUMMARY_KEY", "Winner bonus", 3,
                     SubRow(Icon::Laurel, Theme::GOLD, Theme::CAPTION));
    parts.allPoints = MakeValueRow(card, parts, "AllPoints", "ALL_POINTS_SUMMARY_KEY",
                                   "Total points", 4, Emphasised());
}

// Goes into the rate view's content, not into the summary panel. It starts at PANEL_HEIGHT +
// CARD_GAP, which leaves the space above free for the summary panel when that is moved into this
// view.
void BuildRatePanel(engine::GameObject& content, SummarySceneParts& parts) {
    engine::GameObject& card = MakeCard(content, "RatePanel", RATE_HEIGHT, PANEL_HEIGHT + CARD_GAP);
    parts.ratePanel = &card;
    parts.rateHeading = &Look::MakeLabel(
        card, "Heading",
        "Do you like this game? Would you mind to give it a good rate on the Store then?\n\n"
        "Thanks in Advance",
        TextRole::Body, Theme::TEXT);
    engine::RectTransform::Of(parts.rateHeading->gameObject())
        .Place(TOP_CENTER, {WIDTH - 2.f * CARD_PADDING, RATE_TEXT}, {0.f, CARD_PADDING});
    parts.captions.push_back({parts.rateHeading, "RTG_NEV_QUESTION"});

    // 5 * 128 + 4 * 24 = 736, the exact width of the row, so anchoring the row at the centre
    // centres the stars.
    const float starsWidth = STAR_COUNT * STAR_SIZE + (STAR_COUNT - 1) * STAR_GAP;
    engine::GameObject& stars = PlaceNode(card, "Stars", TOP_CENTER, {starsWidth, STAR_SIZE},
                                          {0.f, CARD_PADDING + RATE_TEXT + Theme::SPACE_M});
    for (int i = 0; i < STAR_COUNT; ++i) {
        Look::ButtonParts star =
            Look::MakeIconButton(stars, "Star" + std::to_string(i + 1), Icon::Star,
                                 Look::IconButtonStyle::Plain, STAR_SIZE);
        // Each star starts 152 after the one before; the fifth is at 608 and ends at 736, the
        // row's right edge.
        star.rect->Place(LEFT_MIDDLE, {STAR_SIZE, STAR_SIZE},
                         {static_cast<float>(i) * (STAR_SIZE + STAR_GAP), 0.f});
        // The button's own icon gives way to the two images below, which lie over each other and
        // tell an empty star from a filled one.
        star.icon->gameObject().SetActive(false);
        engine::Image& empty =
            Look::MakeIcon(*star.root, "Empty", Icon::Star, STAR_ICON, Theme::GOLD);
        engine::Image& filled =
            Look::MakeIcon(*star.root, "Filled", Icon::StarFilled, STAR_ICON, Theme::GOLD);
        (void)empty;
        // Stars start out empty. Filling one means activating this child; the outline beneath can
        // stay.
        filled.gameObject().SetActive(false);
        // Pushed from left to right, so index i holds the star named i + 1.
        parts.rateStars.push_back(star.button);
    }
    Look::ButtonParts accept = Look::MakePrimaryButton(card, "AcceptButton", "OK");
    // Measured back from the card's bottom. The result, 410 + 2 * SPACE_M, is also SPACE_M below
    // the stars, because RATE_HEIGHT sums the same terms.
    accept.rect->Place(TOP_CENTER, {WIDTH - 2.f * CARD_PADDING, Theme::BUTTON_HEIGHT},
                       {0.f, RATE_HEIGHT - CARD_PADDING - Theme::BUTTON_HEIGHT});
    parts.rateAcceptButton = accept.button;
    parts.captions.push_back({accept.label, "OK_KEY", BUTTON_SIZE_GROUP});
}

// A scroll view over the area between the bars, its content as wide as the cards.
SummaryScrollView MakeScrollArea(engine::GameObject& canvas, std::string name,
                                 float contentHeight) {
    // The top and bottom insets are the heights of the two bars, so scrolled content does not run
    // beneath them.
    return MakeSummaryScrollView(canvas, std::move(name), Theme::TOP_BAR_HEIGHT, BAR_HEIGHT,
                                 {WIDTH, contentHeight}, SCROLLBAR_WIDTH, SCROLLBAR_INSET);
}

// Details and main menu sit side by side at the top of the bar with fixed halves. The lower row is
// left to a DialogButtonRow, since the buttons it shows differ from game to game.
void BuildBottomBar(engine::GameObject& canvas, SummarySceneParts& parts) {
    engine::GameObject& bar = Look::MakeNode(canvas, "BottomBar");
    auto& barRect = engine::RectTransform::Of(bar);
    barRect.Place({0.5f, 1.f}, {WIDTH, BAR_HEIGHT});

    const Vector2 half{HALF_BUTTON, Theme::BUTTON_HEIGHT};
    const float upperTop = BAR_MARGIN;
    Look::ButtonParts details = Look::MakeSecondaryButton(bar, "DetailsButton", "Details", half);
    details.rect->Place({0.f, 0.f}, half, {0.f, upperTop});
    Look::ButtonParts menu = Look::MakeSecondaryButton(bar, "MainMenuButton", "Main Menu", half);
    menu.rect->Place({1.f, 0.f}, half, {0.f, upperTop});
    parts.detailsButton = details.button;
    parts.mainMenuButton = menu.button;
    parts.captions.push_back({details.label, "DETAILS_POINTS_SUMMARY_KEY", BUTTON_SIZE_GROUP});
    parts.captions.push_back({menu.label, "MAIN_MENU_KEY", BUTTON_SIZE_GROUP});

    // The lower row holds new game alone, or new game beside the next level (a level game) or
    // the challenge (the other games).
    engine::GameObject& games = Look::MakeNode(bar, "GameButtons");
    Look::ButtonParts newGame = Look::MakePrimaryButton(bar, "NewGameButton", "New Game");
    Look::ButtonParts nextLevel = Look::MakePrimaryButton(bar, "NextLevelButton", "Next Level");
    Look::ButtonParts challenge =
        Look::MakeSecondaryButton(bar, "ChallengeButton", "Challenge a friend");
    // The three buttons move under the object that carries the row before the row lays them out.
    newGame.root->SetParent(&games);
    nextLevel.root->SetParent(&games);
    challenge.root->SetParent(&games);
    // Hidden before the first Arrange, so new game and next level are the pair that starts out
    // visible.
    challenge.root->SetActive(false);
    auto& row = games.AddComponent<Dialogs::DialogButtonRow>();
    row.heightPx = Theme::BUTTON_HEIGHT;
    // BAR_HEIGHT includes the same BAR_BOTTOM, which leaves SPACE_M between the lower row and the
    // upper one.
    row.bottomPx = BAR_BOTTOM;
    row.gapPx = Theme::SPACE_M;
    // Slot order is the order of the buttons in the row, with new game first.
    for (engine::RectTransform* rect : {newGame.rect, nextLevel.rect, challenge.rect}) {
        Dialogs::DialogButtonRow::Slot slot;
        slot.rect = rect;
        row.slots.push_back(std::move(slot));
    }
    // Has to come after the sizes and slots are set, as it works from them.
    row.Arrange();
    for (const Look::ButtonParts* button : {&details, &menu, &newGame, &nextLevel, &challenge}) {
        Look::GiveLabelTheFaceWhenLarge(*button);
    }
    parts.newGameButton = newGame.button;
    parts.nextLevelButton = nextLevel.button;
    parts.challengeButton = challenge.button;
    // The label is handed out and no caption entry is made for it, so it reads "Challenge a
    // friend" until a holder of the pointer changes it.
    parts.challengeLabel = challenge.label;
    parts.captions.push_back({newGame.label, "NEW_GAME_KEY", BUTTON_SIZE_GROUP});
    parts.captions.push_back({nextLevel.label, "NEXT_LEVEL", BUTTON_SIZE_GROUP});
}

}  // namespace

// Creates a new canvas under `parent` on each call. The returned pointers refer to objects in that
// tree, so they are of use only as long as the tree exists.
SummarySceneParts BuildSummaryLayout(engine::GameObject& parent) {
    SummarySceneParts parts;
    engine::GameObject& canvas = Look::MakeNode(parent, "SummaryCanvas");
    parts.canvas = &canvas.AddComponent<engine::Canvas>();
    Look::MakeScreenBackground(canvas);

    Look::TopBarParts top = Look::MakeTopBar(canvas, "TopBar", "Summary", Icon::Menu);
    parts.menuButton = top.leading.button;
    parts.captions.push_back({top.title, "SUMMARY_KEY"});

    // Both scroll views are built and left active, filling the same area; choosing between them is
    // up to the screen.
    const SummaryScrollView normal = MakeScrollArea(canvas, "NormalScroll", PANEL_HEIGHT);
    parts.normalScroll = normal.root;
    parts.normalContent = normal.content;
    parts.normalScrollbar = normal.scrollbar;
    // Tall enough for the summary panel and the rate card together. The last CARD_GAP leaves space
    // under the rate card at the end of the scroll.
    const SummaryScrollView rate =
        MakeScrollArea(canvas, "RateScroll", PANEL_HEIGHT + CARD_GAP + RATE_HEIGHT + CARD_GAP);
    parts.rateScroll = rate.root;
    parts.rateContent = rate.content;
    parts.rateScrollbar = rate.scrollbar;

    // The panel starts in the normal view. Its cards are placed relative to it alone, so it can
    // move to the rate view's content as one piece without a new layout.
    engine::GameObject& panel = PlaceNode(normal.content->gameObject(), "SummaryPanel", TOP_CENTER,
                                          {WIDTH, PANEL_HEIGHT}, {0.f, 0.f});
    parts.summaryPanel = &engine::RectTransform::Of(panel);
    BuildHeadline(panel, parts);
    BuildCounts(panel, parts);
    BuildPoints(panel, parts);
    BuildRatePanel(rate.content->gameObject(), parts);
    BuildBottomBar(canvas, parts);
    return parts;
}

}  // namespace Kestrova
