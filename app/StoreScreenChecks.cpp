/*
 * Compares the objects of the screen now shown with what it should hold and gathers the
 * differences as lines of text. CheckStoreScreen first runs the label and dialog tables for the
 * given scene, then at most one content check, chosen by scene name: gallery, more games or
 * privacy text. The helpers share no state and only append to one vector, so a single pass can
 * report several faults. Nothing here steps the driver or waits, so the screen must be up and
 * filled before the call.
 */
#include "app/StoreScreenChecks.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageManager.h"
#include "menus/moregames/KSVMoreGamesSceneController.h"
#include "menus/moregames/MoreGamesRowPanel.h"
#include "menus/moregames/MoreGamesScene.h"
#include "menus/privacy/KSVPrivacyPolicySceneController.h"
#include "menus/privacy/PrivacyPolicyScene.h"
#include "menus/privacy/PrivacyPolicyTexts.h"
#include "screens/gallery/GalleryRowPanel.h"
#include "screens/gallery/KSVGallerySceneController.h"

namespace Kestrova::App {

namespace {

using engine::Format;

// The more-games rows' text before a row is filled.
constexpr std::string_view UNFILLED_GAME_NAME = "Game";

// One table row: which scene it belongs to, an object path within that scene and the language key
// whose text is expected there. The views point at string literals, so they stay valid for the
// whole run.
struct KeyedLabel {
    std::string_view scene;
    std::string_view path;  // under the scene
    std::string_view key;
};

// Each screen's title or first label, with the key that fills it.
constexpr KeyedLabel KEYED_LABELS[] = {
    {"MainMenuScene", "MainMenuCanvas/PlayButton/Label", "play"},
    {"SettingsScene", "SettingsCanvas/TopBar/Row/Title", "settings"},
    {"StatisticsScene", "StatisticsCanvas/TopBar/Row/Title", "stats_title"},
    {"AboutScene", "AboutCanvas/TopBar/Row/Title", "about"},
    {"GalleryScene", "GalleryCanvas/TopBar/Row/Title", "galleryUnlocked"},
    {"PrivacyPolicyScene", "PrivacyPolicyCanvas/TopBar/Row/Title", "privatePolicyTitle"},
    {"MoreGamesScene", "MoreGamesCanvas/TopBar/Row/Title", "more_games"},
    {"SummaryScene", "SummaryCanvas/TopBar/Row/Title", "summary"},
};

// Dialogs a player has answered before a screen is pictured.
constexpr KeyedLabel ANSWERED_DIALOGS[] = {
    {"MainMenuScene", "MainMenuCanvas/PrivatePolicyDialog", ""},
};

// Gives an empty string when there is no language manager. Callers count an empty expected text as
// a fault, so a missing manager cannot make a check pass.
std::string LanguageText(std::string_view key) {
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->GetLangString(key) : std::string();
}

// A null label reads as empty text, which lets the checks below treat a label that is not there
// like one that was never filled.
std::string TextOf(const engine::Text* label) {
    return label != nullptr ? label->text() : std::string();
}

void CheckKeyedLabels(const engine::testing::HeadlessDriver& driver, const std::string& scene,
                      std::vector<std::string>& faults) {
    // A scene without a row in the table adds no fault here. The loop does not stop at the first
    // match, so a scene may have several rows.
    for (const KeyedLabel& label : KEYED_LABELS) {
        if (label.scene != scene) {
            continue;
        }
        const std::string path = scene + "/" + std::string(label.path);
        const std::string expected = LanguageText(label.key);
        // The placeholder stands in when the driver has no text for the path, so the fault line
        // tells a missing label from one with the wrong text.
        const std::string shown = driver.GetText(path).value_or("<missing>");
        // Whole: a title cut to fit is a fault a store picture must not show.
        if (expected.empty() || shown != expected) {
            faults.push_back(Format("{0} shows \"{1}\", not \"{2}\" (key {3})", path, shown,
                                    expected, label.key));
        }
    }
    // Only scene and path are read from these rows; the key stays empty because a dialog is judged
    // by being visible, not by its text.
    for (const KeyedLabel& dialog : ANSWERED_DIALOGS) {
        const std::string path = scene + "/" + std::string(dialog.path);
        if (dialog.scene == scene && driver.IsVisible(path)) {
            faults.push_back(Format("{0} still covers the screen", path));
        }
    }
}

// Looks at the gallery through its controller, not by object paths. Having no controller or no
// rows ends the check at once, since front() below needs at least one row.
void CheckGallery(std::vector<std::string>& faults) {
    const KSVGallerySceneController* gallery = KSVGallerySceneController::FindInstance();
    if (gallery == nullptr || gallery->listGalleryRow.empty()) {
        faults.emplace_back("the gallery has no rows");
        return;
    }
    if (TextOf(gallery->counterPageText).empty() ||
        TextOf(gallery->galleryResultSummaryText).empty()) {
        faults.emplace_back("the gallery's page and summary labels are empty (not filled)");
    }
    // Only the first row is compared, and exactly: "1" without the dot is a fault too.
    if (TextOf(gallery->listGalleryRow.front()->counterText) != "1.") {
        faults.emplace_back("the gallery's first row is not numbered 1.");
    }
}

void CheckMoreGames(const engine::testing::HeadlessDriver& driver,
                    std::vector<std::string>& faults) {
    engine::GameObject* canvas = driver.Find(
        Format("{0}/{1}", KSVMoreGamesSceneController::SceneName, MORE_GAMES_CANVAS_NAME));
    // A missing canvas gives an empty list, so it is reported in the same way as a canvas without
    // rows.
    const std::vector<MoreGamesRowPanel*> rows =
        canvas != nullptr ? canvas->GetComponentsInChildren<MoreGamesRowPanel>()
                          : std::vector<MoreGamesRowPanel*>();
    if (rows.empty()) {
        faults.emplace_back("the more-games screen has no rows");
        return;
    }
    int row = 0;
    for (const MoreGamesRowPanel* panel : rows) {
        // Counted before inactive rows are skipped, so the number is the panel's place in the
        // list: if the second panel is inactive, the next one is still reported as row 3.
        ++row;
        if (!panel->gameObject().activeInHierarchy()) {
            continue;
        }
        const std::string name = TextOf(panel->gameNameText);
        // The placeholder name counts as unfilled, because a row that was never given a game is
        // not empty but still reads "Game".
        if (name.empty() || name == UNFILLED_GAME_NAME) {
            faults.push_back(Format("more-games row {0} shows \"{1}\", not a game", row, name));
        }
        const engine::Image* logo = panel->gameLogoImage;
        if (logo == nullptr || !logo->enabled() || logo->sprite().IsEmpty()) {
            faults.push_back(Format("more-games row {0} has no logo", row));
        }
    }
}

// A missing host object, controller or label all end as an empty shown text, and so give the same
// single fault as a text in another language.
void CheckPrivacyText(const engine::testing::HeadlessDriver& driver,
                      std::vector<std::string>& faults) {
    const engine::GameObject* host =
        driver.Find(Format("{0}/{1}/{2}", KSVPrivacyPolicySceneController::SceneName,
                           PRIVACY_POLICY_CANVAS_NAME, PRIVACY_POLICY_CONTROLLER_OBJECT_NAME));
    const auto* controller =
        host != nullptr ? host->GetComponent<KSVPrivacyPolicySceneController>() : nullptr;
    const std::string expected = LanguageText(PRIVATE_POLICY_ADS_DIALOG_TEXT_KEY);
    const std::string shown =
        controller != nullptr ? TextOf(controller->privacyPolicyDescText) : std::string();
    // The test for an empty expected text matters: without it, a missing language manager together
    // with a missing controller would compare two empty strings and pass.
    if (expected.empty() || shown != expected) {
        faults.emplace_back("the privacy text is not the one of the language shown");
    }
}

}  // namespace

std::vector<std::string> CheckStoreScreen(const engine::testing::HeadlessDriver& driver,
                                          const std::string& sceneName) {
    std::vector<std::string> faults;
    // Runs for whatever scene is named, so label and dialog faults come before the content faults
    // in the result.
    CheckKeyedLabels(driver, sceneName, faults);
    if (sceneName == KSVGallerySceneController::SceneName) {
        CheckGallery(faults);
    } else if (sceneName == KSVMoreGamesSceneController::SceneName) {
        CheckMoreGames(driver, faults);
    } else if (sceneName == KSVPrivacyPolicySceneController::SceneName) {
        CheckPrivacyText(driver, faults);
    }
    return faults;
}

}  // namespace Kestrova::App
