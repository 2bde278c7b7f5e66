// What one event costs in each file the game appends to, at the usual size and at a hundred
// times it: an analytics event, a question report and its mail, a game's start and end in the
// journal (and its end while another program holds the journal). The cost must not grow with
// the file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/sdk/Analytics.h"
#include "services/journal/GameJournal.h"
#include "services/reports/QuestionReportFile.h"
#include "services/reports/ReportServices.h"

namespace {

using Kestrova::GameJournal;
using Kestrova::QuestionReportFile;

// The usual sizes: a few months of play at ten games a day.
constexpr std::int64_t USUAL_EVENTS = 1000;  // analytics lines, about 90 KB
constexpr std::int64_t USUAL_REPORTS = 10;   // kept between two mails, about 4 KB
constexpr std::int64_t USUAL_GAMES = 500;    // journal games of 15 answers, about 330 KB
constexpr int ANSWERS_A_GAME = 15;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
        engine::Application::SetDataFolder(path_);
    }
    ~BenchFolder() {
        engine::sdk::Analytics::Close();
        engine::Application::SetDataFolder({});
        std::filesystem::remove_all(path_);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::int64_t Scaled(const benchmark::State& state, std::int64_t usual) {
    return usual * state.range(0);
}

void Silence() {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
}

// --- analytics.jsonl ---

void WriteAnalyticsLog(const std::filesystem::path& file, std::int64_t events) {
    std::ofstream out(file, std::ios::binary);
    for (std::int64_t i = 0; i < events; ++i) {
        out << R"({"name":"gameOver","parameters":{"result":"STATE_LOSER"},)"
               R"("time":"2027-01-02T08:30:00.000Z"})"
            << '\n';
    }
}

// An event on an open log (a few hundred events in a run do not change its size much).
void BM_AnalyticsEvent(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    WriteAnalyticsLog(engine::sdk::Analytics::LogFile(), Scaled(state, USUAL_EVENTS));
    engine::sdk::Analytics::LogEvent("warmUp", "p", 1);  // opens and checks the log
    for (auto _ : state) {
        engine::sdk::Analytics::LogEvent("gameOver", "result", "STATE_LOSER");
    }
}
BENCHMARK(BM_AnalyticsEvent)->Arg(1)->Arg(100)->Iterations(500)->Unit(benchmark::kMicrosecond);

// The first event of a run: the log is opened and its end checked.
void BM_AnalyticsFirstEvent(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    WriteAnalyticsLog(engine::sdk::Analytics::LogFile(), Scaled(state, USUAL_EVENTS));
    for (auto _ : state) {
        engine::sdk::Analytics::Close();
        engine::sdk::Analytics::LogEvent("gameOver", "result", "STATE_LOSER");
    }
}
BENCHMARK(BM_AnalyticsFirstEvent)->Arg(1)->Arg(100)->Iterations(200)->Unit(benchmark::kMicrosecond);

// --- question_reports.jsonl ---

Kestrova::Dialogs::QuestionReport Report(std::int32_t person) {
    Kestrova::Dialogs::QuestionReport report;
    report.asked = {person, "Ada Lovelace"};
    report.kind = Kestrova::KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
    report.shown = {
        {4, "Émilie du Châtelet"}, {person, "Ada Lovelace"}, {9, "孔子"}, {11, "Hypatia"}};
    report.answered = {4, "Émilie du Châtelet"};
    report.language = "de";
    return report;
}

std::string ReportLines(std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        text += QuestionReportFile::FormatLine(
                    {Report(static_cast<std::int32_t>(i)), "2027-01-02T08:30:00.000Z"}) +
                "\n";
    }
    return text;
}

// The Report button: one report appended and synced.
void BM_QuestionReport(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    QuestionReportFile file = QuestionReportFile::OfDataFolder();
    const std::string lines = ReportLines(Scaled(state, USUAL_REPORTS));
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(file.path(), std::ios::binary) << lines;
        state.ResumeTiming();
        if (!file.Append(Report(7))) {
            state.SkipWithError("the report was not kept");
            break;
        }
    }
}
BENCHMARK(BM_QuestionReport)->Arg(1)->Arg(100)->Iterations(50)->Unit(benchmark::kMillisecond);

