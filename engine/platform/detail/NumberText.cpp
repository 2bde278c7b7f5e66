/*
 * Turns numbers into text, either as the shortest form that reads back the same or under a format
 * string. For a format, ParseLayout first reduces the string to a NumberLayout, the value is then
 * split into integer and decimal digits, and Compose trims, pads, groups and signs them. Integers
 * supply zeros as decimals, while reals go through RoundedDigits, so both kinds share the same
 * final step. A format that cannot be parsed gives nullopt before the value is looked at.
 */
#include "engine/platform/detail/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

namespace engine::detail {

namespace {

// Exponent form starts at this decimal exponent (and below -4), as the composite format does.
constexpr int DOUBLE_EXPONENT_FROM = 15;
constexpr int FLOAT_EXPONENT_FROM = 7;
// A larger precision makes the format unsupported, which bounds how many digits a format can ask
// for.
constexpr int MAX_FORMAT_PRECISION = 99;

// What a numeric format asks for.
struct NumberLayout {
    // Zero lets a value below one lose its integer zero: 0.5 under "#.##" prints ".5".
    int minIntegerDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

std::optional<NumberLayout> ParseStandard(char kind, std::string_view precisionText,
                                          bool isInteger) {
    // A negative value means no precision was given; 'D' then uses one digit, and 'F' and 'N' use
    // two decimals.
    int precision = -1;
    if (!precisionText.empty()) {
        const auto [end, error] = std::from_chars(
            precisionText.data(), precisionText.data() + precisionText.size(), precision);
        // The number has to use up the whole text, so "F2x" is refused rather than read as "F2".
        if (error != std::errc() || end != precisionText.data() + precisionText.size() ||
            precision > MAX_FORMAT_PRECISION) {
            return std::nullopt;
        }
    }
    switch (kind) {
        case 'D':
            if (!isInteger) {
                return std::nullopt;
            }
            return NumberLayout{precision < 0 ? 1 : precision, 0, 0, false};
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            return NumberLayout{1, decimals, decimals, kind == 'N'};
        }
        default:
            return std::nullopt;
    }
}

// Custom formats built of '0' (forced digit), '#' (optional digit), one '.' and ',' groups.
std::optional<NumberLayout> ParseCustom(std::string_view format) {
    // For "#,0.##" the scan ends with one forced integer digit, grouping on, and zero to two
    // decimals, so 1234.5 prints as "1,234.5".
    NumberLayout layout{0, 0, 0, false};
    bool afterPoint = false;
    bool forcedInteger = false;
    bool placeholderSeen = false;
    int decimalPlaces = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '.') {
            if (afterPoint) {
                return std::nullopt;
            }
            afterPoint = true;
        } else if (c == ',') {
            // A comma right before the point or at the end scales the value: not supported.
            const bool digitFollows =
                i + 1 < format.size() && (format[i + 1] == '0' || format[i + 1] == '#');
            if (afterPoint || !digitFollows) {
                return std::nullopt;
            }
            layout.grouping = true;
        } else if (c == '0' || c == '#') {
            placeholderSeen = true;
            if (afterPoint) {
                ++decimalPlaces;
                layout.maxDecimals = decimalPlaces;
                // A '0' also forces the optional places before it: "0.#0" needs two decimals, as a
                // digit cannot be printed without those to its left.
                if (c == '0') {
                    layout.minDecimals = decimalPlaces;
                }
            } else {
                // Once a '0' has been seen, a later '#' counts as forced as well, so "0##" asks
                // for three digits while "##0" asks for one.
                forcedInteger = forcedInteger || c == '0';
                if (forcedInteger) {
                    ++layout.minIntegerDigits;
                }
            }
        } else {
            return std::nullopt;
        }
    }
    if (!placeholderSeen) {
        return std::nullopt;
    }
    return layout;
}

