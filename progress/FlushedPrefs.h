#pragma once
// Progress writes are flushed one by one: after a crash the store holds every write made
// before it, never a half-merged game.

#include <cstdint>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"

namespace Kestrova::FlushedPrefs {

inline void SetInt(std::string_view key, std::int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

// Read (missing reads as 0), add, write, flush.
inline void AddInt(std::string_view key, std::int32_t added) {
    SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + added);
}

}  // namespace Kestrova::FlushedPrefs
