#pragma once
// What keeps the data folder from keeping the player's progress, gathered from every writer
// (store, journal, boards, reports, the database copy) so the screens can tell the player once
// per kind and run. Thread-safe: database workers report too.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

enum class StorageProblem : std::uint8_t {
    DISK_FULL,       // no space left (or over quota)
    READ_ONLY,       // the folder or a file in it cannot be written
    FOLDER_UNUSABLE  // the data folder is missing, not a folder, or cannot be made
};

void ReportStorageProblem(StorageProblem problem);
// The kind an errno value stands for; other errors report nothing.
void ReportStorageError(int errnoValue);
// The same for an SQLite result code (primary or extended) met on `file`: a file that cannot
// be opened is told by what its folder is (missing or not a folder, or read-only).
void ReportSqliteStorageError(int sqliteCode, const std::filesystem::path& file);

// A reported kind not taken before in this run, each kind once; nullopt when none is new.
std::optional<StorageProblem> TakeNewStorageProblem();
// Forgets every report (tests start several runs in one process).
void ResetStorageProblems();

}  // namespace engine
