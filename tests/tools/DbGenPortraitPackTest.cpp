// Credits come with the portrait pack: its manifest decides which staged pictures are
// playable, and every picture it cannot credit is named in the report without failing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/tools/DbGenTestSupport.h"
#include "tools/dbgen/Generator.h"
#include "tools/dbgen/PortraitManifest.h"
#include "tools/portraitgen/PortraitPainter.h"

namespace Kestrova::DbGen {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Testing::Query;
using Testing::TempFolder;

// Pictures of ada, bea and cyd plus eve, who is no person of the source. The manifest credits
// ada fully, bea without author, cyd under a plain-http licence link, and dov, who has no
// picture; eve has no row.
constexpr std::string_view PACK_MANIFEST =
    "file\tperson\tborn\tdied\tkind\tauthor\tsource_link\tlicense_name\tlicense_link\t"
    "book_license\tcredit\tcaption\n"
    "ada\tAda\t1815\t1852\tscientist\tAnn Author\thttps://src.example/ada\t"
    "Public Domain (painting dated 1836 in the caption)\t"
    "https://creativecommons.org/publicdomain/mark/1.0/\tCC BY 4.0\t(credit: Ann)\tAda.\n"
    "bea\tBea\t\t\tother\t\thttps://src.example/bea\tCC BY 2.0\t"
    "https://creativecommons.org/licenses/by/2.0/\tCC BY 4.0\t\t\n"
    "cyd\tCyd\t\t\tother\tCy Author\thttps://src.example/cyd\tCC BY 2.0\t"
    "http://creativecommons.org/licenses/by/2.0/\tCC BY 4.0\t\t\n"
    "dov\tDov\t\t\tother\tDee Author\thttps://src.example/dov\tCC0 1.0\t"
    "https://creativecommons.org/publicdomain/zero/1.0/\tCC BY 4.0\t\t\n";

// Lays out a source, a portrait pack and the generator options in a fresh folder, so a test can
// change one file or option and then run the generator. The report is gathered in out and the
// errors in err, where both can be searched.
class PortraitPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::WriteSource(folder, Testing::ValidSourceFiles(), "source");
        std::filesystem::create_directories(folder.path() / "pack");
        std::string error;
        // The numbers follow the list, so ada is 1, bea 2, cyd 3 and eve 4; the first three match
        // the person ids that the queries below expect.
        int id = 1;
        for (const char* name : {"ada", "bea", "cyd", "eve"}) {
            // A picture that cannot be written ends SetUp here with the painter's own error.
            ASSERT_TRUE(PortraitGen::PortraitPainter::Write(
                id++, true, folder.path() / "pack" / (std::string(name) + ".png"), error))
                << error;
        }
        folder.Write("pack/manifest.tsv", std::string(PACK_MANIFEST));
        options.source = folder.path() / "source";
        options.output = folder.path() / "quiz.sqlite";
        // The pack's folder holds both the pictures and the manifest.tsv that credits them, apart
        // from the source folder.
        options.portraits = folder.path() / "pack";
    }

    TempFolder folder;
    GeneratorOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(PortraitPackTest, OnlyFullyCreditedStagedPicturesArePlayable) {
    // The run has to end as written although the pack has faults. The queries below need the
    // database, hence the hard stop, with the generator's errors as the message.
    ASSERT_EQ(Generator::Run(options, out, err), Generator::EXIT_WRITTEN) << err.str();

    // Bea and cyd stay in the table with activePerson 0 instead of being dropped. Eve has a
    // picture but gets no row, since persons come from the source.
    EXPECT_THAT(Query(options.output, "SELECT id, activePerson FROM person ORDER BY id"),
                ElementsAre(ElementsAre("1", "1"), ElementsAre("2", "0"), ElementsAre("3", "0")));
    // The inner join leaves out pictures without a licence, so a single row means that ada alone
    // has one. Her manifest text "Public Domain (painting dated 1836 in the caption)" arrives
    // split: the part before the bracket as licenseName, the part inside it as license_basis.
    EXPECT_THAT(Query(options.output,
                      "SELECT c.author, c.source_link, l.licenseName, l.licenseSite, "
                      "c.license_basis FROM corr_images c JOIN licenses l ON c.license_id = "
                      "l._id"),
                ElementsAre(ElementsAre("Ann Author", "https://src.example/ada", "Public Domain",
                                        "https://creativecommons.org/publicdomain/mark/1.0/",
                                        "painting dated 1836 in the caption")));
    // Licences named by manifest rows that put nobody in play are not stored: neither CC BY 2.0
    // from bea and cyd nor CC0 1.0 from dov.
    EXPECT_THAT(Query(options.output, "SELECT licenseName FROM licenses"),
                ElementsAre(ElementsAre("Public Domain")));
    // Bea's picture row exists, but the credit is withheld as a whole: her manifest row does name
    // a licence, yet license_id is NULL along with the missing author.
    EXPECT_THAT(Query(options.output, "SELECT author, license_id FROM corr_images WHERE _id = 2"),
                ElementsAre(ElementsAre("NULL", "NULL")));
    // ada's licence basis names a painting; persons out of play get no look.
    EXPECT_THAT(Query(options.output,
                      "SELECT p.id, l.look_name FROM person p LEFT JOIN look l ON p.look_id = "
                      "l._id ORDER BY p.id"),
                ElementsAre(ElementsAre("1", "artwork"), ElementsAre("2", "NULL"),
                            ElementsAre("3", "NULL")));

    const std::string manifest = (folder.path() / "pack" / "manifest.tsv").string();
    const std::string report = out.str();
    // The two complete rows are ada's and dov's. Dov has no picture, so one person is in play,
    // under one licence.
    EXPECT_THAT(report, HasSubstr("portrait credits: 4 manifest rows, 2 complete, 1 persons in "
                                  "play, 1 licences\n"));
    // Five faults come from four names, because eve is reported twice: once for having no manifest
    // row and once for being no person of the source.
    EXPECT_THAT(report, HasSubstr("portrait pack faults (5; their pictures are not playable):\n"));
    // Bea and cyd are out of play and do not count as unknown looks.
    EXPECT_THAT(report, HasSubstr("portrait looks: 0 photograph, 1 artwork, 0 unknown\n"));
    for (const std::string& fault : {
             manifest + ":3: author: empty; 'bea' is not playable",
             manifest + ":4: license_link: 'http://creativecommons.org/licenses/by/2.0/' is "
                        "not an https address; 'cyd' is not playable",
             std::string("eve.png: staged picture without a row in the manifest"),
             std::string("eve.png: staged picture of no person in persons.tsv"),
             manifest + ":5: file: 'dov' is not a staged picture",
         }) {
        // The indent and the line break are part of the search, so a fault must end its line
        // exactly as written here.
        EXPECT_THAT(report, HasSubstr("  " + fault + "\n"));
    }
    EXPECT_THAT(report, Not(HasSubstr("'ada'")));
    // Cyd's row was refused but it does exist, so the picture must not also be reported as having
    // none.
    EXPECT_THAT(report, Not(HasSubstr("cyd.png: staged picture without a row")));
}

