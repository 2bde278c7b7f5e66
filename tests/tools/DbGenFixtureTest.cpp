// The fixture database that later tests of the game read (KESTROVA_FIXTURE_DB): what those
// tests may rely on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/DbGenTestSupport.h"

namespace Kestrova::DbGen {
namespace {

using ::testing::ElementsAre;
using Testing::Query;

// The macro must be defined as a path string when this is compiled; the tests here open the file
// just to read it.
const std::filesystem::path FIXTURE = KESTROVA_FIXTURE_DB;

// The counts are exact and add up to 57 active persons, so a change to the fixture's persons has
// to be matched here. Grouping yields no row for a category without active persons, so eight rows
// also prove that none is empty.
TEST(FixtureDatabaseTest, EightCategoriesWithOneTooSmall) {
    const auto rows = Query(FIXTURE,
                            "SELECT category_id, COUNT(*) FROM person WHERE activePerson LIKE '1' "
                            "GROUP BY category_id ORDER BY category_id");
    EXPECT_THAT(rows,
                ElementsAre(ElementsAre("1", "7"), ElementsAre("2", "7"), ElementsAre("3", "12"),
                            ElementsAre("4", "7"), ElementsAre("5", "7"), ElementsAre("6", "7"),
                            ElementsAre("7", "7"), ElementsAre("8", "3")));
}

// Names and pages must come back as plain UTF-8 with underscores, in Latin and Cyrillic script
// alike.
TEST(FixtureDatabaseTest, StoresUnderscoredNamesAndEveryImageExtension) {
    EXPECT_THAT(
        Query(FIXTURE,
              "SELECT name_en, name_pl, name_ru, site_pl FROM person JOIN "
              "wiki_website ON website_id = wiki_website._id WHERE id = 1"),
        ElementsAre(ElementsAre("Nicolaus_Copernicus", "Mikołaj_Kopernik", "Николай_Коперник",
                                "pl.wikipedia.org/wiki/Mikołaj_Kopernik")));
    // The patterns do not overlap, since "%.jpg" does not match a name ending in ".jpeg", so each
    // needs an image of its own.
    for (const char* pattern : {"%.png", "%.jpg", "%.jpeg"}) {
        EXPECT_FALSE(Query(FIXTURE, std::string("SELECT _id FROM corr_images WHERE correct_img "
                                                "LIKE '") +
                                        pattern + "'")
                         .empty())
            << pattern;
    }
    // Some images must also be stored without any extension.
    EXPECT_FALSE(
        Query(FIXTURE, "SELECT _id FROM corr_images WHERE correct_img NOT LIKE '%.%'").empty());
    EXPECT_THAT(Query(FIXTURE, "SELECT version FROM db_info"), ElementsAre(ElementsAre("fixture")));
}

}  // namespace
}  // namespace Kestrova::DbGen
