/*
 * Sorts storage failures into a few kinds and hands each kind out once. The errno and SQLite
 * reporters only translate their codes and pass the result to ReportStorageProblem(), which sets a
 * flag that TakeNewStorageProblem() later looks for. All of them share one state behind a mutex,
 * so writers on any thread can report.
 */
#include "engine/platform/StorageProblems.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>

namespace engine {

namespace {

// Must equal the number of StorageProblem enumerators, whose values index both arrays below.
constexpr std::size_t KIND_COUNT = 3;

struct Reports {
    std::mutex mutex;
    std::array<bool, KIND_COUNT> reported{};
    // Kept apart from `reported`, so a kind reported again after it was taken stays quiet until
    // ResetStorageProblems().
    std::array<bool, KIND_COUNT> taken{};
};

Reports& State() {
    static Reports reports;
    return reports;
}

std::optional<StorageProblem> FromErrno(int value) {
    switch (value) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return StorageProblem::DISK_FULL;
        case EROFS:
        case EACCES:
        case EPERM:
            return StorageProblem::READ_ONLY;
        case ENOTDIR:
        case ENOENT:
        case EEXIST:
            return StorageProblem::FOLDER_UNUSABLE;
        default:
            return std::nullopt;
    }
}

}  // namespace

void ReportStorageProblem(StorageProblem problem) {
    Reports& state = State();
    std::lock_guard lock(state.mutex);
    state.reported[static_cast<std::size_t>(problem)] = true;
}

void ReportStorageError(int errnoValue) {
    if (const std::optional<StorageProblem> problem = FromErrno(errnoValue)) {
        ReportStorageProblem(*problem);
    }
}

void ReportSqliteStorageError(int sqliteCode, const std::filesystem::path& file) {
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED is 1032, and
    // 1032 & 0xff is 8, SQLITE_READONLY.
    switch (sqliteCode & 0xff) {
        case SQLITE_FULL:
            ReportStorageProblem(StorageProblem::DISK_FULL);
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            ReportStorageProblem(StorageProblem::READ_ONLY);
            break;
        case SQLITE_CANTOPEN: {
            // A bare file name has no parent path, so the current folder is examined instead.
            const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
            std::error_code error;
            if (!std::filesystem::is_directory(folder, error)) {
                ReportStorageProblem(StorageProblem::FOLDER_UNUSABLE);
            } else if (::access(folder.c_str(), W_OK) != 0) {
                ReportStorageProblem(StorageProblem::READ_ONLY);
            }
            break;
        }
        default:
            break;
    }
}

std::optional<StorageProblem> TakeNewStorageProblem() {
    Reports& state = State();
    std::lock_guard lock(state.mutex);
    // Goes in enumerator order, not report order: with READ_ONLY and DISK_FULL both new, the first
    // call returns DISK_FULL and the second READ_ONLY.
    for (std::size_t kind = 0; kind < KIND_COUNT; ++kind) {
        if (state.reported[kind] && !state.taken[kind]) {
            state.taken[kind] = true;
            return static_cast<StorageProblem>(kind);
        }
    }
    return std::nullopt;
}

void ResetStorageProblems() {
    Reports& state = State();
    std::lock_guard lock(state.mutex);
    state.reported = {};
    state.taken = {};
}

}  // namespace engine
