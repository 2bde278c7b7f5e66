/*
 * Prepares the quiz database at start-up and turns its rows into persons and quiz entries.
 * ReInitDatabase settles which file is used, the working copy or the packaged one, and publishes
 * the outcome in usable, which OpenConnection tests before it hands out a connection. A request
 * opens a connection, takes the language columns, has SQLQueryBuilder write the SQL and lets
 * ExecutePeopleQuery turn the rows into shared, constant persons. GetPeopleQuizList draws the
 * correct persons first and then finds wrong answers for them.
 */
#include "database/SQLDatabaseManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/LanguageCode.h"
#include "core/PrefsValuesMethods.h"
#include "database/DatabaseProvisioner.h"
#include "database/SQLQueryBuilder.h"
#include "database/SQLTabColConstants.h"
#include "database/SqliteException.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace SQLiter {

namespace {

using engine::Debug;
using engine::Format;
using Kestrova::KSVPerson;
using Kestrova::KSVPersonPtr;
using Person = SQLTabColConstants::Person;
using Images = SQLTabColConstants::CorrImages;
using Licenses = SQLTabColConstants::Licenses;

constexpr std::string_view LOGGER = "SQLiter.SQLDatabaseManager";
// Every person read from the database carries this gender; the gender table is not read.
constexpr std::string_view PERSON_GENDER = "male";

// The search resumes behind the inserted text, so a replacement is never scanned again. piece must
// not be empty: an empty one is found at every position, and with an empty replacement the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view piece, std::string_view replacement) {
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + replacement.size())) {
        text.replace(at, piece.size(), replacement);
    }
}

// The picture name without ".png", ".jpg" and ".jpeg", wherever they stand, in that order.
std::string ImageNameOf(std::string fileName) {
    // Pictures are looked up by path without extension, so the stored file name has to lose it:
    // "a.b.png" becomes "a.b".
    for (const std::string_view extension : {".png", ".jpg", ".jpeg"}) {
        ReplaceAll(fileName, extension, "");
    }
    return fileName;
}

}  // namespace

void SQLDatabaseManager::Awake() {
    // An instance that fails to claim the place stops here, before it can touch the database file.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    isEnabledDebugLog = false;
    ReInitDatabase();
}

void SQLDatabaseManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

void SQLDatabaseManager::ReInitDatabase() {
    Debug::Log("ReInit called.");
    Debug::Log(Format("Other path is {0}", INNER_DB_PATH));
    currentDBPath = engine::Application::dataFolder().string() + "/" + std::string(INNER_DB_PATH);
    // The assignment destroys the former database object, which is why no query may be running
    // during this call.
    sqlDB = std::make_unique<SQLiteDatabase>(currentDBPath, isEnabledDebugLog);
    const std::string packaged = (engine::Application::assetsFolder() / INNER_DB_PATH).string();
    usable = DatabaseProvisioner::Provision(packaged, *sqlDB, engine::Application::version());
    // The fallback may replace sqlDB and set usable to true, so it has to run before
    // KeepConnections, which must act on the object that stays.
    if (!usable.load()) {
        UsePackagedCopy(packaged);
    }
    // The working copy is in place: nothing replaces it until the next ReInitDatabase.
    sqlDB->KeepConnections();
}

// Without a working copy (a full disk, a read-only folder) the game still plays from the
// packaged file, read as an unchanging one.
void SQLDatabaseManager::UsePackagedCopy(const std::string& packaged) {
    // A packaged path in URL form is not an ordinary file path and is not tried; usable stays
    // false and requests get nothing.
    if (packaged.find("://") != std::string::npos) {
        return;
    }
    auto fallback = std::make_unique<SQLiteDatabase>(packaged, isEnabledDebugLog, true);
    // One small query proves that the file opens and can be read before any member changes. If it
    // throws, currentDBPath, sqlDB and usable keep their values.
    try {
        fallback->ExecuteQuery(SQLQueryBuilder::CreateQueryDbVersion());
    } catch (const SqliteException&) {
        return;
    }
    Debug::LogWarning(Format("{0}: playing from the packaged database {1} without a working copy",
                             LOGGER, packaged));
    // usable is set last, once the path and the database object it vouches for are in place.
    currentDBPath = packaged;
    sqlDB = std::move(fallback);
    usable = true;
}

