/*
 * Keeps the boards in one SQLite table through a connection that stays open between calls. The
 * constructor and, while no connection is held, Record go through OpenChecked, which opens the
 * file and then has Check prove it usable; when that fails the connection is closed again, so a
 * non-null db_ means a checked file. Record then writes with one upsert and AllBest reads the rows
 * back. The readOnly_ flag set by Open steers the rest: Check skips its writing steps and Record
 * refuses.
 */
#include "engine/sdk/detail/BoardsFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <memory>

#include "engine/platform/DamagedFileName.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/StorageProblems.h"
#include "engine/platform/detail/SqliteUri.h"
#include "engine/sdk/detail/DamagedFile.h"

namespace engine::sdk::detail {

namespace {

constexpr std::string_view OWNER = "GamesServices";
// IF NOT EXISTS leaves a table of another shape as it is, so Check compares the columns
// afterwards. EXPECTED_COLUMNS must change together with this text, in the same order, or each new
// file would count as damaged.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS best_scores ("
    "board TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL, achieved_at INTEGER NOT NULL)";
constexpr const char* SELECT_ALL =
    "SELECT board, score, achieved_at FROM best_scores ORDER BY board";
// The best only goes up; a lower report leaves the board as it is.
constexpr const char* UPSERT =
    "INSERT INTO best_scores (board, score, achieved_at) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (board) DO UPDATE SET score = excluded.score, "
    "achieved_at = excluded.achieved_at WHERE excluded.score > best_scores.score";
constexpr const char* EXPECTED_COLUMNS = "board,score,achieved_at";
// A game over reports to several boards at once: with a write-ahead log and normal syncing
// those commits cost no fsync each on the main thread, and a crash still leaves a whole file.
constexpr const char* WRITE_AHEAD = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
// Another process (or a checkpoint) holding the file briefly waits instead of failing.
constexpr int BUSY_TIMEOUT_MS = 2000;

// Only these say the bytes are not a boards database; a full disk or an I/O error says
// nothing about the file.
bool IsDamage(int code) {
    // Open turns extended codes on, and these carry the primary code in the low byte:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsFolderWritable(const std::filesystem::path& file) {
    // A bare file name has no parent path, and access() fails on an empty string, so the current
    // folder is asked about instead.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return ::access(folder.c_str(), W_OK) == 0;
}

// Statements have to be finalized before the connection closes, since sqlite3_close refuses while
// one is left. In Check they are locals, gone by the time OpenChecked calls Close.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Null when the SQL does not compile; the reason stays on the connection, where callers fetch it
// with sqlite3_errcode or sqlite3_errmsg.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

}  // namespace

BoardsFile::BoardsFile(std::filesystem::path file) : file_(std::move(file)) {
    OpenChecked();
}

bool BoardsFile::OpenChecked() {
    if (!MoveAsideWhenInTheWay(OWNER, file_) || !Open()) {
        return false;
    }
    Problem problem = Check();
    if (problem.reason.empty()) {
        return true;
    }
    // The connection is let go before the file may be renamed, and a null db_ is what makes the
    // next Record try again.
    Close();
    if (!problem.damaged) {
        Debug::LogError(
            Format("{0}: \"{1}\" cannot be used now ({2}); it is kept and tried "
                   "again at the next score",
                   OWNER, file_.string(), problem.reason));
        return false;
    }
    // One fresh start only: if the new file fails to open or to pass its check as well, the boards
    // stay closed until the next Record.
    if (SetDamagedFileAside(OWNER, file_, problem.reason) && Open() && Check().reason.empty()) {
        return true;
    }
    Close();
    Debug::LogError(Format("{0}: no boards file; scores are not kept", OWNER));
    return false;
}

BoardsFile::~BoardsFile() {
    Close();
}

bool BoardsFile::Open() {
    sqlite3* db = nullptr;
    // Decided anew at each open. While a read-only connection is held, Record does not reopen, so
    // a folder that becomes writable later is not noticed by this object.
    readOnly_ = !IsFolderWritable(file_);
    // Read-only, the file is read as unchanging: a write-ahead log needs its index beside it,
    // which a read-only folder cannot take.
    const int status = readOnly_
                           ? sqlite3_open_v2(engine::detail::ImmutableSqliteUri(file_).c_str(), &db,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(file_.c_str(), &db,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (status != SQLITE_OK) {
        // In a read-only folder the failure is reported as read-only whatever the status was; a
        // file that does not exist yet, for example, cannot be created there.
        ReportSqliteStorageError(readOnly_ ? SQLITE_READONLY : status, file_);
        Debug::LogError(Format("{0}: cannot open \"{1}\": {2}", OWNER, file_.string(),
                               db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(status)));
        // SQLite usually hands back a handle even when opening fails, and it must be closed too;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    db_ = db;
    if (readOnly_) {
        ReportStorageProblem(StorageProblem::READ_ONLY);
        Debug::LogWarning(
            Format("{0}: the folder of \"{1}\" is read-only; the boards are read "
                   "but no score is kept",
                   OWNER, file_.string()));
    }
    return true;
}

void BoardsFile::Close() {
    // Closing null is a no-op, so this may run on a file that never opened or is already closed.
    sqlite3_close(db_);
    db_ = nullptr;
}

BoardsFile::Problem BoardsFile::Check() {
    // Builds the problem from a failed call. The text is copied into the reason before
    // sqlite3_free releases the message that sqlite3_exec allocated; without such a message the
    // connection's own error text is used.
    const auto failed = [this](int code, char* message) {
        Problem problem{message != nullptr ? message : sqlite3_errmsg(db_), IsDamage(code)};
        sqlite3_free(message);
        ReportSqliteStorageError(code, file_);
        return problem;
    };
    char* message = nullptr;
    // Opening does not yet read the file, so one that is not SQLite shows itself here at the
    // earliest, or in the quick check when read-only. Setting the journal mode can write, hence
    // the skip.
    int code = readOnly_ ? SQLITE_OK : sqlite3_exec(db_, WRITE_AHEAD, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        return failed(code, message);
    }
    Statement check = Prepare(db_, "PRAGMA quick_check");
    code = check ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
    if (code != SQLITE_ROW) {
        return failed(sqlite3_extended_errcode(db_), nullptr);
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
        return {Format("quick check: {0}", verdict != nullptr ? verdict : "no answer"), true};
    }
    check.reset();
    if (readOnly_) {
        return {};  // a missing table reads as no scores
    }
    code = sqlite3_exec(db_, CREATE_TABLE, nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        return failed(code, message);
    }
    // Joins the column names in table order, "board", then "board,score", and so on, to compare
    // them as one string. A missing, extra or reordered column makes the file count as damaged.
    Statement columns = Prepare(db_, "SELECT name FROM pragma_table_info('best_scores')");
    if (!columns) {
        return failed(sqlite3_extended_errcode(db_), nullptr);
    }
    std::string names;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        names += names.empty() ? "" : ",";
        names += name != nullptr ? name : "";
    }
    if (names != EXPECTED_COLUMNS) {
        return {Format("its table has the columns {0}", names), true};
    }
    return {};
}

bool BoardsFile::Record(std::string_view boardId, std::int64_t score, std::int64_t unixSeconds) {
    if ((db_ == nullptr && !OpenChecked()) || readOnly_) {
        return false;
    }
    Statement upsert = Prepare(db_, UPSERT);
    if (upsert) {
        // The view need not end in a null character, so its length is passed; SQLITE_TRANSIENT
        // makes SQLite take its own copy.
        sqlite3_bind_text(upsert.get(), 1, boardId.data(), static_cast<int>(boardId.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert.get(), 2, score);
        sqlite3_bind_int64(upsert.get(), 3, unixSeconds);
    }
    // A score that does not beat the best also ends in SQLITE_DONE: with 900 stored, a report of
    // 700 changes no row and Record still returns true. An equal score keeps the earlier moment.
    if (!upsert || sqlite3_step(upsert.get()) != SQLITE_DONE) {
        ReportSqliteStorageError(sqlite3_extended_errcode(db_), file_);
        Debug::LogError(Format("{0}: the score of \"{1}\" was not stored: {2}", OWNER, boardId,
                               sqlite3_errmsg(db_)));
        return false;
    }
    return true;
}

// Empty when no file is open, and also when the table is missing in a read-only file, because the
// select then fails to compile.
std::vector<BestScore> BoardsFile::AllBest() const {
    std::vector<BestScore> best;
    Statement select = db_ != nullptr ? Prepare(db_, SELECT_ALL) : nullptr;
    if (!select) {
        return best;
    }
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const auto* board = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // SQLite does not enforce declared column types, so an INTEGER column can hold text, which
        // sqlite3_column_int64 would quietly turn into a number.
        if (board == nullptr || sqlite3_column_type(row, 1) != SQLITE_INTEGER ||
            sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
            Debug::LogWarning(
                Format("{0}: a board row of \"{1}\" with values of the wrong kind "
                       "is skipped",
                       OWNER, file_.string()));
            continue;
        }
        best.push_back({board, sqlite3_column_int64(row, 1), sqlite3_column_int64(row, 2)});
    }
    return best;
}

}  // namespace engine::sdk::detail
