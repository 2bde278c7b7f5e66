// GetPeopleQuizList on a database of 400 persons, built with the generator's writer so the
// file has the schema the game ships. Target: 50 questions of 6 answers under 25 ms. The 51
// statements of one request share a connection; opening the file for each of them (WAL mode)
// measured about 56 ms here, over half of it in opening, closing and reading the schema.

#include <benchmark/benchmark.h>

#include "bench/support/PersonsDatabase.h"
#include "core/KSVRulesSet.h"
#include "database/SQLDatabaseManager.h"

namespace {

using Kestrova::LevelType;
using Kestrova::PrefsValues::AnswerChoices;
using Kestrova::PrefsValues::AnswersNumber;
using Kestrova::PrefsValues::QuestionsNumber;

void QuizList(benchmark::State& state, LevelType level, QuestionsNumber questions,
              AnswersNumber answers, AnswerChoices choices = AnswerChoices::ANY_PERSON) {
    Kestrova::KSVRulesSet rules;
    rules.answerChoices = choices;
    rules.level = level;
    rules.questionsNumber = questions;
    rules.answersNumber = answers;
    SQLiter::SQLDatabaseManager& db = KestrovaBench::PersonsDatabase::Get().db();
    std::size_t entries = 0;
    for (auto _ : state) {
        const Kestrova::QuizList quiz = db.GetPeopleQuizList(rules);
        entries = quiz.size();
        benchmark::DoNotOptimize(quiz.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
}

void AllPersons(benchmark::State& state) {
    SQLiter::SQLDatabaseManager& db = KestrovaBench::PersonsDatabase::Get().db();
    for (auto _ : state) {
        const auto people = db.GetAllActivePeopleFromDbList();
        benchmark::DoNotOptimize(people.data());
    }
}

BENCHMARK_CAPTURE(QuizList, FreeGame50x6, LevelType::LEVEL_UNDEFINED, QuestionsNumber::FIFTY,
                  AnswersNumber::SIX)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QuizList, FreeGame50x6Similar, LevelType::LEVEL_UNDEFINED, QuestionsNumber::FIFTY,
                  AnswersNumber::SIX, AnswerChoices::SIMILAR_PERSONS)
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
