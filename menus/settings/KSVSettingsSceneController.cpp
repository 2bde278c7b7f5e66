/*
 * Carries values between the settings store and the controls of the settings screen. Start builds
 * the counters' lists once and sets listsBuilt_, after which OnEnable reloads the stored settings
 * at each showing and so drops unsaved choices. The whole exchange rests on one rule: a value's
 * position in its list is the number of its enumerator, so showing and saving are plain casts in
 * opposite directions. SaveSettings gathers the controls into the store, while the language is
 * taken from the language manager and not from its counter.
 */
#include "menus/settings/KSVSettingsSceneController.h"

#include <cstdint>
#include <functional>

#include "core/GameLanguages.h"
#include "core/PrefsManager.h"
#include "core/PrefsValuesMethods.h"
#include "engine/ui/Toggle.h"
#include "localisation/GameLanguageTable.h"
#include "localisation/LanguageManager.h"
#include "localisation/TextSizeRefresh.h"
#include "localisation/TranslationApplyScript.h"
#include "menus/settings/CounterPanel.h"
#include "menus/settings/ToggleBoardButtonsPanel.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"

namespace Kestrova {

namespace {

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";
constexpr std::string_view AUTO_VALUE = "auto";
// Japanese shows the code of the older files, not "ja".
constexpr std::string_view JAPANESE_VALUE = "jp";

// Each count is the number of the last enumerator plus one. That holds only while the enumerators
// run from 0 without gaps and the one named here stays last; a value added after it would not
// appear in the counter.
constexpr auto TIMER_COUNT = static_cast<std::int32_t>(PrefsValues::Timer::NINETY_SECONDS) + 1;
constexpr auto QUESTIONS_COUNT = static_cast<std::int32_t>(PrefsValues::QuestionsNumber::FIVE) + 1;
constexpr auto ANSWERS_COUNT = static_cast<std::int32_t>(PrefsValues::AnswersNumber::SIX) + 1;

// The label shows the value of the counter's index from the start, so that a stored number the
// counter refuses leaves the label and the index that would be saved in agreement.
void Append(CounterPanel* counter, const std::vector<std::string>& values) {
    // Appends to whatever the list holds, so it must run once per counter. A second run would
    // repeat the values at higher indices, which no longer match an enumerator.
    if (counter != nullptr) {
        counter->settingsList.insert(counter->settingsList.end(), values.begin(), values.end());
        counter->ShowCounterText();
    }
}

// Shows a stored number on a counter. A number outside the list is refused by the counter, which
// then keeps its present index.
void Select(CounterPanel* counter, std::int32_t index) {
    if (counter != nullptr) {
        counter->SetActiveCounterIndex(index);
    }
}

void ShowSwitch(engine::Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        // Showing a stored value is not a choice by the player, so the toggle's change listeners
        // are not to run for it.
        toggle->SetIsOnWithoutNotify(on);
    }
}

// The stored value of a switch: `on` while it is on, else `off`; `current` without the switch.
template <class Value>
Value SwitchValue(const engine::Toggle* toggle, Value on, Value off, Value current) {
    // Returning the current value makes the save write back what is already stored, so a screen
    // without this switch does not alter the setting.
    if (toggle == nullptr) {
        return current;
    }
    return toggle->isOn() ? on : off;
}

// The way back from Select: the counter's index becomes the enumerator with the same number.
template <class Value>
Value IndexOf(const CounterPanel& counter) {
    return static_cast<Value>(counter.GetActiveCounterIndex());
}

}  // namespace

