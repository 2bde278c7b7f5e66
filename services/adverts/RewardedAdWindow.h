#pragma once
// The dialog that tells the player a rewarded advert can't be shown, with one button that
// closes it (and then runs the caller's follow-up, if any). While it is active it is the
// screen's window for the unlock level dialog too (UnlockDialogHooks).

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/dialogs/GameDialogType.h"

namespace Kestrova::Dialogs {
class KSVGameDialogManager;
}

namespace Kestrova {

class RewardedAdWindow final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Dialogs.RewardedAdWindow";
    using OkAction = std::function<void()>;

    Dialogs::KSVGameDialogManager* dialogGameManager = nullptr;
    Dialogs::GameDialogType dialogType = Dialogs::GameDialogType::REWARDED_AD_DIALOG;
    bool debuggerEnabled = false;

    void ShowRewardedAdDialog();
    void ShowRewardedAdDialog(OkAction okAction);
    void CloseDialog();
    bool IsDialogOnTheScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(OkAction okAction);
};

}  // namespace Kestrova
