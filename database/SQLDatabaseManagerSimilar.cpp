// The similar-persons draw of GetPeopleQuizList (the rest is in SQLDatabaseManager.cpp).
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SimilarAnswers.h"
#include "database/SQLDatabaseManager.h"
#include "database/SQLQueryBuilder.h"
#include "database/SQLTabColConstants.h"
#include "database/SqliteException.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Random.h"

namespace SQLiter {

namespace {

using engine::Debug;
using engine::Format;
using Kestrova::KSVPersonPtr;
using Kestrova::SimilarAnswers;

constexpr std::string_view LOGGER = "SQLiter.SQLDatabaseManager";

// Every active person's traits; empty when the copy has no description table to read.
std::vector<SimilarAnswers::Traits> ReadTraits(const SQLiteConnection& connection) {
    std::vector<SimilarAnswers::Traits> traits;
    try {
        for (const DataRow& row :
             connection.ExecuteQuery(SQLQueryBuilder::CreateQueryPersonTraits()).rows) {
            const std::optional<std::int32_t> id = row.GetInt("id");
            if (!id) {
                continue;
            }
            traits.push_back({*id,
                              row.GetInt("gender") == SQLTabColConstants::Person::GENDER_FEMALE,
                              SimilarAnswers::MiddleYear(row.GetText("dates").value_or(""))});
        }
    } catch (const SqliteException&) {
        traits.clear();
    }
    return traits;
}

}  // namespace

std::vector<SimilarAnswers::Traits> SQLDatabaseManager::GetPersonTraits() const {
    const std::optional<SQLiteConnection> connection = OpenConnection();
    return connection ? ReadTraits(*connection) : std::vector<SimilarAnswers::Traits>();
}

std::optional<Kestrova::QuizList> SQLDatabaseManager::SimilarQuizList(
    const SQLiteConnection& connection, const PeopleList& correctPeople,
    std::int32_t answers) const {
    const std::vector<SimilarAnswers::Traits> traits = ReadTraits(connection);
    const InternationalColumns columns = GetInternationalColumns();
    const std::optional<PeopleList> everyone = ExecutePeopleQuery(
        connection, SQLQueryBuilder::CreateQueryAllActivePeople(columns), columns, false);
    if (traits.empty() || !everyone) {
        Debug::LogWarning(
            Format("{0}: GetPeopleQuizList: no traits of persons, any person drawn", LOGGER));
        return std::nullopt;
    }
    std::unordered_map<std::int32_t, KSVPersonPtr> byId;
    for (const KSVPersonPtr& person : *everyone) {
        byId.emplace(person->id, person);
    }
    // Only persons the quiz can show (the people query joins their picture and page).
    std::vector<SimilarAnswers::Traits> pool;
    std::unordered_map<std::int32_t, SimilarAnswers::Traits> traitsById;
    for (const SimilarAnswers::Traits& person : traits) {
        if (byId.contains(person.id)) {
            pool.push_back(person);
            traitsById.emplace(person.id, person);
        }
    }
    Kestrova::SeededRandom random(
        static_cast<std::uint64_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    const auto wrongCount = static_cast<std::size_t>(answers - 1);
    Kestrova::QuizList quizList;
    for (const KSVPersonPtr& correct : correctPeople) {
        const auto found = traitsById.find(correct->id);
        const SimilarAnswers::Traits asked =
            found != traitsById.end() ? found->second
                                      : SimilarAnswers::Traits{correct->id, false, std::nullopt};
        PeopleList wrong;
        for (const std::int32_t id : SimilarAnswers::Pick(asked, pool, wrongCount, random)) {
            wrong.push_back(byId.at(id));
        }
        AppendEntry(quizList, correct, wrong, answers);
    }
    return quizList;
}

}  // namespace SQLiter
