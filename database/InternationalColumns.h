#pragma once
// The name and page columns of one interface language, always a matching pair from the fixed
// column list of SQLTabColConstants. Only ForLanguage makes one, so a language code (or any
// other outside text) picks a pair but never becomes part of SQL text.

#include <string_view>

namespace SQLiter {

class InternationalColumns {
public:
    // The pair for a language code ("pl", "zh-rCN" ...); English for "en" and any other code.
    static InternationalColumns ForLanguage(std::string_view languageCode);

    std::string_view personNameCol() const { return nameColumn; }
    std::string_view wikiSiteCol() const { return siteColumn; }

    bool operator==(const InternationalColumns&) const = default;

private:
    constexpr InternationalColumns(std::string_view nameColumn, std::string_view siteColumn)
        : nameColumn(nameColumn), siteColumn(siteColumn) {}

    std::string_view nameColumn;  // views of the constants, never of outside text
    std::string_view siteColumn;
};

}  // namespace SQLiter
