// The data folder's faults as a player meets them: the real program, headless, on a folder that
// another copy holds, that is full, read-only or a file, or that has folders or foreign files
// where its own files should be. A full disk is a small tmpfs and a read-only folder a read-only
// bind mount, both in a mount namespace of the test's own (`unshare -rm`); where that is refused
// those cases are skipped with a message.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/BusyNotice.h"
#include "engine/platform/DataFolderLock.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* BOARDS = "gamesservices.sqlite";
// The path of the storage dialog's text in the scene tree, as the driver scripts name it.
constexpr const char* STORAGE_BODY = "MainMenuScene/MainMenuCanvas/StorageDialog/Card/Body";
// The exit status of a program that finds its data folder held by another copy.
constexpr int BUSY_STATUS = 3;

// Makes a path one word for the shell, also with spaces in it. The path itself must not contain a
// single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    // Stays -1 unless there is a real exit status.
    int status = -1;
    std::string output;  // stdout and stderr
};

// The names in folder that a damaged or misplaced file was set aside under.
std::vector<std::string> AsideNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that is missing or is a file gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

// A boards file as the game writes it, with one best score.
void WriteBoards(const fs::path& file, const std::string& score) {
    // ExecuteSql answers with an empty string on success. A failed ASSERT leaves only this helper;
    // the calling test goes on.
    ASSERT_EQ(test_support::ExecuteSql(
                  file,
                  "CREATE TABLE best_scores (board TEXT PRIMARY KEY NOT NULL, score INTEGER NOT "
                  "NULL, achieved_at INTEGER NOT NULL);"
                  "INSERT INTO best_scores VALUES ('kestrova.board.highscore', " +
                      score + ", 1798761600)"),
              "");
}

// Games need persons, and a person is in play only with its portrait.
bool HasPortraits() {
    const char* assets = std::getenv("KESTROVA_ASSETS_DIR");
    std::error_code error;
    // A missing folder sets the error and an empty one gives the end iterator at once; both mean
    // no portraits.
    fs::directory_iterator pictures(
        fs::path(assets != nullptr ? assets : "") / "Game/Tessarin/310x310", error);
    return !error && pictures != fs::directory_iterator();
}

// Each test has its own temporary folder. The data folder is only a path in it at first, so a test
// can let the program create it or put something else there beforehand.
class DataFolderFaults : public testing::Test {
protected:
    void SetUp() override {
        if (!HasPortraits()) {
            // A skip in SetUp keeps the test's body from running.
            GTEST_SKIP() << "the build has no portrait pack (KESTROVA_PORTRAITS_DIR), so no "
                            "game can be played";
        }
    }

    // The program with arguments (and a shell prefix such as "env -u HOME"), in `workingFolder`.
    ProgramRun Program(const std::string& arguments, const std::string& prefix = "",
                       const fs::path& workingFolder = ".") {
        // The `cd` happens in the shell that Shell starts, so the test process stays in its own
        // folder. A prefix can also set a variable, as in NAME='value', for this one run.
        return Shell("cd " + Quoted(workingFolder) + " && " + prefix + " " +
                     Quoted(KESTROVA_PROGRAM) + " --headless " + arguments);
    }

    ProgramRun Shell(const std::string& command) {
        const fs::path out = folder.path() / ("run" + std::to_string(++runs) + ".out");
        // The redirection belongs to the last command of the line, which for Program is the game
        // and not the `cd`.
        const int status = std::system((command + " > " + Quoted(out) + " 2>&1").c_str());
        // system() returns a wait status, not an exit code, so it must be unpacked first.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out)};
    }

    // Runs a shell script as root of a new user and mount namespace; false when refused.
    bool InNamespace(const std::string& script, ProgramRun& run) {
        // Tried first with a command that does nothing, so that a refused namespace is told apart
        // from a script that fails.
        if (Shell("unshare -rm true").status != 0) {
            return false;
        }
        const fs::path file = folder.Write("namespace" + std::to_string(++runs) + ".sh", script);
        // With -e the script ends at its first failing command, so status 0 means that every step
        // worked, apart from those that end in `|| true`. The mounts disappear with the namespace
        // when the script is done.
        run = Shell("unshare -rm sh -e " + Quoted(file));
        return true;
    }

    fs::path Script(const std::string& lines) {
        return folder.Write("script" + std::to_string(++runs) + ".txt", lines);
    }

