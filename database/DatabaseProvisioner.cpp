#include "database/DatabaseProvisioner.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "database/SQLQueryBuilder.h"
#include "database/SqliteException.h"
#include "database/detail/SqliteHandles.h"
#include "engine/platform/DamagedFileName.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/StorageProblems.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/detail/FileIo.h"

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
        engine::ReportStorageError(error.value());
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
        fs::create_directories(working.parent_path(), error);
    }
    const fs::path temporary = engine::detail::TemporaryName(working);
    if (!FetchPackaged(packaged, temporary)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::remove(Sibling(working, "-wal"), error);
    fs::remove(Sibling(working, "-shm"), error);
    fs::rename(temporary, working, error);
    if (error) {
        engine::ReportStorageError(error.value());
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

// Why SQLite could not use the file: damaged (not a database, a corrupt page, or a database
// that is not ours) or only unusable now (an I/O error, a full disk, a read-only folder).
struct Verdict {
    bool damaged = false;
    std::string reason;
};

Verdict Probe(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const detail::ConnectionHandle connection{raw};
    int code = opened;
    if (opened == SQLITE_OK) {
        sqlite3_extended_result_codes(raw, 1);
        code = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (code == SQLITE_OK) {
        return {true, "it is not a quiz database"};  // readable, yet the start statements failed
    }
    const int primary = code & 0xff;
    engine::ReportSqliteStorageError(code, file);
    return {primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT,
            raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
}

// A damaged working copy is kept beside it: the package holds the original, but nothing the
// game wrote is ever deleted.
void SetDamagedCopyAside(const fs::path& working) {
    const fs::path aside = engine::DamagedFileName(working);
    std::error_code error;
    fs::rename(working, aside, error);
    if (error) {
        Debug::LogError(Format("{0}: the damaged working copy {1} could not be set aside ({2})",
                               LOGGER, working.string(), error.message()));
        return;
    }
    engine::MoveSqliteSidecars(working, aside);
    Debug::LogError(
        Format("{0}: the damaged working copy was set aside as {1}", LOGGER, aside.string()));
}

}  // namespace

bool DatabaseProvisioner::Provision(std::string_view packagedLocation,
                                    const SQLiteDatabase& workingCopy,
                                    std::string_view appVersion) {
    const fs::path& working = workingCopy.path();
    engine::MoveAsideWhenInTheWay(LOGGER, working);
    const std::string savedVersion = engine::PlayerPrefs::GetString(SAVED_DB_VERSION_KEY);
    const bool versionChanged = savedVersion != appVersion;
    bool write = versionChanged;
    if (versionChanged) {
        Debug::LogWarning(
            Format("AppVersion:{0} is different than last savedDBAppVersion: {1}. Rewriting...",
                   appVersion, savedVersion));
    } else {
        std::error_code error;
        write = !fs::exists(working, error) || IsPackagedNewer(packagedLocation, working);
    }
    if (write) {
        if (!WriteWorkingCopy(packagedLocation, working)) {
            return false;
        }
        if (versionChanged) {
            engine::PlayerPrefs::SetString(SAVED_DB_VERSION_KEY, appVersion);
            engine::PlayerPrefs::Save();
        }
    }
    if (RunStartStatements(workingCopy)) {
        return true;
    }
    if (write) {
        Debug::LogError(
            Format("{0}: the packaged database {1} is unusable", LOGGER, packagedLocation));
        return false;
    }
    const Verdict verdict = Probe(working);
    if (!verdict.damaged) {
        Debug::LogError(Format("{0}: the working copy {1} cannot be used now ({2}); it is kept",
                               LOGGER, working.string(), verdict.reason));
        return false;
    }
    Debug::LogError(Format("{0}: rewriting the damaged working copy from {1} ({2})", LOGGER,
                           packagedLocation, verdict.reason));
    SetDamagedCopyAside(working);
    return WriteWorkingCopy(packagedLocation, working) && RunStartStatements(workingCopy);
}

}  // namespace SQLiter
