#pragma once
// A progress write on its own is flushed at once. A group of them that must stay together (the
// bookkeeping of a game's end) runs inside an engine::PreferenceBatch, which turns these flushes
// into one save at its end.

#include <cstdint>
#include <string_view>

#include "core/SaturatingSum.h"
#include "engine/platform/PlayerPrefs.h"

namespace Kestrova::FlushedPrefs {

inline void SetInt(std::string_view key, std::int32_t value) {
    engine::PlayerPrefs::SetInt(key, value);
    engine::PlayerPrefs::Save();
}

// Read (missing reads as 0), add (held at the ends of the range), write, flush.
inline void AddInt(std::string_view key, std::int32_t added) {
    SetInt(key, SaturatingSum(engine::PlayerPrefs::GetInt(key, 0), added));
}

}  // namespace Kestrova::FlushedPrefs
