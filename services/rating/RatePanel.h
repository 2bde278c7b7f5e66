#pragma once
// The summary's star panel: the player picks one to five stars and sends the vote with the
// accept button. Any vote counts as rated for good; a vote of rtgHighScoreStars or more also
// opens the store page. After the vote the heading thanks the player and nothing on the panel
// can be pressed. Main thread only.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova {

class RatePanel final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.RatePanel";

    // --- Fields, set with the screen ---
    engine::Text* rateTopText = nullptr;
    std::vector<engine::Button*> rateButtons;  // first star to last, each with a RateStar
    engine::Button* acceptRateButton = nullptr;
    std::int32_t currentActiveStars = 0;
    std::int32_t lastlyRatedStars = 0;
    std::int32_t rtgHighScoreStars = 4;

    void OnRateStarClick(std::int32_t starNr);
    void OnRateAcceptClick();
    void SetBoxStateAfterVote();
    void SetStarActive(engine::GameObject* targetObj, bool newActive);

    // Puts the panel on the summary's rate panel object: its "Heading", "Stars/Star1".. (each
    // with "Empty" and "Filled") and "AcceptButton".
    static RatePanel& AddTo(engine::GameObject& ratePanel);

protected:
    void Start() override;

private:
    // This panel's own listeners, so a rebinding leaves others (a click sound) alone.
    std::vector<std::pair<engine::Button*, engine::UiEvent<>::ListenerId>> listeners_;
    void Listen(engine::Button* button, std::function<void()> action);
};

}  // namespace Kestrova
