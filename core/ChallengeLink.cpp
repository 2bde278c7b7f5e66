/*
 * Writes a challenge as a short text code and reads it back. Encode packs the fields into bits,
 * appends a checksum and turns the bytes into URL-safe text; Make puts the page address in front.
 * Read undoes these steps in reverse and refuses at the first one that fails. The two must agree
 * on the order and width of every field, so a change to one needs the same change in the other and
 * a new VERSION. The address base is the only state kept between calls.
 */
#include "core/ChallengeLink.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace Kestrova {

namespace {

// A character's position is its six-bit value, so the order is part of the format.
constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t CHECK_BYTES = 4;
// The largest value of the 24-bit points field.
constexpr std::uint32_t MAX_POINTS = (1u << 24) - 1;
// The largest value of the 8-bit question count.
constexpr std::size_t MAX_QUESTIONS = 255;
constexpr int ID_WIDTH_BITS = 5;
// The widest id that stays positive in an int32_t, and also the largest number that ID_WIDTH_BITS
// can hold.
constexpr int MAX_ID_BITS = 31;

// Built at first use, so it is ready even for a call made while other static objects are being set
// up.
std::string& Address() {
    static std::string address(ChallengeLink::DEFAULT_ADDRESS);
    return address;
}

// The length is separate from the vector so that Read can check the payload without the stored
// checksum behind it.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

class BitWriter {
public:
    // Writes the highest bit first. Bits of value above the given width are dropped, so the caller
    // must make it fit. Put(1, 8) and then Put(1, 1) give the bytes 0x01 and 0x80; the unused bits
    // of the last byte stay zero, which AtPaddedEnd relies on.
    void Put(std::uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            if (used_ % 8 == 0) {
                bytes_.push_back(0);
            }
            if ((value >> i) & 1u) {
                bytes_.back() |= static_cast<std::uint8_t>(0x80u >> (used_ % 8));
            }
            ++used_;
        }
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
};

// Reads what BitWriter wrote; a read past the end fails the reader for good.
class BitReader {
public:
    // Keeps a reference, so the bytes must outlive the reader. The length shuts out the checksum
    // bytes.
    BitReader(const std::vector<std::uint8_t>& bytes, std::size_t length)
        : bytes_(bytes), bits_(length * 8) {}
    std::uint64_t Get(int bits) {
        std::uint64_t value = 0;
        for (int i = 0; i < bits; ++i) {
            if (used_ >= bits_) {
                // The position stays at the end, so later reads fail too and the caller can check
                // failed() once, after the last field.
                failed_ = true;
                return 0;
            }
            value = (value << 1) | ((bytes_[used_ / 8] >> (7 - used_ % 8)) & 1u);
            ++used_;
        }
        return value;
    }
    bool failed() const { return failed_; }
    // Only the zero bits that fill the last byte are left.
    bool AtPaddedEnd() { return bits_ - used_ < 8 && Get(static_cast<int>(bits_ - used_)) == 0; }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t bits_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

std::string Base64Url(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // A last group of one or two bytes is filled with zeros and gives one character more than
        // it has bytes. The single byte 0x01 becomes "AQ".
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t chunk = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            chunk = (chunk << 8) | (j < left ? bytes[i + j] : 0u);
        }
        for (std::size_t j = 0; j <= left; ++j) {
            text += ALPHABET[(chunk >> (18 - 6 * j)) & 0x3Fu];
        }
    }
    return text;
}

// The inverse of Base64Url, accepting just one text for given bytes: "AQ" gives 0x01, while "AR"
// leaves a set bit over and is refused.
std::optional<std::vector<std::uint8_t>> FromBase64Url(std::string_view text) {
    if (text.size() % 4 == 1) {
        return std::nullopt;  // no byte count ends so
    }
    std::vector<std::uint8_t> bytes;
    std::uint32_t chunk = 0;
    int bits = 0;
    for (const char c : text) {
        const auto at = ALPHABET.find(c);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        chunk = (chunk << 6) | static_cast<std::uint32_t>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(chunk >> bits));
            // Drops the bits already written out, so chunk stays small and ends up holding only
            // the leftover.
            chunk &= (1u << bits) - 1u;
        }
    }
    if (chunk != 0) {
        return std::nullopt;  // the bits left over must be the encoder's zeros
    }
    return bytes;
}

