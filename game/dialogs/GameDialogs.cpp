/*
 * Assembles the game screen's dialogs from the look's ready-made parts and links them to the
 * components that drive them. Each builder makes a dialog, renames its parts, stores pointers to
 * them in a panel component, adds a button row and closes the panel. BuildGameDialogs then puts
 * the window components on a separate object and points them at the panels, so panels must exist
 * before windows. Connect is the last step, giving each window the game screen it reports to.
 */
#include "game/dialogs/GameDialogs.h"

#include <string>
#include <utility>

#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogButtonRow.h"
#include "game/dialogs/DialogFadeIn.h"
#include "game/dialogs/KSVGameDialogManager.h"
#include "game/dialogs/KSVGameOverDialogWindow.h"
#include "game/dialogs/KSVHintSureGameDialogWindow.h"
#include "game/dialogs/KSVRoundOverDialogManager.h"
#include "game/dialogs/KSVSureGameDialogWindow.h"
#include "game/dialogs/QuestionReportButton.h"
#include "look/Elements.h"
#include "look/TextSize.h"
#include "look/WidgetsPanels.h"

namespace Kestrova::Dialogs {

namespace {

using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

// Button texts: keys and English defaults; the row looks them up when a dialog comes up.
constexpr std::string_view YES_KEY = "yes";
constexpr std::string_view YES_DEFAULT = "Yes";
constexpr std::string_view NO_KEY = "no";
constexpr std::string_view NO_DEFAULT = "No";
constexpr std::string_view OK_KEY = "ok";
constexpr std::string_view OK_DEFAULT = "OK";
constexpr std::string_view SUMMARY_KEY = "summary";
constexpr std::string_view SUMMARY_DEFAULT = "Summary";
constexpr std::string_view INFO_KEY = "info";
constexpr std::string_view INFO_DEFAULT = "Info";

// Leaves aloneKey empty, so the button keeps the same text alone and beside others unless the
// caller fills it in. The slot holds views of the key and default, so both must outlive the row;
// the constants above do.
DialogButtonRow::Slot ButtonSlot(const Look::ButtonParts& button, std::string_view key,
                                 std::string_view defaultText, float fixedWidthPx = 0.f,
                                 float heightPx = 0.f) {
    DialogButtonRow::Slot slot;
    slot.rect = button.rect;
    slot.fixedWidthPx = fixedWidthPx;
    slot.heightPx = heightPx;
    slot.label = button.label;
    slot.pairedKey = key;
    slot.pairedDefault = defaultText;
    return slot;
}

// Card geometry shared by the three dialogs (canvas pixels).
constexpr float PADDING = 56.f;
constexpr float CONFIRM_BODY_HEIGHT = 260.f;
constexpr float INFO_BUTTON_WIDTH = 360.f;

// Round-over card, top to bottom.
constexpr float TITLE_HEIGHT = 88.f;
constexpr float SUBTITLE_HEIGHT = 52.f;
constexpr float PORTRAIT_SIZE = 400.f;
constexpr float PORTRAIT_RING = 8.f;  // the right/wrong ring around the portrait
constexpr float BADGE_SIZE = 112.f;
constexpr float RESULT_HEIGHT = 76.f;
constexpr float PERSON_HEIGHT = 128.f;  // two lines of a long name
constexpr float LINE_HEIGHT = 60.f;
// Large text's result and its two lines of points and diamonds. The game screen is built for
// each game, so the text size in force when it is built holds while it lives.
constexpr float RESULT_HEIGHT_LARGE = 96.f;
constexpr float LINE_HEIGHT_LARGE = 82.f;

// Renames the look's parts to the names the game's drivers and tests address.
void Rename(engine::Component* part, std::string name) {
    if (part != nullptr) {
        part->gameObject().SetName(std::move(name));
    }
}

// Hands the parts shared by both kinds of panel to the base manager. A dialog built without a
// cancel part gets a null noGameButton. The fade component goes on the root because that is the
// object switched on and off, and the fade is started by its activation.
void Wire(KSVGameDialogManager& panel, const Look::DialogParts& parts) {
    panel.containerGameOverPanelObject = parts.root;
    panel.titleText = parts.title;
    panel.descText = parts.body;
    panel.yesButton = parts.confirm.button;
    panel.noGameButton = parts.cancel ? parts.cancel->button : nullptr;
    parts.root->AddComponent<DialogFadeIn>();
}

// Returns the row without slots. The caller pushes them in the order they should stand, left to
// right.
DialogButtonRow& AddButtonRow(engine::RectTransform& card) {
    auto& row = card.gameObject().AddComponent<DialogButtonRow>();
    row.insetPx = PADDING;
    row.bottomPx = PADDING;
    row.heightPx = Theme::BUTTON_HEIGHT;
    row.gapPx = Theme::SPACE_M;
    return row;
}

// A confirmation: title, body, no (secondary) at the left and yes (primary) at the right; yes
// alone reads "OK".
KSVGameDialogManager& BuildConfirmation(engine::GameObject& parent, std::string name,
                                        float bodyHeightPx = CONFIRM_BODY_HEIGHT) {
    Look::DialogLayout layout;
    layout.bodyHeightPx = bodyHeightPx;
    // Both button texts are passed because the lines below use the cancel part without checking
    // that it exists. The texts seen by the player come from the row's keys.
    const Look::DialogParts parts =
        Look::MakeDialog(parent, std::move(name), {"", "", "Yes", "No"}, layout);
    Rename(parts.body, "Text");
    Rename(parts.confirm.button, "YesButton");
    Rename(parts.cancel->button, "NoButton");
    auto& panel = parts.root->AddComponent<KSVGameDialogManager>();
    Wire(panel, parts);
    DialogButtonRow& row = AddButtonRow(*parts.card);
    // The order of these pushes is the order on screen: No first, at the left, then Yes.
    row.slots.push_back(ButtonSlot(*parts.cancel, NO_KEY, NO_DEFAULT));
    DialogButtonRow::Slot yes = ButtonSlot(parts.confirm, YES_KEY, YES_DEFAULT);
    yes.aloneKey = OK_KEY;
    yes.aloneDefault = OK_DEFAULT;
    row.slots.push_back(yes);
    // Closed only after all parts are attached. Opening it later is what triggers the fade and the
    // row's text lookup.
    parts.root->SetActive(false);
    return panel;
}

// The y is the distance from the parent's top edge to the label's top, growing downwards. The
// width is the card's less the padding on both sides, which lines the label up with the button
// row, inset by the same padding.
engine::Text& PlaceLabel(engine::GameObject& card, std::string name, Look::TextRole role,
                         engine::Color color, float y, float height) {
    const float inner = Theme::DIALOG_WIDTH - 2.f * PADDING;
    engine::Text& label = Look::MakeLabel(card, std::move(name), "", role, color);
    engine::RectTransform::Of(label.gameObject()).Place(TOP_CENTER, {inner, height}, {0.f, y});
    return label;
}

// The right or wrong label, carrying its ring round the portrait and its badge on the
// portrait's corner, so all three show and hide together.
engine::Text& BuildResult(engine::GameObject& card, std::string name, engine::Color color,
                          Look::Icon mark, float resultY, float resultHeight, float portraitY) {
    engine::Text& label =
        PlaceLabel(card, std::move(name), Look::TextRole::Heading, color, resultY, resultHeight);
    // The ring is a child of the label, so its position is relative to the label's top and resultY
    // is taken off again. With the round-over layout that gives a negative offset of 416 pixels
    // plus one SPACE_M, which lifts the ring from the result line back up around the portrait. Its
    // side is 400 + 2 * 8 = 416.
    engine::GameObject& ring = label.gameObject().CreateChild("Ring");
    const float ringSize = PORTRAIT_SIZE + 2.f * PORTRAIT_RING;
    engine::RectTransform::Of(ring).Place(TOP_CENTER, {ringSize, ringSize},
                                          {0.f, portraitY - PORTRAIT_RING - resultY});
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.SetSprite(engine::Sprite::RoundedRect(Theme::RADIUS_MEDIUM, PORTRAIT_RING));
    ringImage.SetColor(color);
    ringImage.SetRaycastTarget(false);

    engine::GameObject& badge = label.gameObject().CreateChild("Badge");
    // A quarter of the badge hangs over the portrait's corner on both axes. The centre lies at 200
    // - 28 = 172 right of the middle, so the badge reaches to 228, 28 past the portrait's edge.
    // Its top is 400 - 84 = 316 below the portrait's top, so its bottom is at 428, again 28 past.
    const float badgeX = PORTRAIT_SIZE * 0.5f - BADGE_SIZE * 0.25f;
    const float badgeY = portraitY + PORTRAIT_SIZE - BADGE_SIZE * 0.75f;
    engine::RectTransform::Of(badge).Place(TOP_CENTER, {BADGE_SIZE, BADGE_SIZE},
                                           {badgeX, badgeY - resultY});
    Look::AddSurface(badge, color, BADGE_SIZE * 0.5f, &Theme::BUTTON_SHADOW)
        .SetRaycastTarget(false);
    Look::MakeIcon(badge, "Mark", mark, BADGE_SIZE * 0.55f, Theme::ON_STATUS);
    return label;
}

// Lays the card out with a running y from its top edge: each part notes its own y, then adds its
// height and the gap below it. A new line must be added to this run, not just placed, or the parts
// below will overlap it and the card will be too short.
KSVRoundOverDialogManager& BuildRoundOver(engine::GameObject& parent) {
    // The look's dialog gives the backdrop, card, title, body and the primary button; the
    // round-over parts go into its content slot's room.
    const bool large = Look::TextSize::IsLarge();
    // Large text adds 20 pixels for the result and 22 for each of the two counter lines, so the
    // body slot and everything below it move down by 64.
    const float resultHeight = large ? RESULT_HEIGHT_LARGE : RESULT_HEIGHT;
    const float lineHeight = large ? LINE_HEIGHT_LARGE : LINE_HEIGHT;
    float y = PADDING + TITLE_HEIGHT + Theme::SPACE_XS;
    const float subTitleY = y;
    y += SUBTITLE_HEIGHT + Theme::SPACE_M;
    // The ring takes its room outside the portrait, so the portrait starts one ring width further
    // down, and the ring is counted twice in the height that follows.
    const float portraitY = y + PORTRAIT_RING;
    y += PORTRAIT_SIZE + 2.f * PORTRAIT_RING + Theme::SPACE_M;
    const float resultY = y;
    y += resultHeight + Theme::SPACE_XS;
    const float personY = y;
    y += PERSON_HEIGHT + Theme::SPACE_S;
    const float pointsY = y;
    y += lineHeight;
    const float diamondsY = y;
    y += lineHeight;

    // With normal text the slot comes to 792 pixels of parts (52 + 416 + 76 + 128 + 60 + 60) plus
    // the gaps. The slot starts a SPACE_M below the title while the subtitle starts only a
    // SPACE_XS below it, which is why the subtraction uses SPACE_M.
    Look::DialogLayout layout;
    // MakeDialog stacks title, body and content; the body slot here is everything between the
    // title and the buttons, laid out below by hand.
    layout.bodyHeightPx = y - (PADDING + TITLE_HEIGHT + Theme::SPACE_M);
    const Look::DialogParts parts =
        Look::MakeDialog(parent, "RoundOverDialog", {"", "", "OK", ""}, layout);
    engine::GameObject& card = parts.card->gameObject();
    auto& panel = parts.root->AddComponent<KSVRoundOverDialogManager>();
    Wire(panel, parts);
    Rename(parts.confirm.button, "YesButton");

    const float inner = Theme::DIALOG_WIDTH - 2.f * PADDING;
    panel.subTitleText = &PlaceLabel(card, "SubTitle", Look::TextRole::Caption, Theme::CAPTION,
                                     subTitleY, SUBTITLE_HEIGHT);
    engine::GameObject& portrait = card.CreateChild("Portrait");
    engine::RectTransform::Of(portrait).Place(TOP_CENTER, {PORTRAIT_SIZE, PORTRAIT_SIZE},
                                              {0.f, portraitY});
    panel.personImg = &portrait.AddComponent<engine::Image>();
    panel.personImg->SetPreserveAspect(true);
    panel.personImg->SetRaycastTarget(false);
    // Given the dialog's root as well as the card. The position passed is the top of the ring and
    // half its width, 200 + 8 = 208, so the button is laid out against the ring's outer edge and
    // not the portrait's.
    panel.reportButton = &BuildQuestionReportButton(*parts.root, card, portraitY - PORTRAIT_RING,
                                                    PORTRAIT_SIZE * 0.5f + PORTRAIT_RING, PADDING);

    // Groups both outcomes under one node, created after the portrait so that rings and badges
    // draw over it. The y values handed to BuildResult are measured from the card's top, so this
    // node has to share the card's top and centre.
    engine::GameObject& result = Look::MakeNode(card, "Result");
    panel.correctText = &BuildResult(result, "Correct", Theme::RIGHT, Look::Icon::Check, resultY,
                                     resultHeight, portraitY);
    panel.incorrectText = &BuildResult(result, "Incorrect", Theme::WRONG_TEXT, Look::Icon::Cross,
                                       resultY, resultHeight, portraitY);
    // Both outcomes occupy the same place, so only one may be active at a time. The panel starts
    // with the correct one on.
    panel.incorrectText->gameObject().SetActive(false);

    // The person line takes the look's body label, moved below the result.
    engine::RectTransform::Of(parts.body->gameObject())
        .Place(TOP_CENTER, {inner, PERSON_HEIGHT}, {0.f, personY});
    parts.body->gameObject().SetName("Text");
    // MakeDialog created this label before the portrait and the result were added, so it is moved
    // behind them in the child order to draw above them.
    parts.body->gameObject().SetAsLastSibling();
    panel.pointsText =
        &PlaceLabel(card, "Points", Look::TextRole::Counter, Theme::TEXT, pointsY, lineHeight);
    panel.diamondText = &PlaceLabel(card, "Diamonds", Look::TextRole::Counter, Theme::DIAMOND,
                                    diamondsY, lineHeight);

    // These two buttons are made directly on the card and not by MakeDialog. They get no position
    // here, only a size, because the row places its shown buttons.
    const Look::ButtonParts next =
        Look::MakePrimaryButton(card, "NextButton", "Summary", {inner, Theme::BUTTON_HEIGHT});
    const Look::ButtonParts info =
        Look::MakeButton(card, "InfoButton", "Info", Look::ButtonStyle::Secondary,
                         {INFO_BUTTON_WIDTH, Theme::BUTTON_HEIGHT_SMALL}, Look::Icon::Info);
    panel.nextGameButton = next.button;
    panel.infoGameButton = info.button;
    // Starts hidden, so the row first holds Info and OK. Showing it in place of OK needs no layout
    // code, as the row arranges itself again each frame.
    next.root->SetActive(false);
    // OK between questions, Summary after the last: whichever leads on takes the focus.
    parts.focus->SetMainControls({parts.confirm.button, next.button});

    DialogButtonRow& row = AddButtonRow(*parts.card);
    // Info keeps its 360 pixels and its smaller height, centred in the row, and the button that
    // leads on takes the rest of the width.
    row.slots.push_back(
        ButtonSlot(info, INFO_KEY, INFO_DEFAULT, INFO_BUTTON_WIDTH, Theme::BUTTON_HEIGHT_SMALL));
    // OK and Summary have slots side by side but are meant as alternatives. If both were active
    // they would split the free width between them.
    row.slots.push_back(ButtonSlot(parts.confirm, OK_KEY, OK_DEFAULT));
    row.slots.push_back(ButtonSlot(next, SUMMARY_KEY, SUMMARY_DEFAULT));
    parts.root->SetActive(false);
    return panel;
}

}  // namespace

// Opens the file's own builder to other screens. They must pass the body height themselves, since
// the default height applies only to the dialogs built here.
KSVGameDialogManager& BuildConfirmationDialog(engine::GameObject& parent, std::string name,
                                              float bodyHeightPx) {
    return BuildConfirmation(parent, std::move(name), bodyHeightPx);
}

// Can be const because the members are references: the struct stays the same while the windows
// change. Each window keeps the controller's address, so the controller has to live as long as the
// windows may call it.
void GameDialogs::Connect(KSVGameSceneDialogActions& gameSceneController) const {
    gameOverDialog.gameSceneController = &gameSceneController;
    sureDialog.gameSceneController = &gameSceneController;
    hintSureDialog.gameSceneController = &gameSceneController;
}

// The round-over panel is built first, so the two confirmations come later among the parent's
// children and draw over it.
GameDialogs BuildGameDialogs(engine::GameObject& parent) {
    KSVRoundOverDialogManager& roundOver = BuildRoundOver(parent);
    KSVGameDialogManager& surePanel = BuildConfirmation(parent, "SureDialog");
    KSVGameDialogManager& hintPanel = BuildConfirmation(parent, "HintSureDialog");

    // The windows sit on their own object, not on the panels, because the panels are inactive
    // while closed and this object is not.
    engine::GameObject& windows = parent.CreateChild("GameDialogWindows");
    auto& sure = windows.AddComponent<KSVSureGameDialogWindow>();
    sure.sureDialogGameManager = &surePanel;
    auto& hint = windows.AddComponent<KSVHintSureGameDialogWindow>();
    hint.sureDialogGameManager = &hintPanel;
    // Comes last because it needs all the others: its own panel and the two confirmation windows.
    auto& gameOver = windows.AddComponent<KSVGameOverDialogWindow>();
    gameOver.roundOverDialogManager = &roundOver;
    gameOver.sureDialog = &sure;
    gameOver.hintSureDialog = &hint;
    // The values are matched to the struct's members by position, so this order must follow the
    // declaration. The last two have the same type, and swapping them would still compile.
    return {gameOver, sure, hint, roundOver, surePanel, hintPanel};
}

}  // namespace Kestrova::Dialogs
