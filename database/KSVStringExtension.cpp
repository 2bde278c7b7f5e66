#include "database/KSVStringExtension.h"

#include <algorithm>

namespace Kestrova {

bool KSVStringExtension::ContainsNonAsciiChars(std::string_view text) {
    // Every byte of a UTF-8 sequence for a code of 128 or more has its high bit set.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace Kestrova
