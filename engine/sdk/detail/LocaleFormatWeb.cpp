// The web build's dates and numbers: the browser's Intl formats, in place of ICU's data.
#include <emscripten.h>

#include <cstdlib>

#include "engine/sdk/detail/LocaleFormat.h"

namespace engine::sdk::detail {

namespace {

// clang-format off
EM_JS(char*, kestrova_format_intl, (double value, int date, const char* language), {
    const locale = UTF8ToString(language).replace("-r", "-");
    let text;
    try {
        // No time zone is given, so the browser's own applies. JavaScript dates count
        // milliseconds, hence the factor of 1000.
        text = date ? new Intl.DateTimeFormat(locale, {dateStyle: "medium"}).format(value * 1000)
                    : new Intl.NumberFormat(locale).format(value);
    } catch (e) {
        // Intl throws on a malformed language tag; the fallback is the UTC day, such as
        // "2024-01-31", or the bare digits.
        text = date ? new Date(value * 1000).toISOString().slice(0, 10) : String(value);
    }
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

std::string Formatted(double value, bool date, std::string_view languageCode) {
    // Copied to get the null ending that UTF8ToString needs; the script then turns "zh-rCN" into
    // "zh-CN".
    const std::string language(languageCode);
    char* text = kestrova_format_intl(value, date ? 1 : 0, language.c_str());
    std::string out = text != nullptr ? std::string(text) : std::string();
    // The script allocated the text with _malloc, so it is released here after the copy.
    std::free(text);
    return out;
}

}  // namespace

std::string FormatDate(std::int64_t unixSeconds, std::string_view languageCode) {
    return Formatted(static_cast<double>(unixSeconds), true, languageCode);
}

// Passes through a double, which holds whole numbers exactly up to 2^53.
std::string FormatNumber(std::int64_t value, std::string_view languageCode) {
    return Formatted(static_cast<double>(value), false, languageCode);
}

}  // namespace engine::sdk::detail
