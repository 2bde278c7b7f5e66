/*
 * Turns settings text into a share of filled loads between 0 and 1, and back into text.
 */
#include "engine/sdk/ads/AdFill.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/Format.h"

namespace engine::ads {

AdFill AdFill::Share(double share) {
    // std::clamp would let NaN through, so it becomes 0 first.
    return AdFill(std::isnan(share) ? 0.0 : std::clamp(share, 0.0, 1.0));
}

std::optional<AdFill> AdFill::Parse(std::string_view text) {
    if (text == "always") {
        return Always();
    }
    if (text == "never") {
        return Never();
    }
    const bool percent = !text.empty() && text.back() == '%';
    if (percent) {
        text.remove_suffix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "30%" is read as 30, then 0.3, while "30x" or a lone "%"
    // gives nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (percent) {
        value /= 100.0;
    }
    // Out-of-range input is refused, not clamped; written this way, the test also refuses NaN.
    if (!(value >= 0.0 && value <= 1.0)) {
        return std::nullopt;
    }
    return Share(value);
}

std::string AdFill::ToString() const {
    if (share_ >= 1.0) {
        return "always";
    }
    if (share_ <= 0.0) {
        return "never";
    }
    return engine::Format("{0}%", std::lround(share_ * 100.0));
}

}  // namespace engine::ads
