#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/dbgen/Languages.h"

namespace Kestrova::DbGen {

// Where a record was read from, for messages of the form file:line: field: text.
struct SourcePosition {
    std::string file;
    int line = 0;
};

struct Category {
    int id = 0;
    std::string name;
    std::string theme;
    SourcePosition where;
};

struct Licence {
    int id = 0;
    std::string name;
    std::string link;
    SourcePosition where;
};

// One person's name and encyclopaedia page in one language.
struct LocalName {
    bool present = false;
    std::string name;
    std::string page;
    bool englishPage = false;  // the language has no own article; page is the English one
    bool review = false;       // the name is not certain and waits for a native reviewer
    SourcePosition where;
};

// What a portrait is, as its credit and caption (or the person's dates) say.
enum class PortraitLookKind { UNKNOWN, PHOTOGRAPH, ARTWORK };

struct Person {
    int id = 0;
    std::string image;  // portrait file name as stored in correct_img
    std::string sex;    // "male" or "female"
    int categoryId = 0;
    // The portrait's credit, from the pack's manifest when the build ships the picture.
    int licenceId = 0;           // 0 while credits are pending
    bool creditsPending = true;  // no credited portrait in this build: never active
    std::string author;
    std::string sourceLink;
    std::string licenceBasis;  // why the licence applies, e.g. "painting dated 1776"
    PortraitLookKind look = PortraitLookKind::UNKNOWN;
    std::string dates;
    std::string commonsFile;  // Wikimedia Commons file of the original, for the fetch tool
    std::array<LocalName, LANGUAGE_COUNT> names;
    SourcePosition where;
};

// The whole text source after loading, in file order.
struct QuizSource {
    std::vector<Category> categories;
    std::vector<Licence> licences;
    std::vector<Person> persons;
};

}  // namespace Kestrova::DbGen
