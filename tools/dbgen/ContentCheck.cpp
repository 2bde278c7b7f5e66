#include "tools/dbgen/ContentCheck.h"

#include <array>
#include <map>

namespace Kestrova::DbGen {

namespace {

struct LanguageCount {
    int names = 0;
    int englishPages = 0;
    int review = 0;
};

void Report(bool strict, Diagnostics& diagnostics, const SourcePosition& where,
            std::string_view field, const std::string& message) {
    if (strict) {
        diagnostics.Error(where, field, message);
    } else {
        diagnostics.Warning(where, field, message);
    }
}

}  // namespace

std::string ContentCheck::PagePrefix(std::string_view languageCode) {
    return std::string(languageCode) + ".wikipedia.org/wiki/";
}

void ContentCheck::Run(const QuizSource& source, bool strict, std::ostream& out,
                       Diagnostics& diagnostics) {
    std::array<LanguageCount, LANGUAGE_COUNT> counts{};
    std::array<std::map<std::string, const LocalName*>, LANGUAGE_COUNT> seenNames;
    std::string reviewList;
    for (const Person& person : source.persons) {
        for (std::size_t i = 0; i < LANGUAGE_COUNT; ++i) {
            const LocalName& local = person.names[i];
            const std::string code(LANGUAGE_CODES[i]);
            ++counts[i].names;
            const auto [it, inserted] = seenNames[i].emplace(local.name, &local);
            if (!inserted) {
                Report(strict, diagnostics, local.where, "name_" + code,
                       "'" + local.name + "' is also the name on line " +
                           std::to_string(it->second->where.line));
            }
            const bool english = local.englishPage && i != ENGLISH;
            const std::string prefix = PagePrefix(english ? LANGUAGE_CODES[ENGLISH] : code);
            if (!local.page.starts_with(prefix)) {
                Report(strict, diagnostics, local.where, "site_" + code,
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
