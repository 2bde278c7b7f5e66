#pragma once
// The URI that opens an SQLite file as unchanging ("immutable"): read without -wal or -shm,
// which a read-only folder or a packaged file cannot give. Every byte of the path outside the
// unreserved set and "/" is percent-encoded, so no character of it can start a query part.
#include <filesystem>
#include <string>

namespace engine::detail {

std::string ImmutableSqliteUri(const std::filesystem::path& path);

}  // namespace engine::detail
