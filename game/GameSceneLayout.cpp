/*
 * Builds the game screen's widgets in code and collects pointers to those that the rest of the
 * game drives. BuildGameLayout makes the top bar, a board of fixed height and the bottom bar, and
 * the helpers fill one GameSceneParts as they go. Positions on the board come from a chain of
 * constants measured from its top edge, with y growing downwards. Name and portrait questions
 * share one card in two arrangements, switched by a stored function, but have separate answer
 * panels over overlapping areas. The layout is returned hidden, and SetBoardShown reveals it.
 */
#include "game/GameSceneLayout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsPanels.h"

namespace Kestrova {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

// The board: the canvas between the top bar and the bottom bar, laid out from its top edge;
// BOARD_HEIGHT tall, centred between the bars where a taller canvas leaves more room.
constexpr float BOTTOM_BAR_HEIGHT = 220.f;
constexpr float BOARD_HEIGHT = static_cast<float>(engine::Screen::REFERENCE_HEIGHT) -
                               Theme::TOP_BAR_HEIGHT - BOTTOM_BAR_HEIGHT;
constexpr float TIMER_TOP = 14.f;
constexpr float TIMER_HEIGHT = 68.f;
constexpr float CARD_TOP = 104.f;
constexpr float CARD_SIZE = 640.f;
constexpr float CARD_PADDING = 20.f;
// Each row is placed from the one above it, so a change to the card moves what follows: the name
// line runs from 104 + 640 + 8 = 752 to 844, the answers from 856 to 1536.
constexpr float PICK_NAME_TOP = CARD_TOP + CARD_SIZE + 8.f;
constexpr float PICK_NAME_HEIGHT = 92.f;
constexpr float ANSWERS_TOP = PICK_NAME_TOP + PICK_NAME_HEIGHT + 12.f;
constexpr float ANSWERS_HEIGHT = 680.f;
constexpr float ANSWERS_BOTTOM = ANSWERS_TOP + ANSWERS_HEIGHT;

// Portrait questions: the faces are what the player reads, so the card shrinks to a strip with
// the asked name (and, once one is picked, a small copy of the pick beside the name) and the
// portraits take the rest of the board.
constexpr float NAME_STRIP_HEIGHT = 176.f;
constexpr float NAME_STRIP_PADDING = 16.f;
constexpr float PICK_THUMBNAIL = NAME_STRIP_HEIGHT - 2.f * NAME_STRIP_PADDING;
constexpr float PORTRAITS_TOP = CARD_TOP + NAME_STRIP_HEIGHT + 24.f;
// Ends at the same line as the name answers: from 104 + 176 + 24 = 304 down to 1536 leaves 1232
// for the portraits.
constexpr float PORTRAITS_HEIGHT = ANSWERS_BOTTOM - PORTRAITS_TOP;

// Name answers: one full-width column.
constexpr float NAME_GAP_SIX = 16.f;
constexpr float NAME_GAP_FOUR = 28.f;
constexpr float NAME_NAME_PADDING = 40.f;
constexpr float PICKED_OUTLINE = 6.f;

// Portrait answers: a grid of square cards.
constexpr float PORTRAIT_GAP = 24.f;
constexpr float PORTRAIT_INSET = 10.f;

// Bottom bar.
constexpr Vector2 SIDE_BUTTON{236.f, 150.f};
constexpr Vector2 ANSWER_BUTTON{440.f, 160.f};
constexpr float HINT_ICON = 56.f;
constexpr float HINT_DIAMOND = 44.f;
constexpr float HINT_INSET = 24.f;
constexpr float IDLE_ALPHA = 0.6f;
constexpr float PICKED_SCALE = 1.08f;

// Callers measure the position from the parent's anchor to the same point of the node: with
// TOP_CENTER, x is the distance between the centre lines and y that between the top edges.
engine::GameObject& PlaceNode(engine::GameObject& parent, std::string name, Vector2 anchor,
                              Vector2 size, Vector2 position) {
    engine::GameObject& node = Look::MakeNode(parent, std::move(name));
    engine::RectTransform::Of(node).Place(anchor, size, position);
    return node;
}

// The gold outline that shows the pick: the toggle's graphic, drawn only while it is on.
void AddPickedOutline(engine::Toggle& toggle, float radius) {
    engine::GameObject& outline = Look::MakeNode(toggle.gameObject(), "PickedOutline");
    engine::RectTransform::Of(outline).Stretch(-PICKED_OUTLINE * 0.5f, -PICKED_OUTLINE * 0.5f,
                                               -PICKED_OUTLINE * 0.5f, -PICKED_OUTLINE * 0.5f);
    auto& image = outline.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::RoundedRect(radius, PICKED_OUTLINE));
    image.SetColor(Theme::GOLD);
    // The outline lies over the card; left as a raycast target it would be hit in place of the
    // card's own surface.
    image.SetRaycastTarget(false);
    toggle.SetGraphic(&image);
}