    // Starts with a space so that it can follow a quoted path directly. The full disk test looks
    // for "seed 7" in the output, so the two must change together.
    std::string Soak(int games) { return " --soak " + std::to_string(games) + " --seed 7"; }

    // Must stay above data, whose initial value is made from it: members are initialised in the
    // order of their declaration.
    test_support::TempFolder folder;
    fs::path data = folder.path() / "data";
    // One counter for outputs and scripts, so no run overwrites the files of an earlier one.
    int runs = 0;
};

TEST_F(DataFolderFaults,
       ASecondCopyOnTheFolderSaysSoChangesNothingAndTheFolderIsFreeWhenTheFirstDies) {
    // A normal run first, so that there is a store and a log to compare with later.
    ASSERT_EQ(Program("--data-dir " + Quoted(data) + Soak(1)).status, 0);
    const std::string storeBefore = ReadAll(data / "preferences.kvs");
    const std::string logBefore = ReadAll(data / "kestrova.log");

    // The child reports through the pipe once it has tried for the lock; without that the second
    // copy could start before the folder is held.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    // The child must not leave this block, or it would go on running the tests as a second test
    // process.
    if (first == 0) {  // the first copy: holds the folder until it is killed
        std::unique_ptr<engine::DataFolderLock> lock;
        std::string holder;
        std::string error;
        // The lock is taken after the fork, so that its holder is the child, whose process id the
        // message must name.
        const bool owned = engine::DataFolderLock::Acquire(data, lock, holder, error) ==
                           engine::DataFolderLock::Outcome::OWNED;
        const char answer = owned ? '1' : '0';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &answer, 1);
        for (;;) {
            ::pause();
        }
    }
    char answer = '0';
    // Blocks until the child has written its answer.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, '1');

    const ProgramRun second = Program("--data-dir " + Quoted(data) + Soak(1));
    EXPECT_EQ(second.status, BUSY_STATUS) << second.output;
    EXPECT_NE(second.output.find("already running on the data folder"), std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("process " + std::to_string(first)), std::string::npos);
    // The refused copy may not even add a line to the log, which belongs to the running one.
    EXPECT_EQ(ReadAll(data / "preferences.kvs"), storeBefore);
    EXPECT_EQ(ReadAll(data / "kestrova.log"), logBefore);

    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    // SIGKILL leaves the first copy no chance to clean up, and waitpid returns only when it is
    // gone. The folder must therefore become free by the holder's death alone.
    const ProgramRun after = Program("--data-dir " + Quoted(data) + Soak(1));
    EXPECT_EQ(after.status, 0) << after.output;
}

TEST_F(DataFolderFaults, FoldersAndForeignFilesWhereKeptFilesBelongAreMovedAsideAndPlayGoesOn) {
    for (const char* name :
         {"quizdatabase.sqlite", "journal.sqlite", BOARDS, "preferences.kvs.previous"}) {
        // Writing a file below the name makes the name itself a folder, just where the program
        // wants a file.
        folder.Write(fs::path("data") / name / "inside", "a folder in the way");
    }
    const ProgramRun first = Program("--data-dir " + Quoted(data) + Soak(2));
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* name :
         {"quizdatabase.sqlite", "journal.sqlite", BOARDS, "preferences.kvs.previous"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::is_regular_file(data / name));
        bool keptAside = false;
        for (const std::string& aside : AsideNames(data)) {
            // The folder is to be moved as a whole, so the file in it must be found under the new
            // name.
            keptAside = keptAside || (aside.starts_with(std::string(name) + ".damaged-") &&
                                      fs::is_regular_file(data / aside / "inside"));
        }
        EXPECT_TRUE(keptAside);
    }
    // The new journal has taken games, so it is in use and not just created.
    EXPECT_FALSE(test_support::QueryRows(data / "journal.sqlite", "SELECT id FROM games").empty());
    // count(*) gives one row even for an empty table; the row shows that the table is there and
    // can be read.
    EXPECT_EQ(test_support::QueryRows(data / BOARDS, "SELECT count(*) FROM best_scores").size(),
              1u);

    // A journal of another shape could never take a game: it goes aside like a damaged one.
    fs::remove_all(data);
    fs::create_directories(data);
    // A sound SQLite file with a games table, but without columns such as points, which is read
    // below.
    ASSERT_EQ(test_support::ExecuteSql(data / "journal.sqlite",
                                       "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT)"),
              "");
    const ProgramRun foreign = Program("--data-dir " + Quoted(data) + Soak(2));
    ASSERT_EQ(foreign.status, 0) << foreign.output;
    // Exactly one: nothing but the journal was moved.
    ASSERT_EQ(AsideNames(data).size(), 1u);
    EXPECT_TRUE(AsideNames(data)[0].starts_with("journal.sqlite.damaged-"));
    EXPECT_FALSE(
        test_support::QueryRows(data / "journal.sqlite", "SELECT points FROM games").empty());
}

