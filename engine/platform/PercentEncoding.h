#pragma once

#include <string>
#include <string_view>

namespace engine {

// RFC 3986 percent-encoding of the UTF-8 bytes of text: letters, digits, "-", "_", "." and "~"
// are kept, every other byte becomes "%XX" (capital hex digits).
std::string PercentEncode(std::string_view text);

}  // namespace engine
