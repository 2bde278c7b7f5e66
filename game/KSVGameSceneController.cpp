/*
 * Runs one game on the game screen, from reading the settings to storing the final result. NewGame
 * fills a fresh state with the rules and asks for a quiz; the list comes back through a callback
 * to InitQuiz, and each question then waits for its portraits, is laid out and starts the timer.
 * RoundOver scores the question and calls GameOver when the game has ended, which does the
 * bookkeeping and reports through the hooks. The shared gameState ties the steps together: its
 * play state lets a question be scored only while it is running, and its result tells whether the
 * game has been closed already.
 */
#include "game/KSVGameSceneController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/KSVEventManager.h"
#include "core/KSVGameSceneSettings.h"
#include "core/KSVTimeManager.h"
#include "core/LevelValuesMethods.h"
#include "core/PrefsManager.h"
#include "core/PrefsValuesMethods.h"
#include "database/SQLThreadHelper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceBatch.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameSceneLayout.h"
#include "game/GameScreenHooks.h"
#include "game/GameStart.h"
#include "game/KSVGameTouchDetector.h"
#include "game/VariantGame.h"
#include "game/dialogs/KSVGameOverDialogWindow.h"
#include "game/dialogs/KSVHintSureGameDialogWindow.h"
#include "game/dialogs/KSVSureGameDialogWindow.h"
#include "progress/GalleryAchievementManager.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

// A null label is skipped, so the controller also works with a layout that lacks some of its
// texts.
void SetLabel(engine::Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// The progress stores are placed with the first scenes; a game started straight on this screen
// has none yet, and they keep nothing in memory, so a new one is as good as the first.
template <class Manager>
Manager& ProgressManager(std::string_view objectName) {
    return Manager::GetOrCreate(std::string(objectName));
}

}  // namespace

// The listener is built once and kept as a member, so that OnEnable and OnDisable hand the event
// manager the same object.
KSVGameSceneController::KSVGameSceneController() : timeIsUpListener([this] { RoundOver(); }) {}

// Listening is tied to being enabled: a time-up event reaches RoundOver only between OnEnable and
// OnDisable.
void KSVGameSceneController::OnEnable() {
    KSVEventManager::StartListening(GameEvents::TIME_IS_UP, timeIsUpListener);
}

void KSVGameSceneController::OnDisable() {
    KSVEventManager::StopListening(GameEvents::TIME_IS_UP, timeIsUpListener);
}

// The panels are blanked before the game is requested, so the board stays hidden until
// ShowCurrentQuestion fills it and shows it.
void KSVGameSceneController::Start() {
    debuggerEnabled = false;
    ResetPanels();
    NewGame();
    if (const auto& showBanner = GameScreenHooks::Current().showBanner) {
        showBanner();
    }
}

void KSVGameSceneController::ResetPanels() {
    SetBoardShown(boardGroups, false);
    SetLabel(roundText, "");
    SetLabel(pointsText, "");
    SetLabel(healthText, "");
    SetShown(containerAnswerButtonPanel, false);
    SetShown(containerAnswerImagePanel, false);
    if (mainQuestionImage != nullptr) {
        // The question text is taken from under the image, replacing whatever the field held;
        // without an image the field keeps its value and is still cleared below.
        mainQuestionText =
            mainQuestionImage->gameObject().GetComponentInChildren<engine::Text>(true);
        // No picture yet: an image without a sprite would fill the card white.
        mainQuestionImage->SetAlpha(0.f);
    }
    if (mainQuestionText != nullptr) {
        mainQuestionText->SetText("");
        mainQuestionText->gameObject().SetActive(false);
    }
    SetLabel(correctPickNameText, "");
    UpdateHintButton();  // nothing to remove while the quiz is prepared
}

