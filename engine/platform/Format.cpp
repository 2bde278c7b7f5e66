/*
 * Walks the pattern once from left to right, copying text and putting an argument's text in place
 * of each well-formed placeholder. ParsePlaceholder splits the inside of the braces into index,
 * alignment and format, ArgumentText turns the argument into text according to its type, and
 * AppendAligned pads the result. A bad pattern does not fail the call: a part that cannot be
 * parsed, or that has no argument, comes out as written.
 */
#include "engine/platform/Format.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/Debug.h"
#include "engine/platform/detail/NumberText.h"

namespace engine::detail {

namespace {

constexpr int MAX_ARGUMENT_INDEX = 1'000'000;

// "{index[,alignment][:format]}" without the braces.
struct Placeholder {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

std::optional<Placeholder> ParsePlaceholder(std::string_view inner) {
    // The colon is looked for first so that a comma in the format is not taken for the alignment:
    // "0:#,0" splits into head "0" and format "#,0".
    const std::size_t colon = inner.find(':');
    std::string_view head = inner.substr(0, colon);
    Placeholder placeholder;
    if (colon != std::string_view::npos) {
        placeholder.format = inner.substr(colon + 1);
    }
    const std::size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);
    int index = -1;
    // from_chars skips no spaces and stops at the first character it cannot use, so the end
    // pointer is compared with the end of the text: " 1" and "1x" are both rejected. It does
    // accept a minus sign, hence the check for a negative index.
    const auto parsed =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (indexText.empty() || parsed.ec != std::errc() ||
        parsed.ptr != indexText.data() + indexText.size() || index < 0 ||
        index > MAX_ARGUMENT_INDEX) {
        return std::nullopt;
    }
    placeholder.index = static_cast<std::size_t>(index);
    if (comma != std::string_view::npos) {
        const std::string_view alignText = head.substr(comma + 1);
        const auto aligned = std::from_chars(alignText.data(), alignText.data() + alignText.size(),
                                             placeholder.alignment);
        if (alignText.empty() || aligned.ec != std::errc() ||
            aligned.ptr != alignText.data() + alignText.size() ||
            std::abs(placeholder.alignment) > MAX_ARGUMENT_INDEX) {
            return std::nullopt;
        }
    }
    return placeholder;
}

std::string ArgumentText(const FormatArg& arg, std::string_view format) {
    struct Visitor {
        std::string_view format;
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(long long value) const {
            return FormatInteger(value, format).value_or(std::to_string(value));
        }
        std::string operator()(unsigned long long value) const {
            return FormatUnsigned(value, format).value_or(std::to_string(value));
        }
        std::string operator()(float value) const {
            // Float stays apart from double because 0.1f widened to double is 0.10000000149011612,
            // and the shortest text of that double would show the extra digits.
            return FormatReal(value, format).value_or(ShortestText(value, true));
        }
        std::string operator()(double value) const {
            return FormatReal(value, format).value_or(ShortestText(value, false));
        }
        std::string operator()(std::string_view value) const { return std::string(value); }
        std::string operator()(const std::string& value) const { return value; }
    };
    return std::visit(Visitor{format}, arg.value);
}

// A positive alignment pads on the left and a negative one on the right: "42" gets three spaces
// before it for 5 and three after it for -5. Longer text is never cut. The width counts bytes, so
// a two-byte UTF-8 letter uses up two.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t padding = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) {
        out.append(padding, ' ');
    }
    out += text;
    if (alignment < 0) {
        out.append(padding, ' ');
    }
}

}  // namespace

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" comes out as "{0}" and its 0 is not read as an
        // index.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        const std::size_t close = c == '{' ? pattern.find('}', i + 1) : std::string_view::npos;
        const auto placeholder = close == std::string_view::npos
                                     ? std::nullopt
                                     : ParsePlaceholder(pattern.substr(i + 1, close - i - 1));
        // Only the one character is copied, and the scan goes on right behind it, so a good
        // placeholder after a stray brace still works: in "{a {0}" the text "{a " is kept and
        // "{0}" is replaced.
        if (!placeholder) {
            out += c;
            ++i;
            continue;
        }
        if (placeholder->index >= args.size()) {
            Debug::LogWarning("Format: no argument " + std::to_string(placeholder->index) +
                              " for \"" + std::string(pattern) + "\"; the placeholder is kept");
            out.append(pattern.substr(i, close - i + 1));
        } else {
            AppendAligned(out, ArgumentText(args[placeholder->index], placeholder->format),
                          placeholder->alignment);
        }
        // Inserted text is not scanned again, so braces inside an argument stay as they are.
        i = close + 1;
    }
    return out;
}

}  // namespace engine::detail