// The support mail: the kept reports read, the mail composed, the ones it took cleared.
void BM_QuestionReportsMail(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    const std::filesystem::path path = QuestionReportFile::OfDataFolder().path();
    const std::string lines = ReportLines(Scaled(state, USUAL_REPORTS));
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary) << lines;
        state.ResumeTiming();
        Kestrova::OpenMailWithReports([](std::string_view) { return true; });
    }
}
BENCHMARK(BM_QuestionReportsMail)->Arg(1)->Arg(100)->Iterations(50)->Unit(benchmark::kMillisecond);

// --- journal.sqlite ---

GameJournal::Game JournalGame(std::int64_t playedAt) {
    GameJournal::Game game;
    game.playedAt = playedAt;
    game.points = 120;
    for (int i = 0; i < ANSWERS_A_GAME; ++i) {
        game.answers.push_back({i * 7 % 400, i % 3 == 0 ? -1 : i * 7 % 400, 4.5f, i % 2});
    }
    return game;
}

// A journal of `games` games written at once (a game a transaction would take minutes).
bool WriteJournal(const std::filesystem::path& file, std::int64_t games) {
    GameJournal(file).Append(JournalGame(0));  // the tables
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const std::string sql =
        "WITH RECURSIVE g(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM g WHERE i < " +
        std::to_string(games) +
        ") INSERT INTO games SELECT i, 1700000000 + i, 0, 0, 100 FROM g;"
        "WITH RECURSIVE a(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM a WHERE i < " +
        std::to_string((games - 1) * ANSWERS_A_GAME - 1) +
        ") INSERT INTO answers SELECT i / 15 + 2, i % 15, i % 400, (i * 7) % 400, 4.5, 0 "
        "FROM a;"
        "PRAGMA wal_checkpoint(TRUNCATE);";
    const bool written = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written;
}

// The journal in the folder at the benchmark's size; empty (the benchmark skipped) when it
// could not be written.
std::filesystem::path JournalOfSize(benchmark::State& state, const BenchFolder& folder) {
    const std::filesystem::path file = folder.path() / GameJournal::FILE_NAME;
    if (!WriteJournal(file, Scaled(state, USUAL_GAMES))) {
        state.SkipWithError("the journal could not be written");
        return {};
    }
    return file;
}

// A game's start after the program started: the journal opened and the last games read (the
// persons asked lately, which a new free game avoids).
void BM_JournalGameStart(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    const std::filesystem::path file = JournalOfSize(state, folder);
    if (file.empty()) {
        return;
    }
    for (auto _ : state) {
        GameJournal journal(file);
        benchmark::DoNotOptimize(journal.LastGames(5));
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_JournalGameStart)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// A game over: one game of 15 answers recorded.
void BM_JournalGameOver(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    const std::filesystem::path file = JournalOfSize(state, folder);
    if (file.empty()) {
        return;
    }
    GameJournal journal(file);
    std::int64_t playedAt = 2000000000;
    for (auto _ : state) {
        if (!journal.Append(JournalGame(++playedAt))) {
            state.SkipWithError("the game was not recorded");
            break;
        }
    }
}
BENCHMARK(BM_JournalGameOver)->Arg(1)->Arg(100)->Iterations(200)->Unit(benchmark::kMicrosecond);

// A game over while another program holds the journal: the wait is bounded, the game waits
// in memory.
void BM_JournalGameOverWhileHeld(benchmark::State& state) {
    Silence();
    const BenchFolder folder;
    const std::filesystem::path file = JournalOfSize(state, folder);
    if (file.empty()) {
        return;
    }
    GameJournal journal(file);
    journal.LastGames(1);  // opened before the other program takes it
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    std::int64_t playedAt = 2000000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(journal.Append(JournalGame(++playedAt)));
    }
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_JournalGameOverWhileHeld)
    ->Arg(1)
    ->Arg(100)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
