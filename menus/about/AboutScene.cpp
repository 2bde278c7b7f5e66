/*
 * Assembles the about screen from a layout, a translator and a controller. The layout hands back
 * pointers to its labels and buttons; the helpers here turn the labels into translation entries,
 * and the builder gives the three version values to the controller and ties the buttons to its
 * methods. The root has to come first, then the canvas and layout, because the later steps use the
 * parts they return.
 */
#include "menus/about/AboutScene.h"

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
#include "menus/about/AboutSceneLayout.h"
#include "menus/about/KSVAboutSceneController.h"
#include "screens/ScreenScene.h"

namespace Kestrova {

namespace {

// Labels with the same group number are sized together. Row labels and row values have separate
// groups, so a long value does not shrink the captions beside it; 0 stands for no group.
constexpr std::int32_t ROW_LABEL_SIZE_GROUP = 1;
constexpr std::int32_t ROW_VALUE_SIZE_GROUP = 2;
constexpr std::int32_t BODY_SIZE_GROUP = 3;

// Without a group the entry is marked SizeIgnore: the mail button's label comes in with 0 and
// stays out of shared sizing, while the story comes in with 3 and is sized with the feedback line.
void AddKey(TranslationApplyScript& translator, engine::Text* label, std::string key,
            std::int32_t sizeGroup = 0) {
    KeyText entry;
    entry.Key = std::move(key);
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = sizeGroup == 0;
    translator.translationTargets.push_back(std::move(entry));
}

// A text the screen fills (versions, the studio's name): sized with its group, never cut.
void AddFilled(TranslationApplyScript& translator, engine::Text* label, std::int32_t sizeGroup) {
    KeyText entry;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.DontApplyTranslation = true;
    entry.DontCutTooLong = true;
    translator.translationTargets.push_back(std::move(entry));
}

// The caption is translated by key; the value has no key and keeps whatever text the layout or the
// screen gave it.
void AddRow(TranslationApplyScript& translator, const AboutInfoRowParts& row, std::string key) {
    AddKey(translator, row.label, std::move(key), ROW_LABEL_SIZE_GROUP);
    AddFilled(translator, row.value, ROW_VALUE_SIZE_GROUP);
}

// The layout's English texts stay in place until these entries are applied, so a new translated
// label needs an entry here as well as its text in the layout. The technical heading shares the
// group of the row captions to match their size.
void AddTranslations(TranslationApplyScript& translator, const AboutSceneParts& parts) {
    AddKey(translator, parts.topBar.title, "ABOUT_KEY");
    AddKey(translator, parts.title, "GAME_NAME_KEY");
    AddKey(translator, parts.story, "ABOUT_SHORT_STORY", BODY_SIZE_GROUP);
    AddKey(translator, parts.technicalHeading, "ABOUT_TECHNICAL_INFORMATION_KEY",
           ROW_LABEL_SIZE_GROUP);
    AddRow(translator, parts.gameVersion, "ABOUT_GAME_VERSION");
    AddRow(translator, parts.adVersion, "ABOUT_AD_VERSION");
    AddRow(translator, parts.dataVersion, "ABOUT_DB_VERSION");
    AddRow(translator, parts.developedBy, "ABOUT_DEVELOPED_BY_KEY");
    AddRow(translator, parts.logoAuthor, "ABOUT_LOGO_AUTHOR_LICENSE");
    AddKey(translator, parts.licence, "ABOUT_LICENSE");
    AddKey(translator, parts.logoSourceButton.label, "ABOUT_LOGO_SOURCELINK");
    AddKey(translator, parts.feedback, "ABOUT_FEEDBACK_WIP", BODY_SIZE_GROUP);
    AddKey(translator, parts.mailButton.label, "EMAIL_KEY");
}

}  // namespace

void RegisterAboutScene() {
    engine::SceneManager::RegisterScene(std::string(KSVAboutSceneController::SceneName),
                                        BuildAboutScene);
}

void BuildAboutScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(ABOUT_CANVAS_NAME));
    canvas.SetParent(&root);
    const AboutSceneParts parts = BuildAboutLayout(canvas);

    // Hangs below the canvas and so below the root, which makes it part of the content the root
    // hides.
    engine::GameObject& host = canvas.CreateChild(std::string(ABOUT_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);
    auto& controller = host.AddComponent<KSVAboutSceneController>();
    controller.translator = &translator;
    controller.appVersionText = parts.gameVersion.value;
    controller.adcVersionText = parts.adVersion.value;
    controller.dbVersionText = parts.dataVersion.value;

    // Capturing the reference binds the component itself, not the local name, so the listeners
    // still reach it after this function returns.
    parts.topBar.leading.button->onClick().AddListener([&controller] { controller.ToLastScene(); });
    parts.mailButton.button->onClick().AddListener([&controller] { controller.GoCleanMailbox(); });
    // Connected even when the layout has switched this button off for an empty page address; the
    // button object exists either way.
    parts.logoSourceButton.button->onClick().AddListener(
        [&controller] { controller.LoadLogoSourceSite(); });
}

}  // namespace Kestrova
