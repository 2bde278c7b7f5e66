#pragma once
// A quiz database of 400 persons in 8 categories, built with the generator's writer so the file
// has the schema the game ships, with the database manager started on it: for the benchmarks
// of quiz preparation. One for the whole program.

#include <filesystem>
#include <memory>

namespace SQLiter {
class SQLDatabaseManager;
}

namespace KestrovaBench {

class PersonsDatabase {
public:
    static constexpr int PERSONS = 400;

    static PersonsDatabase& Get();
    SQLiter::SQLDatabaseManager& db();
    // The packaged file the manager works from a copy of.
    std::filesystem::path file() const;

private:
    PersonsDatabase();
    ~PersonsDatabase();
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace KestrovaBench