void KSVGameSceneController::Update() {
    // Polled on each frame, even with no question waiting, because RoundOver starts loading the
    // next question's portraits while its dialog is up.
    const bool portraitsReady = portraitPrefetch.Poll();
    // Portraits still being fetched are waited for (a fetch ends, landed or failed, by itself).
    const bool waitedLongEnough =
        std::chrono::steady_clock::now() - questionWaitStart > PortraitPrefetch::MAX_WAIT &&
        !portraitPrefetch.Fetching();
    // The question shows once its portraits are ready, or after MAX_WAIT if no fetch is still
    // under way. The flag is cleared first, so each wait ends in one showing.
    if (questionWaiting && (portraitsReady || waitedLongEnough)) {
        questionWaiting = false;
        ShowCurrentQuestion();
    }
    if (engine::Input::GetBackDown() && sureDialog != nullptr) {
        // Back answers an open question (leave the game, buy a hint) with no, as its no button
        // does, rather than stacking the leave-game question on the hint's.
        if (hintSureDialog != nullptr && hintSureDialog->IsDialogOnTheScreen()) {
            hintSureDialog->CloseDialog();
            hintSureDialog->CancelAction();
        } else if (sureDialog->IsDialogOnTheScreen()) {
            sureDialog->CloseDialog();
            sureDialog->CancelAction();
        } else {
            // With neither question open, back asks whether to leave the game; the game itself
            // goes on until that is answered.
            sureDialog->ShowSureMainMenuDialog();
        }
    }
    if (timerFillImage != nullptr && timeManager != nullptr && gameState &&
        timeManager->isRunning()) {
        const float full = TimerMethods::GetGameValue(gameState->rulesSet.timer);
        // Takes off the extra second the timer starts with. For a question of 20 seconds, a timer
        // at 21 gives a full bar, 11 gives half, and 1 or less gives an empty one. A question time
        // of zero gives an empty bar instead of a division by zero.
        timerFillImage->SetFillAmount(
            full > 0.f ? std::clamp((timeManager->Timer() - 1.f) / full, 0.f, 1.f) : 0.f);
    }
}