// The narrowest width that holds largest, from 1 to 31: 5 needs 3 bits and 8 needs 4.
int BitsFor(std::int32_t largest) {
    int bits = 1;
    while (bits < MAX_ID_BITS && (static_cast<std::int64_t>(1) << bits) <= largest) {
        ++bits;
    }
    return bits;
}

// Checks the number before the cast, so no value past the enumeration's last member gets into a
// Challenge. The last member must be passed, and has to be updated when one is added behind it.
template <class E>
std::optional<E> InRange(std::uint64_t value, E last) {
    if (value > static_cast<std::uint64_t>(last)) {
        return std::nullopt;
    }
    return static_cast<E>(value);
}

std::optional<Challenge> Refuse(std::string* why, std::string_view reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return std::nullopt;
}

}  // namespace

void ChallengeLink::SetAddressBase(std::string address) {
    Address() = address.empty() ? std::string(DEFAULT_ADDRESS) : std::move(address);
}

// Returns a reference to the stored string, so a later SetAddressBase shows through it.
const std::string& ChallengeLink::AddressBase() {
    return Address();
}

std::optional<std::string> ChallengeLink::Encode(const Challenge& challenge) {
    const std::size_t count = challenge.marks.size();
    const bool listed = challenge.draw == Challenge::Draw::LISTED;
    // A listed challenge writes the count once for both marks and persons, so the two must be
    // equal.
    if (count == 0 || count > MAX_QUESTIONS || (listed && challenge.asked.size() != count)) {
        return std::nullopt;
    }
    std::int32_t largest = 1;
    for (const Challenge::Asked& asked : challenge.asked) {
        if (asked.id <= 0) {
            return std::nullopt;
        }
        largest = std::max(largest, asked.id);
    }
    BitWriter out;
    // A whole byte at the front, so Read can tell the version before it relies on the rest of the
    // layout.
    out.Put(VERSION, 8);
    out.Put(static_cast<std::uint64_t>(challenge.draw), 1);
    out.Put(static_cast<std::uint64_t>(challenge.timer), 2);
    out.Put(static_cast<std::uint64_t>(challenge.questions), 3);
    out.Put(static_cast<std::uint64_t>(challenge.answers), 1);
    out.Put(static_cast<std::uint64_t>(challenge.questionType), 2);
    out.Put(challenge.seed, 64);
    // A negative result is sent as 0 and one too large as MAX_POINTS, so the field never wraps.
    out.Put(std::clamp<std::int64_t>(challenge.points, 0, MAX_POINTS), 24);
    out.Put(count, 8);
    for (const bool right : challenge.marks) {
        out.Put(right ? 1u : 0u, 1);
    }
    if (listed) {
        // All ids share the width of the largest: with 300 as the largest, each takes 9 bits, and
        // a question 10 with its kind.
        const int idBits = BitsFor(largest);
        out.Put(static_cast<std::uint64_t>(idBits), ID_WIDTH_BITS);
        for (const Challenge::Asked& asked : challenge.asked) {
            out.Put(static_cast<std::uint64_t>(asked.id), idBits);
            out.Put(static_cast<std::uint64_t>(asked.kind), 1);
        }
    }
    std::vector<std::uint8_t>& bytes = out.bytes();
    // Taken before the checksum bytes are added, and covering the padding bits as well. A seeded
    // game of ten questions has 123 bits, so 16 bytes, 20 with the checksum and 27 characters.
    const std::uint32_t crc = Crc32(bytes, bytes.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
    }
    return Base64Url(bytes);
}