// The content check (strict) fails on starved levels of this tiny source, never on the pack.
TEST_F(PortraitPackTest, PackFaultsDoNotFailTheContentCheck) {
    // Strict turns the starved level into a refusal, which gives err some content; the two
    // negative checks then show that the pack's faults are not part of it.
    options.strict = true;
    EXPECT_EQ(Generator::Run(options, out, err), Generator::EXIT_REFUSED);
    EXPECT_THAT(err.str(), HasSubstr("level 1 asks 5 questions"));
    EXPECT_THAT(err.str(), Not(HasSubstr("manifest")));
    EXPECT_THAT(err.str(), Not(HasSubstr("eve.png")));
}

TEST_F(PortraitPackTest, UnreadableManifestLeavesEveryoneOutOfPlay) {
    // This replaces the manifest from SetUp with a header that lacks source_link and has no rows.
    // The database is still written, just with nobody active.
    folder.Write("pack/manifest.tsv", "file\tauthor\n");
    ASSERT_EQ(Generator::Run(options, out, err), Generator::EXIT_WRITTEN) << err.str();
    EXPECT_TRUE(Query(options.output, "SELECT id FROM person WHERE activePerson = 1").empty());
    EXPECT_THAT(out.str(), HasSubstr("manifest.tsv:1: source_link: column missing from the "
                                     "header\n"));
    // With no rows taken from the manifest, even ada, who is fully credited in the usual pack,
    // counts as a picture without a row.
    EXPECT_THAT(out.str(), HasSubstr("ada.png: staged picture without a row in the manifest\n"));
}

