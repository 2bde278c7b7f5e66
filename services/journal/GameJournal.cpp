/*
 * Stores finished games in an SQLite file that is opened on first use. Append queues a game in
 * memory and drains the queue oldest first through Write, one transaction for each game; LastGames
 * reads them back. Both go through Open, which checks the file's integrity and table shape, and on
 * damage renames the file and tries once more. The connection is kept only after every check has
 * passed, so the other methods can rely on the tables.
 */
#include "services/journal/GameJournal.h"

#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/platform/DamagedFileName.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/StorageProblems.h"
#include "engine/platform/detail/SqliteUri.h"

namespace Kestrova {

namespace {

using engine::Debug;
using engine::Format;

using SQLiter::detail::StatementHandle;

// With WAL, NORMAL keeps the file consistent after a power cut, though the last commits may be
// lost. The id grows with each insert and so stands for the order of play, which LastGames relies
// on. IF NOT EXISTS leaves an existing table as it is, even one with other columns, so the shape
// is checked separately.
constexpr const char* SCHEMA =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, played_at INTEGER NOT NULL, "
    "game_type INTEGER NOT NULL, level INTEGER NOT NULL, points INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS answers (game_id INTEGER NOT NULL REFERENCES games(id), "
    "position INTEGER NOT NULL, person_id INTEGER NOT NULL, answer_id INTEGER NOT NULL, "
    "seconds REAL NOT NULL, quiz_type INTEGER NOT NULL, PRIMARY KEY (game_id, position));";

// The columns each table must have, in order: a journal of another shape (an older or a
// foreign file) could never take a game, so it is set aside like a damaged one.
constexpr std::pair<const char*, const char*> EXPECTED_TABLES[] = {
    {"games", "id,played_at,game_type,level,points"},
    {"answers", "game_id,position,person_id,answer_id,seconds,quiz_type"},
};

// Called by sqlite3_exec once for each row: the rows "id" and "played_at" build up "id,played_at".
// A missing table gives no rows, so the list stays empty and fails the comparison.
int AppendColumn(void* names, int columns, char** values, char** /*names*/) {
    auto& list = *static_cast<std::string*>(names);
    list += list.empty() ? "" : ",";
    list += columns > 0 && values[0] != nullptr ? values[0] : "";
    return 0;
}

// Empty when every table has its columns; otherwise which one differs.
std::string ShapeMismatch(sqlite3* db) {
    for (const auto& [table, expected] : EXPECTED_TABLES) {
        std::string names;
        const std::string sql = std::string("SELECT name FROM pragma_table_info('") + table + "');";
        if (sqlite3_exec(db, sql.c_str(), &AppendColumn, &names, nullptr) != SQLITE_OK) {
            return Format("its table {0} cannot be read", table);
        }
        if (names != expected) {
            return Format("its table {0} has the columns {1}", table, names);
        }
    }
    return {};
}

// Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff
// gives 11, SQLITE_CORRUPT. Other errors, such as a locked file or a full disk, say nothing
// against the contents, so the file stays where it is.
bool IsDamage(int error) {
    const int primary = error & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int QuickCheckRow(void* intact, int columns, char** values, char** /*names*/) {
    if (columns < 1 || values[0] == nullptr || std::string_view(values[0]) != "ok") {
        *static_cast<bool*>(intact) = false;
    }
    // A non-zero return would stop sqlite3_exec with SQLITE_ABORT, which IsDamage does not count
    // as damage.
    return 0;
}

// Gives an empty handle after logging the error, so callers must test the handle before binding to
// it.
StatementHandle Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Debug::LogError(Format("GameJournal: cannot prepare \"{0}\" ({1})", sql,
                               std::string(sqlite3_errmsg(db))));
        return StatementHandle{};
    }
    return StatementHandle{statement};
}

}  // namespace

GameJournal::GameJournal(std::filesystem::path file) : file(std::move(file)) {}

// Does nothing once a connection is held. Otherwise it tries at most twice: damage on the first
// try sets the file aside, and the second try then creates a new one. If the rename failed, the
// second try meets the same file again and its result is returned.
bool GameJournal::Open() {
    if (connection) {
        return true;
    }
    int error = SQLITE_OK;
    if (OpenOnce(error)) {
        return true;
    }
    if (!IsDamage(error)) {
        return false;
    }
    SetAside(error);
    return OpenOnce(error);
}