// Builds the state first, then the rules, then asks for the quiz, because PrepareQuiz is handed
// the finished state. The questions arrive later through InitQuiz; until then the state has no
// list.
void KSVGameSceneController::NewGame() {
    gameState = std::make_shared<KSVGameState>();
    const engine::GameObject* settingsObject = engine::FindObjectByName(GAME_SETTINGS_OBJECT_NAME);
    const KSVGameSceneSettings* settings =
        settingsObject != nullptr ? settingsObject->GetComponent<KSVGameSceneSettings>() : nullptr;
    if (settings == nullptr) {
        Debug::LogWarning(Format("{0}: NewGame: no {1} object, a free game from the settings",
                                 loggerClassName, GAME_SETTINGS_OBJECT_NAME));
        gameMode = GameMode::SINGLE_PLAYER;
        gameState->rulesSet.InitWithPrefs(gameMode);
    } else {
        if (debuggerEnabled) {
            Debug::Log(Format(
                "GameMode from GameSettings: {0}, GameType from GameSettings: {1}, LevelNumber "
                "from GameSettings: {2}",
                settings->GameMode(), settings->GameType(), settings->level()));
        }
        gameMode = settings->GameMode();
        // The variant is tested before the game type, so a variant game never takes the level
        // branch. It starts from the player's preferences, and ApplyRules then changes them to the
        // variant's rules, so the two calls must stay in this order.
        if (settings->variant != GameVariant::STANDARD) {
            gameState->rulesSet.InitWithPrefs(gameMode);
            VariantGame::ApplyRules(gameState->rulesSet, *settings);
            gameState->drawSeed = settings->seed;
            gameState->challenge = settings->challenge;
        } else if (settings->GameType() == GameType::LEVEL_GAME) {
            gameState->rulesSet.InitWithLevel(gameMode, settings->level());
        } else {
            gameState->rulesSet.InitWithPrefs(gameMode);
        }
    }
    // Free, level and review games draw their wrong answers as the player chose; the daily
    // and challenge games keep the draw of old, the same for everyone.
    if (!VariantGame::DrawsKindsAndOrder(gameState->rulesSet.variant)) {
        gameState->rulesSet.answerChoices = PrefsManager::Instance().AnswerChoices();
    }
    gamePointsHelper = std::make_unique<KSVGamePointsHelper>();
    // Clears what an earlier game left behind. With the waiting flag still set, Update could try
    // to show a question of the new state before its quiz has arrived.
    portraitPrefetch.Reset();
    questionWaiting = false;
    if (sqlThreadHelper == nullptr) {
        Debug::LogError(Format("{0}: NewGame: no quiz preparation on the screen", loggerClassName));
        return;
    }
    // A list that arrives for an earlier game (one started again meanwhile) is dropped.
    const engine::WeakRef<KSVGameSceneController> self(this);
    // A weak pointer, so that a pending callback does not keep an abandoned game's state alive. If
    // that state is gone, lock() gives null, which does not match the current game; should both be
    // null, InitQuiz returns at once.
    const std::weak_ptr<KSVGameState> forGame = gameState;
    // The helper is used for one game after another, so the list is emptied first; otherwise a
    // level game would inherit the persons set for a free game before it.
    sqlThreadHelper->avoidedPersons.clear();
    const auto& recent = GameScreenHooks::Current().recentlyAskedPersons;
    if (recent && gameState->rulesSet.gameType == GameType::NORMAL_FREE_GAME) {
        sqlThreadHelper->avoidedPersons = recent();
    }
    personNotes.reset();
    if (gameState->rulesSet.variant != GameVariant::STANDARD) {
        // The controller and the quiz source share one notes object, so what the source writes
        // into it can be read later by PersonNoteLine.
        auto notes = std::make_shared<PersonNotes>();
        personNotes = notes;
        // The settings are dereferenced here, so a variant other than STANDARD may only come from
        // a settings object, as it does through ApplyRules above.
        sqlThreadHelper->quizSource = VariantGame::QuizSource(*settings, std::move(notes));
    } else if (variantSourceSet) {
        // Undoes the source that an earlier variant game set. It is cleared only when this
        // controller set it, so a source installed by other code is left alone.
        sqlThreadHelper->quizSource = nullptr;
    }
    variantSourceSet = gameState->rulesSet.variant != GameVariant::STANDARD;
    sqlThreadHelper->PrepareQuiz(this, *gameState, [self, forGame](QuizList quizList) {
        KSVGameSceneController* controller = self.Get();
        if (controller != nullptr && forGame.lock() == controller->gameState) {
            controller->InitQuiz(std::move(quizList));
        }
    });
}

// Takes over the prepared list and opens the first question. An empty list ends here with a
// dialog, before a question is shown or a level launch is counted.
void KSVGameSceneController::InitQuiz(QuizList quizList) {
    if (!gameState) {
        return;
    }
    if (debuggerEnabled) {
        Debug::Log("InitQuiz");
        for (std::size_t i = 0; i < quizList.size(); ++i) {
            Debug::Log(Format("QuizQuestion: {0}, ", i) + "\n" + quizList[i].ToString());
        }
    }
    gameState->quizList = std::move(quizList);
    // Where the variant draws the kinds and the order itself, the kinds are left as they came;
    // ShowCurrentQuestion skips its shuffle on the same condition. The two checks belong together.
    if (!VariantGame::DrawsKindsAndOrder(gameState->rulesSet.variant)) {
        gameState->SetQuizQuestionsType();
    }
    UpdatePointsText();
    UpdateHintDiamondText();
    if (gameState->QuizLength() == 0) {
        // Nothing to ask (the database could not answer): say so instead of an empty screen.
        Debug::LogError(Format("{0}: InitQuiz: the quiz list is empty", loggerClassName));
        if (sureDialog != nullptr) {
            sureDialog->ShowQuizUnavailableDialog();
        }
        return;
    }
    ShowCurrentQuestionWhenReady();
    // Counted only once a quiz with questions has arrived, so a level whose preparation failed
    // does not count as launched.
    if (gameState->rulesSet.level != LevelType::LEVEL_UNDEFINED) {
        ProgressManager<LevelAchievementManager>("LevelAchievementManager")
            .IncrementLevelLauncher(gameState->rulesSet.level);
    }
}

