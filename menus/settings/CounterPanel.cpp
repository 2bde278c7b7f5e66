/*
 * Steps an index round a list of texts and shows the chosen one. Each accepted change of index
 * ends in ShowCounterText, which writes the label and then has the translator, if there is one,
 * run again. Filling the list does not redraw the label; whoever fills it must call
 * ShowCounterText or SetActiveCounterIndex afterwards.
 */
#include "menus/settings/CounterPanel.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"

namespace Kestrova {

namespace {
constexpr const char* EMPTY_LIST_TEXT = "0";
}  // namespace

// Wraps at the end: with two entries, index 1 goes to 0.
void CounterPanel::PlusButtonClick() {
    const auto count = static_cast<std::int32_t>(settingsList.size());
    // An empty list has no next value; index 0 is what it shows as "0".
    indexCounter = count == 0 ? 0 : (indexCounter + 1 < count ? indexCounter + 1 : 0);
    ShowCounterText();
}

// Wraps at the start: with two entries, index 0 goes to 1.
void CounterPanel::MinusButtonClick() {
    const auto count = static_cast<std::int32_t>(settingsList.size());
    indexCounter = count == 0 ? 0 : (indexCounter - 1 >= 0 ? indexCounter - 1 : count - 1);
    ShowCounterText();
}

void CounterPanel::ShowCounterText() {
    if (counterText == nullptr) {
        return;
    }
    if (settingsList.empty()) {
        counterText->SetText(EMPTY_LIST_TEXT);
        return;
    }
    if (indexCounter < 0 || indexCounter >= static_cast<std::int32_t>(settingsList.size())) {
        indexCounter = 0;  // a field set past the list by hand
    }
    counterText->SetText(settingsList[static_cast<std::size_t>(indexCounter)]);
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

// A bad index is logged and changes nothing; with an empty list every index, 0 included, is bad.
void CounterPanel::SetActiveCounterIndex(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(settingsList.size())) {
        engine::Debug::LogWarning(
            engine::Format("SetActiveCounterIndex: Wrong indexCounter: {0}", index));
        return;
    }
    indexCounter = index;
    ShowCounterText();
}

}  // namespace Kestrova
