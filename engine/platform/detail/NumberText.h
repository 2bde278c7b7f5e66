#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// Number-to-text conversions behind Format, following the composite-format conventions.

// Shortest text that reads back to the same value: "30", "1.5", "1E-05", "1.5E+20".
// `singlePrecision` picks the float round trip (and its earlier switch to exponent form).
std::string ShortestText(double value, bool singlePrecision);

// The value under a numeric format ("00", "0.00", "#,0.##", "F2", "D3", "N0"), or nullopt when
// the format is not one of those (the caller then prints the plain value).
std::optional<std::string> FormatInteger(long long value, std::string_view format);
std::optional<std::string> FormatUnsigned(unsigned long long value, std::string_view format);
std::optional<std::string> FormatReal(double value, std::string_view format);

}  // namespace engine::detail
