/*
 * Assembles the game scene from parts made elsewhere and connects them. BuildGameLayout and
 * BuildGameDialogs create the interface on the canvas, a separate root object carries the
 * controller and its helpers, and the functions here copy pointers between the two and attach the
 * listeners. The parts struct lives only during the build, so what the controller needs later has
 * to be copied into it. The helpers are created before the controller, which then receives their
 * addresses.
 */
#include "game/GameScene.h"

#include <string>

#include "core/KSVEventManager.h"
#include "core/KSVTimeManager.h"
#include "database/SQLThreadHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/KeyShortcut.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameSceneLayout.h"
#include "game/GameScreenHooks.h"
#include "game/KSVGameSceneController.h"
#include "game/KSVGameTouchDetector.h"
#include "game/dialogs/GameDialogs.h"
#include "game/dialogs/KSVRoundOverDialogManager.h"
#include "game/dialogs/QuestionReportButton.h"
#include "localisation/TranslationApplyScript.h"
#include "look/Elements.h"
#include "look/Theme.h"

namespace Kestrova {

namespace {

constexpr std::int32_t BUTTON_SIZE_GROUP = 1;
constexpr std::int32_t FOUR_NAMES_SIZE_GROUP = 2;
constexpr std::int32_t SIX_NAMES_SIZE_GROUP = 3;

// Turns one label into an entry of the translator. The OK_KEY caption comes in with group 1 and is
// not filled by the screen, so it is translated and sized. An answer name comes in with an empty
// key, group 2 or 3, and filled by the screen, so its translation is skipped but its size is still
// fitted. SizeIgnore would come out true only for a caption of group 0, which no call here passes.
void AddTarget(TranslationApplyScript& translator, engine::Text* label, std::string key,
               std::int32_t sizeGroup, bool filledByScreen) {
    KeyText entry;
    entry.Key = std::move(key);
    entry.Target = label;
    entry.SizeGroup = sizeGroup;
    entry.SizeIgnore = !filledByScreen && sizeGroup == 0;
    entry.DontApplyTranslation = filledByScreen;
    translator.translationTargets.push_back(std::move(entry));
}

// The screen's fixed captions by key; the answer names are filled per question and only fitted,
// each panel's names sharing one size.
void AddTranslations(TranslationApplyScript& translator, const GameSceneParts& parts) {
    AddTarget(translator, parts.answerLabel, "OK_KEY", BUTTON_SIZE_GROUP, false);
    AddTarget(translator, parts.newGameLabel, "GAME_NEW_GAME_BTN_KEY", BUTTON_SIZE_GROUP, false);
    const std::size_t fourCount = parts.fourNameToggles.size();
    // Relies on BuildAnswers having appended the four-name labels before the six-name ones: of the
    // ten labels, 0 to 3 get group 2 and 4 to 9 get group 3.
    for (std::size_t i = 0; i < parts.nameLabels.size(); ++i) {
        AddTarget(translator, parts.nameLabels[i], "",
                  i < fourCount ? FOUR_NAMES_SIZE_GROUP : SIX_NAMES_SIZE_GROUP, true);
    }
}

// The listeners hold the controller by reference, so it must live as long as the controls can
// fire; both belong to the same scene.
void BindControls(KSVGameSceneController& controller, const GameSceneParts& parts) {
    parts.menuButton->onClick().AddListener([&controller] { controller.ToMainMenu(); });
    parts.newGameButton->onClick().AddListener([&controller] { controller.StartNewGame(); });
    parts.hintButton->onClick().AddListener([&controller] { controller.BuyOneHintRemover(); });
    parts.answerButton->onClick().AddListener([&controller] { controller.RoundOver(); });
    // Keys 1 to 6 pick the answer in that place and hand the focus to the answer button, so
    // Enter answers.
    for (const auto* list : {&parts.fourNameToggles, &parts.sixNameToggles,
                             &parts.fourPortraitToggles, &parts.sixPortraitToggles}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            engine::Toggle* toggle = (*list)[i];
            // Drops the new value and does not say which toggle changed, so the controller has to
            // look at its toggle lists itself.
            toggle->onValueChanged().AddListener(
                [&controller](bool) { controller.ToggleChanged(); });
            // Counts up from Alpha1 and so needs the digit key codes to be consecutive: index 0
            // gives key 1, index 5 gives key 6.
            const auto key = static_cast<engine::KeyCode>(
                static_cast<int>(engine::KeyCode::Alpha1) + static_cast<int>(i));
            toggle->gameObject().AddComponent<engine::KeyShortcut>().Set(key, parts.answerButton);
        }
    }
}

void WireBoard(KSVGameSceneController& controller, const GameSceneParts& parts) {
    controller.roundText = parts.roundText;
    controller.timerText = parts.timerText;
    controller.pointsText = parts.pointsText;
    controller.healthText = parts.healthText;
    controller.timerFillImage = parts.timerFill;
    controller.boardGroups = parts.barAndBoardGroups;
    controller.mainQuestionImage = parts.mainQuestionImage;
    controller.mainQuestionText = parts.mainQuestionText;
    controller.containerAnswerButtonPanel = parts.nameContainer;
    controller.containerAnswerImagePanel = parts.portraitContainer;
    controller.answerFourButtonPanel = parts.fourNames;
    controller.answerSixButtonPanel = parts.sixNames;
    controller.answerFourImagePanel = parts.fourPortraits;
    controller.answerSixImagePanel = parts.sixPortraits;
    controller.answerFourToggleButtonList = parts.fourNameToggles;
    controller.answerSixToggleButtonList = parts.sixNameToggles;
    controller.answerFourToggleImageList = parts.fourPortraitToggles;
    controller.answerSixToggleImageList = parts.sixPortraitToggles;
    controller.correctPickNameText = parts.correctPickNameText;
    controller.answerButtonAnimator = parts.answerButtonAnimator;
    controller.hintButton = parts.hintButton;
    controller.arrangeQuestionCard = parts.arrangeQuestionCard;
}

}  // namespace