// For 10 questions of 4 answers this draws 10 correct persons with one query, then 3 wrong ones
// for each with a query of its own, unless the similar-persons choice supplies the whole list. At
// least 2 answers are needed, because answers - 1 wrong ones are requested and that must not be 0.
Kestrova::QuizList SQLDatabaseManager::GetPeopleQuizList(
    const Kestrova::KSVRulesSet& rulesSet, std::span<const std::int32_t> avoidedPersons) const {
    const std::int32_t questions =
        Kestrova::QuestionsNumberMethods::GetGameValue(rulesSet.questionsNumber);
    const std::int32_t answers =
        Kestrova::AnswerNumberMethods::GetGameValue(rulesSet.answersNumber);
    // The version costs a connection and a query of its own, so it is read only when debug logging
    // is on.
    if (isEnabledDebugLog) {
        Debug::LogWarning(Format("GetPeopleQuizList: dbVersion: {0}", QueryDBVersion()));
    }
    Kestrova::QuizList quizList;
    // A stored setting outside its range converts to 0; "LIMIT -1" would then mean no limit.
    if (questions <= 0 || answers < 2) {
        Debug::LogWarning(Format("{0}: GetPeopleQuizList: no quiz for {1} questions of {2} answers",
                                 LOGGER, questions, answers));
        return quizList;
    }
    // One connection for the 1 + questions statements: opening the file once per statement
    // would cost more than the statements themselves.
    const std::optional<SQLiteConnection> connection = OpenConnection();
    if (!connection) {
        return quizList;
    }
    // A plain list and a flag, not an optional reset and refilled: g++ -O3 takes the refilled
    // optional for uninitialised.
    PeopleList correctPeople;
    bool drawn = false;
    if (!avoidedPersons.empty() && rulesSet.gameType == Kestrova::GameType::NORMAL_FREE_GAME) {
        // The most recently asked are left out, as many as the pool allows: what is drawn is
        // never asked or asked longest ago. A short draw gives back the shortfall of the most
        // recent ones (fewer when some avoided are out of play) and draws again.
        std::size_t left = avoidedPersons.size();
        // The list starts with the most recently asked, so first(left) drops persons from the far
        // end, those asked longest ago. With 30 avoided, 10 questions and 7 found, left falls by 3
        // to 27 and the draw is repeated.
        while (left > 0 && !drawn) {
            std::optional<PeopleList> others = QueryRandomPeople(
                *connection, true, questions, nullptr, rulesSet.level, avoidedPersons.first(left));
            if (!others) {
                break;
            }
            const auto found = static_cast<std::int32_t>(others->size());
            if (found >= questions) {
                correctPeople = std::move(*others);
                drawn = true;
            } else {
                // found is below questions here, so left shrinks by at least 1 each time and the
                // loop ends. std::min keeps the unsigned left from wrapping: 2 left with a
                // shortfall of 3 gives 0.
                left -= std::min(left, static_cast<std::size_t>(questions - found));
            }
        }
    }
    // This draw excludes nobody. It serves the other game types, an empty avoided list and a loop
    // that ended without a full draw. Fewer persons than questions are accepted here and give a
    // shorter quiz.
    if (!drawn) {
        std::optional<PeopleList> usual =
            QueryRandomPeople(*connection, true, questions, rulesSet.level);
        if (!usual) {
            return quizList;
        }
        correctPeople = std::move(*usual);
    }
    if (rulesSet.answerChoices == Kestrova::PrefsValues::AnswerChoices::SIMILAR_PERSONS) {
        // An absent result falls through to the usual draw below, while a present one is returned
        // as it is, even if it holds fewer entries than questions.
        if (std::optional<Kestrova::QuizList> similar =
                SimilarQuizList(*connection, correctPeople, answers)) {
            return std::move(*similar);
        }
    }
    // The wrong answers of each entry are drawn on their own, so the same person may appear as a
    // wrong answer in several entries.
    for (const KSVPersonPtr& correct : correctPeople) {
        AppendEntry(quizList, correct,
                    QueryRandomIncorrectPeople(*connection, false, answers - 1, *correct), answers);
    }
    return quizList;
}

void SQLDatabaseManager::AppendEntry(Kestrova::QuizList& quizList, const KSVPersonPtr& correct,
                                     const std::optional<PeopleList>& wrong, std::int32_t answers) {
    // An absent list means the query gave no rows. The count can also fall short because
    // ExecutePeopleQuery drops rows without an id, name or picture. With 4 answers exactly 3 wrong
    // ones are required, so every entry that is kept has the full number.
    if (!wrong || static_cast<std::int32_t>(wrong->size()) != answers - 1) {
        Debug::LogWarning(Format("{0}: GetPeopleQuizList: too few wrong answers for id {1}", LOGGER,
                                 correct->id));
        return;
    }
    Kestrova::KSVQuizEntry entry;
    entry.peopleList.reserve(static_cast<std::size_t>(answers));
    // The list holds shared pointers, so the persons themselves are not copied.
    entry.peopleList.push_back(correct);
    entry.peopleList.insert(entry.peopleList.end(), wrong->begin(), wrong->end());
    entry.typeQuiz = Kestrova::KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT;
    quizList.push_back(std::move(entry));
}

