/*
 * Analytics events are converted to single-line JSON objects and back. Format builds the line,
 * with Quote escaping the texts so that neither a line break nor malformed UTF-8 can get into it.
 * Parse runs a LineReader, which eats the line from the front: ReadEvent and ReadParameters both
 * go through ReadObject and give it a callback that reads one value. A failing step records its
 * reason through Fail and returns false, which ends the whole read, and Parse passes the first
 * reason on to its caller.
 */
#include "engine/sdk/AnalyticsLine.h"

#include <charconv>
#include <cstdint>

namespace engine::sdk {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD
constexpr char HEX_DIGITS[] = "0123456789abcdef";

// The length of the well-formed UTF-8 sequence at the start of text, 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Through unsigned char, because a plain char may be negative from 0x80 on. The text must not
    // be empty, as the first byte is read at once; both callers check that.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The smallest code point that needs this length. It refuses overlong forms: C0 AF decodes to
    // 0x2F, which is below 0x80.
    char32_t minimum = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Surrogates are halves of UTF-16 pairs and not characters, so UTF-8 excludes them. The
    // four-byte pattern can hold values above 0x10FFFF, hence the upper limit below.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

// The reverse of the decoding above: 0x20AC becomes E2 82 AC. It does not check for surrogates;
// ReadCodePoint has refused or joined them before.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A reader of exactly the objects Format writes; every read checks what is left first.
class LineReader {
public:
    // Keeps a view and no copy, so the line must outlive the reader.
    explicit LineReader(std::string_view line) : rest_(line) {}

    // The three keys may come in any order, but each must appear exactly once. The flags catch a
    // repeat inside the callback and a missing key after the object has ended.
    std::optional<AnalyticsEvent> ReadEvent() {
        AnalyticsEvent event;
        bool hasName = false;
        bool hasParameters = false;
        bool hasTime = false;
        const bool read = ReadObject([&](const std::string& key) {
            if (key == "name" && !hasName) {
                hasName = true;
                return ReadString(event.name);
            }
            if (key == "time" && !hasTime) {
                hasTime = true;
                return ReadString(event.time);
            }
            if (key == "parameters" && !hasParameters) {
                hasParameters = true;
                return ReadParameters(event);
            }
            // A known key seen before lands here as well, since its flag makes the matching branch
            // fail.
            return Fail("an unexpected or repeated key \"" + key + "\"");
        });
        if (!read) {
            return std::nullopt;
        }
        SkipSpace();
        if (!rest_.empty()) {
            Fail("text after the object");
            return std::nullopt;
        }
        if (!hasName || !hasParameters || !hasTime) {
            Fail("a missing name, parameters or time");
            return std::nullopt;
        }
        return event;
    }

    // The first reason noted; empty after a successful read.
    const std::string& error() const { return error_; }

private:
    // Reads the braces, keys and separators and leaves each value to readMember, which must
    // consume that value and return false to stop.
    template <class ReadMember>
    bool ReadObject(ReadMember&& readMember) {
        if (!Expect('{')) {
            return false;
        }
        SkipSpace();
        // An empty object needs its own exit because the loop below insists on a key. An event
        // without parameters is read this way.
        if (Take('}')) {
            return true;
        }
        do {
            std::string key;
            SkipSpace();
            // The comma operator skips spaces before readMember runs, since ReadParameters picks
            // the value's type by the very next character.
            if (!ReadString(key) || !Expect(':') || !(SkipSpace(), readMember(key))) {
                return false;
            }
            SkipSpace();
        } while (Take(','));
        return Expect('}');
    }

    bool ReadParameters(AnalyticsEvent& event) {
        return ReadObject([&](const std::string& key) {
            // Names must be unique within an event; a linear search over those read so far finds a
            // repeat.
            for (const auto& [name, value] : event.parameters) {
                if (name == key) {
                    return Fail("a repeated parameter \"" + key + "\"");
                }
            }
            // A quote means a text; anything else has to be an integer. For 1.5 the 1 is read, and
            // ReadObject then fails at the dot, where it expects the closing brace.
            if (!rest_.empty() && rest_.front() == '"') {
                std::string text;
                if (!ReadString(text)) {
                    return false;
                }
                event.parameters.emplace_back(key, std::move(text));
                return true;
            }
            std::int32_t number = 0;
            if (!ReadInteger(number)) {
                return false;
            }
            event.parameters.emplace_back(key, number);
            return true;
        });
    }

    // Measures the sign and digits first, then converts exactly that stretch. An empty stretch, a
    // lone minus and 2147483648, which is one too large, are all refused.
    bool ReadInteger(std::int32_t& value) {
        std::size_t length = rest_.starts_with('-') ? 1 : 0;
        while (length < rest_.size() && rest_[length] >= '0' && rest_[length] <= '9') {
            ++length;
        }
        const std::string_view digits = rest_.substr(0, length);
        // Refuses 007 and also -0, while a single 0 passes because it is just one character long.
        const bool leadingZero =
            digits.size() > 1 && digits[digits.starts_with('-') ? 1 : 0] == '0';
        const auto [end, status] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || leadingZero || status != std::errc() ||
            end != digits.data() + digits.size()) {
            return Fail("a parameter value that is neither a text nor a 32-bit integer");
        }
        rest_.remove_prefix(length);
        return true;
    }

