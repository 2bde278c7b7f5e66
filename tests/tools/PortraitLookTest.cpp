// A portrait's look from what its manifest row says, then from the person's dates.
#include <gtest/gtest.h>

#include <optional>

#include "tools/dbgen/PortraitLook.h"

namespace Kestrova::DbGen {
namespace {

// One text and death year with the look expected of them; years BCE are negative, and nullopt
// stands for a person with no known year of death.
struct LookCase {
    const char* text;
    std::optional<int> died;
    PortraitLookKind look;
};

TEST(PortraitLookTest, ArtworkWordsThenPhotographWordsThenTheDates) {
    using enum PortraitLookKind;
    // The rows follow the order of the rules. A text with both kinds of word, such as "photograph
    // of the Capitoline bust", is an artwork, because the photograph shows a carved likeness. The
    // empty texts pin the boundary year: 1838 still gives ARTWORK, 1839 gives UNKNOWN.
    const LookCase cases[] = {
        {"This is a photo of the young writer in Lagos, 1966.", 2013, PHOTOGRAPH},
        {"Thomas Le Mere took this albumen silver print in April 1863.", 1865, PHOTOGRAPH},
        {"Public Domain (photograph dated April 1863 in the caption)", 1865, PHOTOGRAPH},
        {"An early daguerreotype of the inventor.", 1872, PHOTOGRAPH},
        {"Nefertiti Statue photo from Rosicrucian Museum", -1330, ARTWORK},
        {"photograph of the Capitoline bust", -495, ARTWORK},
        {"This conté crayon portrait by the Italian engraver was often mistaken for a "
         "photograph at the time.",
         1912, ARTWORK},
        {"Portrait by Charles Willson Peale", 1790, ARTWORK},
        {"PAINTED in oils on canvas", 1900, ARTWORK},
        {"Busts of the emperors", 337, ARTWORK},
        // "Relief" of an association and "robust" are no artwork's words.
        {"She worked as nurse with the National Freedman's Relief Association.", 1883, UNKNOWN},
        {"A robust man of letters, 1907.", 1910, UNKNOWN},
        {"The Big Three met at Yalta.", 1965, UNKNOWN},
        {"The Big Three met at Yalta.", std::nullopt, UNKNOWN},
        // No one who died before 1839 was photographed.
        {"The emperor at his coronation.", 1821, ARTWORK},
        {"", 1838, ARTWORK},
        {"", 1839, UNKNOWN},
    };
    // A 0 after the slash in a failure message stands for a missing year.
    for (const LookCase& c : cases) {
        EXPECT_EQ(PortraitLook::Read(c.text, c.died), c.look)
            << c.text << " / " << c.died.value_or(0);
    }
}

struct DeathCase {
    const char* died;
    const char* dates;
    std::optional<int> year;
};

TEST(PortraitLookTest, TheDeathYearFromTheManifestElseFromTheDates) {
    // A column without a digit, even a single space, falls through to the dates. There the part
    // after the dash decides: "4 BCE–30 CE" gives 30, while "1590–?" gives nothing, since the
    // birth year must not pass for a death year.
    const DeathCase cases[] = {
        {"1827", "1770–1827", 1827},   {"-323", "", -323},      {"", "1473–1543", 1543},
        {"", "469–399 BCE", -399},     {"", "4 BCE–30 CE", 30}, {"", "?–1547", 1547},
        {"", "9th century BCE", -900}, {"", "", std::nullopt},  {" ", "1590–?", std::nullopt},
    };
    for (const DeathCase& c : cases) {
        EXPECT_EQ(PortraitLook::DeathYear(c.died, c.dates), c.year) << c.died << " " << c.dates;
    }
}

}  // namespace
}  // namespace Kestrova::DbGen