SQLDatabaseManager::PeopleList SQLDatabaseManager::GetAllActivePeopleFromDbList() const {
    if (isEnabledDebugLog) {
        Debug::LogWarning(Format("GetAllActivePeopleFromDbList: dbVersion: {0}", QueryDBVersion()));
    }
    const std::optional<SQLiteConnection> connection = OpenConnection();
    if (!connection) {
        return {};
    }
    const InternationalColumns columns = GetInternationalColumns();
    // Only the gallery shows the licence basis, so only its list reads it.
    const LicenseBases bases = QueryLicenseBases(*connection);
    // The columns that built the query also read its rows. The licence bases are passed by address
    // and have to outlive this call, which they do as a local.
    std::optional<PeopleList> people = ExecutePeopleQuery(
        *connection, SQLQueryBuilder::CreateQueryAllActivePeople(columns), columns, true, &bases);
    return people ? std::move(*people) : PeopleList();
}

std::vector<std::int32_t> SQLDatabaseManager::GetActivePersonIds() const {
    std::vector<std::int32_t> ids;
    const std::optional<SQLiteConnection> connection = OpenConnection();
    if (!connection) {
        return ids;
    }
    const InternationalColumns columns = GetInternationalColumns();
    std::optional<std::array<int, 3>> at;  // id, name, picture: the rows a person is made of
    connection->ForEachRow(
        SQLQueryBuilder::CreateQueryAllActivePeople(columns), [&](const RowCursor& row) {
            // The positions are looked up on the first row and reused, since the columns of a
            // statement are the same for all its rows.
            if (!at) {
                at = {row.Column(Person::ID), row.Column(columns.personNameCol()),
                      row.Column(Images::CORRECT_IMG)};
            }
            const std::optional<std::int32_t> id = row.GetInt((*at)[0]);
            // These are the conditions under which ExecutePeopleQuery makes a person. Both places
            // have to change together, or the ids would no longer match the gallery's list.
            if (id && row.GetText((*at)[1]) && row.GetText((*at)[2])) {
                ids.push_back(*id);
            }
        });
    return ids;
}

SQLDatabaseManager::LicenseBases SQLDatabaseManager::QueryLicenseBases(
    const SQLiteConnection& connection) {
    LicenseBases bases;
    // The column is asked for first, because SQLite refuses a statement that names a column the
    // table does not have.
    if (connection.ExecuteQuery(SQLQueryBuilder::CreateQueryHasLicenseBasis()).rows.empty()) {
        return bases;
    }
    for (const DataRow& row :
         connection.ExecuteQuery(SQLQueryBuilder::CreateQueryLicenseBases()).rows) {
        std::optional<std::string> file = row.GetText(Images::CORRECT_IMG);
        std::optional<std::string> basis = row.GetText(Images::LICENSE_BASIS);
        // An empty basis is treated like a missing one. The key is the file name as stored, with
        // its extension, and emplace keeps the first basis if a name comes twice.
        if (file && basis && !basis->empty()) {
            bases.emplace(std::move(*file), std::move(*basis));
        }
    }
    return bases;
}

std::string SQLDatabaseManager::QueryDBVersion() const {
    const std::optional<DataTable> table = ExecuteQueryDbVersion();
    // A missing connection, a missing row and a NULL version all end as an empty text, so callers
    // cannot tell them apart.
    if (!table || table->rows.empty()) {
        return {};
    }
    return table->rows.front().GetText(SQLTabColConstants::DbInfo::VERSION).value_or("");
}

SQLDatabaseManager::InternationalColumns SQLDatabaseManager::GetInternationalColumns() {
    return InternationalColumns::ForLanguage(Kestrova::LanguageCode::Current());
}

std::optional<SQLDatabaseManager::PeopleList> SQLDatabaseManager::QueryRandomPeople(
    const SQLiteConnection& connection, bool isQuestion, std::int32_t peopleNumber,
    Kestrova::LevelType level) const {
    return QueryRandomPeople(connection, isQuestion, peopleNumber, nullptr, level);
}

// The correct person goes along so that the query can leave them out, and LEVEL_UNDEFINED lets
// wrong answers come from any category.
std::optional<SQLDatabaseManager::PeopleList> SQLDatabaseManager::QueryRandomIncorrectPeople(
    const SQLiteConnection& connection, bool isQuestion, std::int32_t peopleNumber,
    const KSVPerson& correctPerson) const {
    return QueryRandomPeople(connection, isQuestion, peopleNumber, &correctPerson,
                             Kestrova::LevelType::LEVEL_UNDEFINED);
}

