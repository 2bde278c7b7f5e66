#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine::testing {

class HeadlessDriver;

// A seeded player who knows nothing of the game: each move taps one control picked at random
// from what the driver's tree says can be tapped, or now and then presses Back, then lets a
// few frames pass. The same seed on the same build makes the same moves.
//
// A hint (a test hook, never set in normal runs) names the tap that a player who knows the
// game would make now (an empty path: none); with a hint set, that tap is taken in
// `percent` of the moves where it is offered, so the player sometimes wins.
class RandomPlayer {
public:
    using Hint = std::function<std::string()>;

    RandomPlayer(HeadlessDriver& driver, std::uint32_t seed);

    void SetHint(Hint hint, int percent);

    // One move; false (with the reason in lastFault()) when the driver refused a tap its own
    // tree offered.
    bool Move();

    const std::string& lastMove() const { return lastMove_; }
    const std::string& lastFault() const { return lastFault_; }

private:
    static constexpr int BACK_PER_THOUSAND = 40;
    static constexpr int MAX_FRAMES_BETWEEN = 12;
    static constexpr int IDLE_FRAMES = 15;  // waited when nothing can be tapped

    int Uniform(int maxExclusive);
    // What the driver's tree says can be tapped now.
    std::vector<std::string> Tappable() const;
    // The hinted path when this move takes it and it can be tapped, else empty; the tappable
    // paths, when it looked them up, are left in `tappable`.
    std::string HintedTap(std::optional<std::vector<std::string>>& tappable);

    HeadlessDriver& driver_;
    std::mt19937 random_;
    Hint hint_;
    int hintPercent_ = 0;
    std::string lastMove_;
    std::string lastFault_;
};

}  // namespace engine::testing