// Moves on to the next entry and then takes the same path as the first question. If there is no
// current entry after the move, nothing is shown.
void KSVGameSceneController::ShowNextQuestion() {
    if (!gameState || gameState->QuizLength() == 0) {
        return;
    }
    gameState->GoToNextQuestion();
    ShowCurrentQuestionWhenReady();
}

void KSVGameSceneController::ShowCurrentQuestionWhenReady() {
    const KSVQuizEntry* entry = gameState->GetCurrentQuizEntry();
    if (entry == nullptr) {
        return;
    }
    // Polling right after Begin lets a question whose portraits are already there appear without
    // waiting for the next Update. Otherwise the flag and the start time hand the waiting over to
    // Update.
    portraitPrefetch.Begin(*entry);
    if (portraitPrefetch.Poll()) {
        ShowCurrentQuestion();
        return;
    }
    questionWaiting = true;
    questionWaitStart = std::chrono::steady_clock::now();
}

// Shuffles, lays out, reveals and only then starts the clock, so the player loses no time to a
// board that is not yet visible. The shuffle changes the entry in place and has to come before
// LayOutBoard, which reads it.
void KSVGameSceneController::ShowCurrentQuestion() {
    KSVQuizEntry* entry = gameState->GetCurrentQuizEntry();
    if (entry == nullptr) {
        return;
    }
    if (!VariantGame::DrawsKindsAndOrder(gameState->rulesSet.variant)) {
        ShuffleQuizEntryList(*entry);
    }
    SetLabel(roundText, RoundCounterText());
    LayOutBoard(*entry);
    SetBoardShown(boardGroups, true);
    answersShownAt = engine::Time::unscaledTime();
    portraitPrefetch.Shown(*entry);
    if (const KSVQuizEntry* next = NextQuizEntry()) {
        portraitPrefetch.FetchAhead(*next);
    }
    PlayAnswerButtonIdleAnimation();
    StartQuestion();
}

// The index counts from zero and the display from one: index 0 of 10 questions gives "1/10". A
// level game puts the level's numeral and a colon in front.
std::string KSVGameSceneController::RoundCounterText() const {
    const int number = gameState->currentQuestionIndex + 1;
    const int length = gameState->QuizLength();
    const LevelType level = gameState->rulesSet.level;
    if (level != LevelType::LEVEL_UNDEFINED) {
        return Format("{0}: {1}/{2}", LevelValuesMethods::GetLevelRomanValue(level), number,
                      length);
    }
    return Format("{0}/{1}", number, length);
}

void KSVGameSceneController::StartQuestion() {
    gameIsStarted = true;
    // Set before the timer starts, since RoundOver ignores a time-up that arrives in any other
    // state.
    gameState->playState = KSVGameState::PlayState::STATE_RUNNING;
    // RoundOver only ever sets this to true, so it has to be cleared for each question; otherwise
    // one timeout would mark the later questions as timed out too.
    gameState->timeIsFinished = false;
    // After the board is filled: an entry with too few persons may show only one wrong answer.
    UpdateHintButton();
    if (timeManager != nullptr) {
        timeManager->PlayTimer(TimerMethods::GetGameValue(gameState->rulesSet.timer));
    }
    if (timerFillImage != nullptr) {
        timerFillImage->SetFillAmount(1.f);
    }
}

