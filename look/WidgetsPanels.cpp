/*
 * Builds panels, modal dialogs and verdict lines as trees of objects and hands back structs of
 * plain pointers into them. MakeDialog makes the backdrop first and then a card from MakePanel,
 * fills the card from the top down with title, body and content, and hangs the buttons from its
 * bottom edge. MakeVerdict makes the pieces of the line and leaves icon, colours, text and
 * centring to SetVerdict, so a new line and a changed one go through the same code.
 */
#include "look/WidgetsPanels.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DialogBackdrop.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "look/Elements.h"

namespace Kestrova::Look {

namespace {

using engine::Vector2;

// Kept free on all four sides of the card: it counts twice in the height and twice in the inner
// width, and the buttons are offset by it.
constexpr float DIALOG_PADDING = 56.f;
constexpr float DIALOG_TITLE_HEIGHT = 88.f;
using namespace engine::anchors;
constexpr float VERDICT_MARK = 64.f;

// Needs parts.root to be set; fills in parts.animator and parts.group. "Hide" runs the alpha range
// of "Show" backwards over the same time.
void AddFade(DialogParts& parts) {
    auto& animator = parts.root->AddComponent<engine::Animator>();
    // Real time, so that the fade still moves while the game's time is stopped.
    animator.SetUseUnscaledTime(true);
    engine::AnimatorState show;
    show.name = "Show";
    show.durationSeconds = Theme::FADE_SECONDS;
    show.alpha = engine::AnimatorState::Range{0.f, 1.f};
    engine::AnimatorState hide;
    hide.name = "Hide";
    hide.durationSeconds = Theme::FADE_SECONDS;
    hide.alpha = engine::AnimatorState::Range{1.f, 0.f};
    animator.AddState(show);
    animator.AddState(hide);
    parts.animator = &animator;
    parts.group = parts.root->GetComponent<engine::CanvasGroup>();
    // A group already on the root is reused, so parts.group is set either way and the root does
    // not get a second one.
    if (parts.group == nullptr) {
        parts.group = &parts.root->AddComponent<engine::CanvasGroup>();
    }
}

}  // namespace

PanelParts MakePanel(engine::GameObject& parent, std::string name, Vector2 size, PanelStyle style) {
    PanelParts parts;
    parts.root = &parent.CreateChild(std::move(name));
    parts.rect = &engine::RectTransform::Of(*parts.root);
    parts.rect->Place(Vector2::HALF, size);
    const bool panel = style == PanelStyle::Panel;
    parts.background = &AddSurface(*parts.root, panel ? Theme::PANEL : Theme::CARD,
                                   panel ? Theme::RADIUS_LARGE : Theme::RADIUS_MEDIUM,
                                   panel ? &Theme::CARD_SHADOW : nullptr);
    return parts;
}

DialogParts MakeDialog(engine::GameObject& canvas, std::string name, const DialogTexts& texts,
                       const DialogLayout& layout) {
    DialogParts parts;
    parts.root = &MakeNode(canvas, std::move(name));
    // The backdrop dims the whole window, banner strip and letterbox bars too, while the card
    // stays in the screen's area.
    engine::GameObject& backdrop = parts.root->CreateChild("Backdrop");
    engine::RectTransform::Of(backdrop).SetCoversWholeCanvas(true);
    parts.backdrop = &backdrop.AddComponent<engine::Image>();
    parts.backdrop->SetColor(Theme::BACKDROP);
    backdrop.AddComponent<engine::DialogBackdrop>();
    AddFade(parts);

    // Each optional block brings its own SPACE_M below it, so a block of height 0 leaves no stray
    // gap.
    const float contentBlock =
        layout.contentHeightPx > 0.f ? layout.contentHeightPx + Theme::SPACE_M : 0.f;
    const bool hasBody = layout.bodyHeightPx > 0.f;
    const float bodyBlock = hasBody ? layout.bodyHeightPx + Theme::SPACE_M : 0.f;
    // The part above the buttons has already brought a SPACE_M, so adding SPACE_L - SPACE_M widens
    // that gap to SPACE_L. With a body of 200 and no content this gives 56 + 88 + 200 + 56 = 400,
    // plus SPACE_M, SPACE_L and BUTTON_HEIGHT.
    const float height = DIALOG_PADDING + DIALOG_TITLE_HEIGHT + Theme::SPACE_M + bodyBlock +
                         contentBlock + Theme::SPACE_L - Theme::SPACE_M + Theme::BUTTON_HEIGHT +
                         DIALOG_PADDING;
    PanelParts card = MakePanel(*parts.root, "Card", {layout.widthPx, height});
    parts.card = card.rect;
    const float inner = layout.widthPx - 2.f * DIALOG_PADDING;

    // Counts down from the card's top edge and must advance by the same blocks that make up the
    // height above, or the content runs into the buttons.
    float y = DIALOG_PADDING;
    parts.title = &MakeLabel(*card.root, "Title", texts.title, TextRole::Heading, Theme::GOLD);
    engine::RectTransform::Of(parts.title->gameObject())
        .Place(TOP_CENTER, {inner, DIALOG_TITLE_HEIGHT}, {0.f, y});
    y += DIALOG_TITLE_HEIGHT + Theme::SPACE_M;
    parts.body = &MakeLabel(*card.root, "Body", texts.body, TextRole::Body, Theme::TEXT);
    engine::RectTransform::Of(parts.body->gameObject())
        .Place(TOP_CENTER, {inner, layout.bodyHeightPx}, {0.f, y});
    // Without a body the label is still made, only inactive, so parts.body is never null;
    // bodyBlock is 0 then and the content moves up into its place.
    parts.body->gameObject().SetActive(hasBody);
    y += bodyBlock;
    parts.content = &card.root->CreateChild("Content");
    engine::RectTransform::Of(*parts.content)
        .Place(TOP_CENTER, {inner, layout.contentHeightPx}, {0.f, y});

    const Vector2 bottom{0.f, -DIALOG_PADDING};
    parts.focus = &parts.root->AddComponent<engine::FocusScope>();
    // One button takes the whole inner width. parts.cancel stays an empty optional, so callers
    // must test it before use.
    if (texts.cancel.empty()) {
        parts.confirm = MakePrimaryButton(*card.root, "ConfirmButton", texts.confirm,
                                          {inner, Theme::BUTTON_HEIGHT});
        parts.confirm.rect->Place(BOTTOM_CENTER, {inner, Theme::BUTTON_HEIGHT}, bottom);
        parts.focus->SetMainControls({parts.confirm.button});
        return parts;
    }
    // Two halves and the SPACE_M between them fill the inner width exactly.
    const Vector2 half{(inner - Theme::SPACE_M) * 0.5f, Theme::BUTTON_HEIGHT};
    parts.cancel = MakeSecondaryButton(*card.root, "CancelButton", texts.cancel, half);
    parts.cancel->rect->Place(BOTTOM_LEFT, half, {DIALOG_PADDING, bottom.y});
    parts.confirm = MakePrimaryButton(*card.root, "ConfirmButton", texts.confirm, half);
    parts.confirm.rect->Place(BOTTOM_RIGHT, half, {-DIALOG_PADDING, bottom.y});
    parts.focus->SetMainControls({parts.confirm.button});
    return parts;
}

VerdictParts MakeVerdict(engine::GameObject& parent, std::string name, bool right,
                         std::string text) {
    VerdictParts parts;
    parts.root = &parent.CreateChild(std::move(name));
    parts.rect = &engine::RectTransform::Of(*parts.root);
    // Anchored to the parent's left and right edges, so a size delta of 0 means the full width.
    // SetVerdict measures this rect, so it has to be set up first.
    parts.rect->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    parts.rect->SetSizeDelta({0.f, VERDICT_HEIGHT});
    parts.mark = &MakeIcon(*parts.root, "Mark", Icon::Check, VERDICT_MARK);
    parts.label = &MakeLabel(*parts.root, "Label", {}, TextRole::Heading, Theme::RIGHT,
                             engine::HorizontalAlign::Left);
    SetVerdict(parts, right, std::move(text));
    return parts;
}

// The centring holds for the width the line has at this moment; if that changes later, another
// call is needed.
void SetVerdict(const VerdictParts& parts, bool right, std::string text) {
    const engine::Color color = right ? Theme::RIGHT : Theme::WRONG_TEXT;
    SetIcon(*parts.mark, right ? Icon::Check : Icon::Cross);
    parts.mark->SetColor(color);
    parts.label->SetColor(color);
    // Set before measuring: preferredWidth below has to be that of the new text.
    parts.label->SetText(std::move(text));
    // Centre mark and word as one group; a word too long for the line starts at the left.
    const float width = parts.rect->size().x;
    // With a width of 600 the room is 536 - SPACE_S. A word 200 wide gives left = (336 - SPACE_S)
    // / 2; a word wider than the room is counted as the room, which makes left 0. The max keeps a
    // very narrow line from giving a negative room.
    const float room = std::max(0.f, width - VERDICT_MARK - Theme::SPACE_S);
    const float textWidth = std::min(room, parts.label->preferredWidth());
    const float left = std::max(0.f, (width - VERDICT_MARK - Theme::SPACE_S - textWidth) * 0.5f);
    engine::RectTransform::Of(parts.mark->gameObject())
        .Place(LEFT_MIDDLE, {VERDICT_MARK, VERDICT_MARK}, {left, 0.f});
    // The label reaches to the line's right edge, not just to the word's end; being left-aligned,
    // the word still starts right after the mark.
    engine::RectTransform::Of(parts.label->gameObject())
        .Stretch(left + VERDICT_MARK + Theme::SPACE_S, 0.f, 0.f, 0.f);
}

}  // namespace Kestrova::Look
