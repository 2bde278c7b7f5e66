#pragma once
// The quiz database: one long-lived instance that prepares the working copy of
// "quizdatabase.sqlite" when it wakes and then answers the two requests of the game, a quiz
// list for a rule set and the list of every active person. Every query is SQL text built from
// the fixed column names, the language columns of the interface language and integers.
//
// Threads: created and woken on the main thread; the requests run on worker threads and may
// run at the same time (each request opens the file on a connection of its own; no lock).
// allPeopleList is written by the gallery's worker and read on the main thread only after the
// hand-over.
//
// Errors: a database whose start-up failed answers every request with nothing and logs
// VERIFY_DB_ORIGIN. SqliteException from the access layer (a file damaged while running) is
// not caught here: the worker catches it and ends without handing anything over.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/KSVPerson.h"
#include "core/KSVQuizEntry.h"
#include "core/KSVRulesSet.h"
#include "core/SimilarAnswers.h"
#include "database/DataTable.h"
#include "database/InternationalColumns.h"
#include "database/PersonNote.h"
#include "database/SQLiteConnection.h"
#include "database/SQLiteDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace SQLiter {

class SQLDatabaseManager : public engine::Component,
                           public engine::SingleInstance<SQLDatabaseManager> {
public:
    using InternationalColumns = SQLiter::InternationalColumns;
    using PeopleList = std::vector<Kestrova::KSVPersonPtr>;

    static constexpr std::string_view INNER_DB_PATH = "quizdatabase.sqlite";
    static constexpr std::string_view VERIFY_DB_ORIGIN =
        "ERROR: Can't execute the query, verify DB origin file";

    // Main thread, with no query running: points at <data folder>/quizdatabase.sqlite, brings
    // it up to date with the packaged copy and opens it (isEnabledDebugLog logs every SQL text).
    void ReInitDatabase();

    // One entry per question drawn: the correct person first (isCorrectAnswer true), then
    // answers - 1 wrong ones from every category, never the entry's own correct person.
    // Shorter than the questions asked when the level's category holds fewer persons; an entry
    // for which too few wrong answers exist is left out. Empty when nothing can be drawn.
    // A free game asks the persons of avoidedPersons (the most recently asked first) only as far
    // as the pool forces: never-asked persons first, then the least recently asked; level games
    // ignore them.
    Kestrova::QuizList GetPeopleQuizList(const Kestrova::KSVRulesSet& rulesSet,
                                         std::span<const std::int32_t> avoidedPersons = {}) const;

    // Every active person in database order, each with isCorrectAnswer true; empty when none.
    PeopleList GetAllActivePeopleFromDbList() const;
    // The ids of the persons GetAllActivePeopleFromDbList gives, without making them.
    std::vector<std::int32_t> GetActivePersonIds() const;

    // The dates, description and category of each of ids found; any thread, like the above.
    Kestrova::PersonNotes GetPersonNotes(std::span<const std::int32_t> ids) const;

    // Every active person's sex and era for the similar-persons draw; empty when the copy
    // cannot tell them. Any thread, like the above.
    std::vector<Kestrova::SimilarAnswers::Traits> GetPersonTraits() const;

    // The version text of db_info; empty when the table or its row is missing.
    std::string QueryDBVersion() const;

    // The name and page columns of the language code now published by the language manager.
    static InternationalColumns GetInternationalColumns();

    const std::string& GetCurrentDBPath() const { return currentDBPath; }
    // False when the start-up of the working copy failed: every query then answers nothing.
    bool IsDatabaseUsable() const { return usable.load(); }

    bool isEnabledDebugLog = false;
    PeopleList allPeopleList;  // filled by the gallery's preparation

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UsePackagedCopy(const std::string& packaged);
    std::optional<PeopleList> QueryRandomPeople(const SQLiteConnection& connection, bool isQuestion,
                                                std::int32_t peopleNumber,
                                                Kestrova::LevelType level) const;
    std::optional<PeopleList> QueryRandomIncorrectPeople(
        const SQLiteConnection& connection, bool isQuestion, std::int32_t peopleNumber,
        const Kestrova::KSVPerson& correctPerson) const;
    std::optional<PeopleList> QueryRandomPeople(
        const SQLiteConnection& connection, bool isQuestion, std::int32_t peopleNumber,
        const Kestrova::KSVPerson* correctPerson, Kestrova::LevelType level,
        std::span<const std::int32_t> excludedIds = {}) const;
    // The quiz of correctPeople with wrong answers of the similar-persons choice, all drawn
    // from one read of every active person's traits; nothing when the persons' traits cannot be
    // read (a copy without them), so that the usual draw goes on.
    std::optional<Kestrova::QuizList> SimilarQuizList(const SQLiteConnection& connection,
                                                      const PeopleList& correctPeople,
                                                      std::int32_t answers) const;
    // The entry of correct with its wrong answers; left out, with a warning, when there are
    // not answers - 1 of them.
    static void AppendEntry(Kestrova::QuizList& quizList, const Kestrova::KSVPersonPtr& correct,
                            const std::optional<PeopleList>& wrong, std::int32_t answers);
    // Picture file name -> licence basis, for the portraits that have one.
    using LicenseBases = std::unordered_map<std::string, std::string>;

    // Absent when the query gave no table or no rows. bases (may be null) fills each image's
    // licenseBasis. With only (sorted ids) not empty, the other rows are stepped over unread.
    std::optional<PeopleList> ExecutePeopleQuery(const SQLiteConnection& connection,
                                                 const std::string& query,
                                                 const InternationalColumns& columns,
                                                 bool isQuestion,
                                                 const LicenseBases* bases = nullptr,
                                                 std::span<const std::int32_t> only = {}) const;
    // Empty for a database written before the column existed.
    static LicenseBases QueryLicenseBases(const SQLiteConnection& connection);
    std::optional<DataTable> ExecuteQueryDbVersion() const;
    // The connection for the statements of one request; nothing, with VERIFY_DB_ORIGIN logged,
    // on an unusable database.
    std::optional<SQLiteConnection> OpenConnection() const;

    std::string currentDBPath;
    std::unique_ptr<SQLiteDatabase> sqlDB;
    std::atomic<bool> usable{false};
};

}  // namespace SQLiter