// Only a cut line after whole ones is a kill's trace; bytes without any line break are kept
// aside as they were when the player reports the next question.
TEST_F(DataFolderFaults, AReportsFileWithoutALineBreakIsSetAsideWhenThePlayerReports) {
    // Ends in the middle of a record and has no line break anywhere.
    const std::string unended = R"({"name":"questionReport","parameters":{"person":12)";
    folder.Write("data/question_reports.jsonl", unended);
    // The tap goes to a button of the round-over dialog, so the first wait must last until the
    // dialog is up.
    const fs::path script = Script(
        "wait 40\n"
        "tap GameScene/GameCanvas/RoundOverDialog/Card/ReportButton\n"
        "wait 1\n");
    const ProgramRun run =
        Program("--data-dir " + Quoted(data) + " --game free --script " + Quoted(script));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> aside = AsideNames(data);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].starts_with("question_reports.jsonl.damaged-"));
    // Set aside byte for byte, with nothing added or cut.
    EXPECT_EQ(ReadAll(data / aside[0]), unended);
    const std::string kept = ReadAll(data / "question_reports.jsonl");
    // One line break is one report: the new file starts with the player's report and takes nothing
    // over from the old bytes.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 1) << kept;
}

TEST_F(DataFolderFaults, ADamagedQuizDatabaseCopyIsKeptAsideAndTheGameGoesOn) {
    // Lets the program make its working copy, which is then overwritten.
    ASSERT_EQ(Program("--data-dir " + Quoted(data) + Soak(1)).status, 0);
    const std::string garbage = "not a database: the bytes a failing card leaves";
    folder.Write("data/quizdatabase.sqlite", garbage);
    const ProgramRun run = Program("--data-dir " + Quoted(data) + Soak(1));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> aside = AsideNames(data);
    // Only the database copy moved; the other files of the first run stayed in place.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].starts_with("quizdatabase.sqlite.damaged-"));
    EXPECT_EQ(ReadAll(data / aside[0]), garbage);
    EXPECT_NE(run.output.find("rewriting the damaged working copy"), std::string::npos);
}

