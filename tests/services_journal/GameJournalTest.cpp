/*
 * Runs GameJournal on real database files in temporary folders and checks what is kept through
 * reopening, damage and a failed write. The tests append games built by MakeGame and read them
 * back with LastGames, which returns the newest first. For the damage cases the file is spoiled
 * while no journal has it open, and the copy set aside is then found by name and compared byte for
 * byte with what was there before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "services/journal/GameJournal.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace Kestrova {
namespace {

using Game = GameJournal::Game;

// The time doubles as the game's identity in the checks, and the points follow from it: 1002 gives
// 2, while 1000 gives 0. Type and level are fixed values that the first test reads back.
Game MakeGame(std::int64_t playedAt, std::vector<GameJournal::Answer> answers) {
    Game game;
    game.playedAt = playedAt;
    game.gameType = 1;
    game.level = 3;
    game.points = static_cast<std::int32_t>(playedAt % 1000);
    game.answers = std::move(answers);
    return game;
}

// Binary mode keeps the bytes as they are on disk, without line-end translation. A file that
// cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts damaged databases, not files: the -wal and -shm companions that SQLite keeps beside a
// database may be set aside under similar names and are passed over.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(GameJournalTest, KeepsEveryGameWithItsAnswersNewestFirstAcrossReopening) {
    const test_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / GameJournal::FILE_NAME;
    {
        // The block closes this journal, so the later reads come from the file and not from
        // anything the object still holds.
        GameJournal journal(file);
        // An answer is written as person asked, person answered, seconds taken and question kind;
        // -1 stands for no person answered. The second game below has no answers at all and must
        // still come back as a game.
        ASSERT_TRUE(journal.Append(MakeGame(1000, {{7, 7, 1.5f, 0}, {9, -1, 10.f, 1}})));
        ASSERT_TRUE(journal.Append(MakeGame(2000, {})));
        ASSERT_TRUE(journal.Append(MakeGame(3000, {{4, 5, 0.25f, 1}})));
    }
    GameJournal reopened(file);
    // Asks for two of the three games, so the oldest, 1000, must be the one left out.
    const std::vector<Game> games = reopened.LastGames(2);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].playedAt, 3000);
    EXPECT_EQ(games[1].playedAt, 2000);
    EXPECT_TRUE(games[1].answers.empty());
    ASSERT_EQ(games[0].answers.size(), 1u);
    EXPECT_EQ(games[0].answers[0].personId, 4);
    EXPECT_EQ(games[0].answers[0].answerId, 5);
    EXPECT_FLOAT_EQ(games[0].answers[0].secondsTaken, 0.25f);
    EXPECT_EQ(games[0].answers[0].quizType, 1);
    EXPECT_EQ(games[0].gameType, 1);
    EXPECT_EQ(games[0].level, 3);

    const std::vector<Game> all = reopened.LastGames(10);
    // The oldest game comes last, at index 2, and its answers keep the order in which they were
    // given.
    ASSERT_EQ(all.size(), 3u);
    ASSERT_EQ(all[2].answers.size(), 2u);
    EXPECT_EQ(all[2].answers[1].personId, 9);
    EXPECT_EQ(all[2].answers[1].answerId, -1);
    // Asks the file itself through a separate query, while the reopened journal still has it open.
    EXPECT_EQ(test_support::QueryRows(file, "PRAGMA journal_mode;"),
              (test_support::SqlRows{{"wal"}}));
    EXPECT_TRUE(reopened.LastGames(0).empty());
}

// A journal the program cannot read: whole-file garbage, and a database whose table page was
// overwritten (only the integrity check sees that one).
TEST(GameJournalTest, DamagedJournalIsSetAsideWithALogLineAndANewOneStarts) {
    // The first case is no database from its first byte on. The second keeps a valid first page,
    // so it still looks like a database when opened.
    struct Case {
        const char* name;
        bool validHeader;
    };
    for (const Case& c : {Case{"garbage", false}, Case{"overwritten page", true}}) {
        SCOPED_TRACE(c.name);
        const test_support::TempFolder folder;
        const std::filesystem::path file = folder.path() / GameJournal::FILE_NAME;
        if (c.validHeader) {
            {
                GameJournal journal(file);
                ASSERT_TRUE(journal.Append(MakeGame(1000, {{1, 1, 1.f, 0}})));
            }
            // Fold the write-ahead log in, then spoil the pages after the first.
            ASSERT_EQ(test_support::ExecuteSql(file,
                                               "PRAGMA wal_checkpoint(TRUNCATE);"
                                               "PRAGMA journal_mode=DELETE;"),
                      "");
            const std::string bytes = ReadBytes(file);
            // There must be something after the first 4096 bytes, or the size of the spoiled part
            // would be zero or wrap around.
            ASSERT_GT(bytes.size(), 4096u);
            // Opening for both reading and writing keeps the existing content, where writing alone
            // would empty the file. The stream closes at the end of this branch, so the spoiled
            // bytes are on disk before they are read again.
            std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
            out.seekp(4096);
            const std::string spoil(bytes.size() - 4096, '\x5a');
            out.write(spoil.data(), static_cast<std::streamsize>(spoil.size()));
        } else {
            folder.Write(GameJournal::FILE_NAME, "these are not the games you are looking for");
        }
        // Taken before a journal touches the file, as the measure for the copy set aside.
        const std::string damaged = ReadBytes(file);

        // Capturing starts before the journal is constructed, so the error line is caught whether
        // the damage is met on opening or on the first append.
        const engine::ScopedLogCapture log;
        GameJournal journal(file);
        EXPECT_TRUE(journal.Append(MakeGame(5000, {{2, -1, 3.f, 1}})));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "was set aside as"), 1);

        const std::vector<std::filesystem::path> aside = AsideFiles(folder.path());
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of both
        // files.
        EXPECT_TRUE(ReadBytes(aside[0]) == damaged) << "the set-aside file was changed";
        const std::vector<Game> games = journal.LastGames(10);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].playedAt, 5000);
    }
}

// A game the journal cannot take (no folder to write in) is not lost: it goes in with the next
// game once the journal can be written again.
TEST(GameJournalTest, AGameThatCouldNotBeWrittenGoesInWithTheNextOne) {
    const test_support::TempFolder folder;
    // The folder is only named here, not created, so the first append has nowhere to put its file.
    const std::filesystem::path data = folder.path() / "data";
    GameJournal journal(data / GameJournal::FILE_NAME);
    engine::ScopedLogCapture log;
    EXPECT_FALSE(journal.Append(MakeGame(1001, {})));
    std::filesystem::create_directories(data);
    // The same journal object takes both games. The one that failed goes in along with this one
    // and still counts as older, so 1002 is read back before 1001.
    EXPECT_TRUE(journal.Append(MakeGame(1002, {})));
    const std::vector<Game> games = journal.LastGames(5);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].playedAt, 1002);
    EXPECT_EQ(games[1].playedAt, 1001);
}

}  // namespace
}  // namespace Kestrova
