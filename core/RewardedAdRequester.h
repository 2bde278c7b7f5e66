#pragma once
// Who pressed the last watch-an-advert button. The "no advert ready" event reaches every
// listening screen part, but only the part whose button asked answers it; without this two
// parts on one screen (the top bar's chip and the unlock dialog) both show their message and
// the second replaces the first. A press names its object; the last press wins. Main thread.

#include <cstdint>

namespace Kestrova {

class RewardedAdRequester {
public:
    // Records the object that asks for a rewarded advert now.
    static void Claim(std::uint64_t objectId) { current_ = objectId; }
    // Whether that object asked last.
    static bool Owns(std::uint64_t objectId) { return current_ != 0 && current_ == objectId; }

private:
    static inline std::uint64_t current_ = 0;
};

}  // namespace Kestrova
