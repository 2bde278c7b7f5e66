#pragma once
// Tables indexed by an enumeration whose members run 0..N-1: its name table and its game values.
// Every lookup goes through EntryOf, so a stored number outside the enumeration reads as the
// fallback (an empty name, a zero quantity) instead of indexing past the table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kestrova {

template <typename T, std::size_t N, typename E>
constexpr T EntryOf(const std::array<T, N>& table, E value, T fallback = T{}) {
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) {
        return fallback;
    }
    return table[static_cast<std::size_t>(index)];
}

template <std::size_t N>
using NameTable = std::array<std::string_view, N>;

// The member of exactly that name, searched in value order.
template <typename E, std::size_t N>
constexpr std::optional<E> ValueOf(const NameTable<N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Kestrova