// The columns are picked once per query and used both to build it and to read its rows, so a
// language change on the main thread cannot make the reader look for columns it never selected.
std::optional<SQLDatabaseManager::PeopleList> SQLDatabaseManager::QueryRandomPeople(
    const SQLiteConnection& connection, bool isQuestion, std::int32_t peopleNumber,
    const KSVPerson* correctPerson, Kestrova::LevelType level,
    std::span<const std::int32_t> excludedIds) const {
    const InternationalColumns columns = GetInternationalColumns();
    return ExecutePeopleQuery(
        connection,
        SQLQueryBuilder::CreateQueryRandomPeople(columns, isQuestion, peopleNumber, correctPerson,
                                                 level, excludedIds),
        columns, isQuestion);
}

// Callers can tell two empty outcomes apart: nothing when the query gave no row at all, an empty
// list when rows came but none of them made a person.
std::optional<SQLDatabaseManager::PeopleList> SQLDatabaseManager::ExecutePeopleQuery(
    const SQLiteConnection& connection, const std::string& query,
    const InternationalColumns& columns, bool isQuestion, const LicenseBases* bases,
    std::span<const std::int32_t> only) const {
    // Read in place: the rows of a quiz are many and each is copied into its person anyway.
    struct Positions {
        // Finding a column by name compares it with the column names one by one, so the eight
        // positions are found once and not for every row.
        int id, name, file, site, author, source, licence, licenceSite;
    };
    std::optional<Positions> at;
    bool anyRow = false;
    PeopleList people;
    connection.ForEachRow(query, [&](const RowCursor& row) {
        // Set before any row is skipped, so rows that are filtered out still count as an answer
        // from the database.
        anyRow = true;
        if (!at) {
            at = Positions{row.Column(Person::ID),
                           row.Column(columns.personNameCol()),
                           row.Column(Images::CORRECT_IMG),
                           row.Column(columns.wikiSiteCol()),
                           row.Column(Images::AUTHOR),
                           row.Column(Images::SOURCE_LINK),
                           row.Column(Licenses::LICENSE_NAME),
                           row.Column(Licenses::LICENSE_SITE)};
        }
        const std::optional<std::int32_t> id = row.GetInt(at->id);
        // The binary search relies on only being in ascending order; unsorted ids would make it
        // miss persons. An empty only means no filter.
        if (id && !only.empty() && !std::binary_search(only.begin(), only.end(), *id)) {
            return;
        }
        const std::optional<std::string_view> name = row.GetText(at->name);
        const std::optional<std::string_view> file = row.GetText(at->file);
        // Id, name and picture are required. The other texts may be missing and become empty.
        if (!id || !name || !file) {
            return;
        }
        std::string personName(*name);
        // Names are stored with underscores for spaces: "First_Last" is shown as "First Last".
        ReplaceAll(personName, "_", " ");
        std::string fileName(*file);
        std::string basis;
        if (bases != nullptr) {
            // The lookup has to come before ImageNameOf, because the keys still carry the
            // extension and fileName is moved away below.
            if (const auto found = bases->find(fileName); found != bases->end()) {
                basis = found->second;
            }
        }
        // GetText gives views that end with the current row, so each text is copied into a string
        // that the person can keep.
        const auto text = [&row](int column) {
            return std::string(row.GetText(column).value_or(""));
        };
        auto image = std::make_shared<const KSVPerson::KSVImage>(
            ImageNameOf(std::move(fileName)), text(at->author), text(at->source), text(at->licence),
            text(at->licenceSite), std::move(basis));
        people.push_back(std::make_shared<const KSVPerson>(*id, std::move(personName),
                                                           std::move(image), text(at->site),
                                                           std::string(PERSON_GENDER), isQuestion));
    });
    if (!anyRow) {
        return std::nullopt;
    }
    return people;
}

std::optional<DataTable> SQLDatabaseManager::ExecuteQueryDbVersion() const {
    const std::optional<SQLiteConnection> connection = OpenConnection();
    if (!connection) {
        return std::nullopt;
    }
    return connection->ExecuteQuery(SQLQueryBuilder::CreateQueryDbVersion());
}

std::optional<SQLiteConnection> SQLDatabaseManager::OpenConnection() const {
    // Before the first ReInitDatabase usable is false and sqlDB is null, so an early request logs
    // the error and gets nothing instead of following a null pointer. A request can pass the
    // returned connection to its helpers, so that its statements share one.
    if (!usable.load() || !sqlDB) {
        Debug::LogError(VERIFY_DB_ORIGIN);
        return std::nullopt;
    }
    return sqlDB->Open();
}

}  // namespace SQLiter
