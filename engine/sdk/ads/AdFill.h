#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::ads {

// How many loads the stand-in answers with an advert: every one, none, or a share of them
// drawn at random for each load.
class AdFill {
public:
    static AdFill Always() { return AdFill(1.0); }
    static AdFill Never() { return AdFill(0.0); }
    // share is clamped to 0..1.
    static AdFill Share(double share);
    // "always", "never", a fraction ("0.3") or a percentage ("30%"); nothing for other text.
    static std::optional<AdFill> Parse(std::string_view text);

    double share() const { return share_; }
    // Whether a load with the random draw (0 <= draw < 1) is filled.
    bool Fills(double draw) const { return draw < share_; }
    std::string ToString() const;
    bool operator==(const AdFill&) const = default;

private:
    explicit AdFill(double share) : share_(share) {}
    double share_;
};

}  // namespace engine::ads
