/*
 * Builds the more-games screen and makes it reachable for the scene manager and the main menu. The
 * builder lays out the widgets, puts a row panel on each row, then adds the translator and the
 * controller to one host object and wires the back button. The widget pointers in the parts struct
 * are copied into the components, so the struct itself is needed only while building. The main
 * menu's hook looks the controller up at the moment of the call.
 */
#include "menus/moregames/MoreGamesScene.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "menus/MainMenuHooks.h"
#include "menus/moregames/KSVMoreGamesSceneController.h"
#include "menus/moregames/MoreGamesRowPanel.h"
#include "menus/moregames/MoreGamesSceneLayout.h"
#include "screens/ScreenScene.h"

namespace Kestrova {

namespace {

constexpr std::int32_t NUMBER_SIZE_GROUP = 1;
constexpr std::int32_t NAME_SIZE_GROUP = 2;

// The rows' texts are filled by the screen: sized with each other, never shortened.
void AddFilledText(TranslationApplyScript& translator, engine::Text* label,
                   std::int32_t sizeGroup) {
    KeyText entry;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.DontApplyTranslation = true;
    entry.DontCutTooLong = true;
    translator.translationTargets.push_back(std::move(entry));
}

// The title is translated by its key and keeps its own size. The row texts go into two groups, so
// a long name can shrink the other names without touching the numbers.
void AddTranslations(TranslationApplyScript& translator, const MoreGamesSceneParts& parts) {
    KeyText title;
    title.KeyEnum = KeyName::MORE_GAMES__KEY;
    title.Target = parts.topBar.title;
    title.SizeIgnore = true;
    translator.translationTargets.push_back(std::move(title));
    for (const MoreGamesRowParts& row : parts.rows) {
        AddFilledText(translator, row.number, NUMBER_SIZE_GROUP);
        AddFilledText(translator, row.name, NAME_SIZE_GROUP);
    }
}

// Looks the controller up on each call, so no pointer from an earlier load of the scene is kept;
// when no controller is found the call does nothing.
void ShowMoreGamesOfTheLoadedScreen() {
    if (KSVMoreGamesSceneController* controller = KSVMoreGamesSceneController::FindInstance()) {
        controller->ShowMoreGamesWithSwitch();
    }
}

}  // namespace

void RegisterMoreGamesScene() {
    engine::SceneManager::RegisterScene(std::string(KSVMoreGamesSceneController::SceneName),
                                        BuildMoreGamesScene);
    MainMenuHooks::Current().showMoreGamesWithSwitch = ShowMoreGamesOfTheLoadedScreen;
}

void BuildMoreGamesScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(MORE_GAMES_CANVAS_NAME));
    canvas.SetParent(&root);
    const MoreGamesSceneParts parts = BuildMoreGamesLayout(canvas);
    for (const MoreGamesRowParts& row : parts.rows) {
        auto& panel = row.root->AddComponent<MoreGamesRowPanel>();
        panel.counterText = row.number;
        panel.gameLogoImage = row.logo;
        panel.gameNameText = row.name;
        panel.gameButton = row.button;
    }

    engine::GameObject& host = canvas.CreateChild(std::string(MORE_GAMES_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);
    auto& controller = host.AddComponent<KSVMoreGamesSceneController>();
    controller.moreGamesPanel = parts.list;
    controller.translator = &translator;
    // The capture refers to the component itself, not to this function's local name, so it stays
    // valid after the build for as long as the controller lives.
    parts.topBar.leading.button->onClick().AddListener([&controller] { controller.ToLastScene(); });
}

}  // namespace Kestrova
