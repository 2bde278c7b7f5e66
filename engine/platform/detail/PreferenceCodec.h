#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::detail {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
// Sorted by key, so a store's file is the same bytes for the same content.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The store file: a binary layout rather than text so every string (quotes, newlines, any
// bytes) round-trips without escaping rules, with a header and a CRC so damage is detected:
//   "KESTPREF" | u32 version | u32 body size | u32 CRC-32 of body | body
//   body = u32 entry count, then per entry: u8 kind (1 int, 2 float, 3 text),
//          u32 key size, key, then i32 | f32 bits | u32 size + text. All little-endian.
std::string EncodePreferences(const PreferenceMap& values);

// nullopt with the reason in `error` when `bytes` is not one complete, intact store.
std::optional<PreferenceMap> DecodePreferences(std::string_view bytes, std::string& error);

}  // namespace engine::detail
