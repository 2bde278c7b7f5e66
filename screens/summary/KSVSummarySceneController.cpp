/*
 * Shows the result of a finished game and leads on to the menus, a new game, the next level or the
 * answer details. ShowSummary is the entry: it keeps the game, starts from the normal view, sets
 * the headline, may switch a winner to the view with the rate panel, then fills the numbers and
 * translates the labels. Both views share one summary panel, which is moved between their scroll
 * contents. The buttons' methods work on the kept game, so what they do depends on the last
 * ShowSummary.
 */
#include "screens/summary/KSVSummarySceneController.h"

#include <utility>

#include "core/KSVGameState.h"
#include "core/SaturatingSum.h"
#include "core/TextLookup.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "progress/LevelAchievementManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"
#include "screens/summary/KSVSummaryDetailsSceneController.h"

namespace Kestrova {

namespace {

using ResultState = KSVGameState::ResultState;

constexpr std::string_view LEVEL_MANAGER_OBJECT = "LevelAchievementManager";

// A static inside a function is built on first use, so the hook can be set before any controller
// exists, even while other statics are being initialised. All controllers share it.
KSVSummarySceneController::UserAlreadyRatedHook& RatedHook() {
    static KSVSummarySceneController::UserAlreadyRatedHook hook;
    return hook;
}

// For components: switches the whole object that carries the part, not just the component. In both
// overloads a null part is skipped, so a screen may lack some of them.
template <class T>
void SetShown(T* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetNumber(engine::Text* label, std::int32_t value) {
    if (label != nullptr) {
        label->SetText(engine::Format("{0}", value));
    }
}

LevelType NextUnlockedLevel(LevelType level) {
    return LevelAchievementManager::GetOrCreate(std::string(LEVEL_MANAGER_OBJECT))
        .GetNextUnlockedLevel(level);
}

bool IsWinner(ResultState result) {
    return result == ResultState::STATE_WINNER_WITH_ALL_ANSWERS ||
           result == ResultState::STATE_NORMAL_WINNER;
}

}  // namespace

void KSVSummarySceneController::SetUserAlreadyRatedHook(UserAlreadyRatedHook hook) {
    RatedHook() = std::move(hook);
}

KSVSummarySceneController* KSVSummarySceneController::FindInstance() {
    if (objectName_.empty()) {
        return nullptr;
    }
    // Looked up by the name stored in Awake instead of through a kept pointer, which could dangle
    // once the screen's object is destroyed.
    engine::GameObject* object = engine::FindObjectByName(objectName_);
    return object != nullptr ? object->GetComponent<KSVSummarySceneController>() : nullptr;
}

LevelType KSVSummarySceneController::LevelOf(const KSVGameState* state) {
    return state != nullptr && state->rulesSet.gameType == GameType::LEVEL_GAME
               ? state->rulesSet.level
               : LevelType::LEVEL_UNDEFINED;
}

void KSVSummarySceneController::Awake() {
    objectName_ = gameObject().name();
}

void KSVSummarySceneController::OnEnable() {
    ApplyTranslator();
}

void KSVSummarySceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToMainMenu();
        return;
    }
    if ((testNormalPanelAlwaysEnabled || testRatePanelsAlwaysEnabled) &&
        engine::Input::GetKeyDown(engine::KeyCode::T) && gameState) {
        // The argument is a copy of the pointer, so handing the member to a method that overwrites
        // it keeps the game alive.
        ShowSummary(gameState);
    }
}

