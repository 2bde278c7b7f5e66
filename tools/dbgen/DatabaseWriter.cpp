/*
 * Turns the checked source into an SQLite file, built beside the target under the extra extension
 * ".part" and moved over it only when complete. Write opens the file, then runs the schema and the
 * rows of InsertRows inside one transaction. Each table has one Insert, a prepared statement
 * filled from left to right, so the order of the calls must match the order of the columns in its
 * SQL. A failure anywhere turns into false, passes up to Write and ends with the temporary file
 * removed.
 */
#include "tools/dbgen/DatabaseWriter.h"

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <system_error>

namespace Kestrova::DbGen {

namespace {

// These ids are used twice: as keys of the rows in gender and look, and as the values of
// person.gender_id and person.look_id. Both uses take the constants, so the references hold.
constexpr int GENDER_MALE = 1;
constexpr int GENDER_FEMALE = 2;
constexpr int LOOK_PHOTOGRAPH = 1;
constexpr int LOOK_ARTWORK = 2;

// Tables in dependency order. hints, description, category and gender are declared by the
// game and never queried; they are kept so the file has the schema the game was made for.
// corr_images.license_basis says why a licence such as "Public Domain" applies to the
// portrait (the game's queries do not name it, so they read the file unchanged).
// person.look_id says whether the portrait is a photograph or an artwork; null when nothing
// says.
constexpr std::string_view FIXED_SCHEMA = R"sql(
CREATE TABLE db_info (_id INTEGER PRIMARY KEY, version TEXT NOT NULL);
CREATE TABLE category (_id INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE gender (_id INTEGER PRIMARY KEY, gender_name TEXT NOT NULL);
CREATE TABLE look (_id INTEGER PRIMARY KEY, look_name TEXT NOT NULL);
CREATE TABLE licenses (_id INTEGER PRIMARY KEY, licenseName TEXT NOT NULL,
    licenseSite TEXT NOT NULL);
CREATE TABLE corr_images (_id INTEGER PRIMARY KEY, correct_img TEXT NOT NULL,
    license_id INTEGER REFERENCES licenses(_id), author TEXT, source_link TEXT,
    license_basis TEXT);
CREATE TABLE description (_id INTEGER PRIMARY KEY, content TEXT, dates TEXT,
    short_content TEXT);
)sql";

// sqlite3_close refuses to close a connection that still has unfinalized statements. The Insert
// objects are locals of InsertRows, so they are gone before this runs.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

// Each column brings its own leading comma, so the caller must have written a column before it:
// "name_" and "TEXT" give ", name_en TEXT, name_pl TEXT" and so on. An empty type leaves only a
// trailing space, which makes the same list fit an INSERT.
std::string LanguageColumns(std::string_view prefix, std::string_view type) {
    std::string columns;
    for (const std::string_view code : LANGUAGE_CODES) {
        columns += ", " + std::string(prefix) + std::string(code) + " " + std::string(type);
    }
    return columns;
}

// A count of 3 gives "?, ?, ?". The count must be at least 1, as 0 also gives one mark.
std::string Placeholders(std::size_t count) {
    std::string text = "?";
    for (std::size_t i = 1; i < count; ++i) {
        text += ", ?";
    }
    return text;
}

// The language-dependent tables; column names come from the fixed language list only.
std::string LanguageSchema() {
    return "CREATE TABLE wiki_website (_id INTEGER PRIMARY KEY" + LanguageColumns("site_", "TEXT") +
           ");\nCREATE TABLE person (id INTEGER PRIMARY KEY" + LanguageColumns("name_", "TEXT") +
           ", img_id INTEGER REFERENCES corr_images(_id)"
           ", category_id INTEGER REFERENCES category(_id)"
           ", website_id INTEGER REFERENCES wiki_website(_id)"
           ", description_id INTEGER REFERENCES description(_id)"
           ", gender_id INTEGER REFERENCES gender(_id)"
           ", look_id INTEGER REFERENCES look(_id)"
           ", activePerson INTEGER NOT NULL DEFAULT 0);\n"
           "CREATE TABLE hints (_id INTEGER PRIMARY KEY, first_hint TEXT, second_hint TEXT,"
           " third_hint TEXT, person_id INTEGER REFERENCES person(id));\n";
}

// One prepared INSERT, bound by position and run once per record.
class Insert {
public:
    // A statement that does not prepare leaves statement_ null. Nothing is reported here; the
    // first Run then returns false.
    Insert(sqlite3* db, const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) == SQLITE_OK) {
            statement_.reset(raw);
        }
    }
    // SQLite numbers parameters from 1, so the index is raised before it is used.
    Insert& Int(int value) {
        sqlite3_bind_int(statement_.get(), ++index_, value);
        return *this;
    }
    Insert& Null() {
        sqlite3_bind_null(statement_.get(), ++index_);
        return *this;
    }
    // An empty string is stored as NULL, so optional texts such as an author need no special case.
    // In a NOT NULL column such as licenses.licenseSite an empty value therefore makes Run fail.
    Insert& Text(const std::string& value) {
        if (value.empty()) {
            sqlite3_bind_null(statement_.get(), ++index_);
        } else {
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not
            // live until Run.
            sqlite3_bind_text(statement_.get(), ++index_, value.c_str(),
                              static_cast<int>(value.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    // Readies the statement for the next record whether or not this one succeeded: binding starts
    // at the first parameter again, and no value of this row can leak into the next.
    bool Run() {
        index_ = 0;
        const bool done = statement_ && sqlite3_step(statement_.get()) == SQLITE_DONE;
        sqlite3_reset(statement_.get());
        sqlite3_clear_bindings(statement_.get());
        return done;
    }

private:
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement_;
    int index_ = 0;
};

// The message is allocated by SQLite and must go back through sqlite3_free, which accepts null.
// When there is none, the connection's own error text is used.
bool Execute(sqlite3* db, const std::string& sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    error = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Expects one entry in active for each person. Once ok is false it stays false, and the
// short-circuit keeps later rows from being run. The tables that person refers to get their rows
// before it does.
bool InsertRows(sqlite3* db, const QuizSource& source, const std::vector<bool>& active,
                std::string_view version, std::string& error) {
    Insert info(db, "INSERT INTO db_info (_id, version) VALUES (1, ?)");
    bool ok = info.Text(std::string(version)).Run();
    Insert gender(db, "INSERT INTO gender (_id, gender_name) VALUES (?, ?)");
    ok = ok && gender.Int(GENDER_MALE).Text("male").Run();
    ok = ok && gender.Int(GENDER_FEMALE).Text("female").Run();
    Insert look(db, "INSERT INTO look (_id, look_name) VALUES (?, ?)");
    ok = ok && look.Int(LOOK_PHOTOGRAPH).Text("photograph").Run();
    ok = ok && look.Int(LOOK_ARTWORK).Text("artwork").Run();
    Insert category(db, "INSERT INTO category (_id, name) VALUES (?, ?)");
    for (const Category& c : source.categories) {
        ok = ok && category.Int(c.id).Text(c.name).Run();
    }
    Insert licence(db, "INSERT INTO licenses (_id, licenseName, licenseSite) VALUES (?, ?, ?)");
    for (const Licence& l : source.licences) {
        ok = ok && licence.Int(l.id).Text(l.name).Text(l.link).Run();
    }
    Insert image(db,
                 "INSERT INTO corr_images (_id, correct_img, license_id, author, source_link,"
                 " license_basis) VALUES (?, ?, ?, ?, ?, ?)");
    Insert description(db, "INSERT INTO description (_id, dates) VALUES (?, ?)");
    // The mark count is _id plus one page for each of the 14 languages, 15 in all.
    Insert website(db, "INSERT INTO wiki_website (_id" + LanguageColumns("site_", "") +
                           ") VALUES (" + Placeholders(LANGUAGE_COUNT + 1) + ")");
    // The 8 are id and the seven columns after the names, so 14 languages make 22 marks. A column
    // added here needs its mark and its bind call at the same position.
    Insert person(db, "INSERT INTO person (id" + LanguageColumns("name_", "") +
                          ", img_id, category_id, website_id, description_id, gender_id,"
                          " look_id, activePerson) VALUES (" +
                          Placeholders(LANGUAGE_COUNT + 8) + ")");
    for (std::size_t i = 0; ok && i < source.persons.size(); ++i) {
        const Person& p = source.persons[i];
        // The image, description and website rows all take the person's id as their key, so no
        // separate ids have to be handed out or looked up.
        image.Int(p.id).Text(p.image);
        // Without a credit there is no licence row to point to, so the reference is null.
        if (p.creditsPending) {
            image.Null();
        } else {
            image.Int(p.licenceId);
        }
        ok = image.Text(p.author).Text(p.sourceLink).Text(p.licenceBasis).Run();
        ok = ok && description.Int(p.id).Text(p.dates).Run();
        website.Int(p.id);
        person.Int(p.id);
        // Fills two statements side by side, one page and one name per language. Since binding is
        // by position, p.names must hold LANGUAGE_COUNT entries in the order of LANGUAGE_CODES.
        for (const LocalName& local : p.names) {
            website.Text(local.page);
            person.Text(local.name);
        }
        ok = ok && website.Run();
        // In column order: img_id, category_id, website_id, description_id.
        person.Int(p.id).Int(p.categoryId).Int(p.id).Int(p.id);
        // Any value other than "female", an empty one included, is written as male.
        person.Int(p.sex == "female" ? GENDER_FEMALE : GENDER_MALE);
        // The look table has no row for an unknown look, so the column stays null.
        if (p.look == PortraitLookKind::UNKNOWN) {
            person.Null();
        } else {
            person.Int(p.look == PortraitLookKind::PHOTOGRAPH ? LOOK_PHOTOGRAPH : LOOK_ARTWORK);
        }
        person.Int(active[i] ? 1 : 0);
        ok = ok && person.Run();
    }
    if (!ok) {
        error = sqlite3_errmsg(db);
    }
    return ok;
}

}  // namespace

bool DatabaseWriter::Write(const QuizSource& source, const std::vector<bool>& active,
                           std::string_view version, const std::filesystem::path& path,
                           std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::error_code fsError;
    // A file left by an interrupted run would already hold the tables, and CREATE TABLE would fail
    // on it.
    std::filesystem::remove(temporary, fsError);
    // A bare file name has no parent to create. An error here is not reported at once; if the
    // folder is missing, opening the database fails and names the path.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), fsError);
    }
    bool ok = false;
    {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open(temporary.string().c_str(), &raw);
        // sqlite3_open usually hands out a connection even when it fails. It is owned before the
        // result is checked, so it gets closed and can still supply the error text. The enclosing
        // block closes it before the rename, which some platforms refuse for an open file.
        DatabaseHandle db(raw);
        if (opened != SQLITE_OK) {
            error = "cannot create " + temporary.string() + ": " + sqlite3_errmsg(raw);
        } else {
            // The chain stops at the first failure, with error set by the step that failed.
            // Without COMMIT, closing the connection rolls the transaction back. One transaction
            // also spares a disk sync per row.
            ok = Execute(db.get(), "BEGIN", error) &&
                 Execute(db.get(), std::string(FIXED_SCHEMA) + LanguageSchema(), error) &&
                 InsertRows(db.get(), source, active, version, error) &&
                 Execute(db.get(), "COMMIT", error);
        }
    }
    if (ok) {
        // Replaces an existing database at the target path; until this point the old one has not
        // been touched.
        std::filesystem::rename(temporary, path, fsError);
        if (fsError) {
            error = "cannot rename " + temporary.string() + ": " + fsError.message();
            ok = false;
        }
    }
    if (!ok) {
        std::filesystem::remove(temporary, fsError);
    }
    return ok;
}

}  // namespace Kestrova::DbGen
