#pragma once
// The name a damaged file is set aside under, beside it, so nothing stored is lost.
#include <filesystem>
#include <string_view>

namespace engine {

// "<file>.damaged-20240131-235959", with "-2", "-3"... when that name is taken.
std::filesystem::path DamagedFileName(const std::filesystem::path& file);

// An SQLite file's write-ahead log and index ("-wal", "-shm") belong to it: once the file was
// moved to `aside`, those that exist follow it.
void MoveSqliteSidecars(const std::filesystem::path& file, const std::filesystem::path& aside);

// Something that is not a regular file (a folder, a socket...) where `file` should be is
// renamed to DamagedFileName(file) with an error line naming `owner`. True when `file` is free
// for a regular file now (nothing there, a regular file, or moved away).
bool MoveAsideWhenInTheWay(std::string_view owner, const std::filesystem::path& file);

}  // namespace engine