// Ends the running question, whether the time ran out or QuitGame cut it short. Leaving the
// running state at once makes a second call, such as a time-up just after an answer, return
// without scoring again.
void KSVGameSceneController::RoundOver() {
    if (!gameState || gameState->playState != KSVGameState::PlayState::STATE_RUNNING) {
        if (debuggerEnabled) {
            Debug::LogWarning("RoundOver: no question is running");
        }
        return;
    }
    gameState->playState = KSVGameState::PlayState::STATE_OVER;
    UpdateHintButton();
    // Read before the timer is stopped, so the result does not depend on what StopTimer leaves in
    // it.
    const float secondsTaken = SecondsTaken();
    if (timeManager != nullptr) {
        if (timeManager->TimeIsFinished()) {
            gameState->timeIsFinished = true;
        } else {
            timeManager->StopTimer();
        }
    }
    PlayAnswerButtonIdleAnimation();

    auto solution = std::make_shared<KSVQuizSolution>();
    solution->correctPerson = gameState->GetCorrectPerson();
    solution->correctSprite = correctSprite;
    // The answer and the number of wrong answers still active are read from the board, so both
    // must be taken before SwitchOffCurrentToggles below.
    solution->userAnswerPerson = CheckPlayerAnswer();
    const int wrongShown = CountActiveIncorrectAnswers(gameState->GetCorrectToggle());
    const KSVQuizSolutionPtr scored =
        KSVGamePointsHelper::ScoreAnswer(*gameState, solution, wrongShown);
    UpdatePointsText();
    UpdateHintDiamondText();

    // Read without a null check: the scored solution must carry an answer object even when the
    // player chose nothing.
    const bool isCorrect = scored->userAnswerPerson->isCorrectAnswer;
    if (debuggerEnabled) {
        Debug::Log(Format("Player answer is: {0}, correctAnswer: {1}", isCorrect,
                          scored->correctPerson ? scored->correctPerson->name : std::string()));
    }
    if (const auto& verdict = GameScreenHooks::Current().answerVerdict) {
        verdict(isCorrect);
    }
    // Called before GameOver, so that the last answer is in the journal before journalGameOver
    // closes the record.
    if (const auto& journal = GameScreenHooks::Current().journalAnswer) {
        journal(*gameState, *scored, secondsTaken);
    }
    // The last answer is kept by the game over below, in its one save.
    const auto& variantAnswer = GameScreenHooks::Current().variantAnswer;
    if (variantAnswer && gameState->rulesSet.variant != GameVariant::STANDARD &&
        !gameState->isGameOver()) {
        variantAnswer(*gameState);
    }
    {
        // The last answer's gallery entry and the game-over bookkeeping reach the store in one
        // save: a game is counted whole or not at all.
        const engine::PreferenceBatch bookkeeping;
        if (isCorrect && scored->correctPerson) {
            auto& gallery = ProgressManager<GalleryAchievementManager>("GalleryAchievementManager");
            // A person answered correctly before is already in the gallery and is not unlocked a
            // second time.
            if (!gallery.PersonIsUnlocked(*scored->correctPerson)) {
                gallery.UnlockPerson(*scored->correctPerson);
            }
        }
        SwitchOffCurrentToggles();
        if (gameState->isGameOver()) {
            GameOver();
        }
    }
    // Shown after the batch has ended and after GameOver, so the dialog receives a state that
    // already holds the result and the bonus points of a finished game.
    if (gameOverDialog != nullptr) {
        gameOverDialog->ShowRoundOverDialog(scored, gameState);
    }
    // The next question's portraits decode while the dialog is up.
    if (const KSVQuizEntry* next = NextQuizEntry()) {
        portraitPrefetch.Begin(*next);
    }
}

// Gives null when the game is over, when there is no list, or after the last entry: of 10 entries,
// index 8 leads to entry 9, and index 9 to nothing. The pointer leads into the list and holds only
// while that list is not replaced.
const KSVQuizEntry* KSVGameSceneController::NextQuizEntry() const {
    const std::size_t next = static_cast<std::size_t>(gameState->currentQuestionIndex) + 1;
    if (gameState->isGameOver() || !gameState->quizList || next >= gameState->quizList->size()) {
        return nullptr;
    }
    return &(*gameState->quizList)[next];
}

// The timer starts a second above the question's time and counts down.
float KSVGameSceneController::SecondsTaken() const {
    if (timeManager == nullptr || !gameState) {
        return 0.f;
    }
    const float full = TimerMethods::GetGameValue(gameState->rulesSet.timer);
    // For a question of 20 seconds the timer starts at 21, so a reading of 14.5 means 6.5 seconds
    // taken. A reading of 0.2 would give 20.8 and is held at 20.
    return std::clamp(full + 1.f - timeManager->Timer(), 0.f, full);
}

