#pragma once
// Small text checks used by the resource lookup.

#include <string_view>

namespace Kestrova {

class KSVStringExtension {
public:
    // True when the text (UTF-8) holds any character outside ASCII, i.e. with a code of 128 or
    // more; false for an empty text.
    static bool ContainsNonAsciiChars(std::string_view text);
};

}  // namespace Kestrova
