#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Kestrova::DbGen {

// The fourteen database languages in column order: name_<code> and site_<code>.
inline constexpr std::array<std::string_view, 14> LANGUAGE_CODES = {
    "en", "pl", "de", "fr", "it", "es", "pt", "ru", "ko", "ja", "nl", "sv", "tr", "zh"};
inline constexpr std::size_t LANGUAGE_COUNT = LANGUAGE_CODES.size();
inline constexpr std::size_t ENGLISH = 0;

// Index of a language code in LANGUAGE_CODES, or nothing for an unknown code.
inline std::optional<std::size_t> FindLanguage(std::string_view code) {
    for (std::size_t i = 0; i < LANGUAGE_COUNT; ++i) {
        if (LANGUAGE_CODES[i] == code) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace Kestrova::DbGen
