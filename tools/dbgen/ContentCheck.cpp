/*
 * Checks the names and page links of a loaded quiz source, person by person and, within a person,
 * language by language. Run looks for a repeated name, asks InOwnScript about the letters, looks
 * for an opening bracket and compares the page with PagePrefix. Problems go to the diagnostics
 * with the entry's source position, while the tallies and the review list go to the output stream
 * after the walk. The source itself is not changed.
 */
#include "tools/dbgen/ContentCheck.h"

#include <array>
#include <map>
#include <vector>

namespace Kestrova::DbGen {

namespace {

// Tallies for one language column. names rises once per person, so it ends equal to the number of
// persons.
struct LanguageCount {
    int names = 0;
    int englishPages = 0;
    int review = 0;
};

struct ScriptRange {
    std::string_view language;
    char32_t first;
    char32_t last;
};

// Names in these languages must hold letters of the language's own script (a Latin name in
// the Russian column is a copy-paste slip, not a transcription).
constexpr std::array<ScriptRange, 6> OWN_SCRIPTS = {{{"ru", 0x0400, 0x04FF},
                                                     {"ko", 0xAC00, 0xD7AF},
                                                     {"ja", 0x3040, 0x30FF},
                                                     {"ja", 0x4E00, 0x9FFF},
                                                     {"zh", 0x4E00, 0x9FFF},
                                                     {"zh", 0x3400, 0x4DBF}}};

// Code points of UTF-8 text; malformed bytes are skipped, as only letters are looked for.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, and the mask on the next line keeps its payload
        // bits. For the bytes D0 B9 the length is 2, the mask 0x1F leaves 0x10, and the second
        // byte adds 0x39, giving 0x439.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second bound keeps a sequence cut off by the end of the text from reading past it.
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// True when the language has no script rule or the name holds a letter of its script.
bool InOwnScript(std::string_view language, std::string_view name) {
    // Tells a name that failed its language's rule from a language that has no rule.
    bool ruled = false;
    const std::vector<char32_t> points = CodePoints(name);
    for (const ScriptRange& range : OWN_SCRIPTS) {
        if (range.language != language) {
            continue;
        }
        ruled = true;
        for (const char32_t point : points) {
            if (point >= range.first && point <= range.last) {
                // One matching letter in one of the language's ranges is enough, so a Japanese
                // name may also hold Latin letters.
                return true;
            }
        }
    }
    return !ruled;
}

}  // namespace

std::string ContentCheck::PagePrefix(std::string_view languageCode) {
    return std::string(languageCode) + ".wikipedia.org/wiki/";
}

void ContentCheck::Run(const QuizSource& source, bool strict, std::ostream& out,
                       Diagnostics& diagnostics) {
    std::array<LanguageCount, LANGUAGE_COUNT> counts{};
    // One map per language, so the same spelling in two languages is no clash. The pointers stay
    // valid because source is not changed during the walk.
    std::array<std::map<std::string, const LocalName*>, LANGUAGE_COUNT> seenNames;
    std::string reviewList;
    for (const Person& person : source.persons) {
        for (std::size_t i = 0; i < LANGUAGE_COUNT; ++i) {
            const LocalName& local = person.names[i];
            const std::string code(LANGUAGE_CODES[i]);
            ++counts[i].names;
            // emplace keeps the earlier entry, so a third holder of a name is also reported
            // against the first one's line.
            const auto [it, inserted] = seenNames[i].emplace(local.name, &local);
            if (!inserted) {
                diagnostics.Fault(strict, local.where, "name_" + code,
                                  "'" + local.name + "' is also the name on line " +
                                      std::to_string(it->second->where.line));
            }
            if (!InOwnScript(code, local.name)) {
                diagnostics.Fault(strict, local.where, "name_" + code,
                                  "'" + local.name + "' is not written in the script of " + code);
            }
            if (local.name.find('(') != std::string::npos) {
                diagnostics.Fault(
                    strict, local.where, "name_" + code,
                    "'" + local.name + "' holds a disambiguation; keep it in the page only");
            }
            // The mark has no effect in the English column. A Polish entry with it must start with
            // the English prefix, without it with the Polish one.
            const bool english = local.englishPage && i != ENGLISH;
            const std::string prefix = PagePrefix(english ? LANGUAGE_CODES[ENGLISH] : code);
            if (!local.page.starts_with(prefix)) {
                diagnostics.Fault(
                    strict, local.where, "site_" + code,
                    "'" + local.page + "' does not start with " + prefix +
                        (english ? "" : " (mark en-page when the language has no article)"));
            }
            counts[i].englishPages += english ? 1 : 0;
            if (local.review) {
                ++counts[i].review;
                reviewList +=
                    "  person " + std::to_string(person.id) + " " + code + ": " + local.name + "\n";
            }
        }
    }
    for (std::size_t i = 0; i < LANGUAGE_COUNT; ++i) {
        out << "language " << LANGUAGE_CODES[i] << ": " << counts[i].names << " names, "
            << counts[i].englishPages << " English pages, " << counts[i].review << " for review\n";
    }
    if (!reviewList.empty()) {
        out << "names marked for review:\n" << reviewList;
    }
}

}  // namespace Kestrova::DbGen
