#pragma once
// The game journal: every finished game with its questions and answers, in an SQLite file of
// its own in the data folder (WAL, one transaction per game). A file that is not a readable
// journal (damaged, or with tables of another shape) is set aside beside it with a log line
// and a new journal starts. Main thread only.
//
// What a game costs does not grow with the journal: opening reads only the tables' newest
// pages (a damaged page elsewhere is found when a statement meets it, and set aside then),
// reads go by index, and the journal keeps the last MAX_GAMES games (the oldest are dropped a
// tenth of the limit at a time, DROP_BATCH at most, with a log line). Another program holding
// the journal makes a write wait BUSY_TIMEOUT_MS at most.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "database/detail/SqliteHandles.h"

namespace Kestrova {

class GameJournal {
public:
    struct Answer {
        std::int32_t personId = -1;  // the person asked
        std::int32_t answerId = -1;  // the person chosen; -1 when unanswered
        float secondsTaken = 0.f;
        std::int32_t quizType = 0;  // KSVQuizEntry::QuizType
    };
    struct Game {
        std::int64_t playedAt = 0;  // UTC seconds since 1970
        std::int32_t gameType = 0;  // GameType
        std::int32_t level = 0;     // LevelType
        std::int32_t points = 0;
        std::vector<Answer> answers;  // in the order asked
    };

    static constexpr const char* FILE_NAME = "journal.sqlite";
    // Thirteen years of ten games a day (about 32 MB); the game reads only the last few.
    static constexpr std::int64_t MAX_GAMES = 50000;
    static constexpr std::int64_t DROP_BATCH = 200;
    static constexpr int BUSY_TIMEOUT_MS = 50;

    explicit GameJournal(std::filesystem::path file, std::int64_t maxGames = MAX_GAMES);
    GameJournal(const GameJournal&) = delete;
    GameJournal& operator=(const GameJournal&) = delete;

    // Appends one game whole or not at all, after the games still waiting; false (with a log
    // line) when it could not be written now: a game that could not be written waits in memory
    // (MOST_UNRECORDED at most, the oldest go first) and is written with the next one.
    bool Append(const Game& game);
    // The last count games, newest first, the waiting ones included.
    std::vector<Game> LastGames(std::int32_t count);

private:
    // The most games kept in memory while the journal cannot take them; the oldest go first.
    static constexpr std::size_t MOST_UNRECORDED = 20;

    bool Open();
    bool OpenOnce(int& sqliteError);
    void SetAside(int sqliteError);
    // A statement met damage: the file goes aside and a new journal is opened.
    bool StartAfresh(int sqliteError);
    // Writes the waiting games and drops the oldest past the limit, in one transaction; the
    // SQLite result (extended) code.
    int WriteWaiting();
    int DropOldest(sqlite3* db);
    int ReadLastGames(std::int32_t count, std::vector<Game>& games);

    std::filesystem::path file;
    std::int64_t maxGames;
    SQLiter::detail::ConnectionHandle connection;
    std::vector<Game> unrecorded;  // oldest first
};

}  // namespace Kestrova
