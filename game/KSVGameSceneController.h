#pragma once
// Runs one game on the game screen, from the request to start it to the final dialog: reads the
// requested game kind from "GameSettings", builds the game state with its rule set, has the quiz
// list prepared on a worker thread, plays the questions against the round timer, scores every
// answer and at game over writes the diamonds back and feeds level progress, statistics,
// analytics and leaderboards.
//
// The second half is the answer board (KSVGameSceneControllerBoard.cpp): it lays out a question
// over four or six name or portrait toggles, follows the player's pick, reads it at the end of
// the question and hides one wrong answer per bought hint.
//
// States: preparing (NewGame asked for the quiz) -> question running (STATE_RUNNING) -> question
// over (STATE_OVER, round-over dialog up, the next portraits decoding) -> question running
// (once its portraits are decoded) ... -> game over (result set,
// final dialog up). RoundOver acts only on a running question, so a question is scored once.
// A quit while preparing aborts the preparation and leaves without scoring anything.
//
// The controls are set up with the screen (GameScene.cpp); one that is missing is skipped.
// Main thread only.
#include <chrono>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/GameEventListener.h"
#include "core/GameMode.h"
#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"
#include "core/KSVQuizEntry.h"
#include "database/PersonNote.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"
#include "game/PortraitPrefetch.h"
#include "game/dialogs/KSVGameSceneDialogActions.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

class TranslationApplyScript;

namespace Kestrova {

class KSVGameTouchDetector;
class KSVTimeManager;
class SQLThreadHelper;

namespace Dialogs {
class KSVGameOverDialogWindow;
class KSVHintSureGameDialogWindow;
class KSVSureGameDialogWindow;
}  // namespace Dialogs

class KSVGameSceneController : public engine::Component, public Dialogs::KSVGameSceneDialogActions {
public:
    using ToggleList = std::vector<engine::Toggle*>;
    using PeopleList = std::vector<KSVPersonPtr>;

    static constexpr std::string_view SceneName = "GameScene";
    static constexpr std::string_view GAME_SETTINGS_OBJECT_NAME = "GameSettings";
    static constexpr std::string_view ANIM_ANSWER_BUTTON_IDLE = "answer_button_idle";
    static constexpr std::string_view ANIM_ANSWER_BUTTON_SCALE = "answer_button_scale";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVGameSceneController";
    // A new question's answers take no pick this long after they are shown: a quick second tap
    // on the round-over dialog's OK lands where an answer now is (a human double tap is about
    // 100 to 250 ms apart).
    static constexpr double ANSWER_GUARD_SECONDS = 0.3;

    KSVGameSceneController();

    // --- Game flow ---
    // A fresh game state and rule set from "GameSettings" (a free game from the stored
    // settings when the object is missing), then the quiz list is asked for.
    void NewGame();
    // Main thread, from the quiz preparation: stores the list and shows the first question.
    void InitQuiz(QuizList quizList);
    // The round-over dialog's continue button.
    void ShowNextQuestion() override;
    // Ends the running question and scores it (the answer button, TIME_IS_UP, a quit).
    void RoundOver();
    // The game-over bookkeeping: diamonds, result, bonuses, level progress, statistics,
    // analytics and leaderboards.
    void GameOver();
    // Seconds the running question has taken so far (0 without a timer).
    float SecondsTaken() const;
    void UpdatePointsText();
    void UpdateHintDiamondText() override;
    // The menu and new-game buttons: the leave-game confirmations.
    void ToMainMenu();
    void StartNewGame();
    // The confirmations' yes buttons.
    void QuitGameAndGoToMainMenu() override;
    void QuitGameAndStartNewGame() override;
    void OnQuitClick(bool isMenuExit);

    // --- Answer board ---
    // The entry's persons in a new order: every position swapped with one drawn from the whole
    // list (itself included).
    void ShuffleQuizEntryList(KSVQuizEntry& entry);
    // Swaps two persons; an index past the end logs an error and swaps nothing.
    static void SwapObjectsAtIndexes(PeopleList& list, int index1, int index2);
    void ShowButtonQuiz(const KSVQuizEntry& entry, const ToggleList& list);
    void ShowImageQuiz(const KSVQuizEntry& entry, const ToggleList& list);
    // Every change of an answer toggle: the answer button's animation, and in a portrait
    // question the big picture and the asked name follow the pick.
    void ToggleChanged();
    // The first toggle of the current list that is on; null when none is (or no list yet).
    engine::Toggle* GetPlayerAnswerToggle() const;
    // The picked person; the empty person when nothing is picked.
    KSVPersonPtr CheckPlayerAnswer() const;
    // Toggles of the current list that are shown and are not correctToggle.
    int CountActiveIncorrectAnswers(const engine::Toggle* correctToggle) const;
    // The hint button: the can't-buy message at 0 diamonds, else the hint confirmation; nothing
    // when no hint can be had (see CanRemoveOneAnswer).
    void BuyOneHintRemover();
    // A hint is offered only while a question runs and more than one wrong answer is shown
    // (one always stays); otherwise the hint button is disabled and nothing is charged.
    bool CanRemoveOneAnswer() const override;
    // Hides one shown wrong answer at random; always leaves one wrong answer, and disables the
    // hint button when only one is left.
    void RemoveOneAnswer() override;
    void SetButtonImageTransparency(bool isTransparent, engine::Button* button);
    static engine::Color ChangeAlpha(engine::Color color, float alpha);
    void PlayAnswerButtonIdleAnimation();
    void PlayAnswerButtonScaleAnimation();
    // A question is running and its answers have been up for ANSWER_GUARD_SECONDS.
    bool AnswersTakePicks() const;
    bool isAnswerButtonIdleAnimationMode() const;
    bool isAnswerButtonScaleAnimationMode() const;
    // The first picture named "Image" on the control or below it; null when there is none.
    static engine::Image* GetPortraitImage(const engine::Toggle& control);