// The licence text as a manifest gives it, and the name and basis it must split into; an empty
// basis means there was none.
struct LicenceNameCase {
    const char* text;
    const char* name;
    const char* basis;
};

// The basis runs from the first opening bracket to the closing one at the very end, so inner
// brackets survive, as in "a work (restored) of 1820". Without that closing bracket the whole text
// stays the name, and outer spaces are trimmed.
TEST(PortraitManifestTest, SplitsTheLicenceFromItsBasis) {
    const LicenceNameCase cases[] = {
        {"CC BY-SA 3.0", "CC BY-SA 3.0", ""},
        {"Public Domain (painting dated 1776 in the caption)", "Public Domain",
         "painting dated 1776 in the caption"},
        {"Public Domain (PD-Art, as stated in the repository credits; painting dated 1820)",
         "Public Domain", "PD-Art, as stated in the repository credits; painting dated 1820"},
        {"Public Domain (a work (restored) of 1820)", "Public Domain", "a work (restored) of 1820"},
        {" Public Domain ", "Public Domain", ""},
        {"Public Domain (unfinished", "Public Domain (unfinished", ""},
    };
    for (const LicenceNameCase& c : cases) {
        const auto [name, basis] = PortraitManifest::SplitLicenceName(c.text);
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(basis, c.basis) << c.text;
    }
}

// One good row is followed by four that are refused, each for a different reason.
TEST(PortraitManifestTest, RefusesSecondRowsAndConflictingLicenceLinks) {
    TempFolder folder;
    folder.Write("manifest.tsv",
                 "file\tauthor\tsource_link\tlicense_name\tlicense_link\n"
                 "ada\tA\thttps://s/1\tCC BY 2.0\thttps://by/2.0/\n"
                 "ada\tA\thttps://s/2\tCC BY 2.0\thttps://by/2.0/\n"
                 "bea\tB\thttps://s/3\tCC BY 2.0\thttps://other/\n"
                 "cyd\tC\t\tCC BY 2.0\thttps://by/2.0/\n"
                 "dov\tD\thttps://s/4\t\thttps://by/2.0/\n");
    const PortraitManifest manifest = PortraitManifest::Load(folder.path() / "manifest.tsv");
    ASSERT_NE(manifest.Find("ada"), nullptr);
    EXPECT_EQ(manifest.Find("ada")->sourceLink, "https://s/1");
    EXPECT_EQ(manifest.credits().size(), 1u);
    // Refused rows are counted as read, so five rows yield one credit.
    EXPECT_EQ(manifest.rowsRead(), 5u);
    const std::string file = (folder.path() / "manifest.tsv").string();
    // ElementsAre also fixes the order, which is that of the manifest's lines, with one message
    // per refused row.
    EXPECT_THAT(
        manifest.refused(),
        ElementsAre(file + ":3: file: second row for 'ada', first on line 2; 'ada' is not playable",
                    file + ":4: license_link: 'CC BY 2.0' is linked to https://by/2.0/ by an "
                           "earlier row; 'bea' is not playable",
                    file + ":5: source_link: empty; 'cyd' is not playable",
                    file + ":6: license_name: empty; 'dov' is not playable"));
    // Lists tells whether the manifest has a row for the file, even a refused one like bea's.
    EXPECT_TRUE(manifest.Lists("bea"));
    EXPECT_FALSE(manifest.Lists("eve"));
}

}  // namespace
}  // namespace Kestrova::DbGen
