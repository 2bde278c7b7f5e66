#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// The whole content of a regular file, or nullopt with the reason in `error`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

// "<path>.tmp-<pid>": a temporary name of this process, so two processes writing the same file
// never write into or rename away each other's half-written copy.
std::filesystem::path TemporaryName(const std::filesystem::path& path);

// Removes the temporary files of `path` that processes no longer running left behind.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

// Replaces `path` with `data` so that after a crash at any moment the file holds either its old
// or its new content: write TemporaryName(path), fsync it, rename it over `path`, fsync the
// folder.
// On failure `path` is untouched, the temporary file is removed and `error` says why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         std::string& error);

}  // namespace engine::detail
