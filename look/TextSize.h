#pragma once
// The player's text size. With large text every label's best fit may go a quarter above its
// role's largest size, as far as its box holds the text; the smallest size stays, so a box too
// small for the larger text keeps today's fit instead of cutting it. Read when a screen builds
// its labels. Main thread only.

namespace Kestrova::Look {

class TextSize {
public:
    static constexpr float LARGE_GROWTH = 1.25f;

    static bool IsLarge() { return large; }
    static void SetLarge(bool value) { large = value; }
    // The largest best-fit size for a label whose normal largest size is `sizePx`.
    static int MaxSizePx(int sizePx);

private:
    static inline bool large = false;
};

}  // namespace Kestrova::Look
