#pragma once
// The watch-an-advert buttons of a screen: a press asks the advertising manager for a rewarded
// advert under the screen's name; while the screen is on view, a "not ready" answer shows the
// screen's rewarded advert window, when its own button asked.

#include <string>

#include "core/GameEventListener.h"
#include "engine/core/Component.h"

class TranslationApplyScript;

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kestrova {

class RewardedAdWindow;

class DiamondRewardAdManager final : public engine::Component {
public:
    DiamondRewardAdManager();

    engine::Text* diamondsToAcquireText = nullptr;
    RewardedAdWindow* rewardedAdWindow = nullptr;
    engine::Button* normalRewardButton = nullptr;
    engine::Button* diamondRewardButton = nullptr;
    TranslationApplyScript* translator = nullptr;
    std::string screenLocationStr = "undefined";
    bool testAdsNotReadyActionAlwaysEnabled = false;
    bool testWatchRewardedAdActionAlwaysEnabled = false;

    void WatchRewardedAd();
    void OnLanguageChange();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNotReadyRewardedAdDialog();

    GameEventListener notReadyRewardedAdWatcherListener;
};

}  // namespace Kestrova
