/*
 * Runs SQL on a database file through the SQLite C API, for tests that arrange data or check what
 * was written. Each call opens a connection of its own and closes it on return, so none is held
 * between calls. Both running functions open through one helper and differ in the flags: executing
 * may create the file, querying needs it to exist. SQLite failures come back as text from the
 * first and as missing rows from the second.
 */
#include "tests/support/SqliteFile.h"

#include <sqlite3.h>

#include <memory>

namespace test_support {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

Connection Open(const std::filesystem::path& database, int flags) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(database.c_str(), &raw, flags, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle even when
    // opening fails, and that one must be closed too.
    Connection connection(raw);
    if (opened != SQLITE_OK) {
        return nullptr;
    }
    return connection;
}

}  // namespace

std::string ExecuteSql(const std::filesystem::path& database, const std::string& sql) {
    const Connection db = Open(database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (db == nullptr) {
        return "cannot open " + database.string();
    }
    char* error = nullptr;
    const int result = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the buffer; sqlite3_free accepts the null left by a
    // success.
    std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    if (result != SQLITE_OK && message.empty()) {
        message = sqlite3_errmsg(db.get());
    }
    return message;
}

SqlRows QueryRows(const std::filesystem::path& database, const std::string& sql) {
    SqlRows rows;
    const Connection db = Open(database, SQLITE_OPEN_READONLY);
    sqlite3_stmt* raw = nullptr;
    if (db == nullptr ||
        sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        return rows;
    }
    // Declared after db and so destroyed before it: sqlite3_close refuses a connection that still
    // has an unfinalized statement.
    const std::unique_ptr<sqlite3_stmt, Finalizer> statement(raw);
    // Any result other than a row ends the loop, and the rows read so far are returned.
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            // Null stands for an SQL NULL. The text is valid until the next step, so it is copied
            // into the row.
            const unsigned char* text = sqlite3_column_text(statement.get(), i);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string AllActivePeopleQuery(std::string_view suffix) {
    const std::string lang(suffix);
    return "SELECT person.id, person.name_" + lang +
           ", corr_images.correct_img, wiki_website.site_" + lang +
           ", corr_images.author, corr_images.source_link, licenses.licenseName, "
           "licenses.licenseSite "
           "FROM person INNER JOIN corr_images ON person.img_id == corr_images._id "
           "INNER JOIN wiki_website ON person.website_id == wiki_website._id "
           "INNER JOIN licenses ON corr_images.license_id == licenses._id "
           "WHERE person.activePerson LIKE '1' ";
}

}  // namespace test_support
