#pragma once
// A scratch folder for targets that read files the way the game does: in memory (/dev/shm)
// when the machine has it, emptied before each input, removed when the fuzzer exits.

#include <filesystem>

namespace fuzz {

// The folder, empty.
const std::filesystem::path& EmptyScratchFolder();

}  // namespace fuzz
