#pragma once
// Builds the unlock level dialog under a canvas object, laid out in the theme like the game's
// other dialogs (dimmed backdrop that swallows touches, rounded card, gold title, body text,
// buttons at the bottom with the confirming one primary), with the player's diamonds in a chip
// and the advert offer as a wide button between text and buttons. The panel starts closed.
//
// Objects under `parent`: "UnlockLevelDialog/Card" Title, Text, Content/{DiamondCounter/{Icon,
// Value}, WatchAds/WatchAdsButton/{Icon, Label, Reward/{Icon, Value}}}, NoButton, YesButton.

namespace engine {
class GameObject;
}

namespace Kestrova::Dialogs {

class KSVUnlockLevelDialogManager;

// Build it after the rest of the screen so it lies on top.
KSVUnlockLevelDialogManager& BuildUnlockLevelDialog(engine::GameObject& parent);

}  // namespace Kestrova::Dialogs
