#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/detail/PreferenceCodec.h"

// A store file that loads writes back as the same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto decoded = engine::detail::DecodePreferences(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!decoded) {
        if (error.empty()) {
            __builtin_trap();  // a refusal always says why
        }
        return 0;
    }
    const std::string encoded = engine::detail::EncodePreferences(*decoded);
    const auto again = engine::detail::DecodePreferences(encoded, error);
    if (!again || again->size() != decoded->size() ||
        engine::detail::EncodePreferences(*again) != encoded) {
        __builtin_trap();
    }
    return 0;
}