TEST_F(DataFolderFaults, AGameWhoseQuestionsCannotBeReadSaysSoAndGoesBackToTheMenu) {
    // Assets whose packaged database is damaged too: there is nothing to ask.
    const fs::path assets = folder.path() / "assets";
    // Makes a tree of symbolic links instead of copying all the assets. The variable is expanded
    // by the shell, not by the test.
    ASSERT_EQ(Shell("cp -rs \"$KESTROVA_ASSETS_DIR\" " + Quoted(assets)).status, 0);
    // The link has to go before the write: writing through it would damage the real packaged
    // database.
    fs::remove(assets / "quizdatabase.sqlite");
    folder.Write("assets/quizdatabase.sqlite", "a truncated download");
    const fs::path script = Script(
        "wait 2\n"
        "expect-text GameScene/GameCanvas/SureDialog/Card/Text "
        "\"The questions could not be read, so this game cannot start. Back to the menu.\"\n"
        "tap GameScene/GameCanvas/SureDialog/Card/YesButton\n"
        "wait 2\n"
        "expect-visible MainMenuScene/MainMenuCanvas/PlayButton\n");
    // The prefix points only this run at the damaged assets.
    const ProgramRun run =
        Program("--data-dir " + Quoted(data) + " --game free --script " + Quoted(script),
                "KESTROVA_ASSETS_DIR=" + Quoted(assets));
    // The script's expectations reach the test through the exit status.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(DataFolderFaults, AFullDiskKeepsAHealthyBoardsFileTellsThePlayerAndKeepsThePlayGoing) {
    ASSERT_EQ(Program("--data-dir " + Quoted(data) + Soak(1)).status, 0);
    // The first run's boards file makes room for one with a known score, to be found again at the
    // end.
    fs::remove(data / BOARDS);
    WriteBoards(data / BOARDS, "321");
    const fs::path disk = folder.path() / "disk";
    // Lies outside the small disk, whose content is gone once the namespace ends.
    const fs::path out = folder.path() / "after";
    fs::create_directories(disk);
    fs::create_directories(out);
    // `tree` prints the dialog's body, so that its text can be looked for in the output below.
    const fs::path notice = Script("wait 2\ntree " + std::string(STORAGE_BODY) + "\n");
    const std::string program = Quoted(KESTROVA_PROGRAM) + " --headless --data-dir " + Quoted(disk);
    ProgramRun run;
    // The steps in order: mount 360 KB, copy the boards and preferences, fill the rest, run for
    // the notice, play 2 games, list files set aside, free the space, play again and copy the
    // boards out. dd ends with an error when the disk is full and grep when it finds nothing; `||
    // true` keeps -e from stopping there.
    if (!InNamespace("mount -t tmpfs -o size=360k tmpfs " + Quoted(disk) + "\n" + "cp " +
                         Quoted(data / BOARDS) + " " + Quoted(data / "preferences.kvs") + " " +
                         Quoted(disk) + "\n" + "dd if=/dev/zero of=" + Quoted(disk / "filler") +
                         " bs=4k 2>/dev/null || true\n" + "echo full; " + program + " --script " +
                         Quoted(notice) + "\n" + program + Soak(2) + "\n" + "echo aside:; ls " +
                         Quoted(disk) + " | grep damaged || true\n" + "rm " +
                         Quoted(disk / "filler") + "\n" + program + Soak(1) + "\n" + "cp " +
                         Quoted(disk / BOARDS) + " " + Quoted(out) + "\n",
                     run)) {
        GTEST_SKIP() << "unshare -rm is refused here, so no small disk can be mounted";
    }
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Your progress cannot be saved: the disk is full."),
              std::string::npos)
        << run.output;
    // No database copy fits: the game plays from the packaged file.
    EXPECT_NE(run.output.find("without a working copy"), std::string::npos);
    EXPECT_NE(run.output.find("soak: seed 7: 2 games"), std::string::npos);
    // Shows that the listing was reached, so finding no ".damaged-" means something. A failed
    // write must not make a healthy boards file count as damaged.
    EXPECT_NE(run.output.find("aside:\n"), std::string::npos);
    EXPECT_EQ(run.output.find(".damaged-"), std::string::npos) << run.output;
    // Once there is space again, the boards hold the best they had.
    const test_support::SqlRows after = test_support::QueryRows(
        out / BOARDS, "SELECT score FROM best_scores WHERE board = 'kestrova.board.highscore'");
    ASSERT_EQ(after.size(), 1u);
    // The last game may have beaten the old score, so 321 is the least it can be.
    EXPECT_GE(std::stoll(after[0][0]), 321);
}

TEST_F(DataFolderFaults, AReadOnlyFolderShowsItsScoresTellsThePlayerAndStillPlays) {
    ASSERT_EQ(Program("--data-dir " + Quoted(data) + Soak(1)).status, 0);
    fs::remove(data / BOARDS);
    WriteBoards(data / BOARDS, "321");
    // The notice has to be closed before the leaderboards button is tapped. The 321 in the first
    // row shows that the boards are still read when nothing can be written.
    const fs::path script = Script(
        "wait 2\n"
        "expect-text " +
        std::string(STORAGE_BODY) +
        " \"Your progress cannot be saved: the data folder is read-only.\"\n"
        "tap MainMenuScene/MainMenuCanvas/StorageDialog/Card/ConfirmButton\n"
        "wait 1\n"
        "tap MainMenuScene/MainMenuCanvas/LeaderboardsButton\n"
        "wait 2\n"
        "expect-text GamesServicesView/Card/Rows/Row1/Value 321\n");
    const std::string program = Quoted(KESTROVA_PROGRAM) + " --headless --data-dir " + Quoted(data);
    // Kept apart from the mounting, since the same commands also run without a namespace below.
    const std::string runs = program + " --script " + Quoted(script) + "\n" + program + Soak(1);
    ProgramRun run;
    // The folder is bound onto itself to make it a mount of its own; the remount then makes only
    // that mount read-only, so the outputs beside it can still be written.
    if (!InNamespace("mount --bind " + Quoted(data) + " " + Quoted(data) + "\n" +
                         "mount -o remount,bind,ro " + Quoted(data) + "\n" + runs + "\n",
                     run)) {
        // Without a namespace the folder's mode does it, for anyone but root.
        if (::geteuid() == 0) {
            GTEST_SKIP() << "unshare -rm is refused here and root writes past chmod, so no "
                            "read-only folder can be made";
        }
        // Read and execute let the program list and enter the folder, but not create, rename or
        // remove files in it.
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
        run = Shell("sh -e " + Quoted(folder.Write("readonly.sh", runs + "\n")));
        // Given back at once, before any check and before the temporary folder is cleaned up,
        // which must delete what is inside.
        fs::permissions(data, fs::perms::owner_all);
    }
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("without a working copy"), std::string::npos);
    // The journal is read as it is, for Review and fewer repeats.
    EXPECT_EQ(run.output.find("is not a readable journal"), std::string::npos);
    // What cannot be written is not damaged, so nothing is set aside.
    EXPECT_TRUE(AsideNames(data).empty());
}

