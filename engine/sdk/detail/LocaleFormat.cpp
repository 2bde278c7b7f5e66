/*
 * Formats dates and whole numbers through ICU by the rules of a game language code, and falls back
 * to plain digits when ICU cannot supply a formatter.
 */
#include "engine/sdk/detail/LocaleFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine::sdk::detail {

namespace {

// "zh-rCN" is the Android resource form of zh_CN.
icu::Locale LocaleFor(std::string_view languageCode) {
    std::string code(languageCode);
    // "zh-rCN" has "-r" at index 2, and replacing those two characters gives "zh_CN"; a code
    // without a region, such as "de", passes unchanged.
    if (const std::size_t region = code.find("-r"); region != std::string::npos) {
        code.replace(region, 2, "_");
    }
    return icu::Locale(code.c_str());
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string FormatDate(std::int64_t unixSeconds, std::string_view languageCode) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, LocaleFor(languageCode)));
    if (!format) {
        return std::to_string(unixSeconds);
    }
    icu::UnicodeString text;
    // ICU counts dates in milliseconds as a double, so 86400 seconds become 86400000.0.
    format->format(static_cast<UDate>(unixSeconds) * 1000.0, text);
    return ToUtf8(text);
}

std::string FormatNumber(std::int64_t value, std::string_view languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(LocaleFor(languageCode), status));
    if (U_FAILURE(status) || !format) {
        // Digits without grouping, such as "12345", when the language has no usable formatter.
        return std::to_string(value);
    }
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(value), text);
    return ToUtf8(text);
}

}  // namespace engine::sdk::detail
