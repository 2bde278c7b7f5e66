/*
 * Rewrites raw strings from the language files with plain substring scans. CleanValue chains three
 * ReplaceAll passes, and the two line-break conversions work separately from it. LineAt counts
 * line feeds, so that XML readers can turn a byte offset into a line number.
 */
#include "localisation/LanguageText.h"

#include <algorithm>

namespace {

constexpr std::string_view LINE_BREAK_TAG = "<br>";

// `from` must not be empty: it would match at `start` forever, without advancing. Scanning resumes
// behind each match, so inserted text is never searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace

std::string LanguageText::CleanValue(std::string_view value) {
    std::string cleaned = ReplaceAll(value, "\\\"", "\"");
    cleaned = ReplaceAll(cleaned, "\\'", "'");
    return ReplaceAll(cleaned, "&amp;", "&");
}

std::string LanguageText::TurnSlashToBr(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const bool escape = value[i] == '\\' && i + 1 < value.size() &&
                            (value[i + 1] == 'n' || value[i + 1] == 'r');
        if (escape) {
            result.append(LINE_BREAK_TAG);
            // Skips the letter too, so "a\nb" written with a literal backslash gives "a<br>b".
            ++i;
        } else {
            result.push_back(value[i]);
        }
    }
    return result;
}

std::string LanguageText::TurnNewLineToBr(std::string_view value) {
    return ReplaceAll(value, "\n", LINE_BREAK_TAG);
}

int LanguageText::LineAt(std::string_view text, std::size_t offset) {
    // An offset past the end counts the whole text instead of running over it.
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}
