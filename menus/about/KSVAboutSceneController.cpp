/*
 * Writes the version labels of the about screen and passes its button presses on. Start sets the
 * three version texts a single time, while the relabelling by the translator runs there, on every
 * enabling and on the OnLanguageChange message. The build letter and the mail button depend on
 * AboutSceneHooks, which is read at the moment of use, so a hook installed later still counts for
 * the next press.
 */
#include "menus/about/KSVAboutSceneController.h"

#include <functional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "menus/StoreLinks.h"
#include "menus/about/AboutSceneHooks.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

namespace {

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";

void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

// The hook is tested before it is called, and its answer is taken once, from Start: a change of
// mode after that does not reach the label.
std::string_view BuildLetter() {
    const auto& testMode = AboutSceneHooks::Current().isAdvertisingTestMode;
    if (!testMode) {
        return "undefined";
    }
    return testMode() ? "D" : "R";
}

}  // namespace

KSVAboutSceneController::KSVAboutSceneController() {
    // The handler holds a bare `this`, so it must not be called once the component is gone.
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

void KSVAboutSceneController::OnEnable() {
    OnLanguageChange();
}

void KSVAboutSceneController::Start() {
    SetLabel(appVersionText, std::string(engine::Application::version()));
    // In test mode the label reads "6.0.2- D".
    SetLabel(adcVersionText, engine::Format("{0}- {1}", ADVERTISING_PLUGIN_VERSION, BuildLetter()));
    SetLabel(dbVersionText, std::string(DATA_VERSION));
    OnLanguageChange();
}

void KSVAboutSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToLastScene();
    }
}

void KSVAboutSceneController::OnLanguageChange() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVAboutSceneController::GoCleanMailbox() {
    engine::Debug::Log("GoCleanMailbox");
    // With an empty hook the press leaves just the log line.
    if (const auto& open = AboutSceneHooks::Current().openCleanMailbox) {
        open();
    }
}

void KSVAboutSceneController::LoadLogoSourceSite() {
    if (!LOGO_SOURCE_PAGE_URL.empty()) {
        engine::Application::OpenURL(LOGO_SOURCE_PAGE_URL);
    }
}

void KSVAboutSceneController::GoToRateThisGame() {}

void KSVAboutSceneController::ToLastScene() {
    KSVSceneLoadingHelper::ToLastScene();
}

}  // namespace Kestrova
