/*
 * Builds the list of games and spreads it over the row panels of the screen. Awake records the
 * object's name in a static string and collects the panels, and FindInstance uses that name to
 * reach the controller from elsewhere. ShowMoreGamesWithSwitch then rebuilds recGames, fills or
 * hides each panel and relabels the screen. It needs Awake to have run, since without collected
 * panels no row is filled.
 */
#include "menus/moregames/KSVMoreGamesSceneController.h"

#include <functional>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "localisation/LanguageManager.h"
#include "localisation/TranslationApplyScript.h"
#include "menus/moregames/MoreGamesRowPanel.h"
#include "menus/moregames/RecGame.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

namespace {

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";
// This game's own entry is listed in this language only.
constexpr std::string_view OWN_ENTRY_LANGUAGE = "pl";

// Falls back to "en" without a language manager, which leaves this game's own entry out.
std::string_view CurrentCountryCode() {
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->GetCountryCode() : std::string_view("en");
}

}  // namespace

KSVMoreGamesSceneController::KSVMoreGamesSceneController() {
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

// Defined here because the header only forward-declares RecGame, and destroying the vector needs
// the complete type.
KSVMoreGamesSceneController::~KSVMoreGamesSceneController() = default;

KSVMoreGamesSceneController* KSVMoreGamesSceneController::FindInstance() {
    // The name is empty until an Awake has recorded one and after OnDestroy has cleared it.
    if (objectName.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::FindObjectByName(objectName);
    return object != nullptr ? object->GetComponent<KSVMoreGamesSceneController>() : nullptr;
}

void KSVMoreGamesSceneController::Awake() {
    objectName = gameObject().name();
    if (moreGamesRowPanels.empty() && moreGamesPanel != nullptr) {
        moreGamesRowPanels = moreGamesPanel->GetComponentsInChildren<MoreGamesRowPanel>();
    }
}

void KSVMoreGamesSceneController::OnEnable() {
    OnLanguageChange();
}

void KSVMoreGamesSceneController::OnDestroy() {
    // The name is shared by all controllers, so it is cleared only while it still leads to this
    // one; otherwise the record of another controller would be lost.
    if (FindInstance() == this) {
        objectName.clear();
    }
}

void KSVMoreGamesSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToLastScene();
    }
}

void KSVMoreGamesSceneController::ShowMoreGamesWithSwitch() {
    recGames.clear();
    const bool withOwnEntry = CurrentCountryCode() == OWN_ENTRY_LANGUAGE;
    for (std::int32_t value = 0; value < MORE_GAMES_COUNT; ++value) {
        const auto game = static_cast<MoreGames>(value);
        // Outside Polish the entry numbered 11 is skipped, leaving 11 games; in Polish there are
        // 12.
        if (game == MoreGames::KESTROVA && !withOwnEntry) {
            continue;
        }
        recGames.emplace_back(game);
    }
    for (std::size_t row = 0; row < moreGamesRowPanels.size(); ++row) {
        MoreGamesRowPanel* panel = moreGamesRowPanels[row];
        // With 12 panels and 11 games, row 11 is not filled and gets hidden. Games beyond the last
        // panel are not shown.
        const bool filled = row < recGames.size();
        if (filled) {
            // Rows count from 0 and the numbers shown from 1, so row 0 is given number 1.
            panel->UpdateGalleryRow(static_cast<int>(row) + 1, recGames[row]);
        }
        // Set in both directions, so a row hidden by an earlier showing comes back when the list
        // grows.
        panel->gameObject().SetActive(filled);
    }
    OnLanguageChange();
}

void KSVMoreGamesSceneController::OnLanguageChange() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVMoreGamesSceneController::ToLastScene() {
    KSVSceneLoadingHelper::ToLastScene();
}

}  // namespace Kestrova
