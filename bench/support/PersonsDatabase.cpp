/*
 * Builds a synthetic quiz database in a temporary directory and starts the game's database manager
 * on it, once per process. MakeSource fills the data by formula, so each run gets the same
 * persons; the constructor writes them to the file, points the application at the folders and adds
 * the manager. A failure to build or open the database aborts the program, so callers of Get need
 * no error check.
 */
#include "bench/support/PersonsDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "database/SQLDatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tools/dbgen/DatabaseWriter.h"

namespace KestrovaBench {

namespace {

namespace fs = std::filesystem;

constexpr int CATEGORIES = 8;

Kestrova::DbGen::QuizSource MakeSource() {
    Kestrova::DbGen::QuizSource source;
    for (int c = 1; c <= CATEGORIES; ++c) {
        source.categories.push_back({c, "Category " + std::to_string(c), "", {}});
    }
    source.licences.push_back(
        {1, "CC BY-SA 4.0", "https://creativecommons.org/licenses/by-sa/4.0/", {}});
    for (int id = 1; id <= PersonsDatabase::PERSONS; ++id) {
        Kestrova::DbGen::Person person;
        person.id = id;
        person.image = "person_" + std::to_string(id) + ".jpg";
        // Odd ids are male and even ids female, which splits the 400 persons evenly.
        person.sex = id % 2 == 0 ? "female" : "male";
        // Lives spread over two thousand years, for the similar-persons draw's era.
        const int born = 100 + (id * 37) % 1900;
        // Birth years stay within 100 to 1999, and no two persons share one, as 37 and 1900 have
        // no common factor. Id 1 gives 137–197 and id 400 gives 1600–1660.
        person.dates = std::to_string(born) + "–" + std::to_string(born + 60);
        // Ids go round the categories: 1 to 8 fill categories 1 to 8 and 9 starts again at 1, so
        // each category gets 50 persons.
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

}  // namespace

// The order of the fields matters: the log capture is built first and destroyed last, so it spans
// the runtime's start and end. The manager is a plain pointer to a component that belongs to its
// game object.
struct PersonsDatabase::Parts {
    engine::ScopedLogCapture quiet;
    fs::path root = fs::temp_directory_path() / "kestrova-persons-bench";
    engine::Runtime runtime;
    SQLiter::SQLDatabaseManager* manager = nullptr;
};

PersonsDatabase::PersonsDatabase() : parts(std::make_unique<Parts>()) {
    fs::remove_all(parts->root);
    fs::create_directories(parts->root / "assets");
    fs::create_directories(parts->root / "data");
    std::string error;
    if (!Kestrova::DbGen::DatabaseWriter::Write(MakeSource(), std::vector<bool>(PERSONS, true),
                                                "bench", file(), error)) {
        std::fprintf(stderr, "cannot build the bench database: %s\n", error.c_str());
        std::abort();
    }
    // Both folders are set before the manager is added, since it is checked for a usable database
    // right afterwards. They replace any folders set earlier and are not put back, so work that
    // needs the game's own assets has to come before the first Get.
    engine::Application::SetAssetsFolder(parts->root / "assets");
    engine::Application::SetDataFolder(parts->root / "data");
    parts->manager = &engine::GameObject::Create("SQLDatabaseManager")
                          .AddComponent<SQLiter::SQLDatabaseManager>();
    if (!parts->manager->IsDatabaseUsable()) {
        std::abort();
    }
}

PersonsDatabase::~PersonsDatabase() {
    // The path is copied because reset destroys the Parts that holds it; the runtime has to end
    // before its files are deleted.
    const fs::path root = parts->root;
    parts.reset();
    fs::remove_all(root);
}

PersonsDatabase& PersonsDatabase::Get() {
    // Built on the first call and destroyed at program exit, so a run that never asks for the
    // database does not pay for it.
    static PersonsDatabase database;
    return database;
}

SQLiter::SQLDatabaseManager& PersonsDatabase::db() {
    return *parts->manager;
}

std::filesystem::path PersonsDatabase::file() const {
    return parts->root / "assets" / "quizdatabase.sqlite";
}

}  // namespace KestrovaBench
