/*
 * Builds a QuizSource from three tables and reports the faults it finds instead of stopping at the
 * first. The tables are read in a fixed order, because persons are checked against the categories
 * already loaded and names are attached to the persons already loaded. Rows that fail their checks
 * are mostly left out, but a name row with a bad name, page or note is kept and reported. The
 * returned source can therefore be partial or faulty, and only the diagnostics tell whether it is
 * usable. How a table is opened is left to the Opener, so the same checks serve files and texts in
 * memory.
 */
#include "tools/dbgen/SourceLoader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "tools/dbgen/TsvFile.h"

namespace Kestrova::DbGen {

namespace {

// The loaders address row.fields by position in these column lists; optional columns follow the
// required ones.
constexpr std::array<std::string_view, 3> CATEGORY_COLUMNS = {"id", "name", "theme"};
// The portrait's credits are not the person's: they come with the picture (PortraitManifest).
constexpr std::array<std::string_view, 5> PERSON_COLUMNS = {"id", "image", "sex", "category",
                                                            "dates"};
// Read by the portrait fetch tool only; the database does not store it.
constexpr std::array<std::string_view, 1> PERSON_OPTIONAL_COLUMNS = {"commons_file"};
constexpr std::array<std::string_view, 5> NAME_COLUMNS = {"person", "lang", "name", "page", "note"};
constexpr std::string_view NOTE_ENGLISH_PAGE = "en-page";
constexpr std::string_view NOTE_REVIEW = "review";

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Ids are read by the game as 32-bit signed integers; only positive ones are keys.
std::optional<int> ParseId(const TsvFile::Row& row, std::size_t column, std::string_view field,
                           Diagnostics& diagnostics) {
    // Parsed as long long so that a value such as 3000000000 is read in full and then refused by
    // the range check, instead of being cut down to an int.
    const std::string& text = row.fields[column];
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "12a" parses as 12 but stops before the "a". Zero and
    // negative numbers parse well and fail on the value test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value <= 0 ||
        value > std::numeric_limits<int>::max()) {
        diagnostics.Error(row.where, field, Quoted(text) + " is not a positive 32-bit integer");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Only an empty field counts as missing; a field holding just spaces passes.
bool RequireText(const TsvFile::Row& row, std::size_t column, std::string_view field,
                 Diagnostics& diagnostics) {
    if (row.fields[column].empty()) {
        diagnostics.Error(row.where, field, "missing");
        return false;
    }
    return true;
}

// The character is taken as unsigned because isspace is undefined for negative values, which the
// bytes of non-ASCII UTF-8 names would be where char is signed.
bool HasWhitespace(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The game joins the name with its folder path, so only plain file names are allowed.
bool IsSafeFileName(std::string_view name) {
    const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    });
    // The character test lets dots through, so hidden names such as ".a.png" and names with ".."
    // are refused here.
    return plain && !name.empty() && name.front() != '.' &&
           name.find("..") == std::string_view::npos;
}

// Works byte by byte, which is enough for image names, as IsSafeFileName has already limited their
// characters.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Registers the id at its first use and reports a later use with the line of the first. Callers
// ask this last, after the row's other checks, so a row refused for another reason does not occupy
// its id.
bool ClaimId(std::map<int, SourcePosition>& seen, int id, const SourcePosition& where,
             Diagnostics& diagnostics) {
    const auto [it, inserted] = seen.emplace(id, where);
    if (!inserted) {
        diagnostics.Error(where, "id",
                          "duplicate id " + std::to_string(id) + ", first used on line " +
                              std::to_string(it->second.line));
    }
    return inserted;
}

void LoadCategories(const SourceLoader::Opener& open, QuizSource& source,
                    Diagnostics& diagnostics) {
    const auto file = open(SourceLoader::CATEGORIES_FILE, CATEGORY_COLUMNS, {}, diagnostics);
    if (!file) {
        return;
    }
    std::map<int, SourcePosition> seen;
    for (const TsvFile::Row& row : file->rows()) {
        const auto id = ParseId(row, 0, "id", diagnostics);
        // Evaluated before the test below, so a row with both a bad id and no name gets both
        // messages.
        const bool named = RequireText(row, 1, "name", diagnostics);
        if (id && named && ClaimId(seen, *id, row.where, diagnostics)) {
            source.categories.push_back({*id, row.fields[1], row.fields[2], row.where});
        }
    }
}

void LoadPersons(const SourceLoader::Opener& open, QuizSource& source, Diagnostics& diagnostics) {
    const auto file =
        open(SourceLoader::PERSONS_FILE, PERSON_COLUMNS, PERSON_OPTIONAL_COLUMNS, diagnostics);
    if (!file) {
        return;
    }
    std::map<int, SourcePosition> seen;
    for (const TsvFile::Row& row : file->rows()) {
        // Faults are gathered in ok instead of leaving the loop at once, so one pass names each
        // bad field of the row.
        bool ok = true;
        const auto id = ParseId(row, 0, "id", diagnostics);
        ok = id.has_value() && ok;
        const std::string& image = row.fields[1];
        if (!IsSafeFileName(image)) {
            diagnostics.Error(
                row.where, "image",
                Quoted(image) + " is not a plain file name (letters, digits, '_', '-', '.')");
            ok = false;
        }
        const std::string& sex = row.fields[2];
        if (sex != "male" && sex != "female") {
            diagnostics.Error(row.where, "sex", Quoted(sex) + " is neither 'male' nor 'female'");
            ok = false;
        }
        const auto category = ParseId(row, 3, "category", diagnostics);
        // Needs LoadCategories to have run. A category whose own row was refused is unknown here
        // too, so its persons are reported as well.
        if (category && std::none_of(source.categories.begin(), source.categories.end(),
                                     [&](const Category& c) { return c.id == *category; })) {
            diagnostics.Error(row.where, "category",
                              "unknown category " + std::to_string(*category));
            ok = false;
        }
        ok = category.has_value() && ok;
        // Dereferencing id is valid here because ok can only be true when the id was parsed; the
        // short circuit keeps ClaimId away from faulty rows.
        if (!ok || !ClaimId(seen, *id, row.where, diagnostics)) {
            continue;
        }
        Person person;
        person.id = *id;
        person.image = image;
        person.sex = sex;
        person.categoryId = *category;
        person.dates = row.fields[4];
        // Index 5 is the optional column, right after the five required ones; it is empty when the
        // header does not name it.
        person.commonsFile = row.fields[5];
        person.where = row.where;
        source.persons.push_back(std::move(person));
    }
}

// Reads the marks between commas: "en-page,review" sets englishPage, leaves "review", then sets
// that flag and ends. Spaces are not trimmed, so "en-page, review" fails on " review". A comma at
// the end is accepted, since nothing is left to read after it.
void ReadNote(const TsvFile::Row& row, LocalName& local, Diagnostics& diagnostics) {
    std::string_view note = row.fields[4];
    while (!note.empty()) {
        const std::size_t comma = note.find(',');
        const std::string_view word = note.substr(0, comma);
        if (word == NOTE_ENGLISH_PAGE) {
            local.englishPage = true;
        } else if (word == NOTE_REVIEW) {
            local.review = true;
        } else {
            diagnostics.Error(row.where, "note",
                              "unknown mark " + Quoted(word) + " (known: en-page, review)");
        }
        // Without a comma, substr above took the whole rest, so the note is emptied to end the
        // loop.
        note = comma == std::string_view::npos ? std::string_view() : note.substr(comma + 1);
    }
}

void LoadNames(const SourceLoader::Opener& open, QuizSource& source, Diagnostics& diagnostics) {
    const auto file = open(SourceLoader::NAMES_FILE, NAME_COLUMNS, {}, diagnostics);
    if (!file) {
        return;
    }
    // These pointers lead into source.persons, so no person may be added or removed while the map
    // is in use.
    std::map<int, Person*> byId;
    for (Person& person : source.persons) {
        byId[person.id] = &person;
    }
    for (const TsvFile::Row& row : file->rows()) {
        const auto id = ParseId(row, 0, "person", diagnostics);
        const auto language = FindLanguage(row.fields[1]);
        if (!language) {
            diagnostics.Error(row.where, "lang", "unknown language " + Quoted(row.fields[1]));
        }
        // Tested only after both lookups, so a row with a bad person id and a bad language gets
        // both messages.
        if (!id || !language) {
            continue;
        }
        const auto found = byId.find(*id);
        if (found == byId.end()) {
            diagnostics.Error(row.where, "person", "unknown person " + std::to_string(*id));
            continue;
        }
        const std::string code(LANGUAGE_CODES[*language]);
        LocalName& local = found->second->names[*language];
        // The first row for a person and language wins; a second one is reported and changes
        // nothing.
        if (local.present) {
            diagnostics.Error(row.where, "lang",
                              "second row for person " + std::to_string(*id) + " in " + code +
                                  ", first on line " + std::to_string(local.where.line));
            continue;
        }
        // present is set before the name and page are checked, so a faulty row is not reported
        // again as missing by the loop at the end. The flags start false and ReadNote, which must
        // come after this assignment, sets them.
        local = {true, row.fields[2], row.fields[3], false, false, row.where};
        ReadNote(row, local, diagnostics);
        if (local.name.empty() || HasWhitespace(local.name)) {
            diagnostics.Error(row.where, "name_" + code,
                              local.name.empty() ? "missing" : "words must be joined by '_'");
        }
        if (local.page.empty() || HasWhitespace(local.page) ||
            local.page.find("://") != std::string::npos) {
            diagnostics.Error(
                row.where, "site_" + code,
                local.page.empty() ? "missing" : "must be host/path without scheme or spaces");
        }
    }
    // Each loaded person needs a row in each language. A gap has no line of its own in the names
    // table, so the message points at the person's row.
    for (const Person& person : source.persons) {
        for (std::size_t i = 0; i < LANGUAGE_COUNT; ++i) {
            if (!person.names[i].present) {
                const std::string code(LANGUAGE_CODES[i]);
                diagnostics.Error(person.where, "name_" + code + ", site_" + code,
                                  "missing: " + std::string(SourceLoader::NAMES_FILE) +
                                      " has no row for person " + std::to_string(person.id) +
                                      " in " + code);
            }
        }
    }
}

// Portraits are looked up by name without extension on case-sensitive and case-insensitive
// file systems alike, so two names may not meet after stripping and lower-casing.
void CheckImageNames(const QuizSource& source, Diagnostics& diagnostics) {
    std::map<std::string, const Person*> seen;
    for (const Person& person : source.persons) {
        const std::string imageName = SourceLoader::ImageNameOf(person.image);
        // The key is the stripped, lower-cased name. "Ada.png" and "ada.jpg" both give "ada" and
        // are reported as differing by case; "ada.png" and "ada.jpg" are reported as the same
        // portrait.
        const auto [it, inserted] = seen.emplace(Lower(imageName), &person);
        if (inserted) {
            continue;
        }
        const Person& first = *it->second;
        const bool sameCase = SourceLoader::ImageNameOf(first.image) == imageName;
        diagnostics.Error(
            person.where, "image",
            Quoted(person.image) +
                (sameCase ? " names the same portrait as " : " differs only by case from ") +
                Quoted(first.image) + " on line " + std::to_string(first.where.line));
    }
}

}  // namespace

QuizSource SourceLoader::Load(const std::filesystem::path& folder, Diagnostics& diagnostics) {
    // Adapts TsvFile::Load to the Opener, whose last two arguments come in the opposite order.
    // Capturing folder by reference is enough, as the opener is used only during this call.
    return Load(
        [&folder](std::string_view name, std::span<const std::string_view> columns,
                  std::span<const std::string_view> optional, Diagnostics& out) {
            return TsvFile::Load(folder / name, columns, out, optional);
        },
        diagnostics);
}

QuizSource SourceLoader::Load(const Opener& open, Diagnostics& diagnostics) {
    QuizSource source;
    // Later steps run even if an earlier table could not be opened. Without categories, for
    // example, each valid category id in persons.tsv is reported as unknown.
    LoadCategories(open, source, diagnostics);
    LoadPersons(open, source, diagnostics);
    LoadNames(open, source, diagnostics);
    CheckImageNames(source, diagnostics);
    return source;
}

std::string SourceLoader::ImageNameOf(std::string_view storedFileName) {
    std::string name(storedFileName);
    for (const std::string_view extension : SourceLoader::IMAGE_EXTENSIONS) {
        // After a removal the search goes on from the cut, as the text before it has been searched
        // already. "a.png.jpg" becomes "a.jpg" in the ".png" round and "a" in the ".jpg" round.
        for (std::size_t at = name.find(extension); at != std::string::npos;
             at = name.find(extension, at)) {
            name.erase(at, extension.size());
        }
    }
    return name;
}

}  // namespace Kestrova::DbGen
