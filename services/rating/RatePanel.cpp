/*
 * Builds the star panel from named child objects and handles its clicks. AddTo fills the fields
 * and Start attaches the listeners, so the fields have to be set before Start runs. A star click
 * repaints the row and keeps the choice in currentActiveStars; the accept click locks the panel,
 * stores the rated flag through RTGManager and reports the vote to analytics. Missing buttons,
 * heading, manager or analytics are skipped.
 */
#include "services/rating/RatePanel.h"

#include <string>
#include <utility>

#include "core/TextLookup.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/rating/RTGManager.h"
#include "services/rating/RateStar.h"

namespace Kestrova {

namespace {

constexpr std::string_view THANK_YOU_KEY = "rtgPanelThankYou";
constexpr std::string_view THANK_YOU_DEFAULT = "Thank You";
constexpr int MAX_STARS = 9;

void SetPressable(engine::Button* button, bool pressable) {
    if (button != nullptr) {
        button->SetInteractable(pressable);
    }
}

}  // namespace

RatePanel& RatePanel::AddTo(engine::GameObject& ratePanel) {
    auto& panel = ratePanel.AddComponent<RatePanel>();
    if (engine::GameObject* heading = ratePanel.FindChild("Heading")) {
        panel.rateTopText = heading->GetComponent<engine::Text>();
    }
    // Stars are looked up by number and the first gap ends the search: with Star1, Star2 and Star4
    // present, two stars are used.
    for (int k = 1; k <= MAX_STARS; ++k) {
        engine::GameObject* star = ratePanel.FindChild("Stars/Star" + std::to_string(k));
        if (star == nullptr) {
            break;
        }
        auto& rateStar = star->AddComponent<RateStar>();
        rateStar.emptyStar = star->FindChild("Empty");
        rateStar.filledStar = star->FindChild("Filled");
        panel.rateButtons.push_back(star->GetComponent<engine::Button>());
    }
    if (engine::GameObject* accept = ratePanel.FindChild("AcceptButton")) {
        panel.acceptRateButton = accept->GetComponent<engine::Button>();
    }
    return panel;
}

// Replaces this panel's earlier listener on the button, found by the id kept in listeners_, so a
// second call does not make one click act twice.
void RatePanel::Listen(engine::Button* button, std::function<void()> action) {
    if (button == nullptr) {
        return;
    }
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if (it->first == button) {
            button->onClick().RemoveListener(it->second);
            it = listeners_.erase(it);
        } else {
            ++it;
        }
    }
    listeners_.emplace_back(button, button->onClick().AddListener(std::move(action)));
}

void RatePanel::Start() {
    // Nothing can be sent until a star click has chosen a number.
    SetPressable(acceptRateButton, false);
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        // Star numbers count from 1, list positions from 0. The number is captured by value
        // because each listener needs its own.
        const auto starNr = static_cast<std::int32_t>(i + 1);
        Listen(rateButtons[i], [this, starNr] { OnRateStarClick(starNr); });
    }
    Listen(acceptRateButton, [this] { OnRateAcceptClick(); });
}

void RatePanel::OnRateStarClick(std::int32_t starNr) {
    engine::Debug::Log("OnRateStarClick called with starNr = " + std::to_string(starNr));
    for (std::size_t i = 0; i < rateButtons.size(); ++i) {
        if (rateButtons[i] != nullptr) {
            // With starNr 3 the positions 0, 1 and 2 are filled and the rest emptied, so a lower
            // second choice also clears stars.
            SetStarActive(&rateButtons[i]->gameObject(), static_cast<std::int32_t>(i) < starNr);
        }
    }
    SetPressable(acceptRateButton, true);
    currentActiveStars = starNr;
}

void RatePanel::OnRateAcceptClick() {
    engine::Debug::Log(
        engine::Format("OnRateAcceptClick called: currentActiveStars: {0}", currentActiveStars));
    // Runs before the rated flag is set. The other way round, a first vote would find the player
    // already rated and be overwritten with lastlyRatedStars, which is still 0.
    SetBoxStateAfterVote();
    RTGManager* manager = RTGManager::instance();
    if (manager != nullptr) {
        manager->SetHasUserRated(true);
    }
    lastlyRatedStars = currentActiveStars;
    // With the default threshold of 4, a vote of 4 or 5 opens the page and a vote of 3 does not.
    if (currentActiveStars >= rtgHighScoreStars && manager != nullptr) {
        manager->OpenRTGSite();
    }
    if (Utils::AnalyticsHelper* analytics = Utils::AnalyticsHelper::instance()) {
        analytics->LogSummaryRTG(currentActiveStars);
    }
}

void RatePanel::SetBoxStateAfterVote() {
    const RTGManager* manager = RTGManager::instance();
    if (manager != nullptr && manager->UserAlreadyRated()) {
        // For a player who had rated before, the row goes back to the last vote. This call makes
        // the accept button pressable again, so it has to come before the lock below.
        OnRateStarClick(lastlyRatedStars);
    }
    SetPressable(acceptRateButton, false);
    for (engine::Button* star : rateButtons) {
        SetPressable(star, false);
    }
    if (rateTopText != nullptr) {
        rateTopText->SetText(
            TextLookup::GetLangStringWithDefault(THANK_YOU_KEY, THANK_YOU_DEFAULT));
    }
}

void RatePanel::SetStarActive(engine::GameObject* targetObj, bool newActive) {
    if (targetObj == nullptr) {
        return;
    }
    if (RateStar* star = targetObj->GetComponent<RateStar>()) {
        star->SetStarMode(newActive);
    }
}

}  // namespace Kestrova
