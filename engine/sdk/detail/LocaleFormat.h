#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::sdk::detail {

// A day as the language writes it in its medium form ("31 Jan 2024", "31.01.2024",
// "2024/01/31"), in the device's time zone. languageCode is the game's ("de", "zh-rCN").
std::string FormatDate(std::int64_t unixSeconds, std::string_view languageCode);
// A whole number with the language's grouping ("12,345", "12.345").
std::string FormatNumber(std::int64_t value, std::string_view languageCode);

}  // namespace engine::sdk::detail