// Closes the game in a fixed order: diamonds, result, bonus points, statistics, then the
// leaderboards, as the later steps use what the earlier ones set.
void KSVGameSceneController::GameOver() {
    if (debuggerEnabled) {
        Debug::Log("GameOver");
    }
    // RoundOver already holds a batch when it calls this, but QuitGame can call it directly, so it
    // needs one of its own.
    const engine::PreferenceBatch bookkeeping;  // diamonds, level, statistics: one save
    gameState->playState = KSVGameState::PlayState::STATE_OVER;
    engine::PlayerPrefs::SetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF,
                                gameState->healthDiamonds);
    if (debuggerEnabled) {
        Debug::LogWarning(Format("HealtDiamonds:{0}", gameState->healthDiamonds));
    }
    engine::PlayerPrefs::Save();

    // QuitGame compares this with STATE_UNDEFINED to see whether the game still has to be closed,
    // so it must be set on each way to the end of a game.
    gameState->result = gameState->GetGameOverResult();
    // Comes before the reports, since the high score sent to the leaderboard is the points with
    // bonuses.
    KSVGamePointsHelper::CountGameOverBonusPoints(*gameState, gameState->rulesSet.questionsNumber);
    const GameScreenHooks& hooks = GameScreenHooks::Current();
    if (gameState->rulesSet.variant == GameVariant::STANDARD) {
        ProgressManager<LevelAchievementManager>("LevelAchievementManager")
            .UpdateLevelGameOver(*gameState);
        // Must run before ReportLeaderboardScores, which reads the totals back from the statistics
        // and would otherwise send them without this game.
        StatsManager::Instance().UpdateResultStats(*gameState);
        if (hooks.logGameOver) {
            hooks.logGameOver(*gameState);
        }
    } else if (hooks.variantGameOver) {
        hooks.variantGameOver(*gameState);
    }
    // Unlike the statistics and the leaderboards, the journal gets the end of both standard and
    // variant games.
    if (hooks.journalGameOver) {
        hooks.journalGameOver(*gameState);
    }
    if (gameState->rulesSet.variant == GameVariant::STANDARD) {
        ReportLeaderboardScores();
    }
    Debug::Log(Format("GameIsOver. Result: {0}", gameState->result));
}

// Sends the running totals from the statistics, and the high score from this game alone. The total
// of points always goes out; the others only if this game gave them cause. A lost game with no
// correct answer and no points reports just that total.
void KSVGameSceneController::ReportLeaderboardScores() {
    const auto& report = GameScreenHooks::Current().reportScore;
    if (!report) {
        return;
    }
    const StatsManager& stats = StatsManager::Instance();
    const std::int32_t allPoints = stats.GetGameStats(StatsManager::ALL_POINTS_NUMBER_STATS_KEY);
    const std::int32_t correctAnswers =
        stats.GetGameStats(StatsManager::CORRECT_ANSWERS_NUMBER_STATS_KEY);
    const std::int32_t clearWins =
        stats.GetGameStats(StatsManager::CLEAR_WON_ALL_GAMES_NUMBER_STATS_KEY);
    report(LEADERBOARD_ALL_POINTS, allPoints);
    if (gameState->GetUserAnswersCorrectnessNumber().correctAnswers > 0) {
        report(LEADERBOARD_CORRECT_ANSWERS, correctAnswers);
    }
    if (gameState->result == KSVGameState::ResultState::STATE_WINNER_WITH_ALL_ANSWERS) {
        report(LEADERBOARD_CLEAR_VICTORIES, clearWins);
    }
    if (gameState->pointsWithBonuses > 0) {
        report(LEADERBOARD_HIGHSCORE, gameState->pointsWithBonuses);
    }
}

// The notes object exists for each variant game, so the variant is checked as well: only a review
// shows a note. A person without one gives an empty line, and the lookup adds no entry to the
// notes.
std::string KSVGameSceneController::PersonNoteLine(std::int32_t personId) const {
    if (!personNotes || !gameState || gameState->rulesSet.variant != GameVariant::REVIEW) {
        return {};
    }
    const auto note = personNotes->find(personId);
    return note != personNotes->end() ? VariantGame::NoteLine(note->second) : std::string();
}

