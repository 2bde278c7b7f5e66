/*
 * Looks up the review notes (dates, short description, category) of the given persons with one
 * query, and hands them back keyed by person id. An id without a row has no entry in the result,
 * so callers must expect gaps. Nothing to read, be it no ids, no connection or a failed query,
 * gives an empty map instead of an error.
 */
#include <string>

#include "database/SQLDatabaseManager.h"
#include "database/SQLTabColConstants.h"
#include "database/SqliteException.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace SQLiter {

namespace {

using engine::Format;
using Person = SQLTabColConstants::Person;
using Description = SQLTabColConstants::Description;

// Built from the fixed names and integers only.
std::string NotesQuery(std::span<const std::int32_t> ids) {
    std::string list;
    for (const std::int32_t id : ids) {
        list += (list.empty() ? "" : ",") + std::to_string(id);
    }
    // The LEFT JOIN keeps a person without a description: dates and short_content come back null
    // and end as empty texts, while the category is still filled. Ids 4 and 7 end the text with
    // "IN (4,7)".
    return Format(
        "SELECT {0}.{1} AS id, {2}.{3} AS dates, {2}.{4} AS short_content, {0}.{5} AS category "
        "FROM {0} LEFT JOIN {2} ON {0}.{6} == {2}.{7} WHERE {0}.{1} IN ({8})",
        Person::TABLE, Person::ID, Description::TABLE, Description::DATES,
        Description::SHORT_CONTENT, Person::CATEGORY_ID, Person::DESCRIPTION_ID, Description::ID,
        list);
}

}  // namespace

Kestrova::PersonNotes SQLDatabaseManager::GetPersonNotes(std::span<const std::int32_t> ids) const {
    Kestrova::PersonNotes notes;
    if (ids.empty()) {
        return notes;
    }
    const std::optional<SQLiteConnection> connection = OpenConnection();
    if (!connection) {
        return notes;
    }
    try {
        // The range binds to a member of the returned table, which keeps that table alive for the
        // whole loop.
        for (const DataRow& row : connection->ExecuteQuery(NotesQuery(ids)).rows) {
            const std::optional<std::int32_t> id = row.GetInt("id");
            if (!id) {
                continue;
            }
            Kestrova::PersonNote& note = notes[*id];
            note.dates = row.GetText("dates").value_or("");
            note.description = row.GetText("short_content").value_or("");
            note.categoryId = row.GetInt("category").value_or(0);
        }
    } catch (const SqliteException&) {
        // A copy without the description table: the notes are a nicety, the game goes on.
        engine::Debug::LogWarning("SQLiter.SQLDatabaseManager: GetPersonNotes: no notes to read");
        notes.clear();
    }
    return notes;
}

}  // namespace SQLiter