// The standard letters are accepted in either case. They cannot clash with custom formats, which
// contain no letters.
std::optional<NumberLayout> ParseLayout(std::string_view format, bool isInteger) {
    if (format.empty()) {
        return std::nullopt;
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (kind == 'D' || kind == 'F' || kind == 'N') {
        return ParseStandard(kind, format.substr(1), isInteger);
    }
    return ParseCustom(format);
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: "1234567" gets
        // one at i = 1 (six left) and at i = 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

std::string Compose(bool negative, std::string integerDigits, std::string decimals,
                    const NumberLayout& layout) {
    // Drops only the optional zeros: decimals "50" become "5" under "0.0#" and stay "50" under
    // "0.00".
    while (static_cast<int>(decimals.size()) > layout.minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    // With no forced integer digit a zero disappears, so 0 under "#" gives an empty text.
    if (integerDigits == "0" && layout.minIntegerDigits == 0) {
        integerDigits.clear();
    }
    // Padding comes before grouping so that the added zeros get commas too: 12 under "0,000"
    // becomes "0012" and then "0,012".
    if (static_cast<int>(integerDigits.size()) < layout.minIntegerDigits) {
        integerDigits.insert(0, layout.minIntegerDigits - integerDigits.size(), '0');
    }
    if (layout.grouping) {
        integerDigits = Grouped(integerDigits);
    }
    // A value that rounds to zero prints without a sign ("0.00", never "-0.00").
    const bool allZero = (integerDigits + decimals).find_first_not_of("0,") == std::string::npos;
    std::string out = negative && !allZero ? "-" : "";
    out += integerDigits;
    if (!decimals.empty()) {
        out += '.';
        out += decimals;
    }
    return out;
}

// Digits of `magnitude` rounded to `decimals` places, halves away from zero (so 2.5 gives 3 and
// 0.125 gives 0.13, where printf would round to even). printf prints the exact binary value when
// given enough places: a double has at most 52 - exponent fractional decimal digits.
std::pair<std::string, std::string> RoundedDigits(double magnitude, int decimals) {
    // 0.125 has exponent -3 and so gets 55 places, more than it needs. The upper limit still
    // covers the smallest double, which needs 1074 places. Zero is handled apart because ilogb has
    // no usable exponent for it.
    const int exactPlaces = magnitude == 0 ? 0 : std::clamp(52 - std::ilogb(magnitude), 0, 1100);
    // At least one place beyond those kept, so the digit that decides the rounding is there to be
    // read.
    const int places = std::max(exactPlaces, decimals + 1);
    const int size = std::snprintf(nullptr, 0, "%.*f", places, magnitude);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", places, magnitude);
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    // The text is exact, so the first dropped digit alone tells whether the rest is at least half.
    const bool roundUp = text[point + 1 + decimals] >= '5';
    std::size_t integerCount = point;
    if (roundUp) {
        std::size_t i = digits.size();
        // Carries through trailing nines. For 9.96875 at one decimal, "99" turns into "00", a '1'
        // goes in front, and the integer count grows from 1 to 2, giving "10" and "0".
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++integerCount;
        } else {
            ++digits[i - 1];
        }
    }
    return {digits.substr(0, integerCount), digits.substr(integerCount)};
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

// to_chars supplies the shortest digits in scientific form; the rest takes those digits and the
// exponent apart and places the point by the limits above.
std::string ShortestText(double value, bool singlePrecision) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // Negative zero compares equal as well, so it prints without a sign.
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    const auto result =
        singlePrecision
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                            std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr - buffer);
    const bool negative = text.front() == '-';
    const std::size_t exponentAt = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, exponentAt - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars accepts a minus but not a plus, so a leading '+' has to be skipped.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    // The same number can differ by type: 10000000 prints as "1E+07" in single precision and as
    // "10000000" in double.
    const int exponentFrom = singlePrecision ? FLOAT_EXPONENT_FROM : DOUBLE_EXPONENT_FROM;
    if (exponent >= -4 && exponent < exponentFrom) {
        if (exponent < 0) {
            // Digits "15" with exponent -3 get two zeros after the point: "0.0015".
            out += "0." + std::string(-exponent - 1, '0') + digits;
        } else {
            // The point falls after exponent + 1 digits. With exponent 2, "15" is filled up to
            // "150" and "12345" is split into "123.45".
            const std::size_t integerCount = exponent + 1;
            if (digits.size() <= integerCount) {
                out += digits + std::string(integerCount - digits.size(), '0');
            } else {
                out += digits.substr(0, integerCount) + "." + digits.substr(integerCount);
            }
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += "." + digits.substr(1);
    }
    char exponentPart[16];
    // The exponent has at least two digits, as in "1E-05", and three when needed, as in "1E+100".
    std::snprintf(exponentPart, sizeof exponentPart, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return out + exponentPart;
}

std::optional<std::string> FormatUnsigned(unsigned long long value, std::string_view format) {
    const auto layout = ParseLayout(format, true);
    if (!layout) {
        return std::nullopt;
    }
    // An integer has no fraction, so it offers as many zeros as the format allows and Compose
    // trims them: 5 gives "5.00" under "F2" and "5" under "0.##".
    return Compose(false, std::to_string(value), std::string(layout->maxDecimals, '0'), *layout);
}

std::optional<std::string> FormatInteger(long long value, std::string_view format) {
    const auto layout = ParseLayout(format, true);
    if (!layout) {
        return std::nullopt;
    }
    // Magnitude through unsigned arithmetic so the lowest value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    return Compose(value < 0, std::to_string(magnitude), std::string(layout->maxDecimals, '0'),
                   *layout);
}

std::optional<std::string> FormatReal(double value, std::string_view format) {
    const auto layout = ParseLayout(format, false);
    if (!layout) {
        return std::nullopt;
    }
    // Comes after the format check, so infinity under an unsupported format still returns nullopt.
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const auto [integerDigits, decimals] = RoundedDigits(std::fabs(value), layout->maxDecimals);
    // signbit is also true for negative zero; Compose drops the sign when the printed digits are
    // all zero.
    return Compose(std::signbit(value), integerDigits, decimals, *layout);
}

}  // namespace engine::detail
