/*
 * Assembles the privacy screen: it takes the widgets from the layout, adds translator, counter and
 * controller, and connects the buttons to their methods. The components reach each other through
 * plain pointers set here; counter and controller share one translator, and the controller also
 * holds the counter. Plus and minus act on the counter alone. The save button is what passes the
 * choice on, and it then leaves the screen.
 */
#include "menus/privacy/PrivacyPolicyScene.h"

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
#include "menus/privacy/KSVPrivacyPolicySceneController.h"
#include "menus/privacy/PrivacyPolicySceneLayout.h"
#include "menus/settings/CounterPanel.h"
#include "screens/ScreenScene.h"

namespace Kestrova {

namespace {

using Controller = KSVPrivacyPolicySceneController;

constexpr std::int32_t LINK_SIZE_GROUP = 1;

// OwnSize and FilledByScreen labels without a size group keep their own size.
enum class Fit { Grouped, OwnSize, FilledByScreen };

// A group of 0 sets SizeIgnore; the links pass 1 and are sized together. Grouped and OwnSize set
// the same flags here, so the group number, not the Fit value, decides about the size.
// FilledByScreen marks a label whose text comes from elsewhere: its key is not applied and long
// text is not cut.
void AddTarget(TranslationApplyScript& translator, engine::Text* label, KeyName key, Fit fit,
               std::int32_t sizeGroup = 0) {
    KeyText entry;
    entry.KeyEnum = key;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = sizeGroup == 0;
    entry.DontApplyTranslation = fit == Fit::FilledByScreen;
    entry.DontCutTooLong = fit == Fit::FilledByScreen;
    translator.translationTargets.push_back(std::move(entry));
}

void AddTranslations(TranslationApplyScript& translator, const PrivacyPolicySceneParts& parts) {
    AddTarget(translator, parts.topBar.title, KeyName::PRIVATE_POLICY_TITLE_KEY, Fit::OwnSize);
    AddTarget(translator, parts.personalisedAds.label, KeyName::PRIVATE_POLICY_PERSONALISED_ADS_KEY,
              Fit::OwnSize);
    // CounterPanel writes this text itself, so ON_KEY is not applied to it.
    AddTarget(translator, parts.personalisedAds.value, KeyName::ON_KEY, Fit::FilledByScreen);
    AddTarget(translator, parts.description, KeyName::PRIVATE_POLICY_ADS_DIALOG_TEXT_KEY,
              Fit::FilledByScreen);
    AddTarget(translator, parts.links[0].label, KeyName::ABOUT_PRIVACY_POLICY_KEY, Fit::Grouped,
              LINK_SIZE_GROUP);
    // The network's links show fixed addresses, so the loop starts at 1 and their key is only
    // carried along. They join the first link's group to keep one size with its translated
    // caption.
    for (std::size_t i = 1; i < PRIVACY_LINK_COUNT; ++i) {
        AddTarget(translator, parts.links[i].label, KeyName::ABOUT_PRIVACY_POLICY_KEY,
                  Fit::FilledByScreen, LINK_SIZE_GROUP);
    }
    AddTarget(translator, parts.saveButton.label, KeyName::OK_KEY, Fit::OwnSize);
}

// The member pointer is captured by value because the parameter ends with this call. The
// controller is captured by reference and must live as long as the button can be clicked.
void Bind(const Look::ButtonParts& parts, Controller& controller, void (Controller::*action)()) {
    parts.button->onClick().AddListener([&controller, action] { (controller.*action)(); });
}

}  // namespace

void RegisterPrivacyPolicyScene() {
    engine::SceneManager::RegisterScene(std::string(Controller::SceneName),
                                        BuildPrivacyPolicyScene);
}

void BuildPrivacyPolicyScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    engine::GameObject& canvas =
        Look::MakeScreenCanvas(scene, std::string(PRIVACY_POLICY_CANVAS_NAME));
    canvas.SetParent(&root);
    const PrivacyPolicySceneParts parts = BuildPrivacyPolicyLayout(canvas);

    engine::GameObject& host =
        canvas.CreateChild(std::string(PRIVACY_POLICY_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);

    auto& counter = parts.personalisedAds.root->AddComponent<CounterPanel>();
    counter.counterText = parts.personalisedAds.value;
    counter.translator = &translator;
    parts.personalisedAds.minus.button->onClick().AddListener(
        [&counter] { counter.MinusButtonClick(); });
    parts.personalisedAds.plus.button->onClick().AddListener(
        [&counter] { counter.PlusButtonClick(); });

    auto& controller = host.AddComponent<Controller>();
    controller.personalisedAdsCounterPanel = &counter;
    controller.privacyPolicyDescText = parts.description;
    controller.translator = &translator;

    Bind(parts.topBar.leading, controller, &Controller::ToLastScene);
    Bind(parts.links[0], controller, &Controller::OpenBrindlecovePrivacyPolicyLink);
    Bind(parts.links[1], controller, &Controller::OpenAdmobPrivacyPolicyLink);
    Bind(parts.links[2], controller, &Controller::OpenAdmobOverviewLink);
    Bind(parts.links[3], controller, &Controller::OpenAdmobOptOutLink);
    // Saving comes first because the choice is read from this screen's counter. The back button
    // calls ToLastScene alone, so leaving that way drops an unsaved change.
    parts.saveButton.button->onClick().AddListener([&controller] {
        controller.SaveSettings();
        controller.ToLastScene();
    });
}

}  // namespace Kestrova