    // Copies up to the closing quote, decoding escapes on the way. Other characters are taken as
    // whole UTF-8 sequences, so what ends up in out is well formed.
    bool ReadString(std::string& out) {
        if (!Expect('"')) {
            return false;
        }
        out.clear();
        while (!rest_.empty()) {
            const char c = rest_.front();
            if (c == '"') {
                rest_.remove_prefix(1);
                return true;
            }
            // Control characters have to come as escapes, the way Quote writes them.
            if (static_cast<unsigned char>(c) < 0x20) {
                return Fail("a control character inside a text");
            }
            if (c == '\\') {
                if (!ReadEscape(out)) {
                    return false;
                }
                continue;
            }
            const std::size_t length = Utf8SequenceLength(rest_);
            if (length == 0) {
                return Fail("a text that is not UTF-8");
            }
            out.append(rest_.substr(0, length));
            rest_.remove_prefix(length);
        }
        return Fail("a text without its closing quote");
    }

    // Called with the backslash still at the front; it and the letter after it are removed
    // together before the escape is decoded.
    bool ReadEscape(std::string& out) {
        if (rest_.size() < 2) {
            return Fail("a cut escape");
        }
        const char kind = rest_[1];
        rest_.remove_prefix(2);
        switch (kind) {
            case '"':
            case '\\':
            // JSON allows an escaped slash, so it is accepted although Quote leaves slashes as
            // they are.
            case '/':
                out += kind;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return ReadCodePoint(out);
            default:
                return Fail("an unknown escape");
        }
    }

    bool ReadHex4(char32_t& unit) {
        if (rest_.size() < 4) {
            return Fail("a cut \\u escape");
        }
        unsigned value = 0;
        const auto [end, status] = std::from_chars(rest_.data(), rest_.data() + 4, value, 16);
        // from_chars stops at the first character that is no hex digit, so 12g4 converts without
        // an error but ends early; comparing the end catches it.
        if (status != std::errc() || end != rest_.data() + 4) {
            return Fail("a \\u escape without four hex digits");
        }
        rest_.remove_prefix(4);
        unit = value;
        return true;
    }

    bool ReadCodePoint(std::string& out) {
        char32_t unit = 0;
        if (!ReadHex4(unit)) {
            return false;
        }
        // A low surrogate has meaning just as the second half of a pair, so it cannot come first.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return Fail("a lone low surrogate");
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char32_t low = 0;
            if (!rest_.starts_with("\\u")) {
                return Fail("a lone high surrogate");
            }
            rest_.remove_prefix(2);
            // If ReadHex4 fails, it has noted its own reason already, and Fail keeps that one.
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) {
                return Fail("a high surrogate without its low one");
            }
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    void SkipSpace() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t' ||
                                  rest_.front() == '\r' || rest_.front() == '\n')) {
            rest_.remove_prefix(1);
        }
    }
    // Looks at the very next character without skipping spaces, and a mismatch is no error:
    // ReadObject uses it to ask whether a comma follows.
    bool Take(char c) {
        if (!rest_.empty() && rest_.front() == c) {
            rest_.remove_prefix(1);
            return true;
        }
        return false;
    }
    // Unlike Take, it skips spaces first and records a failure when the character is missing.
    bool Expect(char c) {
        SkipSpace();
        return Take(c) || Fail(std::string("'") + c + "' expected");
    }
    // Keeps the first reason, which lies closest to the cause, and returns false so that callers
    // can fail in one statement.
    bool Fail(std::string reason) {
        if (error_.empty()) {
            error_ = std::move(reason);
        }
        return false;
    }

    // The part not read yet; it shrinks from the front as pieces are accepted.
    std::string_view rest_;
    std::string error_;
};

}  // namespace

// Whatever bytes come in, the result is one line of valid UTF-8 that ReadString accepts. Malformed
// input does not read back unchanged, since its bytes are replaced.
std::string AnalyticsLine::Quote(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += HEX_DIGITS[c >> 4];
            out += HEX_DIGITS[c & 0xF];
        } else if (const std::size_t length = Utf8SequenceLength(text); length > 0) {
            // The whole sequence is removed here, so the single-byte step at the end of the loop
            // has to be skipped.
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        } else {
            // One replacement for each bad byte; the next byte is then examined afresh, so valid
            // text after it survives.
            out += REPLACEMENT;
        }
        text.remove_prefix(1);
    }
    out += '"';
    return out;
}

// Writes the keys in a fixed order, without spaces or a final newline, which the caller adds.
// Parameter names should differ, because the reader refuses a repeated one.
std::string AnalyticsLine::Format(const AnalyticsEvent& event) {
    std::string line = "{\"name\":" + Quote(event.name) + ",\"parameters\":{";
    bool first = true;
    for (const auto& [name, value] : event.parameters) {
        line += first ? "" : ",";
        first = false;
        line += Quote(name) + ":";
        // Quotes carry the type: the text "5" and the number 5 stay distinct when read back.
        if (const auto* text = std::get_if<std::string>(&value)) {
            line += Quote(*text);
        } else {
            line += std::to_string(std::get<std::int32_t>(value));
        }
    }
    line += "},\"time\":" + Quote(event.time) + "}";
    return line;
}

std::optional<AnalyticsEvent> AnalyticsLine::Parse(std::string_view line, std::string& error) {
    LineReader reader(line);
    std::optional<AnalyticsEvent> event = reader.ReadEvent();
    if (!event) {
        // The error is written on failure and left untouched on success, so callers must go by the
        // returned value.
        error = reader.error();
    }
    return event;
}

}  // namespace engine::sdk