KSVSettingsSceneController::KSVSettingsSceneController() {
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

// Gives one text for each number from 0 to GAME_LANGUAGES_COUNT - 1. The texts are only for show;
// it is the position that identifies the language.
std::vector<std::string> KSVSettingsSceneController::LanguageValues() {
    std::vector<std::string> values;
    for (std::int32_t value = 0; value < GAME_LANGUAGES_COUNT; ++value) {
        const auto language = static_cast<GameLanguages>(value);
        if (language == GameLanguages::AUTO) {
            values.emplace_back(AUTO_VALUE);
        } else if (language == GameLanguages::JAPANESE) {
            values.emplace_back(JAPANESE_VALUE);
        } else {
            const GameLanguageInfo* info = GameLanguageTable::Find(language);
            // A language missing from the table still takes up a place, under the English code.
            // Were it left out, each later language would move down by one: number 6 would be
            // shown at index 5.
            values.emplace_back(info != nullptr ? info->code : GameLanguageTable::English().code);
        }
    }
    return values;
}

std::vector<std::string> KSVSettingsSceneController::TimerValues() {
    std::vector<std::string> values;
    for (std::int32_t value = 0; value < TIMER_COUNT; ++value) {
        // The cast to int below drops the fraction, because std::to_string on the float itself
        // would turn 90 into "90.000000".
        const float seconds = TimerMethods::GetGameValue(static_cast<PrefsValues::Timer>(value));
        values.push_back(std::to_string(static_cast<int>(seconds)));
    }
    return values;
}

std::vector<std::string> KSVSettingsSceneController::QuestionsValues() {
    std::vector<std::string> values;
    for (std::int32_t value = 0; value < QUESTIONS_COUNT; ++value) {
        // The loop's number is the enumerator, while the text is the amount the game uses for it;
        // the two need not be equal.
        values.push_back(std::to_string(QuestionsNumberMethods::GetGameValue(
            static_cast<PrefsValues::QuestionsNumber>(value))));
    }
    return values;
}

std::vector<std::string> KSVSettingsSceneController::AnswersValues() {
    std::vector<std::string> values;
    for (std::int32_t value = 0; value < ANSWERS_COUNT; ++value) {
        values.push_back(std::to_string(
            AnswerNumberMethods::GetGameValue(static_cast<PrefsValues::AnswersNumber>(value))));
    }
    return values;
}

void KSVSettingsSceneController::OnEnable() {
    // The first time the lists are not built yet; Start shows the settings then.
    if (listsBuilt_) {
        ShowCurrentSettings();
    }
    // Runs at the first showing too, before Start has built the lists, so the labels are
    // translated at once. On later showings it follows the reload of the settings.
    OnLanguageChange();
}

void KSVSettingsSceneController::Start() {
    // All four lists have to be built before ShowCurrentSettings, since a counter ignores an index
    // its list does not contain.
    Append(languagesCounterPanel, LanguageValues());
    Append(timerCounterPanel, TimerValues());
    Append(questionsNumberCounterPanel, QuestionsValues());
    Append(answersNumberCounterPanel, AnswersValues());
    listsBuilt_ = true;
    ShowCurrentSettings();
}

// Overwrites the controls with the values in force, so anything the player changed without saving
// is lost here.
void KSVSettingsSceneController::ShowCurrentSettings() {
    const LanguageManager* languages = LanguageManager::Instance();
    // The language comes from the manager because the counter's buttons change it at once, before
    // anything is saved. Without a manager the counter shows AUTO.
    const GameLanguages language =
        languages != nullptr ? languages->gameLanguage : GameLanguages::AUTO;
    const PrefsManager& prefs = PrefsManager::Instance();
    Select(languagesCounterPanel, static_cast<std::int32_t>(language));
    Select(timerCounterPanel, static_cast<std::int32_t>(prefs.Timer()));
    Select(questionsNumberCounterPanel, static_cast<std::int32_t>(prefs.QuestionsNumber()));
    Select(answersNumberCounterPanel, static_cast<std::int32_t>(prefs.AnswersNumber()));
    SetActiveToggleQuestionsType();
    using PrefsValues::YesNoValue;
    ShowSwitch(soundToggle, prefs.Sound() == YesNoValue::YES);
    ShowSwitch(reduceMotionToggle, prefs.ReduceMotion() == YesNoValue::YES);
    ShowSwitch(largeTextToggle, prefs.TextSize() == PrefsValues::TextSize::LARGE);
    if (answerChoicesPanel != nullptr) {
        answerChoicesPanel->SetActiveToggleIndex(static_cast<std::int32_t>(prefs.AnswerChoices()));
    }
}

void KSVSettingsSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToLastScene();
    }
}

// Controls that are missing leave their setting as it was: the counters and toggle rows by the
// null checks, the switches through SwitchValue.
void KSVSettingsSceneController::SaveSettings() {
    PrefsManager& prefs = PrefsManager::Instance();
    // Has to be read before the setters run, as it is compared with the new value at the end.
    const PrefsValues::TextSize textSizeBefore = prefs.TextSize();
    // The language in force, which the language counter only follows.
    if (const LanguageManager* languages = LanguageManager::Instance()) {
        prefs.SetGameLanguage(languages->gameLanguage);
    }
    if (timerCounterPanel != nullptr) {
        prefs.SetTimer(IndexOf<PrefsValues::Timer>(*timerCounterPanel));
    }
    if (questionsNumberCounterPanel != nullptr) {
        prefs.SetQuestionsNumber(
            IndexOf<PrefsValues::QuestionsNumber>(*questionsNumberCounterPanel));
    }
    if (answersNumberCounterPanel != nullptr) {
        prefs.SetAnswersNumber(IndexOf<PrefsValues::AnswersNumber>(*answersNumberCounterPanel));
    }
    if (questionsTypePanel != nullptr) {
        prefs.SetQuestionType(
            static_cast<PrefsValues::QuestionsType>(questionsTypePanel->GetActiveToggleIndex()));
    }
    using PrefsValues::YesNoValue;
    prefs.SetSound(SwitchValue(soundToggle, YesNoValue::YES, YesNoValue::NO, prefs.Sound()));
    prefs.SetReduceMotion(
        SwitchValue(reduceMotionToggle, YesNoValue::YES, YesNoValue::NO, prefs.ReduceMotion()));
    prefs.SetTextSize(SwitchValue(largeTextToggle, PrefsValues::TextSize::LARGE,
                                  PrefsValues::TextSize::NORMAL, prefs.TextSize()));
    if (answerChoicesPanel != nullptr) {
        prefs.SetAnswerChoices(
            static_cast<PrefsValues::AnswerChoices>(answerChoicesPanel->GetActiveToggleIndex()));
    }
    // Comes after all the setters, so that one save covers the whole set of choices.
    prefs.SaveSettings();
    // Loaded scenes are refreshed only when the stored size really changed; saving the same size
    // again skips that work.
    if (prefs.TextSize() != textSizeBefore) {
        ApplyTextSizeToLoadedScenes();
    }
}

void KSVSettingsSceneController::ToLastScene() {
    KSVSceneLoadingHelper::ToLastScene();
}

void KSVSettingsSceneController::ToPrivacyPolicyScene() {
    KSVSceneLoadingHelper::ToPrivacyPolicyScene();
}

void KSVSettingsSceneController::SetActiveToggleQuestionsType() {
    // The row's toggles stand in the order of the QuestionsType numbers, as SaveSettings casts the
    // active index straight back.
    if (questionsTypePanel != nullptr) {
        questionsTypePanel->SetActiveToggleIndex(
            static_cast<std::int32_t>(PrefsManager::Instance().QuestionType()));
    }
}

void KSVSettingsSceneController::OnLanguageChange() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

}  // namespace Kestrova