void KSVSummarySceneController::ShowSummary(std::shared_ptr<const KSVGameState> state) {
    if (!state) {
        engine::Debug::LogError(
            engine::Format("{0}: ShowSummary without a game state", loggerClassName));
        return;
    }
    gameState = std::move(state);
    SetShown(scrollPanelRate, false);
    SetShown(ratePanel, false);
    SetShown(summaryPanel, true);
    // Undoes a rate view left from an earlier game. A lost game never reaches the choice below and
    // relies on this call.
    ShowNormalView();

    const bool isLevelGame = gameState->rulesSet.gameType == GameType::LEVEL_GAME;
    ShowHeadline(isLevelGame);
    if (IsWinner(gameState->result)) {
        if (WantsRateView()) {
            ShowRateView();
        } else {
            ShowNormalView();
        }
    }
    SetShown(detailsButton, true);
    ShowNextLevelButton(isLevelGame);
    FillNumbers();
    ApplyTranslator();
    // Written after ApplyTranslator, so that translating the labels here cannot replace the text
    // with the level's number in it.
    if (isLevelGame && gameState->result == ResultState::STATE_WINNER_WITH_ALL_ANSWERS) {
        ShowLevelMessage();
    }
}

void KSVSummarySceneController::ShowHeadline(bool isLevelGame) {
    const ResultState result = gameState->result;
    const bool crown = result == ResultState::STATE_WINNER_WITH_ALL_ANSWERS;
    const bool normal = result == ResultState::STATE_NORMAL_WINNER;
    SetShown(crownWinnerImage, crown);
    SetShown(normalWinnerImage, normal);
    // Any result other than the two wins counts as lost, so exactly one of the three images is
    // chosen.
    SetShown(shieldLoserImage, !crown && !normal);
    SetShown(crownLevelWinnerText, crown && isLevelGame);
    SetShown(crownWinnerText, crown && !isLevelGame);
    SetShown(normalWinnerText, normal);
    SetShown(shieldLoserText, !crown && !normal);
}

// Unanswered questions count towards the total, and reaching the share exactly is enough. The test
// switches come before the share and the hook, the normal one first, so it wins if both are on.
// Without a hook the rate view is not shown, and the hook is called only if the share is reached.
bool KSVSummarySceneController::WantsRateView() const {
    const KSVGameState::AnswersNumber answers = gameState->GetUserAnswersCorrectnessNumber();
    const float desiredMinCorrectedAnswers =
        RATE_MIN_CORRECT_SHARE *
        static_cast<float>(answers.correctAnswers + answers.incorrectAnswers +
                           answers.withoutAnswers);
    engine::Debug::Log(engine::Format(
        "KSVSummarySceneController: correctAnswers: {0}, desiredMinCorrectedAnswers: {1}",
        answers.correctAnswers, desiredMinCorrectedAnswers));
    if (testNormalPanelAlwaysEnabled) {
        return false;
    }
    if (testRatePanelsAlwaysEnabled) {
        return true;
    }
    const UserAlreadyRatedHook& userAlreadyRated = RatedHook();
    return desiredMinCorrectedAnswers <= static_cast<float>(answers.correctAnswers) &&
           userAlreadyRated && !userAlreadyRated();
}

void KSVSummarySceneController::ShowNextLevelButton(bool isLevelGame) {
    SetShown(nextLevelButton, false);
    // LEVEL_UNDEFINED means there is no next level to offer. The level manager is asked for level
    // games only.
    if (isLevelGame && NextUnlockedLevel(gameState->rulesSet.level) != LevelType::LEVEL_UNDEFINED) {
        SetShown(nextLevelButton, true);
    }
}

void KSVSummarySceneController::FillNumbers() {
    const KSVGameState::AnswersNumber answers = gameState->GetUserAnswersCorrectnessNumber();
    SetNumber(allQuestionsNumberText, gameState->QuizLength());
    SetNumber(correctNumberText, answers.correctAnswers);
    SetNumber(incorrectNumberText, answers.incorrectAnswers);
    SetNumber(withoutAnswersNumberText, answers.withoutAnswers);
    SetNumber(pointsText, gameState->points);
    // Not added with a plain +, since overflow of signed numbers is undefined. The total with
    // bonuses further down is taken from the game, not summed up here.
    SetNumber(bonusPointsText,
              SaturatingSum(gameState->bonusDiamondsPoints, gameState->bonusWinnerPoints));
    SetNumber(diamondsNumberText, gameState->bonusDiamondsPoints);
    SetNumber(winnerBonusNumberText, gameState->bonusWinnerPoints);
    SetNumber(allPointsNumberText, gameState->pointsWithBonuses);
}

