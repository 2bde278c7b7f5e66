/*
 * Builds the two summary scenes and connects their controls to their controllers. Both builders
 * take the same path: a screen root, the layout under it, then a host object with the translator
 * and the controller, into which the layout's pointers are copied before the button clicks are
 * hooked up. A finished game comes by another way: the function given to the scene loader looks
 * for the live summary controller at the moment of delivery and passes the game state on.
 * RegisterSummaryScenes has to run before either scene or the delivery can work.
 */
#include "screens/summary/SummaryScenes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "localisation/TranslationApplyScript.h"
#include "screens/KSVSceneLoader.h"
#include "screens/ScreenScene.h"
#include "screens/summary/ChallengeSummary.h"
#include "screens/summary/KSVSummaryDetailsSceneController.h"
#include "screens/summary/KSVSummarySceneController.h"
#include "screens/summary/SummaryDetailsLayout.h"
#include "screens/summary/SummarySceneLayout.h"

namespace Kestrova {

namespace {

// Appends one entry per caption, so it can share a translator with AddFilled. Group 0 turns into
// SizeIgnore: a button label with group 3 gets SizeGroup 3 and takes part in the shared font size,
// while a label with group 0 gets SizeIgnore true and keeps its own.
void AddCaptions(TranslationApplyScript& translator, const std::vector<KeyedLabel>& captions) {
    for (const KeyedLabel& caption : captions) {
        KeyText entry;
        entry.Key = caption.key;
        entry.Target = caption.label;
        entry.SizeGroup = caption.sizeGroup;
        entry.SizeIgnore = caption.sizeGroup == 0;
        translator.translationTargets.push_back(std::move(entry));
    }
}

// Names and other texts the screen fills: fitted and shortened, never translated.
void AddFilled(TranslationApplyScript& translator, const std::vector<engine::Text*>& labels) {
    for (engine::Text* label : labels) {
        KeyText entry;
        entry.Target = label;
        entry.SizeIgnore = true;
        entry.DontApplyTranslation = true;
        translator.translationTargets.push_back(std::move(entry));
    }
}

// The controller is looked up on each delivery and not stored, so this function stays valid when
// the scene is torn down and built again. Without a summary screen the game is dropped with a
// warning, not kept for later; the scene must therefore exist before the loader delivers.
void ReceiveFinishedGame(std::shared_ptr<const KSVGameState> gameState) {
    if (KSVSummarySceneController* summary = KSVSummarySceneController::FindInstance()) {
        summary->ShowSummary(std::move(gameState));
        return;
    }
    engine::Debug::LogWarning(engine::Format("{0}: the summary screen is not shown",
                                             KSVSummarySceneController::loggerClassName));
}

}  // namespace

void RegisterSummaryScenes() {
    engine::SceneManager::RegisterScene(std::string(KSVSummarySceneController::SceneName),
                                        BuildSummaryScene);
    engine::SceneManager::RegisterScene(std::string(KSVSummaryDetailsSceneController::SceneName),
                                        BuildSummaryDetailsScene);
    KSVSceneLoader::SetSummaryReceiver(ReceiveFinishedGame);
}

// The layout comes first because the controller only borrows pointers to its controls. The click
// handlers capture the components by reference; this holds because the host and the canvas hang
// under the same root, so the buttons and their targets belong to one tree.
void BuildSummaryScene(engine::Scene& scene) {
    engine::GameObject& root = MakeScreenRoot(scene);
    const SummarySceneParts parts = BuildSummaryLayout(root);

    engine::GameObject& host = root.CreateChild(std::string(SUMMARY_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddCaptions(translator, parts.captions);
    auto& controller = host.AddComponent<KSVSummarySceneController>();
    controller.normalWinnerImage = parts.laurelImage;
    controller.crownWinnerImage = parts.crownImage;
    controller.shieldLoserImage = parts.shieldImage;
    controller.normalWinnerText = parts.normalText;
    controller.crownWinnerText = parts.crownText;
    controller.shieldLoserText = parts.shieldText;
    controller.crownLevelWinnerText = parts.crownLevelText;
    controller.allQuestionsNumberText = parts.allQuestionsNumber;
    controller.correctNumberText = parts.correctNumber;
    controller.incorrectNumberText = parts.incorrectNumber;
    controller.withoutAnswersNumberText = parts.withoutAnswersNumber;
    controller.pointsText = parts.points;
    controller.bonusPointsText = parts.bonusPoints;
    controller.diamondsNumberText = parts.diamondsBonus;
    controller.winnerBonusNumberText = parts.winnerBonus;
    controller.allPointsNumberText = parts.allPoints;
    controller.detailsButton = parts.detailsButton;
    controller.nextLevelButton = parts.nextLevelButton;
    controller.translator = &translator;
    controller.summaryCanvas = parts.canvas;
    controller.summaryPanel = parts.summaryPanel;
    controller.scrollPanelNormal = parts.normalScroll;
    controller.viewPortOfScrollViewNormal = parts.normalContent;
    controller.scrollbarNormalVertical = parts.normalScrollbar;
    controller.scrollPanelRate = parts.rateScroll;
    controller.viewPortOfScrollViewRate = parts.rateContent;
    controller.scrollbarRateVertical = parts.rateScrollbar;
    controller.ratePanel = parts.ratePanel;

    parts.menuButton->onClick().AddListener([&controller] { controller.ToMainMenu(); });
    parts.mainMenuButton->onClick().AddListener([&controller] { controller.ToMainMenu(); });
    parts.detailsButton->onClick().AddListener([&controller] { controller.ToDetailsSummary(); });
    parts.newGameButton->onClick().AddListener([&controller] { controller.StartNewGame(); });
    auto& challenge = host.AddComponent<ChallengeSummary>();
    challenge.summary = &controller;
    challenge.summaryPanel = parts.summaryPanel;
    challenge.normalContent = parts.normalContent;
    // This assignment replaces the whole parts struct, so the button and its label must be filled
    // in after it. They come from the layout's bottom bar, whereas the card itself is built inside
    // the normal view's content.
    challenge.parts = ChallengeSummary::BuildCard(parts.normalContent->gameObject());
    challenge.parts.button = parts.challengeButton;
    challenge.parts.buttonLabel = parts.challengeLabel;
    parts.challengeButton->onClick().AddListener([&challenge] { challenge.CopyLink(); });
    parts.nextLevelButton->onClick().AddListener(
        [&controller] { controller.StartNextLevelGame(); });
    // Until a game is shown the screen holds the normal view.
    parts.rateScroll->SetActive(false);
    // The scrollbar is a sibling of the scroll view, not its child, so hiding the view alone would
    // leave the bar on the screen.
    parts.rateScrollbar->gameObject().SetActive(false);
}

// Unlike the summary scene, this one gives the translator two kinds of label: captions with a key,
// and labels whose text the screen fills in itself. A new label must go into the right list of the
// layout, or its text will be handled as the wrong kind.
void BuildSummaryDetailsScene(engine::Scene& scene) {
    engine::GameObject& root = MakeScreenRoot(scene);
    const SummaryDetailsParts parts = BuildSummaryDetailsLayout(root);

    engine::GameObject& host =
        root.CreateChild(std::string(SUMMARY_DETAILS_CONTROLLER_OBJECT_NAME));
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddCaptions(translator, parts.captions);
    AddFilled(translator, parts.filledLabels);
    auto& controller = host.AddComponent<KSVSummaryDetailsSceneController>();
    controller.userAnswerPanel = parts.answers;
    controller.counterPageText = parts.pageText;
    controller.translator = &translator;

    parts.backButton->onClick().AddListener([&controller] { controller.ToLastScene(); });
    parts.previousButton->onClick().AddListener([&controller] { controller.ButtonLeftClick(); });
    parts.nextButton->onClick().AddListener([&controller] { controller.ButtonRightClick(); });
    parts.mainMenuButton->onClick().AddListener([&controller] { controller.ToMainMenu(); });
    parts.newGameButton->onClick().AddListener([&controller] { controller.StartNewGame(); });
}

}  // namespace Kestrova
