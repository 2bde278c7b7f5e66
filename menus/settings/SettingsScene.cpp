/*
 * Assembles the settings scene: the layout supplies the widgets, and this code adds the components
 * that make them work. One host object carries the translations, the language changer and the
 * controller, while the counter and toggle panels sit on their own rows and are handed to the
 * controller by address. Clicks then run from the buttons to those panels, to the changer or to
 * the controller. The listeners hold references to these components, so they are valid only as
 * long as the scene's objects exist.
 */
#include "menus/settings/SettingsScene.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localisation/LanguageChanger.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "menus/settings/CounterPanel.h"
#include "menus/settings/KSVSettingsSceneController.h"
#include "menus/settings/SettingsSceneLayout.h"
#include "menus/settings/ToggleBoardButtonsPanel.h"
#include "screens/ScreenScene.h"

namespace Kestrova {

namespace {

// Labels with the same number are sized together; the numbers only tell the groups apart. They
// begin at 1 because 0 is AddTarget's default, which the captions with a size of their own get.
constexpr std::int32_t ROW_LABEL_SIZE_GROUP = 1;
constexpr std::int32_t COUNTER_VALUE_SIZE_GROUP = 2;
constexpr std::int32_t QUESTION_TYPE_SIZE_GROUP = 3;
constexpr std::int32_t BUTTON_SIZE_GROUP = 4;
constexpr std::int32_t LANGUAGE_VALUE_SIZE_GROUP = 5;
constexpr std::int32_t ANSWER_CHOICES_SIZE_GROUP = 6;

// Every object with translations that is active relabels at once: this screen and the scene
// loader (which re-reads its loading text); hidden screens relabel when they are shown.
const std::vector<std::string> LANGUAGE_CHANGE_RECEIVERS{"TranslationApplyScript"};

// How a label is treated: Grouped is translated and shares its group's size, OwnSize is translated
// but left out of the groups, and FilledByScreen shares a size while its text comes from the
// screen.
enum class Fit { Grouped, OwnSize, FilledByScreen };

// Turns the fit into the entry's three flags. Grouped leaves all of them false, OwnSize sets only
// SizeIgnore, and FilledByScreen sets DontApplyTranslation and DontCutTooLong.
void AddTarget(TranslationApplyScript& translator, engine::Text* label, KeyName key, Fit fit,
               std::int32_t sizeGroup = 0) {
    KeyText entry;
    entry.KeyEnum = key;
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = fit == Fit::OwnSize;
    entry.DontApplyTranslation = fit == Fit::FilledByScreen;
    entry.DontCutTooLong = fit == Fit::FilledByScreen;  // a value is shrunk, never shortened
    translator.translationTargets.push_back(std::move(entry));
}

void AddTranslations(TranslationApplyScript& translator, const SettingsSceneParts& parts) {
    AddTarget(translator, parts.topBar.title, KeyName::SETTINGS_KEY, Fit::OwnSize);
    AddTarget(translator, parts.sound.label, KeyName::SOUND_SETTINGS_KEY, Fit::Grouped,
              ROW_LABEL_SIZE_GROUP);
    AddTarget(translator, parts.rulesCaption, KeyName::GAME_SETTINGS_KEY, Fit::OwnSize);
    AddTarget(translator, parts.questionTypeCaption, KeyName::QUESTIONS_TYPE_SETTINGS_KEY,
              Fit::OwnSize);
    // Holds pointers to the rows instead of copies, which also lets the loop recognise the
    // language row by its address.
    const std::pair<const Look::CounterRowParts*, KeyName> counters[] = {
        {&parts.language, KeyName::LANG_SETTINGS_KEY},
        {&parts.timer, KeyName::TIMER_SETTINGS_KEY},
        {&parts.questions, KeyName::QUESTIONS_SETTINGS_KEY},
        {&parts.answers, KeyName::ANSWERS_SETTINGS_KEY},
    };
    // Each row adds two targets, its label and its value. The value's key is never applied, since
    // FilledByScreen switches translation off; the entry is there for the sizing.
    for (const auto& [row, key] : counters) {
        AddTarget(translator, row->label, key, Fit::Grouped, ROW_LABEL_SIZE_GROUP);
        // The language codes fit on their own; the numbers share one size.
        AddTarget(translator, row->value, KeyName::LANG_ABBR_KEY, Fit::FilledByScreen,
                  row == &parts.language ? LANGUAGE_VALUE_SIZE_GROUP : COUNTER_VALUE_SIZE_GROUP);
    }
    // Paired with the toggles by position, so the order must be that of parts.questionTypes, and
    // there must be QUESTION_TYPE_COUNT keys.
    const KeyName typeKeys[] = {KeyName::QUESTIONS_TYPE_TEXT_SETTINGS_KEY,
                                KeyName::QUESTIONS_TYPE_IMAGES_SETTINGS_KEY,
                                KeyName::QUESTIONS_TYPE_MIXED_SETTINGS_KEY};
    for (std::size_t i = 0; i < QUESTION_TYPE_COUNT; ++i) {
        AddTarget(translator, parts.questionTypes[i].label, typeKeys[i], Fit::Grouped,
                  QUESTION_TYPE_SIZE_GROUP);
    }
    AddTarget(translator, parts.answerChoicesCaption, KeyName::ANSWER_CHOICES_KEY, Fit::OwnSize);
    // Paired by position in the same way, with ANSWER_CHOICES_COUNT keys.
    const KeyName choiceKeys[] = {KeyName::ANSWER_CHOICES_ANY_KEY,
                                  KeyName::ANSWER_CHOICES_SIMILAR_KEY};
    for (std::size_t i = 0; i < ANSWER_CHOICES_COUNT; ++i) {
        AddTarget(translator, parts.answerChoices[i].label, choiceKeys[i], Fit::Grouped,
                  ANSWER_CHOICES_SIZE_GROUP);
    }
    // Shares a group with the save button, so both captions come out in one size.
    AddTarget(translator, parts.privacyButton.label, KeyName::PRIVATE_POLICY_TITLE_KEY,
              Fit::Grouped, BUTTON_SIZE_GROUP);
    AddTarget(translator, parts.saveButton.label, KeyName::OK_KEY, Fit::Grouped, BUTTON_SIZE_GROUP);
}

// Puts a CounterPanel on the row and connects its two buttons. The listeners capture a reference
// to the component itself, not to a local object, so they remain usable after the function
// returns.
CounterPanel& MakeCounterPanel(const Look::CounterRowParts& row,
                               TranslationApplyScript& translator) {
    auto& counter = row.root->AddComponent<CounterPanel>();
    counter.counterText = row.value;
    counter.translator = &translator;
    row.minus.button->onClick().AddListener([&counter] { counter.MinusButtonClick(); });
    row.plus.button->onClick().AddListener([&counter] { counter.PlusButtonClick(); });
    return counter;
}

// Serves both toggle rows, whose arrays differ only in length.
template <std::size_t Count>
ToggleBoardButtonsPanel& MakeTogglePanel(
    engine::GameObject& row, engine::ToggleGroup* group,
    const std::array<QuestionTypeToggleParts, Count>& toggles) {
    auto& panel = row.AddComponent<ToggleBoardButtonsPanel>();
    panel.toggleGroup = group;
    for (const QuestionTypeToggleParts& type : toggles) {
        // The order of insertion becomes the toggle's index, which the controller stores as the
        // number of the setting.
        panel.toggleList.push_back(type.toggle);
        // The listener ignores the new state it is given and lets the panel look at its toggles
        // again.
        type.toggle->onValueChanged().AddListener([&panel](bool) { panel.OnValueChanged(); });
    }
    // The listeners run only on a change, so this first call brings the panel into line with the
    // state the toggles were built in.
    panel.OnValueChanged();
    return panel;
}

}  // namespace

void RegisterSettingsScene() {
    // Hands over the builder under the scene's name; nothing is built at this point.
    engine::SceneManager::RegisterScene(std::string(KSVSettingsSceneController::SceneName),
                                        BuildSettingsScene);
}

void BuildSettingsScene(engine::Scene& scene) {
    // The root first: its SceneActivator hides the content before any of it wakes.
    engine::GameObject& root = MakeScreenRoot(scene);
    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(SETTINGS_CANVAS_NAME));
    // Places all the content below the root, so that the root's activator governs it.
    canvas.SetParent(&root);
    const SettingsSceneParts parts = BuildSettingsLayout(canvas);