std::optional<std::string> ChallengeLink::Make(const Challenge& challenge) {
    const std::optional<std::string> code = Encode(challenge);
    if (!code) {
        return std::nullopt;
    }
    std::string link = AddressBase() + std::string(FRAGMENT) + *code;
    if (link.size() > MAX_LINK_LENGTH) {
        return std::nullopt;
    }
    return link;
}

std::optional<Challenge> ChallengeLink::Read(std::string_view link, std::string* why) {
    // A pasted link often brings spaces or line ends along, which are not in the alphabet.
    const auto first = link.find_first_not_of(" \t\r\n");
    const auto last = link.find_last_not_of(" \t\r\n");
    link =
        first == std::string_view::npos ? std::string_view() : link.substr(first, last - first + 1);
    // Without the fragment the text may still be a bare code. None of the characters looked for
    // next occur in a code, so finding one means a link without a challenge.
    if (const auto at = link.find(FRAGMENT); at != std::string_view::npos) {
        link.remove_prefix(at + FRAGMENT.size());
    } else if (link.find_first_of("/#:") != std::string_view::npos) {
        return Refuse(why, "no challenge in the link");
    }
    const std::optional<std::vector<std::uint8_t>> bytes = FromBase64Url(link);
    // At least one byte must remain in front of the checksum.
    if (!bytes || bytes->size() <= CHECK_BYTES) {
        return Refuse(why, "not a challenge code");
    }
    const std::size_t length = bytes->size() - CHECK_BYTES;
    std::uint32_t stored = 0;
    for (std::size_t i = length; i < bytes->size(); ++i) {
        stored = (stored << 8) | (*bytes)[i];
    }
    if (Crc32(*bytes, length) != stored) {
        return Refuse(why, "the check does not match: cut or edited");
    }
    BitReader in(*bytes, length);
    if (in.Get(8) != VERSION) {
        return Refuse(why, "made by another version");
    }
    Challenge challenge;
    challenge.draw = static_cast<Challenge::Draw>(in.Get(1));
    const auto timer = InRange(in.Get(2), PrefsValues::Timer::NINETY_SECONDS);
    const auto questions = InRange(in.Get(3), PrefsValues::QuestionsNumber::FIVE);
    const auto answers = InRange(in.Get(1), PrefsValues::AnswersNumber::SIX);
    const auto type = InRange(in.Get(2), PrefsValues::QuestionsType::MIXED);
    if (!timer || !questions || !answers || !type) {
        return Refuse(why, "a rule out of range");
    }
    challenge.timer = *timer;
    challenge.questions = *questions;
    challenge.answers = *answers;
    challenge.questionType = *type;
    challenge.seed = in.Get(64);
    challenge.points = static_cast<std::int32_t>(in.Get(24));
    const auto count = static_cast<std::size_t>(in.Get(8));
    for (std::size_t i = 0; i < count; ++i) {
        challenge.marks.push_back(in.Get(1) == 1);
    }
    if (challenge.draw == Challenge::Draw::LISTED) {
        // Five bits give at most 31, so an id read with this width stays within int32_t. A width
        // of 0, which is also what a read past the end returns, would make every id 0.
        const auto idBits = static_cast<int>(in.Get(ID_WIDTH_BITS));
        if (idBits == 0) {
            return Refuse(why, "no id width");
        }
        for (std::size_t i = 0; i < count; ++i) {
            Challenge::Asked asked;
            asked.id = static_cast<std::int32_t>(in.Get(idBits));
            asked.kind = static_cast<KSVQuizEntry::QuizType>(in.Get(1));
            challenge.asked.push_back(asked);
        }
    }
    // The single check for all reads above: too few bits set failed(), and a spare byte or a set
    // padding bit fails AtPaddedEnd.
    if (in.failed() || count == 0 || !in.AtPaddedEnd()) {
        return Refuse(why, "the length does not match");
    }
    return challenge;
}

}  // namespace Kestrova
