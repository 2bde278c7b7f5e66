#include "tests/tools/DbGenTestSupport.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>

#include "tools/dbgen/Languages.h"

namespace Kestrova::DbGen::Testing {

namespace {

std::atomic<int> folderCounter{0};

// Name suffix per language; the four languages with their own script get a letter of it.
std::string Suffix(const std::string& lang) {
    const std::map<std::string, std::string> ownScript = {
        {"ru", "Рус"}, {"ko", "한"}, {"ja", "ア"}, {"zh", "中"}};
    const auto found = ownScript.find(lang);
    return found != ownScript.end() ? found->second : lang;
}

std::string NamesOf(int person, const std::string& stem) {
    std::string rows;
    for (const std::string_view code : LANGUAGE_CODES) {
        const std::string lang(code);
        rows += std::to_string(person) + "\t" + lang + "\t" + stem + "_" + Suffix(lang) + "\t" +
                lang + ".wikipedia.org/wiki/" + stem + "\t\n";
    }
    return rows;
}

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

}  // namespace

TempFolder::TempFolder() {
    path_ =
        std::filesystem::temp_directory_path() /
        ("kestrova_dbgen_" + std::to_string(::getpid()) + "_" + std::to_string(folderCounter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
}

std::map<std::string, std::string> ValidSourceFiles() {
    return {
        {"categories.tsv", "id\tname\ttheme\n1\tFirst\teasy\n2\tSecond\t\n"},
        {"licences.tsv",
         "id\tname\tlink\n1\tPublic Domain\tpd.example/\n2\tCC BY 2.0\tby.example/\n"},
        {"persons.tsv",
         "id\timage\tsex\tcategory\tlicence\tauthor\tsource_link\tdates\n"
         "1\tada.png\tfemale\t1\tPublic Domain\tAnn Author\tsrc.example/1\t1815–1852\n"
         "2\tbea.jpeg\tfemale\t1\tCC BY 2.0\tBob Author\tsrc.example/2\t\n"
         "3\tcyd\tmale\t2\tCC BY 2.0\tCy Author\tsrc.example/3\t\n"},
        {"names.tsv", "person\tlang\tname\tpage\tnote\n" + NamesOf(1, "Ada_Lovelace") +
                          NamesOf(2, "Bea") + NamesOf(3, "Cyd")},
    };
}

void WriteSource(const TempFolder& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) {
        folder.Write(name, text);
    }
}

std::vector<std::vector<std::string>> Query(const std::filesystem::path& database,
                                            const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(database.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    sqlite3_stmt* rawStatement = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &rawStatement, nullptr) != SQLITE_OK) {
        return rows;
    }
    std::unique_ptr<sqlite3_stmt, Finalizer> statement(rawStatement);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
            const auto* text = sqlite3_column_text(statement.get(), i);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Kestrova::DbGen::Testing
