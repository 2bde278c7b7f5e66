#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

namespace detail {

// An enumeration (or any type) prints by name when a `ToString(value)` is found next to it.
template <class T>
concept HasToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};

// One argument of Format, already reduced to one of the kinds the formatter knows.
struct FormatArg {
    std::variant<bool, long long, unsigned long long, float, double, std::string_view, std::string>
        value;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return {value};
    } else if constexpr (std::is_pointer_v<std::decay_t<T>> &&
                         std::is_convertible_v<const T&, std::string_view>) {
        const char* text = value;
        return {text == nullptr ? std::string_view() : std::string_view(text)};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return {std::string_view(value)};
    } else if constexpr (std::is_same_v<T, char>) {
        return {std::string(1, value)};
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return {static_cast<long long>(value)};
    } else if constexpr (std::is_integral_v<T>) {
        return {static_cast<unsigned long long>(value)};
    } else if constexpr (std::is_same_v<T, float>) {
        return {value};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {static_cast<double>(value)};
    } else if constexpr (HasToString<T>) {
        return {std::string(ToString(value))};
    } else if constexpr (std::is_enum_v<T>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<T>>(value));
    } else {
        static_assert(std::is_enum_v<T>, "Format: no conversion for this argument type");
    }
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

}  // namespace detail

// Composite formatting: "{index[,alignment][:format]}" is replaced by the argument `index`.
//   format for numbers: "00" (zero-padded integer part), "0.00" / "0.##" (fixed decimals),
//   "#,0" (digit groups), "F2", "D3", "N0". Other formats print the plain value.
//   plain values: bool -> "True"/"False"; floats in shortest round-trip form ("30", "1.5");
//   enumerations by name through `ToString(E)`.
//   "{{" and "}}" are literal braces. A placeholder without an argument stays as written
//   (with a warning in the log); a malformed one is copied as text.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<detail::FormatArg, sizeof...(Args)> list{detail::MakeFormatArg(args)...};
    return detail::FormatArgs(pattern, list);
}

}  // namespace engine
