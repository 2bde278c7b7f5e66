/*
 * Prepares the working database file before queries use it. Provision decides whether to write the
 * file, WriteWorkingCopy fetches the packaged bytes and swaps them in, and RunStartStatements
 * proves that SQLite accepts the result. A file that was kept and then fails this proof is written
 * once more, while one just written is not retried. File operations report through error codes and
 * SQLite through exceptions, and both end as a logged error and false.
 */
#include "database/DatabaseProvisioner.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "database/SQLQueryBuilder.h"
#include "database/SqliteException.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WebRequest.h"

namespace SQLiter {

namespace {

namespace fs = std::filesystem;
using engine::Debug;
using engine::Format;

constexpr std::string_view LOGGER = "SQLiter.SQLDatabaseManager";
constexpr std::string_view ARCHIVE_MARK = "://";

// The packaged assets lie inside the app archive and are read through a web request.
bool IsInArchive(std::string_view packaged) {
    return packaged.find(ARCHIVE_MARK) != std::string_view::npos;
}

// Appends to the whole file name instead of replacing the extension: quiz.db with "-wal" gives
// quiz.db-wal, the name SQLite uses for its log.
fs::path Sibling(const fs::path& file, std::string_view suffix) {
    fs::path sibling = file;
    sibling += std::string(suffix);
    return sibling;
}

// Only a readable time on both sides can say "newer"; an archive entry never is.
bool IsPackagedNewer(std::string_view packaged, const fs::path& working) {
    if (IsInArchive(packaged)) {
        return false;
    }
    std::error_code packagedError;
    std::error_code workingError;
    const auto packagedTime = fs::last_write_time(fs::path(packaged), packagedError);
    const auto workingTime = fs::last_write_time(working, workingError);
    // A failed last_write_time returns the smallest possible time, so without the error checks an
    // unreadable working time would make the packaged file look newer. Equal times keep the
    // working copy.
    return !packagedError && !workingError && packagedTime > workingTime;
}

bool FetchPackaged(std::string_view packaged, const fs::path& target) {
    if (IsInArchive(packaged)) {
        const engine::WebRequest::Response response = engine::WebRequest::Get(packaged);
        if (!response.ok) {
            Debug::LogError(Format("{0}: cannot read the packaged database {1}: {2}", LOGGER,
                                   packaged, response.error));
            return false;
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(response.data.data(), static_cast<std::streamsize>(response.data.size()));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream is
        // therefore tested after the close.
        out.close();
        if (!out) {
            Debug::LogError(Format("{0}: cannot write {1}", LOGGER, target.string()));
            return false;
        }
        return true;
    }
    std::error_code error;
    if (!fs::is_regular_file(fs::path(packaged), error)) {
        Debug::LogError(Format("{0}: the packaged database is missing: {1}", LOGGER, packaged));
        return false;
    }
    fs::copy_file(fs::path(packaged), target, fs::copy_options::overwrite_existing, error);
    if (error) {
        Debug::LogError(Format("{0}: cannot copy {1} to {2}: {3}", LOGGER, packaged,
                               target.string(), error.message()));
        return false;
    }
    return true;
}

// The packaged bytes replace the working copy. Its old -wal and -shm files go first: SQLite
// would otherwise replay a stale log into the new file.
bool WriteWorkingCopy(std::string_view packaged, const fs::path& working) {
    std::error_code error;
    if (working.has_parent_path()) {
        // The result is not tested here: if the folder could not be made, writing the temporary
        // file into it fails and is reported there.
        fs::create_directories(working.parent_path(), error);
    }
    // Placed beside the working copy so that the rename stays within one file system.
    const fs::path temporary = Sibling(working, ".part");
    // Until the fetch has succeeded the working copy and its log files are untouched, so a failure
    // only has to remove the partial file.
    if (!FetchPackaged(packaged, temporary)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::remove(Sibling(working, "-wal"), error);
    fs::remove(Sibling(working, "-shm"), error);
    // Replaces an existing target. A successful rename also clears error, so a log file that could
    // not be removed is not mistaken for a failed rename.
    fs::rename(temporary, working, error);
    if (error) {
        Debug::LogError(
            Format("{0}: cannot replace {1}: {2}", LOGGER, working.string(), error.message()));
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

// The four start-up statements, then the version query as proof that the file is ours and
// readable, all on one connection (the file is opened once). False when SQLite refuses any.
bool RunStartStatements(const SQLiteDatabase& db) {
    try {
        const SQLiteConnection connection = db.Open();
        // WAL mode is recorded in the database file, whereas synchronous and locking_mode apply to
        // the connection that sets them.
        connection.ExecuteQuery("PRAGMA journal_mode=WAL");
        connection.ExecuteQuery("PRAGMA encoding='UTF-8'");
        connection.ExecuteNonQuery("PRAGMA synchronous=NORMAL");
        connection.ExecuteQuery("PRAGMA locking_mode=EXCLUSIVE");
        connection.ExecuteQuery(SQLQueryBuilder::CreateQueryDbVersion());
        return true;
    } catch (const SqliteException& e) {
        Debug::LogError(
            Format("{0}: {1} is unreadable: {2}", LOGGER, db.path().string(), e.what()));
        return false;
    }
}

}  // namespace

bool DatabaseProvisioner::Provision(std::string_view packagedLocation,
                                    const SQLiteDatabase& workingCopy,
                                    std::string_view appVersion) {
    const fs::path& working = workingCopy.path();
    const std::string savedVersion = engine::PlayerPrefs::GetString(SAVED_DB_VERSION_KEY);
    // Any difference counts, a step back included: saved 1.5 with running 1.4 rewrites the file.
    // The whole file is replaced, so data that must survive an app update cannot live only in it.
    const bool versionChanged = savedVersion != appVersion;
    bool write = versionChanged;
    if (versionChanged) {
        Debug::LogWarning(
            Format("AppVersion:{0} is different than last savedDBAppVersion: {1}. Rewriting...",
                   appVersion, savedVersion));
    } else {
        std::error_code error;
        // The times are compared only when the working copy exists.
        write = !fs::exists(working, error) || IsPackagedNewer(packagedLocation, working);
    }
    if (write) {
        if (!WriteWorkingCopy(packagedLocation, working)) {
            // The saved version stays unchanged here, so the next start sees the difference again
            // and retries.
            return false;
        }
        // Stored before the start statements run. If those then fail, the next start finds equal
        // versions and reaches the file through the repair path below.
        if (versionChanged) {
            engine::PlayerPrefs::SetString(SAVED_DB_VERSION_KEY, appVersion);
            engine::PlayerPrefs::Save();
        }
    }
    if (RunStartStatements(workingCopy)) {
        return true;
    }
    // The file already holds the packaged bytes, so copying them again would give the same result.
    if (write) {
        Debug::LogError(
            Format("{0}: the packaged database {1} is unusable", LOGGER, packagedLocation));
        return false;
    }
    Debug::LogError(
        Format("{0}: rewriting the damaged working copy from {1}", LOGGER, packagedLocation));
    // The repaired file has to pass the same statements; a second failure ends the attempt.
    return WriteWorkingCopy(packagedLocation, working) && RunStartStatements(workingCopy);
}

}  // namespace SQLiter
