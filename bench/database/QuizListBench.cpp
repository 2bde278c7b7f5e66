// GetPeopleQuizList on a database of 400 persons, built with the generator's writer so the
// file has the schema the game ships. Target: 50 questions of 6 answers under 25 ms. The 51
// statements of one request share a connection; opening the file for each of them (WAL mode)
// measured about 56 ms here, over half of it in opening, closing and reading the schema.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/KSVRulesSet.h"
#include "database/SQLDatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tools/dbgen/DatabaseWriter.h"

namespace {

namespace fs = std::filesystem;
using Kestrova::LevelType;
using Kestrova::PrefsValues::AnswersNumber;
using Kestrova::PrefsValues::QuestionsNumber;

constexpr int PERSONS = 400;
constexpr int CATEGORIES = 8;

Kestrova::DbGen::QuizSource MakeSource() {
    Kestrova::DbGen::QuizSource source;
    for (int c = 1; c <= CATEGORIES; ++c) {
        source.categories.push_back({c, "Category " + std::to_string(c), "", {}});
    }
    source.licences.push_back(
        {1, "CC BY-SA 4.0", "https://creativecommons.org/licenses/by-sa/4.0/", {}});
    for (int id = 1; id <= PERSONS; ++id) {
        Kestrova::DbGen::Person person;
        person.id = id;
        person.image = "person_" + std::to_string(id) + ".jpg";
        person.sex = id % 2 == 0 ? "female" : "male";
        person.categoryId = 1 + (id - 1) % CATEGORIES;
        person.licenceId = 1;
        person.creditsPending = false;
        person.author = "Author " + std::to_string(id);
        person.sourceLink = "https://example.org/portraits/" + std::to_string(id);
        for (std::size_t l = 0; l < Kestrova::DbGen::LANGUAGE_COUNT; ++l) {
            const std::string code(Kestrova::DbGen::LANGUAGE_CODES[l]);
            auto& local = person.names[l];
            local.present = true;
            local.name = "Person_" + std::to_string(id) + "_" + code;
            local.page = code + ".wikipedia.org/wiki/Person_" + std::to_string(id);
        }
        source.persons.push_back(std::move(person));
    }
    return source;
}

// The packaged database, the data folder and the started manager, for the whole program.
class BenchDatabase {
public:
    BenchDatabase() : root(fs::temp_directory_path() / "kestrova-db-bench") {
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        fs::create_directories(root / "data");
        std::string error;
        const Kestrova::DbGen::QuizSource source = MakeSource();
        if (!Kestrova::DbGen::DatabaseWriter::Write(
                source, std::vector<bool>(PERSONS, true), "bench",
                root / "assets" / "quizdatabase.sqlite", error)) {
            std::fprintf(stderr, "cannot build the bench database: %s\n", error.c_str());
            std::abort();
        }
        engine::Application::SetAssetsFolder(root / "assets");
        engine::Application::SetDataFolder(root / "data");
        manager = &engine::GameObject::Create("SQLDatabaseManager")
                       .AddComponent<SQLiter::SQLDatabaseManager>();
        if (!manager->IsDatabaseUsable()) {
            std::abort();
        }
    }
    ~BenchDatabase() { fs::remove_all(root); }

    SQLiter::SQLDatabaseManager& db() { return *manager; }

private:
    engine::ScopedLogCapture quiet;
    fs::path root;
    engine::Runtime runtime;
    SQLiter::SQLDatabaseManager* manager = nullptr;
};

BenchDatabase& Database() {
    static BenchDatabase database;
    return database;
}

void QuizList(benchmark::State& state, LevelType level, QuestionsNumber questions,
              AnswersNumber answers) {
    Kestrova::KSVRulesSet rules;
    rules.level = level;
    rules.questionsNumber = questions;
    rules.answersNumber = answers;
    SQLiter::SQLDatabaseManager& db = Database().db();
    std::size_t entries = 0;
    for (auto _ : state) {
        const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules);
        entries = quiz.size();
        benchmark::DoNotOptimize(quiz.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
}

void AllPersons(benchmark::State& state) {
    SQLiter::SQLDatabaseManager& db = Database().db();
    for (auto _ : state) {
        const auto people = db.GetAllActivePeopleFromDbList();
        benchmark::DoNotOptimize(people.data());
    }
}

BENCHMARK_CAPTURE(QuizList, FreeGame50x6, LevelType::LEVEL_UNDEFINED, QuestionsNumber::FIFTY,
                  AnswersNumber::SIX)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuizList, Level10_35x6, LevelType::LEVEL_10, QuestionsNumber::THIRTY_FIVE,
                  AnswersNumber::SIX)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuizList, Level1_5x4, LevelType::LEVEL_1, QuestionsNumber::FIVE,
                  AnswersNumber::FOUR)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AllPersons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
