/*
 * Converts the preference map to the bytes of its store file and back. Encoding builds the body
 * first, because the header in front of it carries the body's size and checksum. Decoding goes the
 * other way: it checks magic, version, size and checksum in turn, and only then lets DecodeBody
 * walk the entries with a Reader. The first problem ends decoding with a reason, so a partly read
 * map is never returned.
 */
#include "engine/platform/detail/PreferenceCodec.h"

#include <bit>

#include "engine/platform/detail/Crc32.h"

namespace engine::detail {

namespace {

constexpr std::string_view MAGIC = "KESTPREF";
constexpr std::uint32_t VERSION = 1;
// Eight bytes of magic and three four-byte fields make 20 bytes.
constexpr std::size_t HEADER_SIZE = MAGIC.size() + 3 * sizeof(std::uint32_t);

// These numbers are stored in files and also equal the index in PreferenceValue plus one, which is
// how the encoder gets them. Reordering the variant's alternatives would change the meaning of
// existing stores.
enum class Kind : std::uint8_t { Int = 1, Float = 2, Text = 3 };

// Shifting, rather than copying memory, gives the same byte order on every machine: 0x0102 is
// written as 02 01 00 00.
void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((value >> shift) & 0xFFu);
    }
}

void PutText(std::string& out, std::string_view text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.append(text);
}

// Reads the body front to back; every read checks the bytes left, so a damaged size field
// cannot run past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool U8(std::uint8_t& value) {
        if (rest.empty()) {
            return false;
        }
        value = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return true;
    }
    bool U32(std::uint32_t& value) {
        if (rest.size() < sizeof value) {
            return false;
        }
        value = 0;
        for (int i = 0; i < 4; ++i) {
            // The step through unsigned char matters where char is signed: a byte 0xFF would
            // otherwise widen to 0xFFFFFFFF and set all the higher bits.
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest[i])) << (8 * i);
        }
        rest.remove_prefix(sizeof value);
        return true;
    }
    bool Text(std::string& value) {
        std::uint32_t size = 0;
        // The size is compared with what is left after its own four bytes, and before assign, so a
        // huge damaged size allocates nothing.
        if (!U32(size) || rest.size() < size) {
            return false;
        }
        value.assign(rest.substr(0, size));
        rest.remove_prefix(size);
        return true;
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

bool ReadValue(Reader& reader, Kind kind, PreferenceValue& value) {
    std::uint32_t bits = 0;
    switch (kind) {
        case Kind::Int:
            if (!reader.U32(bits)) {
                return false;
            }
            // Undoes the encoder's cast with the bits unchanged: 0xFFFFFFFF comes back as -1.
            value = static_cast<std::int32_t>(bits);
            return true;
        case Kind::Float:
            if (!reader.U32(bits)) {
                return false;
            }
            value = std::bit_cast<float>(bits);
            return true;
        case Kind::Text: {
            std::string text;
            if (!reader.Text(text)) {
                return false;
            }
            value = std::move(text);
            return true;
        }
    }
    return false;
}

std::optional<PreferenceMap> DecodeBody(std::string_view body, std::string& error) {
    Reader reader(body);
    std::uint32_t count = 0;
    if (!reader.U32(count)) {
        error = "no entry count";
        return std::nullopt;
    }
    PreferenceMap values;
    // The count is not used to reserve memory; if it is too large, the loop stops at the first
    // entry that cannot be read.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t kind = 0;
        std::string key;
        PreferenceValue value;
        // The order follows the file layout, and the range test has to pass before the byte is
        // used as a Kind to choose how the value is read.
        if (!reader.U8(kind) || !reader.Text(key) ||
            (kind < static_cast<std::uint8_t>(Kind::Int) ||
             kind > static_cast<std::uint8_t>(Kind::Text)) ||
            !ReadValue(reader, static_cast<Kind>(kind), value)) {
            error = "entry " + std::to_string(i) + " is malformed";
            return std::nullopt;
        }
        // emplace leaves the first value in place when the key exists. The encoder walks a map, so
        // it never writes a key twice.
        if (!values.emplace(std::move(key), std::move(value)).second) {
            error = "entry " + std::to_string(i) + " repeats a key";
            return std::nullopt;
        }
    }
    if (!reader.AtEnd()) {
        error = "unexpected bytes after the last entry";
        return std::nullopt;
    }
    return values;
}

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    std::string body;
    PutU32(body, static_cast<std::uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
        const auto kind = static_cast<Kind>(value.index() + 1);
        body += static_cast<char>(kind);
        PutText(body, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            PutU32(body, static_cast<std::uint32_t>(*number));
        } else if (const auto* real = std::get_if<float>(&value)) {
            // Storing the bits instead of decimal text brings back exactly the same float,
            // negative zero included.
            PutU32(body, std::bit_cast<std::uint32_t>(*real));
        } else {
            PutText(body, std::get<std::string>(value));
        }
    }
    std::string out(MAGIC);
    PutU32(out, VERSION);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    PutU32(out, Crc32(body));
    return out + body;
}

std::optional<PreferenceMap> DecodePreferences(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (bytes.size() < HEADER_SIZE || bytes.substr(0, MAGIC.size()) != MAGIC) {
        error = "not a preference store (bad header)";
        return std::nullopt;
    }
    Reader header(bytes.substr(MAGIC.size(), HEADER_SIZE - MAGIC.size()));
    std::uint32_t version = 0;
    std::uint32_t bodySize = 0;
    std::uint32_t checksum = 0;
    // The results can be ignored: the slice holds exactly twelve bytes, enough for three reads of
    // four.
    header.U32(version);
    header.U32(bodySize);
    header.U32(checksum);
    // Tested ahead of size and checksum, so a store of another version is reported as such and not
    // as damaged.
    if (version != VERSION) {
        error = "unsupported version " + std::to_string(version);
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(HEADER_SIZE);
    // Equality catches both a shortened file and one with extra bytes at the end.
    if (body.size() != bodySize) {
        error = "size mismatch (" + std::to_string(body.size()) + " bytes instead of " +
                std::to_string(bodySize) + ", truncated?)";
        return std::nullopt;
    }
    if (Crc32(body) != checksum) {
        error = "checksum mismatch";
        return std::nullopt;
    }
    return DecodeBody(body, error);
}

}  // namespace engine::detail
