/*
 * Shows the answers of a finished game page by page in a fixed set of reusable rows.
 * ShowDetailsSummary has to come first: it stores the game and works out the number of pages, and
 * the two arrow handlers then only move the page index and call ShowPage. Questions are counted
 * from 0 inside and from 1 on the screen. The controller is found through the name its object had
 * in Awake.
 */
#include "screens/summary/KSVSummaryDetailsSceneController.h"

#include <algorithm>

#include "core/KSVGameState.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"
#include "screens/summary/AnswerRowPanel.h"
#include "screens/summary/KSVSummarySceneController.h"

namespace Kestrova {

KSVSummaryDetailsSceneController* KSVSummaryDetailsSceneController::FindInstance() {
    // The static name is empty until an instance has been through Awake. Looking the object up by
    // name each time avoids keeping a pointer that a reload of the scene would leave dangling.
    if (objectName_.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::FindObjectByName(objectName_);
    return object != nullptr ? object->GetComponent<KSVSummaryDetailsSceneController>() : nullptr;
}

KSVSummaryDetailsSceneController::KSVSummaryDetailsSceneController() = default;

void KSVSummaryDetailsSceneController::Awake() {
    objectName_ = gameObject().name();
    GatherRows();
}

void KSVSummaryDetailsSceneController::OnEnable() {
    ApplyTranslator();
}

void KSVSummaryDetailsSceneController::Update() {
    if (SceneActivator::IsBackPressedOn(*this)) {
        ToLastScene();
    }
}

void KSVSummaryDetailsSceneController::GatherRows() {
    listAnswerRow.clear();
    if (userAnswerPanel != nullptr) {
        // The argument true is meant to include inactive rows; ShowPage hides rows on a short last
        // page, and they must still be found.
        listAnswerRow = userAnswerPanel->GetComponentsInChildren<AnswerRowPanel>(true);
    }
}

void KSVSummaryDetailsSceneController::ShowDetailsSummary(
    std::shared_ptr<const KSVGameState> state) {
    if (!state) {
        engine::Debug::LogError(
            engine::Format("{0}: ShowDetailsSummary without a game state", loggerClassName));
        return;
    }
    gameState = std::move(state);
    quizLength = gameState->QuizLength();
    userAnswerLength = static_cast<std::int32_t>(gameState->userQuizAnswerList.size());
    personNumberToShow = PERSON_NUMBER_TO_SHOW;
    currentIndexList = 0;
    quizPageIndex = 0;
    // Rounded up, and at least one page: a quiz list shorter than the rules asked for need not
    // be a multiple of five, and its last questions must still be listed.
    quizPagesNumber = std::max(1, (quizLength + personNumberToShow - 1) / personNumberToShow);
    ShowPage();
}

void KSVSummaryDetailsSceneController::ButtonLeftClick() {
    quizPageIndex = quizPageIndex - 1 < 0 ? quizPagesNumber - 1 : quizPageIndex - 1;
    // ShowPage moves currentIndexList past the rows it fills, so each page change sets it again
    // from the page index. Going left from page 0 of 3 leads to index 2 and first question 10.
    currentIndexList = quizPageIndex * personNumberToShow;
    ShowPage();
}

void KSVSummaryDetailsSceneController::ButtonRightClick() {
    quizPageIndex = quizPageIndex + 1 >= quizPagesNumber ? 0 : quizPageIndex + 1;
    currentIndexList = quizPageIndex * personNumberToShow;
    ShowPage();
}

void KSVSummaryDetailsSceneController::ShowPage() {
    // Covers a call that comes before the rows were gathered, or a panel that was set after Awake.
    if (listAnswerRow.empty()) {
        GatherRows();
    }
    const std::size_t rows =
        std::min(listAnswerRow.size(), static_cast<std::size_t>(personNumberToShow));
    for (std::size_t r = 0; r < rows; ++r) {
        AnswerRowPanel* row = listAnswerRow[r];
        const std::int32_t i = currentIndexList;
        ++currentIndexList;
        // Past the end of a short quiz list there is no question to list.
        row->gameObject().SetActive(i < quizLength);
        // The answers can end before the quiz does. With 7 answers to 12 questions, the second
        // page shows questions 6 and 7 as answered and 8 to 10 as never reached; the third page
        // shows 11 and 12 and hides three rows.
        if (i < userAnswerLength) {
            row->UpdateAnswerRow(i + 1, gameState->userQuizAnswerList[i].get(), true);
        } else {
            row->UpdateAnswerRow(i + 1, nullptr, false);
        }
    }
    if (counterPageText != nullptr) {
        counterPageText->SetText(engine::Format("{0}/{1}", quizPageIndex + 1, quizPagesNumber));
    }
    ApplyTranslator();
}

void KSVSummaryDetailsSceneController::ApplyTranslator() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

void KSVSummaryDetailsSceneController::ToLastScene() {
    KSVSceneLoadingHelper::ToLastScene();
}

void KSVSummaryDetailsSceneController::ToMainMenu() {
    KSVSceneLoadingHelper::LoadMenuScenes();
}

void KSVSummaryDetailsSceneController::StartNewGame() {
    // LevelOf accepts null, so this also works before a game was shown; the level is then
    // LEVEL_UNDEFINED.
    KSVSceneLoadingHelper::LoadMenuScenesAndCreateNewGame(
        KSVSummarySceneController::LevelOf(gameState.get()));
}

}  // namespace Kestrova
