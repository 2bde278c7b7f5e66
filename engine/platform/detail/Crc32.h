#pragma once

#include <cstdint>
#include <string_view>

namespace engine::detail {

// CRC-32 (IEEE 802.3, the zlib one): Crc32("123456789") == 0xCBF43926.
std::uint32_t Crc32(std::string_view data);

}  // namespace engine::detail
