/*
 * Builds the level list page by page from the stored progress and rebuilds it after a purchase.
 * InitCategory reads the unlocked count, works out the pages and fills the labels; the arrows and
 * a language change go through ShowPage, which hands each row a level index, the dialog and a
 * refresh callback. That callback travels through the row into the dialog and comes back to
 * InitCategory once a level is bought. currentIndexList is a running cursor that ShowPage moves
 * forward, so its callers first set it to the start of the page.
 */
#include "screens/category/KSVCategorySceneController.h"

#include <functional>
#include <string>

#include "core/GameEvents.h"
#include "core/KSVEventManager.h"
#include "core/KSVGamePointsHelper.h"
#include "core/TextLookup.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "progress/LevelAchievementManager.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "screens/SceneActivator.h"
#include "screens/category/KSVUnlockLevelDialogWindow.h"
#include "screens/category/LevelRowPanel.h"

namespace Kestrova {

namespace {

constexpr std::string_view ON_LANGUAGE_CHANGE = "OnLanguageChange";
constexpr std::string_view SUMMARY_KEY = "galleryUnlockedNumber";
constexpr std::string_view SUMMARY_DEFAULT = "{0} from {1}";
constexpr std::string_view LEVEL_MANAGER_OBJECT = "LevelAchievementManager";

void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

KSVCategorySceneController* KSVCategorySceneController::FindInstance() {
    // The name is recorded in Awake, so before that there is nothing to look for.
    if (objectName_.empty()) {
        return nullptr;
    }
    engine::GameObject* object = engine::FindObjectByName(objectName_);
    return object != nullptr ? object->GetComponent<KSVCategorySceneController>() : nullptr;
}

KSVCategorySceneController::KSVCategorySceneController()
    : diamondsListener_([this] {
          ShowDiamonds();
          Relabel();
      }) {
    RegisterMessage(std::string(ON_LANGUAGE_CHANGE),
                    std::function<void()>([this] { OnLanguageChange(); }));
}

void KSVCategorySceneController::Awake() {
    objectName_ = gameObject().name();
    listLevelRow.clear();
    if (levelPanel != nullptr) {
        listLevelRow = levelPanel->GetComponentsInChildren<LevelRowPanel>(true);
    }
    SetLabel(categorySummaryText, {});
    SetLabel(categoryResultSummaryText, {});
    SetLabel(counterPageText, {});
}

void KSVCategorySceneController::OnEnable() {
    KSVEventManager::StartListening(GameEvents::WATCH_REWARDED_AD, diamondsListener_);
    KSVEventManager::StartListening(GameEvents::REFRESH_DIAMONDS_DISPLAYING, diamondsListener_);
    // An enable that comes before Start is skipped, since the list is not built yet: with
    // quizPagesNumber still 0 the page label would read "1/0".
    if (started_) {
        OnLanguageChange();
    }
}

void KSVCategorySceneController::OnDisable() {
    KSVEventManager::StopListening(GameEvents::WATCH_REWARDED_AD, diamondsListener_);
    KSVEventManager::StopListening(GameEvents::REFRESH_DIAMONDS_DISPLAYING, diamondsListener_);
}

void KSVCategorySceneController::Start() {
    started_ = true;
    InitCategory();
}

void KSVCategorySceneController::Update() {
    if (!SceneActivator::IsBackPressedOn(*this)) {
        return;
    }
    if (unlockLevelDialogWindow != nullptr && unlockLevelDialogWindow->IsDialogOnTheScreen()) {
        unlockLevelDialogWindow->CloseDialog();
    } else {
        ToLastScene();
    }
}

void KSVCategorySceneController::InitCategory() {
    levelNumbers = LEVEL_COUNT;
    LevelAchievementManager& levels =
        LevelAchievementManager::GetOrCreate(std::string(LEVEL_MANAGER_OBJECT));
    // In test mode the count is not taken from the store, so every row passes the check in
    // ShowPage although the stored list has just been reset.
    if (testMode) {
        unlockedLevelsNumber = levelNumbers;
        levels.ResetUnlockedLevelList();
    } else {
        levelUnlockedList = levels.GetUnlockedLevelList();
        unlockedLevelsNumber = static_cast<std::int32_t>(levelUnlockedList.size());
    }
    currentIndexList = 0;
    quizPageIndex = 0;
    // Division rounded up, so a part page counts: 10 levels at 10 per page give 1 + 0 = 1, and 11
    // would give 1 + 1 = 2.
    quizPagesNumber =
        levelNumbers / LEVEL_NUMBER_TO_SHOW + (levelNumbers % LEVEL_NUMBER_TO_SHOW != 0 ? 1 : 0);
    ShowSummary();
    ShowDiamonds();
    // Comes last because it ends in Relabel, which then covers the summary and diamond labels as
    // well.
    ShowPage();
}

void KSVCategorySceneController::ButtonLeftClick() {
    --quizPageIndex;
    if (quizPageIndex < 0) {
        quizPageIndex = quizPagesNumber - 1;
    }
    currentIndexList = quizPageIndex * LEVEL_NUMBER_TO_SHOW;
    ShowPage();
}

void KSVCategorySceneController::ButtonRightClick() {
    ++quizPageIndex;
    if (quizPageIndex >= quizPagesNumber) {
        quizPageIndex = 0;
    }
    currentIndexList = quizPageIndex * LEVEL_NUMBER_TO_SHOW;
    ShowPage();
}

void KSVCategorySceneController::ToLastScene() {
    KSVSceneLoadingHelper::ToLastScene();
}

void KSVCategorySceneController::OnLanguageChange() {
    ShowSummary();
    // The rows' level names are this screen's texts: the page is shown again in the new
    // language, from its first row.
    currentIndexList = quizPageIndex * LEVEL_NUMBER_TO_SHOW;
    ShowPage();
}

void KSVCategorySceneController::ShowSummary() {
    SetLabel(categoryResultSummaryText,
             engine::Format(TextLookup::GetLangStringWithDefault(SUMMARY_KEY, SUMMARY_DEFAULT),
                            unlockedLevelsNumber, levelNumbers));
}

void KSVCategorySceneController::ShowPage() {
    // The dialog keeps the callback as its unlock action and may outlast this controller, so the
    // reference is weak. It runs InitCategory, not ShowPage, because the unlocked count has to be
    // read again; this also returns to the first page.
    engine::WeakRef<KSVCategorySceneController> self(this);
    const std::function<void()> refresh = [self] {
        if (KSVCategorySceneController* controller = self.Get()) {
            controller->InitCategory();
        }
    };
    for (LevelRowPanel* row : listLevelRow) {
        // Compares a zero-based index with a count, which takes the unlocked levels to be the
        // first ones: with 3 unlocked, indexes 0 to 2 are playable and index 3, level 4, is
        // locked.
        row->UpdateLevelRow(currentIndexList, currentIndexList < unlockedLevelsNumber,
                            unlockLevelDialogWindow, refresh);
        ++currentIndexList;
    }
    SetLabel(counterPageText, engine::Format("{0}/{1}", quizPageIndex + 1, quizPagesNumber));
    Relabel();
}

void KSVCategorySceneController::ShowDiamonds() {
    // A negative stored count shows as 0, as everywhere else.
    SetLabel(diamondCounterText,
             engine::Format("{0}", KSVGamePointsHelper::ReinitPointsIfNeeded(false)));
}

void KSVCategorySceneController::Relabel() {
    if (translator != nullptr) {
        translator->UpdateNoTranslationsFields();
        translator->ApplyTranslations();
    }
}

}  // namespace Kestrova
