#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Format.h"

// The pattern is the input; the arguments cover every kind the formatter knows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view pattern(reinterpret_cast<const char*>(data), size);
    const std::string out =
        engine::Format(pattern, 42, -7.25, 1.5f, "text", true, -9'223'372'036'854'775'807LL - 1,
                       18'446'744'073'709'551'615ULL, std::string("owned"), 'c', 1e300, -0.f);
    // Output stays in proportion to the pattern: a placeholder pads to at most a million
    // places and a number format writes digits in proportion to its own length.
    if (out.size() > (size + 1) * 1'001'000) {
        __builtin_trap();
    }
    return 0;
}
