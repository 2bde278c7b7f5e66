/*
 * Chooses and plays one move at a time through the driver: the hinted tap if it is taken, else
 * sometimes Back, else a random entry of the tappable list. Every choice draws from the one
 * generator, so adding, removing or reordering draws changes all later moves for a given seed.
 */
#include "engine/testing/RandomPlayer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/testing/HeadlessDriver.h"

namespace engine::testing {

RandomPlayer::RandomPlayer(HeadlessDriver& driver, std::uint32_t seed)
    : driver_(driver), random_(seed) {}

void RandomPlayer::SetHint(Hint hint, int percent) {
    hint_ = std::move(hint);
    hintPercent_ = percent;
}

int RandomPlayer::Uniform(int maxExclusive) {
    // The distribution includes both ends, hence the minus one; maxExclusive must be at least 1.
    return std::uniform_int_distribution<int>(0, maxExclusive - 1)(random_);
}

bool RandomPlayer::Move() {
    lastFault_.clear();
    std::optional<std::vector<std::string>> tappable;  // the tree, walked at most once a move
    std::string target = HintedTap(tappable);
    // Uniform(1000) gives 0 to 999, so 40 values in 1000, or 4 percent, press Back.
    if (target.empty() && Uniform(1000) < BACK_PER_THOUSAND) {
        lastMove_ = "key back";
        driver_.PressBack();
    } else if (target.empty()) {
        if (!tappable) {
            tappable = Tappable();
        }
        if (tappable->empty()) {
            lastMove_ = "step " + std::to_string(IDLE_FRAMES);
            driver_.Step(IDLE_FRAMES);
            return true;
        }
        target = (*tappable)[static_cast<std::size_t>(Uniform(static_cast<int>(tappable->size())))];
    }
    if (!target.empty()) {
        lastMove_ = "tap " + target;
        lastFault_ = driver_.TryTap(target);
    }
    driver_.Step(1 + Uniform(MAX_FRAMES_BETWEEN));
    return lastFault_.empty();
}

std::vector<std::string> RandomPlayer::Tappable() const {
    std::vector<std::string> tappable;
    for (TreeEntry& entry : driver_.Tree()) {
        if (entry.tappable) {
            tappable.push_back(std::move(entry.path));
        }
    }
    return tappable;
}

std::string RandomPlayer::HintedTap(std::optional<std::vector<std::string>>& tappable) {
    // Without a hint the test stops before drawing a number.
    if (!hint_ || Uniform(100) >= hintPercent_) {
        return {};
    }
    std::string path = hint_();
    if (path.empty()) {
        return {};
    }
    // Stored in the caller's variable so that Move need not walk the tree again if the hint is not
    // offered.
    tappable = Tappable();
    const bool offered = std::find(tappable->begin(), tappable->end(), path) != tappable->end();
    return offered ? path : std::string();
}

}  // namespace engine::testing