engine::Toggle& MakeAnswerToggle(engine::GameObject& panel, int index, engine::ToggleGroup& group,
                                 Vector2 size, Vector2 position, engine::Color surface,
                                 float radius) {
    engine::GameObject& root =
        PlaceNode(panel, "Answer" + std::to_string(index), TOP_CENTER, size, position);
    engine::Image& shape = Look::AddSurface(root, surface, radius, &Theme::CARD_SHADOW);
    auto& toggle = root.AddComponent<engine::Toggle>();
    toggle.SetGroup(&group);
    Look::AddPressLook(toggle, shape);
    AddPickedOutline(toggle, radius);
    return toggle;
}

engine::ToggleGroup& MakeAnswerPanel(engine::GameObject& container, std::string name) {
    engine::GameObject& panel = Look::MakeNode(container, std::move(name));
    auto& group = panel.AddComponent<engine::ToggleGroup>();
    // Lets the group have no toggle on, so a question can begin without a pick and a pick can be
    // taken back.
    group.SetAllowSwitchOff(true);
    return group;
}

// Splits the answer height evenly among the names and reports through the reference arguments.
// Each panel has its own group and toggle list, but both calls append to one list of labels, so
// the order of the calls decides which labels come first.
void BuildNamePanel(engine::GameObject& container, std::string name, int count, float gap,
                    engine::ToggleGroup*& group, GameSceneParts::ToggleList& toggles,
                    std::vector<engine::Text*>& labels) {
    group = &MakeAnswerPanel(container, std::move(name));
    // Takes the gaps out first: four names get (680 - 3 * 28) / 4 = 149 each and six get (680 - 5
    // * 16) / 6 = 100. The last of four then starts at 3 * 177 = 531 and ends exactly at 680.
    const float height =
        (ANSWERS_HEIGHT - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    const float radius = std::min(Theme::RADIUS_MEDIUM, height * 0.5f);
    for (int i = 0; i < count; ++i) {
        engine::Toggle& toggle = MakeAnswerToggle(
            group->gameObject(), i, *group, {Theme::CONTENT_WIDTH, height},
            {0.f, static_cast<float>(i) * (height + gap)}, Theme::SECONDARY, radius);
        engine::Text& label = Look::MakeLabel(toggle.gameObject(), "Label", "",
                                              Look::TextRole::AnswerName, Theme::ON_SECONDARY);
        engine::RectTransform::Of(label.gameObject())
            .Stretch(NAME_NAME_PADDING, Theme::SPACE_XS, NAME_NAME_PADDING, Theme::SPACE_XS);
        toggles.push_back(&toggle);
        labels.push_back(&label);
    }
}

// Lays out the largest square cards that fit both ways, numbered row by row, and centres the grid
// in the area. Since the side is the smaller of the two limits, the other direction may have room
// left over.
void BuildPortraitPanel(engine::GameObject& container, std::string name, int columns, int rows,
                        engine::ToggleGroup*& group, GameSceneParts::ToggleList& toggles) {
    group = &MakeAnswerPanel(container, std::move(name));
    const float byWidth =
        (Theme::CONTENT_WIDTH - PORTRAIT_GAP * static_cast<float>(columns - 1)) / columns;
    const float byHeight = (PORTRAITS_HEIGHT - PORTRAIT_GAP * static_cast<float>(rows - 1)) / rows;
    const float cell = std::min(byWidth, byHeight);
    const float gridWidth = cell * columns + PORTRAIT_GAP * static_cast<float>(columns - 1);
    const float gridHeight = cell * rows + PORTRAIT_GAP * static_cast<float>(rows - 1);
    // With two rows of 400 the grid would be 824 high, which leaves 204 of the 1232 free above and
    // below.
    const float top = (PORTRAITS_HEIGHT - gridHeight) * 0.5f;
    for (int i = 0; i < columns * rows; ++i) {
        // This is the card's centre, counted from the middle of the panel. Two columns of 400 make
        // a grid 824 wide, so they sit at -412 + 200 = -212 and at 212.
        const float x = -gridWidth * 0.5f + cell * 0.5f + (cell + PORTRAIT_GAP) * (i % columns);
        const float y = top + (cell + PORTRAIT_GAP) * static_cast<float>(i / columns);
        engine::Toggle& toggle = MakeAnswerToggle(group->gameObject(), i, *group, {cell, cell},
                                                  {x, y}, Theme::CARD, Theme::RADIUS_SMALL);
        engine::GameObject& picture = Look::MakeNode(toggle.gameObject(), "Image");
        // The inset keeps the portrait clear of the card's edge: it is drawn after the picked
        // outline and would otherwise cover part of it.
        engine::RectTransform::Of(picture).Stretch(PORTRAIT_INSET, PORTRAIT_INSET, PORTRAIT_INSET,
                                                   PORTRAIT_INSET);
        auto& image = picture.AddComponent<engine::Image>();
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        toggles.push_back(&toggle);
    }
}

void BuildTopBar(engine::GameObject& canvas, GameSceneParts& parts) {
    Look::TopBarParts bar = Look::MakeTopBar(canvas, "TopBar", "", Look::Icon::Menu);
    Look::ReserveTrailingSlot(bar);  // first: the round and points below share the title's place
    parts.menuButton = bar.leading.button;
    parts.roundText = bar.title;
    Look::ApplyTextRole(*parts.roundText, Look::TextRole::Counter);
    // The same inset on both sides keeps the round and the points centred while leaving room for
    // the diamond chip.
    const float side = 32.f + Look::DIAMOND_CHIP_WIDTH + Theme::SPACE_S;
    engine::RectTransform::Of(parts.roundText->gameObject()).Stretch(side, 10.f, side, 56.f);
    engine::GameObject& row = *parts.roundText->gameObject().parent();
    parts.pointsText = &Look::MakeLabel(row, "Points", "", Look::TextRole::Caption, Theme::CAPTION);
    engine::RectTransform::Of(parts.pointsText->gameObject()).Stretch(side, 86.f, side, 8.f);
    parts.healthText = Look::MakeDiamondChip(*bar.trailing, "Diamonds", "").value;
}

void BuildTimer(engine::GameObject& board, GameSceneParts& parts) {
    engine::GameObject& track = PlaceNode(board, "Timer", TOP_CENTER,
                                          {Theme::CONTENT_WIDTH, TIMER_HEIGHT}, {0.f, TIMER_TOP});
    Look::AddSurface(track, Theme::PANEL, TIMER_HEIGHT * 0.5f);
    engine::GameObject& fill = Look::MakeNode(track, "Fill");
    parts.timerFill = &fill.AddComponent<engine::Image>();
    parts.timerFill->SetSprite(engine::Sprite::RoundedRect(TIMER_HEIGHT * 0.5f));
    parts.timerFill->SetColor(Theme::GOLD.WithAlpha(0.45f));
    parts.timerFill->SetRaycastTarget(false);
    parts.timerText = &Look::MakeLabel(track, "Label", "", Look::TextRole::Counter, Theme::TEXT);
}

void ArrangeQuestionCard(engine::GameObject& card, engine::GameObject& picture,
                         engine::GameObject& text, engine::GameObject& pickName, bool portraits);

void BuildQuestionCard(engine::GameObject& board, GameSceneParts& parts) {
    engine::GameObject& card =
        PlaceNode(board, "QuestionCard", TOP_CENTER, {CARD_SIZE, CARD_SIZE}, {0.f, CARD_TOP});
    Look::AddSurface(card, Theme::PANEL, Theme::RADIUS_LARGE);
    engine::GameObject& picture = Look::MakeNode(card, "QuestionImage");
    parts.mainQuestionImage = &picture.AddComponent<engine::Image>();
    parts.mainQuestionImage->SetPreserveAspect(true);
    parts.mainQuestionImage->SetRaycastTarget(false);
    parts.mainQuestionText =
        &Look::MakeLabel(picture, "QuestionText", "", Look::TextRole::Title, Theme::GOLD);

    // A child of the board and not of the card, made after the card so that it draws over the
    // strip, where portrait questions put it.
    engine::GameObject& pickName = Look::MakeNode(board, "PickName");
    parts.correctPickNameText =
        &Look::MakeLabel(pickName, "Label", "", Look::TextRole::Heading, Theme::GOLD);
    // Captures the text's object by pointer and does not hold on to parts, which is a local that
    // BuildGameLayout returns by value. The captured nodes belong to the canvas, so the function
    // may be called only while they live.
    parts.arrangeQuestionCard = [&card, &picture, &pickName,
                                 text = &parts.mainQuestionText->gameObject()](bool portraits) {
        ArrangeQuestionCard(card, picture, *text, pickName, portraits);
    };
    parts.arrangeQuestionCard(false);
}

// Name questions: the square card with the portrait, the pick-name line under it. Portrait
// questions: a full-width strip, the name across it or, with a pick, the pick's small copy at
// its left and the name beside it.
void ArrangeQuestionCard(engine::GameObject& card, engine::GameObject& picture,
                         engine::GameObject& text, engine::GameObject& pickName, bool portraits) {
    using engine::RectTransform;
    // Both branches set all four rectangles, so a switch in either direction leaves nothing behind
    // from the other arrangement; a rectangle added to one branch needs its counterpart in the
    // other.
    if (!portraits) {
        RectTransform::Of(card).Place(TOP_CENTER, {CARD_SIZE, CARD_SIZE}, {0.f, CARD_TOP});
        RectTransform::Of(picture).Stretch(CARD_PADDING, CARD_PADDING, CARD_PADDING, CARD_PADDING);
        RectTransform::Of(text).Stretch(Theme::SPACE_L, Theme::SPACE_L, Theme::SPACE_L,
                                        Theme::SPACE_L);
        RectTransform::Of(pickName).Place(TOP_CENTER, {Theme::CONTENT_WIDTH, PICK_NAME_HEIGHT},
                                          {0.f, PICK_NAME_TOP});
        return;
    }
    RectTransform::Of(card).Place(TOP_CENTER, {Theme::CONTENT_WIDTH, NAME_STRIP_HEIGHT},
                                  {0.f, CARD_TOP});
    RectTransform::Of(picture).Place(LEFT_MIDDLE, {PICK_THUMBNAIL, PICK_THUMBNAIL},
                                     {NAME_STRIP_PADDING, 0.f});
    // The name label hangs below the thumbnail but spans the whole strip.
    const float thumbnailRight = NAME_STRIP_PADDING + PICK_THUMBNAIL;
    // The insets count from the text's parent, the picture, whose edges lie at 16 and 160 in the
    // strip. The left edge becomes 16 + (SPACE_L - 16) = SPACE_L; the right inset is negative on a
    // wide strip and pushes the edge out to CONTENT_WIDTH - SPACE_L.
    RectTransform::Of(text).Stretch(Theme::SPACE_L - NAME_STRIP_PADDING, 0.f,
                                    thumbnailRight - (Theme::CONTENT_WIDTH - Theme::SPACE_L), 0.f);
    const float pickLeft = thumbnailRight + Theme::SPACE_M;
    const float pickWidth = Theme::CONTENT_WIDTH - Theme::SPACE_L - pickLeft;
    // The name line is placed from the board's centre line, so its centre, counted from the
    // strip's left edge, is moved back by half the strip's width. Its top at 104 + 16 = 120 is
    // level with the thumbnail's, which stands centred in the strip.
    RectTransform::Of(pickName).Place(
        TOP_CENTER, {pickWidth, PICK_THUMBNAIL},
        {pickLeft + pickWidth * 0.5f - Theme::CONTENT_WIDTH * 0.5f, CARD_TOP + NAME_STRIP_PADDING});
}

void BuildAnswers(engine::GameObject& board, GameSceneParts& parts) {
    const Vector2 size{Theme::CONTENT_WIDTH, ANSWERS_HEIGHT};
    // The two containers overlap from 856 to 1536, and the two panels inside each share one area.
    // Nothing here switches any of them off; the controller receives them all through WireBoard.
    parts.nameContainer = &PlaceNode(board, "NameAnswers", TOP_CENTER, size, {0.f, ANSWERS_TOP});
    BuildNamePanel(*parts.nameContainer, "FourNames", 4, NAME_GAP_FOUR, parts.fourNames,
                   parts.fourNameToggles, parts.nameLabels);
    // Has to follow the four names: AddTranslations takes the first four labels as one size group
    // and the rest as another.
    BuildNamePanel(*parts.nameContainer, "SixNames", 6, NAME_GAP_SIX, parts.sixNames,
                   parts.sixNameToggles, parts.nameLabels);
    parts.portraitContainer =
        &PlaceNode(board, "PortraitAnswers", TOP_CENTER, {Theme::CONTENT_WIDTH, PORTRAITS_HEIGHT},
                   {0.f, PORTRAITS_TOP});
    // Six in two columns of three: larger faces than three columns of two on a phone's board.
    BuildPortraitPanel(*parts.portraitContainer, "FourPortraits", 2, 2, parts.fourPortraits,
                       parts.fourPortraitToggles);
    BuildPortraitPanel(*parts.portraitContainer, "SixPortraits", 2, 3, parts.sixPortraits,
                       parts.sixPortraitToggles);
}

// The answer button sits in a holder that carries its animator, so the pulse and the pressed
// shrink of the button itself never fight over one scale.
void BuildAnswerButton(engine::GameObject& bar, GameSceneParts& parts) {
    engine::GameObject& pulse =
        PlaceNode(bar, "AnswerPulse", engine::Vector2::HALF, ANSWER_BUTTON, {0.f, 0.f});
    Look::ButtonParts button = Look::MakeButton(
        pulse, "AnswerButton", "", Look::ButtonStyle::Primary, ANSWER_BUTTON, Look::Icon::Check);
    parts.answerButton = button.button;
    parts.answerLabel = button.label;
    auto& animator = pulse.AddComponent<engine::Animator>();
    // Waiting for a pick the button stays muted; with a pick it brightens and pulses larger.
    animator.AddState({"answer_button_idle", Theme::FADE_SECONDS, false, false,
                       engine::AnimatorState::Range{1.f, 1.f},
                       engine::AnimatorState::Range{IDLE_ALPHA, IDLE_ALPHA}});
    // The first range scales, the second fades. At its largest the 440 by 160 button measures
    // about 475 by 173, still within the bar's height of 220.
    animator.AddState({"answer_button_scale", Theme::PULSE_SECONDS, true, true,
                       engine::AnimatorState::Range{1.f, PICKED_SCALE},
                       engine::AnimatorState::Range{1.f, 1.f}});
    parts.answerButtonAnimator = &animator;
}

void BuildBottomBar(engine::GameObject& canvas, GameSceneParts& parts) {
    const float bottomInset = Theme::SafeArea().bottom;
    engine::GameObject& bar = Look::MakeNode(canvas, "BottomBar");
    engine::RectTransform& rect = engine::RectTransform::Of(bar);
    rect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect.SetPivot({0.5f, 1.f});
    // The bar is held by its bottom edge at the canvas's bottom; y grows downwards, so the
    // negative offset lifts it above the safe area's inset.
    rect.SetAnchoredPosition({0.f, -bottomInset});
    rect.SetSizeDelta({-2.f * Theme::SCREEN_MARGIN, BOTTOM_BAR_HEIGHT});

    // The price is written here as plain text; its label is not handed on in parts, so
    // AddTranslations does not register it.
    Look::ButtonParts hint = Look::MakeButton(bar, "HintButton", "-1", Look::ButtonStyle::Secondary,
                                              SIDE_BUTTON, Look::Icon::Hint);
    hint.rect->Place(LEFT_MIDDLE, SIDE_BUTTON);
    // Bulb, the price and the diamond in one row: the label gets the room between the icons.
    engine::RectTransform::Of(hint.icon->gameObject())
        .Place(LEFT_MIDDLE, {HINT_ICON, HINT_ICON}, {HINT_INSET, 0.f});
    engine::RectTransform::Of(hint.label->gameObject())
        .Stretch(HINT_INSET + HINT_ICON, Theme::SPACE_S, HINT_INSET + HINT_DIAMOND, Theme::SPACE_S);
    hint.label->SetColor(Theme::DIAMOND);
    engine::Image& diamond =
        Look::MakeIcon(*hint.root, "Diamond", Look::Icon::Diamond, HINT_DIAMOND, Theme::DIAMOND);
    engine::RectTransform::Of(diamond.gameObject())
        .Place(RIGHT_MIDDLE, {HINT_DIAMOND, HINT_DIAMOND}, {-HINT_INSET, 0.f});
    parts.hintButton = hint.button;

    BuildAnswerButton(bar, parts);

    Look::ButtonParts newGame =
        Look::MakeButton(bar, "NewGameButton", "", Look::ButtonStyle::Secondary, SIDE_BUTTON);
    newGame.rect->Place(RIGHT_MIDDLE, SIDE_BUTTON);
    parts.newGameButton = newGame.button;
    parts.newGameLabel = newGame.label;
    parts.newGameLabel->SetWrap(true);
    Look::GiveLabelTheFaceWhenLarge(newGame);
}

}  // namespace

