// What Emscripten 3.1.6's libc++ 13 lacks of the C++20 library the game uses, included before
// every source of the web build: std::bit_cast and floating-point <charconv>.
#pragma once
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

#ifndef __cpp_lib_bit_cast
// Present only when the library does not announce its own std::bit_cast. The compiler builtin,
// unlike memcpy, also works in constant expressions.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

namespace kestrova_compat {

// Tries growing precisions until the text reads back equal. For 0.25, one digit gives 0.2, which
// differs, and two give 0.25, which ends the loop. A NaN equals nothing, so it runs through every
// precision and keeps its last text.
template <class Real>
to_chars_result Shortest(char* first, char* last, Real value, bool scientific) {
    char buffer[64];
    // The fewest digits that read back as the same value, as to_chars gives.
    for (int precision = scientific ? 0 : 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, scientific ? "%.*e" : "%.*g", precision,
                      static_cast<double>(value));
        // Compared as Real, so a float needs only enough digits for a float: 0.1f stops at 0.1
        // instead of going on to 0.10000000149011612.
        if (static_cast<Real>(std::strtod(buffer, nullptr)) == value) {
            break;
        }
    }
    const size_t length = std::strlen(buffer);
    // Nothing is written when the text does not fit, and no terminating zero is ever added: the
    // caller must use the returned pointer as the end.
    if (static_cast<size_t>(last - first) < length) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, buffer, length);
    return {first + length, errc()};
}

}  // namespace kestrova_compat

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return kestrova_compat::Shortest(first, last, value, format == chars_format::scientific);
}

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return kestrova_compat::Shortest(first, last, value, format == chars_format::scientific);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    return kestrova_compat::Shortest(first, last, value, false);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return kestrova_compat::Shortest(first, last, value, false);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    // strtod needs a terminating zero, which the caller's range need not have.
    const std::string text(first, last);
    // strtod would accept these leading characters, while from_chars must refuse them.
    if (text.empty() || text.front() == ' ' || text.front() == '+' || text.front() == '\t') {
        return {first, errc::invalid_argument};
    }
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, errc::invalid_argument};
    }
    value = parsed;
    // Carries strtod's stop in the copy back to the caller's range: for "1.5,2" it returns first +
    // 3.
    return {first + (end - text.c_str()), errc()};
}

}  // namespace std