    // --- What the dialogs use ---
    KSVGameState* GetGameState() override { return gameState.get(); }
    std::string PersonNoteLine(std::int32_t personId) const override;
    void SetGlobalTouchEnabled(bool enabled) override;

    // --- Fields, set with the screen ---
    GameMode gameMode = GameMode::SINGLE_PLAYER;
    bool gameIsStarted = false;
    KSVGameTouchDetector* gameTouchDetector = nullptr;
    bool debuggerEnabled = false;  // turned off when the screen starts
    SQLThreadHelper* sqlThreadHelper = nullptr;
    engine::Text* roundText = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* pointsText = nullptr;
    engine::Text* healthText = nullptr;
    KSVTimeManager* timeManager = nullptr;
    engine::Image* timerFillImage = nullptr;  // the bar that empties with the round timer

    // Over the bars and the board: hidden until the first question is laid out, so that the first
    // frame a player sees of the screen is a whole one, not an empty card (the quiz is prepared
    // on a worker, or in slices where there are no threads).
    std::vector<engine::CanvasGroup*> boardGroups;
    engine::Image* mainQuestionImage = nullptr;
    engine::Text* mainQuestionText = nullptr;  // found inside mainQuestionImage at start
    engine::GameObject* containerAnswerButtonPanel = nullptr;
    engine::GameObject* containerAnswerImagePanel = nullptr;
    engine::ToggleGroup* answerFourButtonPanel = nullptr;
    engine::ToggleGroup* answerSixButtonPanel = nullptr;
    engine::ToggleGroup* answerFourImagePanel = nullptr;
    engine::ToggleGroup* answerSixImagePanel = nullptr;
    ToggleList answerFourToggleButtonList;
    ToggleList answerSixToggleButtonList;
    ToggleList answerFourToggleImageList;
    ToggleList answerSixToggleImageList;
    engine::Text* correctPickNameText = nullptr;
    const ToggleList* currentActiveToggleList = nullptr;  // null before the first question

    TranslationApplyScript* translator = nullptr;
    std::shared_ptr<KSVGameState> gameState;  // shared with the dialogs and the summary
    Dialogs::KSVGameOverDialogWindow* gameOverDialog = nullptr;
    Dialogs::KSVSureGameDialogWindow* sureDialog = nullptr;
    Dialogs::KSVHintSureGameDialogWindow* hintSureDialog = nullptr;
    engine::Animator* answerButtonAnimator = nullptr;
    engine::Button* hintButton = nullptr;
    // The screen's layout of the question card for portrait (true) or name questions; may be
    // empty.
    std::function<void(bool portraitAnswers)> arrangeQuestionCard;
    std::shared_ptr<const engine::Sprite> correctSprite;
    GameEventListener timeIsUpListener;
    std::unique_ptr<KSVGamePointsHelper> gamePointsHelper;
    // A review game's notes on its persons, filled with its quiz list.
    std::shared_ptr<const PersonNotes> personNotes;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The Back key, and the timer bar.
    void Update() override;

private:
    // Showing the current entry: shuffle, counter, board, idle animation, timer.
    void ShowCurrentQuestion();
    // The same once the entry's portraits are decoded (at once when they are).
    void ShowCurrentQuestionWhenReady();
    // The question after the current one, when the game goes on to it.
    const KSVQuizEntry* NextQuizEntry() const;
    void StartQuestion();
    std::string RoundCounterText() const;
    // Lays out the board for the entry's kind with four or six answers.
    void LayOutBoard(KSVQuizEntry& entry);
    void ShowPanelFor(engine::GameObject* container, engine::GameObject* otherContainer,
                      engine::ToggleGroup* fourPanel, engine::ToggleGroup* sixPanel, bool useFour);
    // Enabled and opaque exactly while CanRemoveOneAnswer(), else disabled and half transparent.
    void UpdateHintButton();
    void SwitchOffCurrentToggles();
    bool IsPortraitQuestion() const;
    void ResetPanels();
    void ApplyTranslator();
    // The quit shared by both leave operations; false when nothing was left to score.
    void QuitGame();
    void ReportLeaderboardScores();
    void PlayAnswerButtonAnimation(std::string_view state);

    PortraitPrefetch portraitPrefetch;
    bool questionWaiting = false;  // for its portraits
    // The quiz source is the variant's, set by NewGame (a standard game then clears it).
    bool variantSourceSet = false;
    std::chrono::steady_clock::time_point questionWaitStart;
    // When the question's answers were shown (unscaled seconds); a pick before
    // ANSWER_GUARD_SECONDS have passed is the rest of the tap that closed the dialog.
    double answersShownAt = 0.0;
};

}  // namespace Kestrova
