#pragma once
// One row of the level selection: the level's name, its games won with every answer correct out
// of games started, the best answers and the best points, read from the level progress store.
// A playable row starts its level game when tapped; a locked row shows its unlock button, which
// offers the level for diamonds (through the unlock level dialog) only when the level before
// it is unlocked. The controls are set up with the screen; a missing one is skipped.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kestrova {

namespace Dialogs {
class KSVUnlockLevelDialogWindow;
}

class LevelRowPanel final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.LevelRowPanel";
    // The lock's distance from the unlock button's left edge while a price stands beside it.
    static constexpr float LOCK_INSET = 16.f;

    // Fills the row for level levelIndex + 1. An enabled row starts that level's game; a
    // disabled one shows the unlock button, priced and tappable when the level before it is
    // unlocked, its tap opening unlockLevelDialogWindow (when given) with refreshAction as the
    // action after a purchase.
    void UpdateLevelRow(std::int32_t levelIndex, bool levelEnabled,
                        Dialogs::KSVUnlockLevelDialogWindow* unlockLevelDialogWindow,
                        std::function<void()> refreshAction);

    engine::Button* levelButton = nullptr;
    engine::Button* unlockRoundButton = nullptr;
    engine::Image* unlockRoundDiamondImg = nullptr;
    engine::Text* unlockDiamondPriceText = nullptr;
    engine::Text* levelButtonText = nullptr;
    // The captions may be absent: the screen shows them once over the columns.
    engine::Text* wonAllText = nullptr;
    engine::Text* wonAllValueText = nullptr;
    engine::Text* bestAnswersText = nullptr;
    engine::Text* bestAnswersValueText = nullptr;
    engine::Text* bestResultText = nullptr;
    engine::Text* bestResultValueText = nullptr;
    // Look only: the play mark of a playable row, and the unlock button's lock, which sits
    // beside the price or, without one, in the button's middle.
    engine::Image* playImg = nullptr;
    engine::Image* unlockRoundLockImg = nullptr;

private:
    void ShowEnabled(std::int32_t levelNumber);
    void ShowDisabled(std::int32_t levelNumber,
                      Dialogs::KSVUnlockLevelDialogWindow* unlockLevelDialogWindow,
                      std::function<void()> refreshAction);
    void PlaceLock(bool priced);
};

}  // namespace Kestrova
