#pragma once
// The settings screen ("SettingsScene"): the interface language, the sound effects and the
// rules of free games (seconds per question, questions, answers, question type, and how wrong
// answers are drawn, which levels follow too). The counters and
// the question-type row show the language manager's language and the stored settings each time the
// screen is shown, so that choices left with Back are gone when it is opened again (the sound
// switch too: it reaches the store, and so the effects, only by SaveSettings); the language
// counter's controls also step the game's language at once (through the screen's LanguageChanger),
// while the other choices reach the settings store only by SaveSettings. The controls are set up
// with the screen (SettingsScene.cpp); a missing one is skipped. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class TranslationApplyScript;

namespace engine {
class Toggle;
}

namespace Kestrova {

class CounterPanel;
class ToggleBoardButtonsPanel;

class KSVSettingsSceneController : public engine::Component {
public:
    static constexpr std::string_view SceneName = "SettingsScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVSettingsSceneController";

    CounterPanel* languagesCounterPanel = nullptr;
    CounterPanel* timerCounterPanel = nullptr;
    CounterPanel* questionsNumberCounterPanel = nullptr;
    CounterPanel* answersNumberCounterPanel = nullptr;
    ToggleBoardButtonsPanel* questionsTypePanel = nullptr;
    engine::Toggle* soundToggle = nullptr;                  // on: the store's Sound is YES
    ToggleBoardButtonsPanel* answerChoicesPanel = nullptr;  // AnswerChoices in value order
    TranslationApplyScript* translator = nullptr;           // may be absent

    KSVSettingsSceneController();

    // Copies the choices (and the language in force) into the settings store and saves it.
    void SaveSettings();
    // Back to the previous screen without saving; also the Back key.
    void ToLastScene();
    void ToPrivacyPolicyScene();
    // Sets the question-type row from the store.
    void SetActiveToggleQuestionsType();
    // Relabels the screen; also whenever it becomes active.
    void OnLanguageChange();

    // The values the counters show, in the value order of their settings, so that a value's
    // index is the number stored for it.
    static std::vector<std::string> LanguageValues();
    static std::vector<std::string> TimerValues();
    static std::vector<std::string> QuestionsValues();
    static std::vector<std::string> AnswersValues();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // The language in force and the stored settings on the counters and the toggle row.
    void ShowCurrentSettings();

    bool listsBuilt_ = false;
};

}  // namespace Kestrova