void KSVSummarySceneController::ShowLevelMessage() {
    const std::string text = TextLookup::GetLangStringWithDefault(
        "congratsCrownLevelSummary", "Congratulations!!!. You won level {0}.");
    // The enum's number is what the player reads: value 3 makes the English text
    // "Congratulations!!!. You won level 3.", so renumbering LevelType would change the message.
    const int level = static_cast<int>(gameState->rulesSet.level);
    const std::string message = engine::Format(text, level);
    engine::Debug::Log(engine::Format("Level won: {0}, {1}, {2}", text, level, message));
    if (crownLevelWinnerText != nullptr) {
        crownLevelWinnerText->SetText(message);
    }
}

void KSVSummarySceneController::ShowNormalView() {
    rateViewShown_ = false;
    SetShown(scrollPanelRate, false);
    SetShown(ratePanel, false);
    SetShown(scrollbarRateVertical, false);
    SetShown(scrollPanelNormal, true);
    SetShown(scrollbarNormalVertical, true);
    SetShown(summaryPanel, true);
    MoveSummaryPanelInto(viewPortOfScrollViewNormal);
}

void KSVSummarySceneController::ShowRateView() {
    rateViewShown_ = true;
    SetShown(scrollPanelNormal, false);
    SetShown(scrollbarNormalVertical, false);
    SetShown(summaryPanel, true);
    SetShown(scrollPanelRate, true);
    SetShown(ratePanel, true);
    SetShown(scrollbarRateVertical, true);
    MoveSummaryPanelInto(viewPortOfScrollViewRate);
}

// Without a target content the panel stays where it is. The position is set after the new parent
// because it is relative to that parent, and the view is scrolled to its top, which is 1.
// ChallengeSummary notices the new parent in its next Update and brings its card along.
void KSVSummarySceneController::MoveSummaryPanelInto(engine::RectTransform* content) {
    if (summaryPanel == nullptr || content == nullptr) {
        return;
    }
    summaryPanel->SetParent(content, true);
    summaryPanel->SetAnchoredPosition(engine::Vector2::ZERO);
    // The panel reads first in the view, above anything else the content holds.
    summaryPanel->gameObject().SetAsFirstSibling();
    if (auto* scroll = content->gameObject().GetComponentInParent<engine::ScrollRect>()) {
        scroll->SetVerticalNormalizedPosition(1.f);
    }
}

void KSVSummarySceneController::ApplyTranslator() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVSummarySceneController::ToMainMenu() {
    KSVSceneLoadingHelper::LoadMenuScenes();
}

void KSVSummarySceneController::StartNewGame() {
    // LevelOf turns a missing game or one that is not a level game into LEVEL_UNDEFINED, so no
    // check is needed here.
    KSVSceneLoadingHelper::LoadMenuScenesAndCreateNewGame(LevelOf(gameState.get()));
}

void KSVSummarySceneController::StartNextLevelGame() {
    if (!gameState) {
        return;
    }
    // The next level is looked up again at the tap, not remembered from when the button was shown.
    KSVSceneLoadingHelper::LoadMenuScenesAndCreateNewGame(
        NextUnlockedLevel(gameState->rulesSet.level));
}

void KSVSummarySceneController::ToDetailsSummary() {
    // The switch has to come first: FindInstance gives null while the details screen is not shown.
    // Both screens then share the same game object, not a copy.
    KSVSceneLoadingHelper::ToDetailsSummaryScene();
    if (KSVSummaryDetailsSceneController* details =
            KSVSummaryDetailsSceneController::FindInstance()) {
        details->ShowDetailsSummary(gameState);
    } else {
        engine::Debug::LogWarning(engine::Format(
            "{0}: SummaryDetailsScene is not shown; the details stay empty", loggerClassName));
    }
}

}  // namespace Kestrova
