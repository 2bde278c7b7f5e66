/*
 * Assembles the dialog from themed parts and hands them to the KSVUnlockLevelDialogManager on its
 * root. The shared dialog builder supplies card, title, body and two buttons; two helpers then
 * fill the content area, one from its top and one from its bottom, and a DialogButtonRow on the
 * card takes the bottom buttons as slots. No click is wired here: the manager only receives
 * pointers to the controls. The root is switched off last, once its components are attached and
 * filled.
 */
#include "screens/category/UnlockLevelDialog.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/dialogs/DialogButtonRow.h"
#include "game/dialogs/DialogFadeIn.h"
#include "look/Elements.h"
#include "look/Theme.h"
#include "look/WidgetsBars.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsPanels.h"
#include "screens/category/KSVUnlockLevelDialogManager.h"

namespace Kestrova::Dialogs {

namespace {

using engine::HorizontalAlign;
using engine::Vector2;
using Look::Theme;

using namespace engine::anchors;

// Button texts: keys and English defaults; the row looks them up when the dialog comes up.
constexpr std::string_view YES_KEY = "yes";
constexpr std::string_view YES_DEFAULT = "Yes";
constexpr std::string_view NO_KEY = "no";
constexpr std::string_view NO_DEFAULT = "No";
constexpr std::string_view OK_KEY = "ok";
constexpr std::string_view OK_DEFAULT = "OK";

constexpr float PADDING = 56.f;
constexpr float INNER = Theme::DIALOG_WIDTH - 2.f * PADDING;
constexpr float BODY_HEIGHT = 220.f;
constexpr float COUNTER_WIDTH = 300.f;
constexpr float WATCH_HEIGHT = Theme::BUTTON_HEIGHT_SMALL;
// The chip hangs from the top of this height and the advert button from its bottom, so the SPACE_M
// in the sum is exactly the gap that stays between them. A taller chip or button has to enter
// through its own term, or the two overlap.
constexpr float CONTENT_HEIGHT = Theme::CHIP_HEIGHT + Theme::SPACE_M + WATCH_HEIGHT;
constexpr float REWARD_WIDTH = 148.f;
constexpr float REWARD_ICON = 40.f;

void Rename(engine::Component* part, std::string name) {
    if (part != nullptr) {
        part->gameObject().SetName(std::move(name));
    }
}

// Fills only the paired texts of the slot; a button that also needs a text for standing alone gets
// it from the caller afterwards.
DialogButtonRow::Slot ButtonSlot(const Look::ButtonParts& button, std::string_view key,
                                 std::string_view defaultText) {
    DialogButtonRow::Slot slot;
    slot.rect = button.rect;
    slot.label = button.label;
    slot.pairedKey = key;
    slot.pairedDefault = defaultText;
    return slot;
}

// The chip with the player's diamonds: shown, not pressed.
void BuildDiamondCounter(engine::GameObject& content, KSVUnlockLevelDialogManager& panel) {
    Look::ChipParts chip = Look::MakeDiamondChip(content, "DiamondCounter", "0", COUNTER_WIDTH);
    chip.rect->Place(TOP_CENTER, {COUNTER_WIDTH, Theme::CHIP_HEIGHT});
    // Not a control here: nothing of it catches the pointer (a disabled button would fade).
    chip.background->SetRaycastTarget(false);
    panel.diamondCounterPanel = chip.root;
    panel.diamondCounterText = chip.value;
}

// The advert offer: a wide button with its caption, and the diamonds it gives at its right.
void BuildWatchAds(engine::GameObject& content, KSVUnlockLevelDialogManager& panel) {
    engine::GameObject& offer = Look::MakeNode(content, "WatchAds");
    engine::RectTransform::Of(offer).Place(BOTTOM_CENTER, {INNER, WATCH_HEIGHT});
    Look::ButtonParts button =
        Look::MakeButton(offer, "WatchAdsButton", "Watch Ads", Look::ButtonStyle::Secondary,
                         {INNER, WATCH_HEIGHT}, Look::Icon::Play);
    auto& label = engine::RectTransform::Of(button.label->gameObject());
    // Moves the caption's right edge in by the reward's width, so that a long translation does not
    // run under the diamonds. The vertical offset is written back as it was, since the setter
    // takes both.
    label.SetOffsetMax({-REWARD_WIDTH, label.offsetMax().y});
    button.label->SetWrap(false);

    // A child of the button rather than of the offer, so it moves with the button and lies within
    // its area.
    engine::GameObject& reward = Look::MakeNode(*button.root, "Reward");
    engine::RectTransform::Of(reward).Place(RIGHT_MIDDLE, {REWARD_WIDTH, WATCH_HEIGHT},
                                            {-Theme::SPACE_M, 0.f});
    engine::Image& icon =
        Look::MakeIcon(reward, "Icon", Look::Icon::Diamond, REWARD_ICON, Theme::DIAMOND);
    // The anchor {0, 0.5} is the middle of the reward's left edge; the icon starts SPACE_S further
    // in.
    engine::RectTransform::Of(icon.gameObject())
        .Place({0.f, 0.5f}, {REWARD_ICON, REWARD_ICON}, {Theme::SPACE_S, 0.f});
    engine::Text& amount = Look::MakeLabel(reward, "Value", "15", Look::TextRole::Counter,
                                           Theme::DIAMOND, HorizontalAlign::Left);
    amount.SetWrap(false);
    // The left inset adds up what stands before the number: SPACE_S, the icon's 40 and SPACE_XS as
    // the gap after it.
    engine::RectTransform::Of(amount.gameObject())
        .Stretch(Theme::SPACE_S + REWARD_ICON + Theme::SPACE_XS, 0.f, 0.f, 0.f);

    // The outer node goes in as the panel, not the button: switching this one object off hides
    // button, caption and reward together.
    panel.watchAdsPanel = &offer;
    panel.watchAdsText = button.label;
    panel.diamondWatchAdsText = &amount;
    panel.buttonWatchAds = button.button;
}

}  // namespace

// Each call adds another dialog under parent. The reference returned is a component on the new
// root object, so it must not be used after that object is gone.
KSVUnlockLevelDialogManager& BuildUnlockLevelDialog(engine::GameObject& parent) {
    Look::DialogLayout layout;
    layout.bodyHeightPx = BODY_HEIGHT;
    layout.contentHeightPx = CONTENT_HEIGHT;
    // Title and body start empty and reach the manager as pointers below. parts.cancel is
    // dereferenced without a test, so this function relies on the builder making a cancel button
    // for the "No" caption.
    const Look::DialogParts parts =
        Look::MakeDialog(parent, "UnlockLevelDialog", {"", "", "Yes", "No"}, layout);
    Rename(parts.body, "Text");
    Rename(parts.confirm.button, "YesButton");
    Rename(parts.cancel->button, "NoButton");

    auto& panel = parts.root->AddComponent<KSVUnlockLevelDialogManager>();
    panel.containerGameOverPanelObject = parts.root;
    panel.titleText = parts.title;
    panel.descText = parts.body;
    panel.yesButton = parts.confirm.button;
    panel.noGameButton = parts.cancel->button;
    parts.root->AddComponent<DialogFadeIn>();
    BuildDiamondCounter(*parts.content, panel);
    BuildWatchAds(*parts.content, panel);

    auto& row = parts.card->gameObject().AddComponent<DialogButtonRow>();
    row.insetPx = PADDING;
    row.bottomPx = PADDING;
    row.heightPx = Theme::BUTTON_HEIGHT;
    row.gapPx = Theme::SPACE_M;
    row.slots.push_back(ButtonSlot(*parts.cancel, NO_KEY, NO_DEFAULT));
    DialogButtonRow::Slot yes = ButtonSlot(parts.confirm, YES_KEY, YES_DEFAULT);
    // Only this slot has a second pair of texts: the button reads "Yes" beside "No", and "OK" when
    // it is the only one left.
    yes.aloneKey = OK_KEY;
    yes.aloneDefault = OK_DEFAULT;
    row.slots.push_back(yes);
    parts.root->SetActive(false);
    return panel;
}

}  // namespace Kestrova::Dialogs
