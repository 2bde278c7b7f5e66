#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace engine::ads::detail {

// A full-screen house advert over every screen: the game's logo and name on a card, an "Ad"
// badge and a countdown; when the countdown ends the close button comes (and a rewarded
// advert's reward with it). The panel swallows every tap meant for the screen below. Its
// events are posted to the SDK's mailbox, so the game hears them on the main thread like any
// other SDK callback.
class FullScreenAdPanel final : public Component {
public:
    struct Events {
        std::function<void()> onReward;  // empty: the advert rewards nothing
        std::function<void()> onClosed;
    };

    static FullScreenAdPanel& Show(AdKind kind, const HouseAdvert& advert, float countdownSeconds,
                                   Events events);
    static bool IsAnyShowing() { return openPanels_ > 0; }
    // Closes every open panel without its events (the SDK shuts down).
    static void CloseAll();

    // The close button's press; ignored before the countdown has run out.
    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build(AdKind kind, const HouseAdvert& advert);
    void FinishCountdown();

    Events events_;
    float remainingSeconds_ = 0.f;
    bool rewarding_ = false;
    bool finished_ = false;
    bool closed_ = false;
    Text* countdownText_ = nullptr;
    GameObject* countdown_ = nullptr;
    GameObject* closeButton_ = nullptr;
    GameObject* rewardMark_ = nullptr;
    Image* progress_ = nullptr;
    float totalSeconds_ = 1.f;

    static inline int openPanels_ = 0;
};

}  // namespace engine::ads::detail