TEST_F(DataFolderFaults, ADataFolderThatIsAFileTellsThePlayerAndStillPlays) {
    // The path given as the data folder is now a plain file, so no file can be created below it.
    folder.Write("data", "a file where the folder should be");
    const fs::path script = Script(
        "wait 2\n"
        "expect-text " +
        std::string(STORAGE_BODY) +
        " \"Your progress cannot be saved: the data folder cannot be used.\"\n");
    const ProgramRun notice = Program("--data-dir " + Quoted(data) + " --script " + Quoted(script));
    EXPECT_EQ(notice.status, 0) << notice.output;
    const ProgramRun play = Program("--data-dir " + Quoted(data) + Soak(1));
    EXPECT_EQ(play.status, 0) << play.output;
    // The file in the way is the player's: it is neither replaced nor moved.
    EXPECT_EQ(ReadAll(data), "a file where the folder should be");
}

TEST_F(DataFolderFaults, WithoutHomeOrXdgTheFolderIsInTheHomeOfThePasswordDatabase) {
    // The working folder of the run, so that a data folder made relative to it by mistake would
    // show up here.
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path out = folder.path() / "home";
    fs::create_directories(out);
    ProgramRun run;
    // The user's home is covered by a tmpfs, so the run leaves the real one alone.
    if (!InNamespace("home=$(getent passwd $(id -u) | cut -d: -f6)\n"
                     "mount -t tmpfs tmpfs \"$home\"\n"
                     "cd " +
                         Quoted(elsewhere) + "\n" + "env -u HOME -u XDG_DATA_HOME " +
                         Quoted(KESTROVA_PROGRAM) + " --headless" + Soak(1) + "\n" +
                         "echo home=$home\n" + "ls \"$home/.local/share/kestrova\"\n",
                     run)) {
        GTEST_SKIP() << "unshare -rm is refused here, so the home cannot be covered";
    }
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t at = run.output.find("home=");
    ASSERT_NE(at, std::string::npos);
    // Takes the rest of the line after "home=", which is 5 characters long. For "home=/root" at 0
    // the line break is at 10, and 10 - 0 - 5 leaves the 5 characters of "/root".
    const std::string home = run.output.substr(at + 5, run.output.find('\n', at) - at - 5);
    EXPECT_NE(run.output.find("kestrova: data folder " + home + "/.local/share/kestrova"),
              std::string::npos)
        << run.output;
    // Comes from the script's `ls`, so files were really written there and the folder was not just
    // named in the log.
    EXPECT_NE(run.output.find("preferences.kvs\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(elsewhere / "kestrova"));
}

// The window's message of a second start comes in the device's language, from the packaged
// language file, since nothing of the engine may start.
TEST(BusyNotice, SpeaksTheDevicesLanguageAndFallsBackToEnglish) {
    const fs::path folder = "/home/ada/.local/share/kestrova";
    // The path stands in the middle of the Japanese text and near the end of the first English
    // sentence: each language puts it in its own place.
    EXPECT_EQ(Kestrova::App::BusyNoticeText("ja", folder),
              "Kestrova はデータフォルダー /home/ada/.local/share/kestrova "
              "ですでに起動しています。先にそれを閉じてから、もう一度ゲームを起動してください。");
    // "xx" stands for a device language that the game has no texts for.
    EXPECT_EQ(Kestrova::App::BusyNoticeText("xx", folder),
              "Kestrova is already running with the data folder /home/ada/.local/share/kestrova. "
              "Close it first, then start the game again.");
}

}  // namespace
