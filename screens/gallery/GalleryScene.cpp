#include "screens/gallery/GalleryScene.h"

#include <string>
#include <utility>

#include "database/GallerySQLThreadHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "screens/ScreenScene.h"
#include "screens/gallery/CopyrightDialogLayout.h"
#include "screens/gallery/GallerySceneLayout.h"
#include "screens/gallery/KSVCopyrightDialogWindow.h"
#include "screens/gallery/KSVGallerySceneController.h"

namespace Kestrova {

namespace {

// Sets a key and leaves DontApplyTranslation at its default, unlike the entries AddScreenFilled
// makes.
void AddKeyed(TranslationApplyScript& translator, engine::Text* label, KeyName key) {
    KeyText entry;
    entry.KeyEnum = key;
    entry.Target = label;
    entry.SizeIgnore = true;
    translator.translationTargets.push_back(std::move(entry));
}

// Names and counts the screen fills: fitted and shortened, never translated.
void AddScreenFilled(TranslationApplyScript& translator, const std::vector<engine::Text*>& labels) {
    for (engine::Text* label : labels) {
        KeyText entry;
        entry.Target = label;
        entry.SizeIgnore = true;
        entry.DontApplyTranslation = true;
        translator.translationTargets.push_back(std::move(entry));
    }
}

}  // namespace

// Hands over only the name and the build function; it has to run before the scene is asked for by
// that name.
void RegisterGalleryScene() {
    engine::SceneManager::RegisterScene(std::string(KSVGallerySceneController::SceneName),
                                        BuildGalleryScene);
}

void BuildGalleryScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(GALLERY_CANVAS_NAME));
    // Everything built below hangs from the canvas, so this puts the whole screen under the root
    // and its SceneActivator.
    canvas.SetParent(&root);
    const GallerySceneParts parts = BuildGalleryLayout(canvas);
    // Built after the layout so that it lies over the rows; the host created next gets no graphics
    // here that could cover it.
    const Dialogs::CopyrightDialogParts dialog = Dialogs::BuildCopyrightDialog(canvas);

    engine::GameObject& host = canvas.CreateChild(std::string(GALLERY_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddKeyed(translator, parts.topBar.title, KeyName::GALLERY_UNLOCKED);
    AddKeyed(translator, dialog.okLabel, KeyName::OK_KEY);
    AddScreenFilled(translator, parts.filledLabels);
    AddScreenFilled(translator, dialog.filledLabels);
    auto& helper = host.AddComponent<GallerySQLThreadHelper>();

    auto& controller = host.AddComponent<KSVGallerySceneController>();
    controller.userAnswerPanel = parts.rowsPanel;
    // The same label the translator holds under GALLERY_UNLOCKED, so both have access to its text.
    controller.gallerySummaryText = parts.topBar.title;
    controller.galleryResultSummaryText = parts.countText;
    controller.counterPageText = parts.pageText;
    controller.copyrightDialogWindow = dialog.window;
    controller.gallerySqlThreadHelper = &helper;
    controller.translator = &translator;
    // The window was built before the controller existed, so its pointer back can only be set
    // here.
    dialog.window->gallerySceneController = &controller;

    // controller is itself a reference, so the three lambdas refer to the component and not to a
    // local variable. They stay usable after this function returns, for as long as the host object
    // lives.
    parts.topBar.leading.button->onClick().AddListener([&controller] { controller.ToLastScene(); });
    parts.previousButton->onClick().AddListener([&controller] { controller.ButtonLeftClick(); });
    parts.nextButton->onClick().AddListener([&controller] { controller.ButtonRightClick(); });
}

}  // namespace Kestrova
