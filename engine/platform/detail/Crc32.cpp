/*
 * Computes the checksum one byte at a time, using a table built at compile time that holds the
 * result of eight single-bit steps for each byte value.
 */
#include "engine/platform/detail/Crc32.h"

#include <array>

namespace engine::detail {

namespace {

// The bit-reversed form of the polynomial, which is why the steps shift right and test the lowest
// bit.
constexpr std::uint32_t POLYNOMIAL = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1u) != 0 ? POLYNOMIAL ^ (value >> 1) : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> TABLE = MakeTable();

}  // namespace

std::uint32_t Crc32(std::string_view data) {
    // Starting from all ones makes leading zero bytes affect the result.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc = TABLE[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace engine::detail