bool GameJournal::OpenOnce(int& sqliteError) {
    if (!engine::MoveAsideWhenInTheWay("GameJournal", file)) {
        // Not a damage code, so Open gives up here without renaming anything.
        sqliteError = SQLITE_CANTOPEN;
        return false;
    }
    // In a read-only folder the journal is read as an unchanging file (its write-ahead log
    // would need an index beside it), so Review and fewer repeats still see the games kept.
    std::error_code missing;
    // A bare file name has an empty parent path; the current folder is tested then.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const bool readOnly =
        ::access(folder.c_str(), W_OK) != 0 && std::filesystem::exists(file, missing);
    sqlite3* raw = nullptr;
    const int opened = readOnly
                           ? sqlite3_open_v2(engine::detail::ImmutableSqliteUri(file).c_str(), &raw,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                           : sqlite3_open_v2(file.c_str(), &raw,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives back a connection even when opening fails, and it must be closed too.
    // The handle takes it before the result is checked, so each early return below closes it.
    SQLiter::detail::ConnectionHandle handle{raw};
    if (opened != SQLITE_OK) {
        sqliteError = opened;
        engine::ReportSqliteStorageError(opened, file);
        Debug::LogError(Format("GameJournal: cannot open \"{0}\" ({1})", file.string(),
                               std::string(sqlite3_errstr(opened))));
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 1000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(raw, 1000);
    // The check comes before anything is written, so a damaged file is set aside as found; a
    // damaged page shows as rows other than the single "ok".
    char* message = nullptr;
    bool intact = true;
    int result = sqlite3_exec(raw, "PRAGMA quick_check;", &QuickCheckRow, &intact, &message);
    if (result == SQLITE_OK && !intact) {
        result = SQLITE_CORRUPT;
        // Allocated by SQLite like the messages of sqlite3_exec, because the failure branch
        // releases either kind with sqlite3_free.
        message = sqlite3_mprintf("%s", "the integrity check failed");
    }
    // The schema writes to the file, so a read-only journal skips it and must already have its
    // tables.
    if (result == SQLITE_OK && !readOnly) {
        result = sqlite3_exec(raw, SCHEMA, nullptr, nullptr, &message);
    }
    if (result == SQLITE_OK) {
        if (const std::string mismatch = ShapeMismatch(raw); !mismatch.empty()) {
            // Reported as corruption so that Open treats a foreign shape like damage and starts a
            // new file.
            result = SQLITE_CORRUPT;
            message = sqlite3_mprintf("%s", mismatch.c_str());
        }
    }
    if (result != SQLITE_OK) {
        sqliteError = result;
        engine::ReportSqliteStorageError(result, file);
        Debug::LogError(Format("GameJournal: \"{0}\" is not a readable journal ({1})",
                               file.string(), std::string(message ? message : "")));
        sqlite3_free(message);
        return false;
    }
    // Set last: a failed attempt leaves the member empty, and its own handle has closed the file
    // before SetAside renames it.
    connection = std::move(handle);
    return true;
}

void GameJournal::SetAside(int sqliteError) {
    const std::filesystem::path aside = engine::DamagedFileName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Debug::LogError(
            Format("GameJournal: the damaged journal \"{0}\" could not be set aside ({1})",
                   file.string(), error.message()));
        return;
    }
    // The write-ahead log belongs to the old file and has to go with it; left behind, it would lie
    // beside the new journal under the name SQLite looks for.
    engine::MoveSqliteSidecars(file, aside);
    Debug::LogError(
        Format("GameJournal: the journal \"{0}\" was damaged ({1}); it was set aside "
               "as \"{2}\" and a new journal starts",
               file.string(), std::string(sqlite3_errstr(sqliteError)), aside.string()));
}

// The game joins the queue before any write, so one that fails is already kept for the next call.
// True means that the whole queue was written, not just this game.
bool GameJournal::Append(const Game& game) {
    // Makes room first: with 20 games waiting, the oldest is dropped and the new one brings the
    // count back to 20.
    if (unrecorded.size() >= MOST_UNRECORDED) {
        unrecorded.erase(unrecorded.begin());
    }
    unrecorded.push_back(game);
    while (!unrecorded.empty()) {
        // Stops at the first failure instead of trying the later games, because a newer game
        // written first would get the lower id and break the order of play.
        if (!Write(unrecorded.front())) {
            Debug::LogWarning(
                Format("GameJournal: {0} games wait in memory for the journal to "
                       "take them",
                       unrecorded.size()));
            return false;
        }
        unrecorded.erase(unrecorded.begin());
    }
    return true;
}

bool GameJournal::Write(const Game& game) {
    if (!Open()) {
        return false;
    }
    sqlite3* db = connection.get();
    // IMMEDIATE takes the write lock at the start, so a busy file shows here and not halfway
    // through the inserts.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::ReportSqliteStorageError(sqlite3_extended_errcode(db), file);
        Debug::LogError(Format("GameJournal: cannot start a game's record ({0})",
                               std::string(sqlite3_errmsg(db))));
        return false;
    }
    bool written = false;
    StatementHandle gameRow =
        Prepare(db, "INSERT INTO games (played_at, game_type, level, points) VALUES (?, ?, ?, ?);");
    StatementHandle answerRow =
        Prepare(db,
                "INSERT INTO answers (game_id, position, person_id, answer_id, seconds, "
                "quiz_type) VALUES (?, ?, ?, ?, ?, ?);");
    // If either statement could not be prepared, written stays false and the transaction is rolled
    // back below.
    if (gameRow && answerRow) {
        sqlite3_bind_int64(gameRow.get(), 1, game.playedAt);
        sqlite3_bind_int(gameRow.get(), 2, game.gameType);
        sqlite3_bind_int(gameRow.get(), 3, game.level);
        sqlite3_bind_int(gameRow.get(), 4, game.points);
        written = sqlite3_step(gameRow.get()) == SQLITE_DONE;
        // Read before the answers go in, because each of their inserts changes the last row id
        // too.
        const sqlite3_int64 gameId = sqlite3_last_insert_rowid(db);
        for (std::size_t i = 0; written && i < game.answers.size(); ++i) {
            const Answer& answer = game.answers[i];
            sqlite3_stmt* row = answerRow.get();
            // A statement that has been stepped must be reset before it takes new values. On the
            // first pass this has no effect.
            sqlite3_reset(row);
            sqlite3_bind_int64(row, 1, gameId);
            // Positions count from 0, so three answers get 0, 1 and 2, and reading by position
            // restores the order asked.
            sqlite3_bind_int(row, 2, static_cast<int>(i));
            sqlite3_bind_int(row, 3, answer.personId);
            sqlite3_bind_int(row, 4, answer.answerId);
            sqlite3_bind_double(row, 5, answer.secondsTaken);
            sqlite3_bind_int(row, 6, answer.quizType);
            written = sqlite3_step(row) == SQLITE_DONE;
        }
    }
    // The commit can fail as well, for example on a full disk; the game then counts as unwritten
    // and stays queued.
    if (written && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    // The error code and text are read before the rollback, since the next statement on the
    // connection replaces them.
    engine::ReportSqliteStorageError(sqlite3_extended_errcode(db), file);
    Debug::LogError(
        Format("GameJournal: a game could not be recorded ({0})", std::string(sqlite3_errmsg(db))));
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    return false;
}

// Reads the games by falling id and runs a second query for the answers of each. An unopened
// journal or a failed prepare gives an empty list, which callers can't tell from a journal without
// games.
std::vector<GameJournal::Game> GameJournal::LastGames(std::int32_t count) {
    std::vector<Game> games;
    // SQLite takes a negative LIMIT as no limit, so without this check a negative count would read
    // the whole journal.
    if (count <= 0 || !Open()) {
        return games;
    }
    sqlite3* db = connection.get();
    StatementHandle gameRows = Prepare(
        db, "SELECT id, played_at, game_type, level, points FROM games ORDER BY id DESC LIMIT ?;");
    StatementHandle answerRows =
        Prepare(db,
                "SELECT person_id, answer_id, seconds, quiz_type FROM answers WHERE game_id = ? "
                "ORDER BY position;");
    if (!gameRows || !answerRows) {
        return games;
    }
    sqlite3_bind_int(gameRows.get(), 1, count);
    while (sqlite3_step(gameRows.get()) == SQLITE_ROW) {
        sqlite3_stmt* row = gameRows.get();
        Game game;
        game.playedAt = sqlite3_column_int64(row, 1);
        game.gameType = sqlite3_column_int(row, 2);
        game.level = sqlite3_column_int(row, 3);
        game.points = sqlite3_column_int(row, 4);
        // The answer statement is shared by all games, so it is rewound before the next game's id
        // is bound.
        sqlite3_reset(answerRows.get());
        sqlite3_bind_int64(answerRows.get(), 1, sqlite3_column_int64(row, 0));
        while (sqlite3_step(answerRows.get()) == SQLITE_ROW) {
            sqlite3_stmt* a = answerRows.get();
            // The values follow the field order of Answer, so a change to the struct or to the
            // query's columns must be made in both.
            game.answers.push_back({sqlite3_column_int(a, 0), sqlite3_column_int(a, 1),
                                    static_cast<float>(sqlite3_column_double(a, 2)),
                                    sqlite3_column_int(a, 3)});
        }
        games.push_back(std::move(game));
    }
    return games;
}

}  // namespace Kestrova
