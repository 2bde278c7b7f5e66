/*
 * Chooses the person-name and page columns for an interface language by searching a fixed table,
 * with the English pair as the result when nothing matches.
 */
#include "database/InternationalColumns.h"

#include <array>

#include "database/SQLTabColConstants.h"

namespace SQLiter {

namespace {

using Person = SQLTabColConstants::Person;
using Site = SQLTabColConstants::WikiWebsite;

// One row holds both columns of a language, so a name column cannot be paired with another
// language's page column as long as each row is filled from one language.
struct LanguageColumns {
    std::string_view code;
    std::string_view name;
    std::string_view site;
};

// In the order the codes are compared; English is what no match gives.
constexpr std::array<LanguageColumns, 13> OTHER_LANGUAGES = {{
    {"pl", Person::NAME_PL, Site::SITE_PL},
    {"de", Person::NAME_DE, Site::SITE_DE},
    {"fr", Person::NAME_FR, Site::SITE_FR},
    {"it", Person::NAME_IT, Site::SITE_IT},
    {"es", Person::NAME_ES, Site::SITE_ES},
    {"pt", Person::NAME_PT, Site::SITE_PT},
    {"ru", Person::NAME_RU, Site::SITE_RU},
    {"ko", Person::NAME_KO, Site::SITE_KO},
    {"ja", Person::NAME_JA, Site::SITE_JA},
    {"nl", Person::NAME_NL, Site::SITE_NL},
    {"sv", Person::NAME_SV, Site::SITE_SV},
    {"tr", Person::NAME_TR, Site::SITE_TR},
    {"zh-rCN", Person::NAME_ZH, Site::SITE_ZH},
}};

}  // namespace

InternationalColumns InternationalColumns::ForLanguage(std::string_view languageCode) {
    for (const LanguageColumns& language : OTHER_LANGUAGES) {
        // The whole code must match, case included: "zh-rCN" finds the Chinese pair, while "zh" or
        // "PL" falls through to English.
        if (language.code == languageCode) {
            return {language.name, language.site};
        }
    }
    return {Person::NAME_EN, Site::SITE_EN};
}

}  // namespace SQLiter
