#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// The whole content of a regular file, or nullopt with the reason in `error`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

// The end of a regular file, read without reading the rest: its last bytes (at most
// `maxBytes`) and the file's size. When the file is longer, the part starts after the first
// line break in those bytes, so that it begins with a whole line (a part without a line break
// is returned whole). Nullopt with the reason in `error` as ReadWholeFile.
struct FileTail {
    std::string bytes;
    std::uintmax_t fileSize = 0;
    // Bytes before `bytes`: 0 when `bytes` is the whole file.
    std::uintmax_t Skipped() const { return fileSize - bytes.size(); }
};
std::optional<FileTail> ReadFileTail(const std::filesystem::path& path, std::size_t maxBytes,
                                     std::string& error);

// The regular files in a folder (not in folders below it); none when it cannot be read.
std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path& folder);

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
