/*
 * Builds a set of TSV texts in memory, keyed by file name, which a test can alter before it goes
 * to disk. ValidSourceFiles assembles the map, taking the name rows of each person from NamesOf,
 * and WriteSource then writes the entries into a temporary folder. Persons point to category ids
 * and name rows point to person ids, so a change to one text can break its link to another.
 */
#include "tests/tools/DbGenTestSupport.h"

#include "tools/dbgen/Languages.h"

namespace Kestrova::DbGen::Testing {

namespace {

// Name suffix per language; the four languages with their own script get a letter of it.
std::string Suffix(const std::string& lang) {
    const std::map<std::string, std::string> ownScript = {
        {"ru", "Рус"}, {"ko", "한"}, {"ja", "ア"}, {"zh", "中"}};
    const auto found = ownScript.find(lang);
    return found != ownScript.end() ? found->second : lang;
}

std::string NamesOf(int person, const std::string& stem) {
    std::string rows;
    // Rows follow LANGUAGE_CODES, so a language added there gets a row here too. Person 2 with
    // stem Bea and ru gives the name Bea_Рус, and the tab before the line end leaves the note
    // column empty.
    for (const std::string_view code : LANGUAGE_CODES) {
        const std::string lang(code);
        rows += std::to_string(person) + "\t" + lang + "\t" + stem + "_" + Suffix(lang) + "\t" +
                lang + ".wikipedia.org/wiki/" + stem + "\t\n";
    }
    return rows;
}

}  // namespace

std::map<std::string, std::string> ValidSourceFiles() {
    return {
        {"categories.tsv", "id\tname\ttheme\n1\tFirst\teasy\n2\tSecond\t\n"},
        {"persons.tsv",
         "id\timage\tsex\tcategory\tdates\n"
         "1\tada.png\tfemale\t1\t1815–1852\n"
         "2\tbea.jpeg\tfemale\t1\t\n"
         "3\tcyd\tmale\t2\t\n"},
        {"manifest.tsv",
         "file\tperson\tauthor\tsource_link\tlicense_name\tlicense_link\n"
         "ada\tAda\tAnn Author\tsrc.example/1\tPublic Domain (painting dated 1836)\t"
         "https://pd.example/\n"
         "bea\tBea\tBob Author\tsrc.example/2\tCC BY 2.0\thttps://by.example/\n"
         "cyd\tCyd\tCy Author\tsrc.example/3\tCC BY 2.0\thttps://by.example/\n"},
        {"names.tsv", "person\tlang\tname\tpage\tnote\n" + NamesOf(1, "Ada_Lovelace") +
                          NamesOf(2, "Bea") + NamesOf(3, "Cyd")},
    };
}

void WriteSource(const TempFolder& folder, const std::map<std::string, std::string>& files,
                 const std::filesystem::path& subfolder) {
    for (const auto& [name, text] : files) {
        // With the default empty subfolder the path is just the file name.
        folder.Write(subfolder / name, text);
    }
}

}  // namespace Kestrova::DbGen::Testing
