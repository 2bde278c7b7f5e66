/*
 * Reads the balance from the player preferences and writes it into a text label. Awake settles
 * which label, and every write goes through Refresh, which keeps no count of its own. One listener
 * object serves both events, and OnDisable must stop exactly what OnEnable started.
 */
#include "services/adverts/DiamondCounter.h"

#include <vector>

#include "core/KSVEventManager.h"
#include "core/KSVGamePointsHelper.h"
#include "core/KSVGameState.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace Kestrova {

// The listener calls back into this object, so it must not stay registered longer than the counter
// lives.
DiamondCounter::DiamondCounter() : refreshDiamondsListener([this] { Refresh(); }) {}

void DiamondCounter::Awake() {
    if (diamondCounterText == nullptr) {
        const std::vector<engine::Text*> labels =
            gameObject().GetComponentsInChildren<engine::Text>(true);
        if (!labels.empty()) {
            diamondCounterText = labels.front();
        }
    }
}

// The repair comes before the write, so the label shows the repaired balance. Turning
// refreshAtStart off skips only this write; OnEnable still makes its own.
void DiamondCounter::Start() {
    // A player who lost every diamond gets the starting balance back here.
    KSVGamePointsHelper::ReinitPointsIfNeeded(true);
    if (refreshAtStart) {
        Refresh();
    }
}

void DiamondCounter::OnEnable() {
    KSVEventManager::StartListening(GameEvents::WATCH_REWARDED_AD, refreshDiamondsListener);
    KSVEventManager::StartListening(GameEvents::REFRESH_DIAMONDS_DISPLAYING,
                                    refreshDiamondsListener);
    Refresh();
}

void DiamondCounter::OnDisable() {
    KSVEventManager::StopListening(GameEvents::WATCH_REWARDED_AD, refreshDiamondsListener);
    KSVEventManager::StopListening(GameEvents::REFRESH_DIAMONDS_DISPLAYING,
                                   refreshDiamondsListener);
}

// With no stored balance yet, the label shows the initial number.
void DiamondCounter::Refresh() {
    if (diamondCounterText != nullptr) {
        diamondCounterText->SetText(engine::Format(
            "{0}",
            engine::PlayerPrefs::GetInt(KSVGameState::HEALTH_DIAMOND_NUMBER_PREF,
                                        KSVGamePointsHelper::INITIAL_DIAMOND_HEALTH_NUMBER)));
    }
}

}  // namespace Kestrova
