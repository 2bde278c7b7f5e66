#pragma once
// Whether the player asked for less motion. While reduced, an Animator shows each state's end at
// once (a looping one rests at its start), so nothing pulses, slides or fades; the time in the
// state still runs, so whatever waits for a state to end waits as before. Main thread only.

namespace engine {

class Motion {
public:
    static bool IsReduced() { return reduced; }
    static void SetReduced(bool value) { reduced = value; }

private:
    static inline bool reduced = false;
};

}  // namespace engine
