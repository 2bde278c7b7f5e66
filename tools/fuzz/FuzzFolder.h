#pragma once
// A scratch folder for targets that read files the way the game does: in memory (/dev/shm)
// when the machine has it, emptied before each input, removed when the fuzzer exits.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The folder, empty.
const std::filesystem::path& EmptyScratchFolder();

std::string ReadBytes(const std::filesystem::path& file);
// The files of `folder` set aside as damaged ("<name>.damaged-<time>").
std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& folder);

}  // namespace fuzz
