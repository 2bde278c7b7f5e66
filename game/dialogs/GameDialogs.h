#pragma once
// Builds the game screen's three dialogs under a canvas object: the round-over panel, the
// leave-game confirmation and the hint confirmation with their windows, laid out in the theme
// (dimmed backdrop that swallows touches, rounded card, gold title, body text, buttons at the
// bottom with the confirming one primary). All panels start closed.
//
// Objects under `parent` (paths for drivers and tests); each panel root carries the backdrop:
//   "RoundOverDialog/Card"  Title, SubTitle, Portrait, Result/Correct, Result/Incorrect (each
//                           with its Ring and Badge), Text, Points, Diamonds, InfoButton,
//                           YesButton (next question), NextButton (to the summary),
//                           ReportButton (the question looks wrong; hidden without a recorder)
//   "RoundOverDialog/Toast"  the report's confirmation, shown for a few seconds
//   "SureDialog/Card", "HintSureDialog/Card"   Title, Text, NoButton, YesButton
//   "GameDialogWindows"  the three windows, always active (their refusal follow-ups run there)

#include <string>

#include "engine/core/GameObject.h"

namespace Kestrova::Dialogs {

class KSVGameDialogManager;
class KSVGameOverDialogWindow;
class KSVGameSceneDialogActions;
class KSVHintSureGameDialogWindow;
class KSVRoundOverDialogManager;
class KSVSureGameDialogWindow;

struct GameDialogs {
    KSVGameOverDialogWindow& gameOverDialog;
    KSVSureGameDialogWindow& sureDialog;
    KSVHintSureGameDialogWindow& hintSureDialog;
    KSVRoundOverDialogManager& roundOverDialogManager;
    KSVGameDialogManager& sureDialogManager;
    KSVGameDialogManager& hintSureDialogManager;

    // Points every window's gameSceneController at the game screen.
    void Connect(KSVGameSceneDialogActions& gameSceneController) const;
};

// `parent` should fill the canvas (the panels stretch over it); it is normally the screen's
// canvas object. Build the dialogs after the rest of the screen so they lie on top.
GameDialogs BuildGameDialogs(engine::GameObject& parent);

// One confirmation panel as the game screen's (title, text, no at the left and yes at the
// right; yes alone reads "OK"), for other screens' dialogs: "<name>/Card/{Title, Text, NoButton,
// YesButton}". The text gets bodyHeightPx of the card. Starts closed.
KSVGameDialogManager& BuildConfirmationDialog(engine::GameObject& parent, std::string name,
                                              float bodyHeightPx);

}  // namespace Kestrova::Dialogs