    engine::GameObject& host = canvas.CreateChild(std::string(SETTINGS_CONTROLLER_OBJECT_NAME));
    // The translations come first on the object, so that on a language change the language is
    // reloaded before the controller relabels.
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);
    auto& changer = host.AddComponent<LanguageChanger>();
    // Makes the changer find its receivers by component name, which is what
    // LANGUAGE_CHANGE_RECEIVERS contains.
    changer.objAdressType = ObjAdressType::compName;
    changer.onLangChangeObjects = LANGUAGE_CHANGE_RECEIVERS;

    auto& controller = host.AddComponent<KSVSettingsSceneController>();
    controller.translator = &translator;
    // The buttons of this counter get a second listener further down, which changes the language
    // itself.
    controller.languagesCounterPanel = &MakeCounterPanel(parts.language, translator);
    controller.timerCounterPanel = &MakeCounterPanel(parts.timer, translator);
    controller.questionsNumberCounterPanel = &MakeCounterPanel(parts.questions, translator);
    controller.answersNumberCounterPanel = &MakeCounterPanel(parts.answers, translator);
    controller.questionsTypePanel =
        &MakeTogglePanel(*parts.questionTypeRow, parts.questionTypeGroup, parts.questionTypes);
    controller.answerChoicesPanel =
        &MakeTogglePanel(*parts.answerChoicesRow, parts.answerChoicesGroup, parts.answerChoices);
    controller.soundToggle = parts.sound.toggle;

    // The language counter's controls step the game's language with the counter.
    parts.language.minus.button->onClick().AddListener([&changer] { changer.BackwardLanguage(); });
    // A click on plus thus has two effects: the listener from MakeCounterPanel moves the shown
    // code, and this one moves the game's language. Both must step the same way through the same
    // order, or the code shown would differ from the language in force.
    parts.language.plus.button->onClick().AddListener([&changer] { changer.ForwardLanguage(); });
    // Leaves without SaveSettings, so the store keeps its old values.
    parts.topBar.leading.button->onClick().AddListener([&controller] { controller.ToLastScene(); });
    parts.privacyButton.button->onClick().AddListener(
        [&controller] { controller.ToPrivacyPolicyScene(); });
    parts.saveButton.button->onClick().AddListener([&controller] {
        // Saving comes before leaving, because it reads the choices from this screen's controls.
        controller.SaveSettings();
        controller.ToLastScene();
    });
}

}  // namespace Kestrova
