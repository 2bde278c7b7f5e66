#pragma once
// The game journal: every finished game with its questions and answers, in an SQLite file of
// its own in the data folder (WAL, one transaction per game). A file that is not a readable
// journal (damaged, or with tables of another shape) is set aside beside it with a log line
// and a new journal starts. Main thread only.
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

    explicit GameJournal(std::filesystem::path file);
    GameJournal(const GameJournal&) = delete;
    GameJournal& operator=(const GameJournal&) = delete;

    // Appends one game whole or not at all; false (with a log line) when it could not. A game
    // that could not be written waits in memory and is written before the next one.
    bool Append(const Game& game);
    // The last count games, newest first.
    std::vector<Game> LastGames(std::int32_t count);

private:
    // The most games kept in memory while the journal cannot take them; the oldest go first.
    static constexpr std::size_t MOST_UNRECORDED = 20;

    bool Write(const Game& game);
    bool Open();
    bool OpenOnce(int& sqliteError);
    void SetAside(int sqliteError);

    std::filesystem::path file;
    SQLiter::detail::ConnectionHandle connection;
    std::vector<Game> unrecorded;  // oldest first
};

}  // namespace Kestrova
