/*
 * Plays one random move per call: a Back press or a tap on a path the driver's tree offers, then 1
 * to 12 frames. Choices and frame counts draw from the same generator, so adding, dropping or
 * reordering a Uniform call changes every later move of a seed.
 */
#include "engine/testing/RandomPlayer.h"

#include <vector>

#include "engine/testing/HeadlessDriver.h"

namespace engine::testing {

RandomPlayer::RandomPlayer(HeadlessDriver& driver, std::uint32_t seed)
    : driver_(driver), random_(seed) {}

int RandomPlayer::Uniform(int maxExclusive) {
    // The distribution includes both ends, hence the minus one; maxExclusive must be at least 1.
    return std::uniform_int_distribution<int>(0, maxExclusive - 1)(random_);
}

bool RandomPlayer::Move() {
    lastFault_.clear();
    if (Uniform(1000) < BACK_PER_THOUSAND) {
        lastMove_ = "key back";
        driver_.PressBack();
    } else {
        std::vector<std::string> tappable;
        for (TreeEntry& entry : driver_.Tree()) {
            if (entry.tappable) {
                tappable.push_back(std::move(entry.path));
            }
        }
        if (tappable.empty()) {
            lastMove_ = "step " + std::to_string(IDLE_FRAMES);
            driver_.Step(IDLE_FRAMES);
            return true;
        }
        lastMove_ =
            "tap " + tappable[static_cast<std::size_t>(Uniform(static_cast<int>(tappable.size())))];
        // Drops the four characters of "tap " to get the path back, so prefix and offset must
        // change together.
        lastFault_ = driver_.TryTap(lastMove_.substr(4));
    }
    driver_.Step(1 + Uniform(MAX_FRAMES_BETWEEN));
    return lastFault_.empty();
}

}  // namespace engine::testing
