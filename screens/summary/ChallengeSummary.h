#pragma once
// The summary's side of challenges: after a free or daily game the "Challenge a friend"
// button, which puts a link on the clipboard carrying the game's questions, rules and result;
// after a challenge game the two results side by side (the friend who challenged and this
// player) and "Challenge back", a new link with this player's result on the same questions.
// Level games have neither. It follows the summary controller: each game handed to it is
// shown once. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Kestrova {

class KSVGameState;
class KSVSummarySceneController;

class ChallengeSummary final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.ChallengeSummary";
    static constexpr float CARD_HEIGHT = 290.f;

    struct Parts {
        engine::Button* button = nullptr;
        engine::Text* buttonLabel = nullptr;
        engine::GameObject* card = nullptr;  // the two results
        engine::Text* ownTitle = nullptr;
        engine::Text* ownPoints = nullptr;
        engine::Text* ownResult = nullptr;
        engine::Text* rivalTitle = nullptr;
        engine::Text* rivalPoints = nullptr;
        engine::Text* rivalResult = nullptr;
    };

    // The two results' card, hidden, under the scroll content that holds the summary panel.
    static Parts BuildCard(engine::GameObject& content);

    KSVSummarySceneController* summary = nullptr;
    Parts parts;
    // The scroll contents the summary panel moves between; the card goes with it, under it.
    engine::RectTransform* summaryPanel = nullptr;
    engine::RectTransform* normalContent = nullptr;  // the one BuildCard built the card in

    // Puts the link of the game shown on the clipboard and says so on the button.
    void CopyLink();

protected:
    void Update() override;

private:
    void Show(const std::shared_ptr<const KSVGameState>& state);
    void PlaceCard();

    std::shared_ptr<const KSVGameState> shown_;
    engine::RectTransform* cardParent_ = nullptr;
    float cardParentHeight_ = 0.f;  // the content's height without the card
    bool panelShifted_ = false;     // the summary panel stands under the card
};

}  // namespace Kestrova