GameSceneParts BuildGameLayout(engine::GameObject& canvas) {
    GameSceneParts parts;
    BuildTopBar(canvas, parts);
    engine::GameObject& board = Look::MakeNode(canvas, "Board");
    const float above = Theme::TOP_BAR_HEIGHT + Theme::SafeArea().top;
    const float below = BOTTOM_BAR_HEIGHT + Theme::SafeArea().bottom;
    engine::RectTransform& boardRect = engine::RectTransform::Of(board);
    boardRect.SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    boardRect.SetSizeDelta({0.f, BOARD_HEIGHT});
    // The middle of the free room lies (above - below) / 2 from the canvas's middle: with 160
    // taken above and 220 below, the board would move up by 30.
    boardRect.SetAnchoredPosition({0.f, (above - below) * 0.5f});
    BuildTimer(board, parts);
    BuildQuestionCard(board, parts);
    BuildAnswers(board, parts);
    BuildBottomBar(canvas, parts);
    // Finds the three by the names they were built with; a renamed one would be passed over
    // without an error and stay visible while the others are hidden.
    for (std::string_view name : {"TopBar", "Board", "BottomBar"}) {
        if (engine::GameObject* part = canvas.FindChild(name)) {
            parts.barAndBoardGroups.push_back(&part->AddComponent<engine::CanvasGroup>());
        }
    }
    // Hidden until the controller has laid the first question out.
    SetBoardShown(parts.barAndBoardGroups, false);
    return parts;
}

// Hides the groups without deactivating their objects. Alpha 0 alone would not do, since raycasts
// ignore transparency and an unseen button would still catch the pointer, so blocking is switched
// along with it. Showing sets each alpha to 1, whatever it was before.
void SetBoardShown(const std::vector<engine::CanvasGroup*>& groups, bool shown) {
    for (engine::CanvasGroup* group : groups) {
        group->SetAlpha(shown ? 1.f : 0.f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

}  // namespace Kestrova