void KSVGameSceneController::UpdatePointsText() {
    if (gameState) {
        SetLabel(pointsText, std::to_string(gameState->points));
    }
}

void KSVGameSceneController::UpdateHintDiamondText() {
    if (gameState) {
        SetLabel(healthText, std::to_string(gameState->healthDiamonds));
    }
}

void KSVGameSceneController::ToMainMenu() {
    if (sureDialog != nullptr) {
        sureDialog->ShowSureMainMenuDialog();
    }
}

void KSVGameSceneController::StartNewGame() {
    if (sureDialog != nullptr) {
        sureDialog->ShowSureNewGameDialog();
    }
}

// Ends the game according to how far it got. A running question is scored as it stands, a scored
// question only has its game closed, and a quiz still in preparation is just logged. A game that
// already has its result passes through without further bookkeeping. The advert is asked for in
// each of these cases.
void KSVGameSceneController::QuitGame() {
    questionWaiting = false;  // the question waiting for its portraits never shows
    if (sqlThreadHelper != nullptr) {
        sqlThreadHelper->AbortMyThread();
    }
    if (!gameState) {
        return;
    }
    // Set before RoundOver or GameOver runs, so that both work on a state that already records the
    // quit.
    gameState->quitIsClicked = true;
    if (gameState->playState == KSVGameState::PlayState::STATE_RUNNING) {
        RoundOver();
    } else if (gameState->QuizLength() > 0 &&
               gameState->result == KSVGameState::ResultState::STATE_UNDEFINED) {
        // The question on screen is scored already (its round-over dialog is up): the game
        // ends without scoring it twice.
        GameOver();
        // The dialog shows the answer given last, so the list must hold at least one before back()
        // is called.
        if (gameOverDialog != nullptr && !gameState->userQuizAnswerList.empty()) {
            gameOverDialog->ShowRoundOverDialog(gameState->userQuizAnswerList.back(), gameState);
        }
    } else if (gameState->QuizLength() == 0) {
        Debug::Log(Format("{0}: quit while the quiz was being prepared", loggerClassName));
    }
    if (const auto& advert = GameScreenHooks::Current().showFullScreenAdvert) {
        advert();
    }
}

// The game is closed first, so its result is stored and reported before the menus are loaded.
void KSVGameSceneController::QuitGameAndGoToMainMenu() {
    QuitGame();
    if (const auto& loadMenus = GameScreenHooks::Current().loadMenuScenes) {
        loadMenus();
    } else {
        Debug::Log(Format("{0}: LoadMenuScenes: the menu scenes are not loaded", loggerClassName));
    }
}

void KSVGameSceneController::QuitGameAndStartNewGame() {
    QuitGame();
    // QuitGame leaves the state in place, so the level can still be read after it. Without a state
    // the level is undefined, which leads to a free game.
    const LevelType level = gameState ? gameState->rulesSet.level : LevelType::LEVEL_UNDEFINED;
    if (const auto& loadAndStart = GameScreenHooks::Current().loadMenuScenesAndCreateNewGame) {
        loadAndStart(level);
    } else {
        // Without the menus, a new game of the same kind starts straight on this screen.
        GameStart::StartGame(level == LevelType::LEVEL_UNDEFINED
                                 ? GameStart::Request::Free()
                                 : GameStart::Request::Level(level));
    }
}

// Ends nothing by itself; it only writes a log line when debugging is on.
void KSVGameSceneController::OnQuitClick(bool isMenuExit) {
    if (debuggerEnabled) {
        Debug::Log(Format("OnQuitClick: isMenuExit:{0}", isMenuExit));
    }
}

// Passes the switch on to the touch detector; on a screen without one the call has no effect.
void KSVGameSceneController::SetGlobalTouchEnabled(bool enabled) {
    if (gameTouchDetector != nullptr) {
        gameTouchDetector->GlobalTouchEnabled = enabled;
    }
}

}  // namespace Kestrova
