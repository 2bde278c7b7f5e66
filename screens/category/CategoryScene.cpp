#include "screens/category/CategoryScene.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/KSVEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "screens/ScreenScene.h"
#include "screens/category/CategorySceneLayout.h"
#include "screens/category/KSVCategorySceneController.h"
#include "screens/category/KSVUnlockLevelDialogWindow.h"
#include "screens/category/UnlockLevelDialog.h"

namespace Kestrova {

namespace {

// Size groups: labels of one group share one font size.
constexpr std::int32_t CAPTION_SIZE_GROUP = 1;
constexpr std::int32_t LEVEL_SIZE_GROUP = 2;
constexpr std::int32_t PRICE_SIZE_GROUP = 4;

void AddCaption(TranslationApplyScript& translator, const CategoryCaption& caption,
                std::int32_t sizeGroup) {
    KeyText entry;
    entry.Key = caption.key;
    entry.Target = caption.label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = sizeGroup == 0;
    translator.translationTargets.push_back(std::move(entry));
}

// Texts the screen fills: fitted and, unless they are numbers, shortened; never translated.
void AddFilled(TranslationApplyScript& translator, engine::Text* label, std::int32_t sizeGroup,
               bool number) {
    KeyText entry;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = sizeGroup == 0;
    entry.DontApplyTranslation = true;
    entry.DontCutTooLong = number;
    translator.translationTargets.push_back(std::move(entry));
}

void AddTranslations(TranslationApplyScript& translator, const CategorySceneParts& parts) {
    AddCaption(translator, parts.title, 0);
    for (const CategoryCaption& caption : parts.columnCaptions) {
        AddCaption(translator, caption, CAPTION_SIZE_GROUP);
    }
    AddFilled(translator, parts.summaryText, 0, false);
    AddFilled(translator, parts.diamondsText, 0, true);
    AddFilled(translator, parts.pageText, 0, true);
    for (engine::Text* label : parts.levelTexts) {
        AddFilled(translator, label, LEVEL_SIZE_GROUP, false);
    }
    // Each row's numbers fit on their own: one long value must not shrink every row.
    for (engine::Text* label : parts.valueTexts) {
        AddFilled(translator, label, 0, true);
    }
    for (engine::Text* label : parts.priceTexts) {
        AddFilled(translator, label, PRICE_SIZE_GROUP, true);
    }
}

}  // namespace

void RegisterCategoryScene() {
    engine::SceneManager::RegisterScene(std::string(KSVCategorySceneController::SceneName),
                                        BuildCategoryScene);
}

void BuildCategoryScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    // The screen's bus (the advert events, the balance after a purchase), woken first so it is
    // there when the dialog starts listening.
    root.CreateChild("EventManager").AddComponent<KSVEventManager>();
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(CATEGORY_CANVAS_NAME));
    canvas.SetParent(&root);
    const CategorySceneParts parts = BuildCategoryLayout(canvas);
    Dialogs::KSVUnlockLevelDialogManager& dialog = Dialogs::BuildUnlockLevelDialog(canvas);

    engine::GameObject& host = canvas.CreateChild(std::string(CATEGORY_CONTROLLER_OBJECT_NAME));
    // The translator before the controller: on a language change it switches the language
    // first, and the controller refills its texts in the new one.
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);
    auto& controller = host.AddComponent<KSVCategorySceneController>();
    controller.levelPanel = parts.levelPanel;
    controller.categoryResultSummaryText = parts.summaryText;
    controller.counterPageText = parts.pageText;
    controller.diamondCounterText = parts.diamondsText;
    controller.translator = &translator;

    engine::GameObject& windowObject =
        canvas.CreateChild(std::string(UNLOCK_DIALOG_WINDOW_OBJECT_NAME));
    auto& window = windowObject.AddComponent<Dialogs::KSVUnlockLevelDialogWindow>();
    window.unlockDialogGameManager = &dialog;
    window.categorySceneController = &controller;
    controller.unlockLevelDialogWindow = &window;

    parts.backButton->onClick().AddListener([&controller] { controller.ToLastScene(); });
    parts.previousButton->onClick().AddListener([&controller] { controller.ButtonLeftClick(); });
    parts.nextButton->onClick().AddListener([&controller] { controller.ButtonRightClick(); });
}

}  // namespace Kestrova
