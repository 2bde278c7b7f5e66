/*
 * Places a dialog's visible buttons side by side along the bottom of its card. OnEnable first
 * stores the looked-up texts in the slots, then Arrange measures, places and labels. Arrange reads
 * only those stored texts, so it can run again by itself after a button is shown or hidden.
 */
#include "game/dialogs/DialogButtonRow.h"

#include <algorithm>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Anchors.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrova::Dialogs {

namespace {

using namespace engine::anchors;

}  // namespace

void DialogButtonRow::OnEnable() {
    for (Slot& slot : slots) {
        if (!slot.pairedKey.empty()) {
            slot.pairedText =
                TextLookup::GetLangStringWithDefault(slot.pairedKey, slot.pairedDefault);
        }
        // Without a key of its own, a button standing alone keeps its paired text, which therefore
        // has to be looked up first.
        slot.aloneText = slot.aloneKey.empty() ? slot.pairedText
                                               : TextLookup::GetLangStringWithDefault(
                                                     slot.aloneKey, slot.aloneDefault);
    }
    Arrange();
}

void DialogButtonRow::Arrange() {
    const engine::RectTransform& card = engine::RectTransform::Of(gameObject());
    std::vector<Slot*> shown;
    float fixedWidth = 0.f;
    for (Slot& slot : slots) {
        if (slot.rect != nullptr && slot.rect->gameObject().activeSelf()) {
            shown.push_back(&slot);
            fixedWidth += slot.fixedWidthPx;
        }
    }
    if (shown.empty()) {
        return;
    }
    const std::size_t sharing = std::count_if(shown.begin(), shown.end(),
                                              [](const Slot* s) { return s->fixedWidthPx <= 0.f; });
    const float rowWidth = card.size().x - 2.f * insetPx;
    // With a 600 px card, inset 20, gap 10 and three buttons, one fixed at 100, the row is 560 and
    // 440 stays free, so the other two get 220 each.
    const float free = rowWidth - fixedWidth - gapPx * static_cast<float>(shown.size() - 1);
    const float shared = sharing > 0 ? std::max(0.f, free / static_cast<float>(sharing)) : 0.f;
    float x = insetPx;
    for (Slot* slot : shown) {
        const float width = slot->fixedWidthPx > 0.f ? slot->fixedWidthPx : shared;
        const float height = slot->heightPx > 0.f ? slot->heightPx : heightPx;
        // Centres a button of different height on the row: height 60 in a row of 100 is raised by
        // 20.
        const float y = bottomPx + (heightPx - height) * 0.5f;
        slot->rect->Place(BOTTOM_LEFT, {width, height}, {x, -y});
        if (slot->label != nullptr) {
            const std::string& text = shown.size() == 1 ? slot->aloneText : slot->pairedText;
            if (!text.empty() && slot->label->text() != text) {
                slot->label->SetText(text);
            }
        }
        x += width + gapPx;
    }
}

}  // namespace Kestrova::Dialogs
