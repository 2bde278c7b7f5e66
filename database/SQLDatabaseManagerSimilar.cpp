// The similar-persons draw of GetPeopleQuizList (the rest is in SQLDatabaseManager.cpp).
#include <algorithm>
#include <limits>
#include <string>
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
using Person = SQLTabColConstants::Person;

constexpr std::string_view LOGGER = "SQLiter.SQLDatabaseManager";
// Fills a short pick: no person has it, so its entry is left out.
constexpr std::int32_t NO_PERSON = std::numeric_limits<std::int32_t>::min();

SimilarAnswers::Look LookOf(std::optional<std::int32_t> look) {
    if (look == Person::LOOK_PHOTOGRAPH) {
        return SimilarAnswers::Look::PHOTOGRAPH;
    }
    return look == Person::LOOK_ARTWORK ? SimilarAnswers::Look::ARTWORK
                                        : SimilarAnswers::Look::UNKNOWN;
}

// The traits of every person a quiz can show; empty when the copy has no description table
// to read. A copy written before the look column gets them without their look.
std::vector<SimilarAnswers::Traits> ReadTraits(const SQLiteConnection& connection,
                                               const InternationalColumns& columns) {
    std::vector<SimilarAnswers::Traits> traits;
    for (const bool withLook : {true, false}) {
        try {
            connection.ForEachRow(
                SQLQueryBuilder::CreateQueryPersonTraits(columns, withLook),
                [&traits](const RowCursor& row) {
                    // The query names its columns in this order.
                    if (const std::optional<std::int32_t> id = row.GetInt(0)) {
                        traits.push_back({*id, row.GetInt(1) == Person::GENDER_FEMALE,
                                          SimilarAnswers::MiddleYear(row.GetText(2).value_or("")),
                                          LookOf(row.GetInt(3))});
                    }
                });
            return traits;
        } catch (const SqliteException&) {
            traits.clear();
        }
    }
    return traits;
}

}  // namespace

std::vector<SimilarAnswers::Traits> SQLDatabaseManager::GetPersonTraits() const {
    const std::optional<SQLiteConnection> connection = OpenConnection();
    return connection ? ReadTraits(*connection, GetInternationalColumns())
                      : std::vector<SimilarAnswers::Traits>();
}

std::optional<Kestrova::QuizList> SQLDatabaseManager::SimilarQuizList(
    const SQLiteConnection& connection, const PeopleList& correctPeople,
    std::int32_t answers) const {
    const InternationalColumns columns = GetInternationalColumns();
    const std::vector<SimilarAnswers::Traits> traits = ReadTraits(connection, columns);
    if (traits.empty()) {
        Debug::LogWarning(
            Format("{0}: GetPeopleQuizList: no traits of persons, any person drawn", LOGGER));
        return std::nullopt;
    }
    // The answers are chosen from the traits alone; only the persons chosen are read whole.
    SimilarAnswers similar(traits);
    Kestrova::SeededRandom random(
        static_cast<std::uint64_t>(engine::Random::Range(0, std::numeric_limits<int>::max())));
    const auto wrongCount = static_cast<std::size_t>(answers - 1);
    std::vector<std::int32_t> chosen;
    chosen.reserve(correctPeople.size() * wrongCount);
    std::vector<std::int32_t> picked;
    for (const KSVPersonPtr& correct : correctPeople) {
        similar.Pick(similar.TraitsOf(correct->id), wrongCount, random, picked);
        picked.resize(wrongCount, NO_PERSON);
        chosen.insert(chosen.end(), picked.begin(), picked.end());
    }
    std::vector<std::int32_t> ids = chosen;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::erase(ids, NO_PERSON);
    // One plain read of every active person, keeping the chosen: cheaper than naming them in
    // the query, whose list would have to be parsed anew for every quiz.
    std::optional<PeopleList> people =
        ExecutePeopleQuery(connection, SQLQueryBuilder::CreateQueryAllActivePeople(columns),
                           columns, false, nullptr, ids);
    if (!people) {
        people.emplace();
    }
    std::sort(people->begin(), people->end(),
              [](const KSVPersonPtr& a, const KSVPersonPtr& b) { return a->id < b->id; });
    Kestrova::QuizList quizList;
    PeopleList wrong;
    for (std::size_t q = 0; q < correctPeople.size(); ++q) {
        wrong.clear();
        for (std::size_t a = 0; a < wrongCount; ++a) {
            const std::int32_t id = chosen[q * wrongCount + a];
            const auto found = std::lower_bound(
                people->begin(), people->end(), id,
                [](const KSVPersonPtr& person, std::int32_t value) { return person->id < value; });
            if (found != people->end() && (*found)->id == id) {
                wrong.push_back(*found);
            }
        }
        AppendEntry(quizList, correctPeople[q], wrong, answers);
    }
    return quizList;
}

}  // namespace SQLiter
