/*
 * Connects the panel's buttons and texts to the ScreenshotScript instance. Most handlers just
 * raise an input flag on the tool and leave the work to it, while the two interval handlers change
 * the value directly and refresh the texts. Start lets one panel live at a time and keeps it
 * across scene loads. The tool is looked up anew on each call and may be absent, in which case a
 * click does nothing to it.
 */
#include "tools/screenshots/ScreenshotControlPanelScript.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/screenshots/ScreenshotScript.h"

namespace {

constexpr engine::Color TRANSPARENT_WHITE{1.f, 1.f, 1.f, 0.f};

// Accepts null, so a panel built without one of its parts still works.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Climbs to the topmost ancestor; an object without a parent is its own root.
engine::GameObject& RootOf(engine::GameObject& object) {
    engine::GameObject* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return *root;
}

void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void ScreenshotControlPanelScript::Start() {
    ScreenshotControlPanelScript* existing = GetInstance();
    if (existing != nullptr && existing != this) {
        // A second panel removes itself with its whole canvas and returns before claiming
        // anything, so the first one stays the instance.
        engine::Destroy(myCanvas != nullptr ? *myCanvas : gameObject());
        return;
    }
    ClaimSingleInstance(*this, false);
    // Keeping the root keeps the whole tree, whichever child carries the script.
    engine::DontDestroyOnLoad(RootOf(myCanvas != nullptr ? *myCanvas : gameObject()));
    // Begins closed, with just the corner button's view active.
    SetMaximalized(false);
    const ScreenshotScript* tool = ScreenshotScript::Instance();
    // Without a tool the corner button starts out see-through.
    SetVisible(tool != nullptr && tool->controlPanelVisible);
    UpdateContent();
}

void ScreenshotControlPanelScript::OnDestroy() {
    ReleaseSingleInstance(*this);
}

// Raises a request instead of acting at once, as the handlers below do. Pressing again before the
// flag is cleared adds no second request.
void ScreenshotControlPanelScript::ResPlus() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputNextRes = true;
    }
}

void ScreenshotControlPanelScript::ResMinus() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputPrevRes = true;
    }
}

void ScreenshotControlPanelScript::LanPlus() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputNextLang = true;
    }
}

void ScreenshotControlPanelScript::LanMinus() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputPrevLang = true;
    }
}

void ScreenshotControlPanelScript::SingleScreenshot() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputTakeScreenshot = true;
    }
}

void ScreenshotControlPanelScript::AllResScreenshots() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputTakeAllScreenshots = true;
    }
}

void ScreenshotControlPanelScript::AllLangScreenshots() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputTakeLanguageScreenshots = true;
    }
}

void ScreenshotControlPanelScript::UltimateScreenshots() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->inputTakeUltScreenshots = true;
    }
}

void ScreenshotControlPanelScript::AutoInterPlus() {
    if (ScreenshotScript* tool = ScreenshotScript::Instance()) {
        tool->timeAutoInterval += 1.f;
    }
    // Runs even without a tool, as UpdateContent makes that check itself.
    UpdateContent();
}

void ScreenshotControlPanelScript::AutoInterMinus() {
    ScreenshotScript* tool = ScreenshotScript::Instance();
    // Steps down only from above one: presses from 3 give 2, then 1, and then change nothing.
    if (tool != nullptr && tool->timeAutoInterval > 1.f) {
        tool->timeAutoInterval -= 1.f;
    }
    UpdateContent();
}

// The two views are switched together, so exactly one is active when both are set.
void ScreenshotControlPanelScript::SetMaximalized(bool newMaximalized) {
    SetShown(maximalizedPanel, newMaximalized);
    SetShown(minimalizedPanel, !newMaximalized);
}

// Affects the corner button alone; which view is open is up to SetMaximalized.
void ScreenshotControlPanelScript::SetVisible(bool newVisible) {
    for (engine::GameObject* part : maximalizeButtonParts) {
        SetShown(part, newVisible);
    }
    if (maximalizeButtonImage != nullptr) {
        // Transparent rather than inactive, so the object that carries the button is left as it
        // is.
        maximalizeButtonImage->SetColor(newVisible ? engine::Color::WHITE : TRANSPARENT_WHITE);
    }
}

// Copies the tool's present state into the labels and does not follow later changes, so it has to
// be called again after each one. Without a tool the old texts stay.
void ScreenshotControlPanelScript::UpdateContent() {
    const ScreenshotScript* tool = ScreenshotScript::Instance();
    if (tool == nullptr) {
        return;
    }
    SetLabel(resNameText, "Current resolution: " + tool->GetCurrentDeviceRes());
    SetLabel(devNameText, "Device: " + tool->GetCurrentDeviceName());
    SetLabel(lanNameText, "Language: " + tool->GetCurrentLanguageName());
    SetLabel(savLocationText, "Save location: " + tool->currentSaveFolder());
    // Shown as a whole number, rounded to the nearest: 2.6 reads as 3.
    SetLabel(activeIntervalText, "Current interval: " + std::to_string(static_cast<int>(
                                                            std::lround(tool->timeAutoInterval))));
}
