/*
 * Sorts portraits into photographs and artworks by the words of their description, and by the year
 * of death when the words say nothing. Apply finds each active person's credit, gets the year from
 * DeathYear and passes it with the description to Read. Read lowers the text once and searches it
 * for the two word lists, artwork first. The result is stored in the person, and the totals and
 * the names left unknown are printed.
 */
#include "tools/dbgen/PortraitLook.h"

#include <array>
#include <charconv>
#include <string>

#include "tools/dbgen/SourceLoader.h"

namespace Kestrova::DbGen {

namespace {

// A word as it must start in the text; a stem takes any ending, a whole word only a plural s.
struct Word {
    std::string_view text;
    bool stem;
};

// Entries must be in lower case, since they are compared with lowered text. A stem such as
// "engrav" covers engraver, engraved and engraving.
constexpr std::array ARTWORK_WORDS = {
    Word{"paint", true},      Word{"portrait by", false},  Word{"oil on", false},
    Word{"in oils", false},   Word{"engrav", true},        Word{"bust", false},
    Word{"statue", false},    Word{"drawing", false},      Word{"sketch", true},
    Word{"sculpt", true},     Word{"mosaic", false},       Word{"fresco", false},
    Word{"lithograph", true}, Word{"etching", false},      Word{"woodcut", false},
    Word{"miniature", false}, Word{"illustration", false}, Word{"crayon", false},
    Word{"carved", false},    Word{"mural", false},        Word{"tapestry", false},
    Word{"coin", false},
};
constexpr std::array PHOTOGRAPH_WORDS = {
    Word{"photo", true},    Word{"daguerreotype", true}, Word{"albumen", false},
    Word{"tintype", false}, Word{"ambrotype", false},    Word{"silver print", false},
};

// Knows ASCII letters only and does not depend on the locale. The bytes of an accented UTF-8
// letter count as no letter, so a word may begin or end next to one.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// A hit in the middle of a word does not end the search: in "a robust bust" the first "bust"
// follows an "o" and is passed over, and the second one counts.
bool Says(const std::string& text, const Word& word) {
    for (std::size_t at = text.find(word.text); at != std::string::npos;
         at = text.find(word.text, at + 1)) {
        if (at > 0 && IsLetter(text[at - 1])) {
            continue;
        }
        std::size_t end = at + word.text.size();
        // Steps over one plural s before the end is tested, so "statues" matches "statue" while
        // "statuette" does not, because a letter still follows.
        if (!word.stem && end < text.size() && text[end] == 's') {
            ++end;
        }
        if (word.stem || end == text.size() || !IsLetter(text[end])) {
            return true;
        }
    }
    return false;
}

template <std::size_t N>
bool SaysAny(const std::string& text, const std::array<Word, N>& words) {
    for (const Word& word : words) {
        if (Says(text, word)) {
            return true;
        }
    }
    return false;
}

// Reads the first run of digits, so "9th" gives 9. A number too large for int gives nothing, as
// does a text without digits.
std::optional<int> FirstNumber(std::string_view text) {
    const std::size_t digit = text.find_first_of("0123456789");
    if (digit == std::string_view::npos) {
        return std::nullopt;
    }
    int number = 0;
    const char* begin = text.data() + digit;
    if (std::from_chars(begin, text.data() + text.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    // Only an ASCII hyphen directly before the digits is a minus. The dash between two years is
    // another character, so "–1543" stays positive.
    const bool minus = digit > 0 && text[digit - 1] == '-';
    return minus ? -number : number;
}

}  // namespace

// The order of the tests is the rule: artwork words beat photograph words, and the year is asked
// only when neither list matches. A missing year leads to UNKNOWN.
PortraitLookKind PortraitLook::Read(std::string_view text, std::optional<int> died) {
    const std::string lowered = Lowered(text);
    if (SaysAny(lowered, ARTWORK_WORDS)) {
        return PortraitLookKind::ARTWORK;
    }
    if (SaysAny(lowered, PHOTOGRAPH_WORDS)) {
        return PortraitLookKind::PHOTOGRAPH;
    }
    if (died && *died < FIRST_PHOTOGRAPH_YEAR) {
        return PortraitLookKind::ARTWORK;
    }
    return PortraitLookKind::UNKNOWN;
}

// A number in the column wins, and the dates are then not read. In the dates, years BCE come back
// negative.
std::optional<int> PortraitLook::DeathYear(std::string_view diedColumn, std::string_view dates) {
    if (const std::optional<int> died = FirstNumber(diedColumn)) {
        return died;
    }
    // The UTF-8 bytes of the en dash that separates birth and death.
    constexpr std::string_view DASH = "\xE2\x80\x93";
    const std::size_t dash = dates.find(DASH);
    // Cutting at the dash keeps the birth year out of the search. Without a dash the whole text is
    // used, as for "9th century BCE", which gives 9, then 900, then -900.
    const std::string_view end = dash == std::string_view::npos ? dates : dates.substr(dash);
    std::optional<int> year = FirstNumber(end);
    if (!year) {
        return std::nullopt;
    }
    if (end.find("century") != std::string_view::npos) {
        *year *= 100;  // the century's last year, near enough
    }
    // BCE is looked for in the whole text, and " CE" after the dash cancels it: "469–399 BCE"
    // gives -399, "4 BCE–30 CE" gives 30. The space in " CE" keeps it from matching inside "BCE".
    return dates.find("BCE") != std::string_view::npos && end.find(" CE") == std::string_view::npos
               ? -*year
               : *year;
}

std::string_view PortraitLook::Name(PortraitLookKind look) {
    switch (look) {
        case PortraitLookKind::PHOTOGRAPH:
            return "photograph";
        case PortraitLookKind::ARTWORK:
            return "artwork";
        case PortraitLookKind::UNKNOWN:
            break;
    }
    return "unknown";
}

// Needs one flag in active per person.
void PortraitLook::Apply(QuizSource& source, const PortraitManifest& manifest,
                         const std::vector<bool>& active, std::ostream& out) {
    // Indexed by the value of the look, so another kind of look needs a larger array.
    std::array<int, 3> counts{};
    std::vector<std::string> unknown;
    for (std::size_t i = 0; i < source.persons.size(); ++i) {
        Person& person = source.persons[i];
        const std::string imageName = SourceLoader::ImageNameOf(person.image);
        const PortraitCredit* credit = manifest.Find(imageName);
        // Persons out of play keep the look they had and are not counted, so the totals add up to
        // the persons in play.
        if (!active[i] || credit == nullptr) {
            continue;
        }
        person.look = Read(credit->description, DeathYear(credit->died, person.dates));
        ++counts[static_cast<std::size_t>(person.look)];
        if (person.look == PortraitLookKind::UNKNOWN) {
            unknown.push_back(imageName);
        }
    }
    out << "portrait looks: " << counts[static_cast<std::size_t>(PortraitLookKind::PHOTOGRAPH)]
        << " photograph, " << counts[static_cast<std::size_t>(PortraitLookKind::ARTWORK)]
        << " artwork, " << counts[static_cast<std::size_t>(PortraitLookKind::UNKNOWN)]
        << " unknown\n";
    if (!unknown.empty()) {
        out << "portraits of unknown look (" << unknown.size() << "):";
        for (const std::string& name : unknown) {
            out << " " << name;
        }
        out << "\n";
    }
}

}  // namespace Kestrova::DbGen