void RegisterGameScene() {
    engine::SceneManager::RegisterScene(std::string(KSVGameSceneController::SceneName),
                                        BuildGameScene);
}

void BuildGameScene(engine::Scene& scene) {
    scene.CreateRoot("EventManager").AddComponent<KSVEventManager>();

    engine::GameObject& canvas = Look::MakeScreenCanvas(scene, std::string(GAME_CANVAS_NAME));
    Look::MakeScreenBackground(canvas);
    const GameSceneParts parts = BuildGameLayout(canvas);
    // Comes after the layout because siblings are drawn in order and a dialog has to cover the
    // board.
    const Dialogs::GameDialogs dialogs = Dialogs::BuildGameDialogs(canvas);

    engine::GameObject& host = scene.CreateRoot(std::string(GAME_CONTROLLER_OBJECT_NAME));
    auto& touchDetector = host.AddComponent<KSVGameTouchDetector>();
    auto& quizHelper = host.AddComponent<SQLThreadHelper>();
    auto& timeManager = host.AddComponent<KSVTimeManager>();
    // WireBoard gives the same label to the controller, so two components hold it.
    timeManager.timerText = parts.timerText;
    auto& translator = host.AddComponent<TranslationApplyScript>();
    AddTranslations(translator, parts);

    auto& controller = host.AddComponent<KSVGameSceneController>();
    controller.gameTouchDetector = &touchDetector;
    controller.sqlThreadHelper = &quizHelper;
    controller.timeManager = &timeManager;
    controller.translator = &translator;
    controller.gameOverDialog = &dialogs.gameOverDialog;
    controller.sureDialog = &dialogs.sureDialog;
    controller.hintSureDialog = &dialogs.hintSureDialog;
    WireBoard(controller, parts);
    BindControls(controller, parts);
    dialogs.Connect(controller);
    // Takes the address of the hook and not a copy, so the hook has to stay where it is for as
    // long as the button may use it.
    dialogs.roundOverDialogManager.reportButton->hook = &GameScreenHooks::Current().reportQuestion;
}

}  // namespace Kestrova
