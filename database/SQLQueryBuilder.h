#pragma once
// The SQL texts of the quiz database, piece by piece as the game has always built them (note
// the missing space after the closing parentheses of the category and id filters: SQLite reads
// "(3)ORDER BY" fine). Inputs are the fixed column constants, a column pair from
// InternationalColumns and integers only. Stateless and thread-safe.

#include <cstdint>
#include <span>
#include <string>

#include "core/KSVPerson.h"
#include "core/LevelType.h"
#include "database/InternationalColumns.h"

namespace SQLiter {

class SQLQueryBuilder {
public:
    // Every active person with portrait, page and licence: the common head and nothing more.
    static std::string CreateQueryAllActivePeople(const InternationalColumns& columns);

    // peopleNumber random active persons. Levels 1 to 8 keep to the level's category; a
    // correctPerson (may be null) is left out unless isQuestion, and so is every person of
    // excludedIds.
    static std::string CreateQueryRandomPeople(const InternationalColumns& columns, bool isQuestion,
                                               std::int32_t peopleNumber,
                                               const Kestrova::KSVPerson* correctPerson,
                                               Kestrova::LevelType level,
                                               std::span<const std::int32_t> excludedIds = {});

    // For the similar-persons draw, the id, gender, dates (the description's; null when it has
    // none) and look (look_id; null when unknown, always without withLook, for a copy written
    // before the column) of every person CreateQueryAllActivePeople gives with a name and a
    // picture.
    static std::string CreateQueryPersonTraits(const InternationalColumns& columns, bool withLook);
    // Whether corr_images has the license_basis column: one row when it has.
    static std::string CreateQueryHasLicenseBasis();
    // Every portrait with a licence basis: correct_img and license_basis.
    static std::string CreateQueryLicenseBases();

    // "SELECT version FROM db_info " (with the trailing space).
    static std::string CreateQueryDbVersion();
};

}  // namespace SQLiter
