#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine::testing {

class HeadlessDriver;

// A seeded player who knows nothing of the game: each move taps one control picked at random
// from what the driver's tree says can be tapped, or now and then presses Back, then lets a
// few frames pass. The same seed on the same build makes the same moves.
class RandomPlayer {
public:
    RandomPlayer(HeadlessDriver& driver, std::uint32_t seed);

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

    HeadlessDriver& driver_;
    std::mt19937 random_;
    std::string lastMove_;
    std::string lastFault_;
};

}  // namespace engine::testing
