/*
 * Connects the demo scene's controls to its reactions and keeps the tap count and the chosen
 * language. Awake adds the listeners and then switches on the chip of the system's language; a
 * chip turned on leads to ShowLanguage, which rewrites the labels and the count. The open and
 * close buttons and the Back key go through SetPanelOpen.
 */
#include "engine/testing/DemoController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {

namespace {

constexpr float FADED_ALPHA = 0.35f;

void Relabel(Text* label, std::string_view text, TextLanguage hint) {
    if (label != nullptr) {
        label->SetText(std::string(text));
        label->SetLanguage(hint);
    }
}

}  // namespace

void DemoController::Awake() {
    // The controls in refs_ are used without a null check, here and below, so they must be set
    // before Awake; only labels may be null, as Relabel skips those.
    refs_.tapButton->onClick().AddListener([this] { OnTap(); });
    refs_.openButton->onClick().AddListener([this] { SetPanelOpen(true); });
    refs_.closeButton->onClick().AddListener([this] { SetPanelOpen(false); });
    refs_.fadeToggle->onValueChanged().AddListener([this](bool faded) {
        refs_.listGroup->SetAlpha(faded ? FADED_ALPHA : 1.f);
        refs_.listGroup->SetInteractable(!faded);
        Debug::Log(std::string("DemoScene: list ") + (faded ? "faded" : "shown"));
    });
    const auto& languages = DemoLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // A pointer into the language table, which outlives the scene, so the listener can keep it
        // after the loop ends.
        const DemoLanguage* language = &languages[i];
        refs_.chips[i]->onValueChanged().AddListener([this, language](bool on) {
            // The chip being switched off reports a change too; only the one switched on picks the
            // language.
            if (on) {
                ShowLanguage(*language);
            }
        });
    }
    const DemoLanguage& start = DemoLanguageForSystem(Application::systemLanguage());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        // Comparing addresses works because DemoLanguageForSystem returns an element of this same
        // table. The listeners are already in place, so the change can reach ShowLanguage.
        if (&languages[i] == &start) {
            refs_.chips[i]->SetIsOn(true);
        }
    }
    // Hidden directly and not through SetPanelOpen, which would log a "closed" line for a panel
    // nobody had opened.
    refs_.panel->SetActive(false);
}

void DemoController::Update() {
    if (Input::GetBackDown()) {
        Debug::Log("DemoScene: back key");
        if (refs_.panel->activeSelf()) {
            SetPanelOpen(false);
        }
    }
}

void DemoController::ShowLanguage(const DemoLanguage& language) {
    language_ = &language;
    const TextLanguage hint = language.hint;
    Relabel(refs_.subtitle, language.nativeName, hint);
    Relabel(refs_.sample, language.question, hint);
    Relabel(refs_.tapLabel, language.tap, hint);
    Relabel(refs_.disabledLabel, language.disabled, hint);
    Relabel(refs_.openLabel, language.openPanel, hint);
    Relabel(refs_.fadeLabel, language.fade, hint);
    Relabel(refs_.panelBody, language.panelBody, hint);
    Relabel(refs_.closeLabel, language.close, hint);
    ShowCount();
    Debug::Log("DemoScene: language " + std::string(language.code));
}

void DemoController::OnTap() {
    ++taps_;
    ShowCount();
    refs_.tapAnimator->Play("pulse");
    Debug::Log("DemoScene: tap button clicked " + std::to_string(taps_));
}

void DemoController::ShowCount() {
    // Before a language has been chosen the first of the table is used, so the label would read
    // "Taps: 3" after three taps.
    const DemoLanguage& language = language_ != nullptr ? *language_ : DemoLanguages().front();
    Relabel(refs_.count, std::string(language.taps) + ": " + std::to_string(taps_), language.hint);
}

void DemoController::SetPanelOpen(bool open) {
    // Logs only a real change; closing a panel that is already closed stays silent.
    if (refs_.panel->activeSelf() != open) {
        Debug::Log(std::string("DemoScene: panel ") + (open ? "opened" : "closed"));
    }
    refs_.panel->SetActive(open);
}

}  // namespace engine::testing
