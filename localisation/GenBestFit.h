#pragma once
// The result of measuring a set of labels: the smallest and the largest size at which any of
// them fits. An empty set leaves the starting values 1000 and 0.

#include <cstdint>

namespace Kestrova::Utils {

struct GenBestFit {
    std::int32_t minBestFit = 1000;
    std::int32_t maxBestFit = 0;
};

}  // namespace Kestrova::Utils
