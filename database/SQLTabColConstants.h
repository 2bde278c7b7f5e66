#pragma once
// Table and column names of the quiz database, one holder per table. These, the language
// column pairs of InternationalColumns and integers are the only things SQL text is built from.

#include <cstdint>
#include <string_view>

namespace SQLiter {

struct SQLTabColConstants {
    struct Person {
        static constexpr std::string_view TABLE = "person";
        static constexpr std::string_view ID = "id";
        static constexpr std::string_view NAME_EN = "name_en";
        static constexpr std::string_view NAME_PL = "name_pl";
        static constexpr std::string_view NAME_DE = "name_de";
        static constexpr std::string_view NAME_FR = "name_fr";
        static constexpr std::string_view NAME_IT = "name_it";
        static constexpr std::string_view NAME_ES = "name_es";
        static constexpr std::string_view NAME_PT = "name_pt";
        static constexpr std::string_view NAME_RU = "name_ru";
        static constexpr std::string_view NAME_KO = "name_ko";
        static constexpr std::string_view NAME_JA = "name_ja";
        static constexpr std::string_view NAME_NL = "name_nl";
        static constexpr std::string_view NAME_SV = "name_sv";
        static constexpr std::string_view NAME_TR = "name_tr";
        static constexpr std::string_view NAME_ZH = "name_zh";
        static constexpr std::string_view IMG_ID = "img_id";
        static constexpr std::string_view CATEGORY_ID = "category_id";
        static constexpr std::string_view WEBSITE_ID = "website_id";
        static constexpr std::string_view ACTIVE_PERSON = "activePerson";
        static constexpr std::string_view DESCRIPTION_ID = "description_id";
        // Read only by the similar-persons draw: 1 male, 2 female (the generator's gender table).
        static constexpr std::string_view GENDER_ID = "gender_id";
        static constexpr std::int32_t GENDER_FEMALE = 2;
        // Also for that draw only, and added after the first databases (older copies lack it):
        // what the portrait is, 1 a photograph, 2 an artwork (the generator's look table), null
        // when nothing says.
        static constexpr std::string_view LOOK_ID = "look_id";
        static constexpr std::int32_t LOOK_PHOTOGRAPH = 1;
        static constexpr std::int32_t LOOK_ARTWORK = 2;
    };

    // Stands between person and licence: a person points to its picture, and the picture's
    // LICENSE_ID points to Licenses::ID.
    struct CorrImages {
        static constexpr std::string_view TABLE = "corr_images";
        static constexpr std::string_view ID = "_id";
        // The file name with its extension. It is used whole as the key for the licence basis and
        // cut to the bare name for the picture lookup.
        static constexpr std::string_view CORRECT_IMG = "correct_img";
        static constexpr std::string_view LICENSE_ID = "license_id";
        static constexpr std::string_view AUTHOR = "author";
        static constexpr std::string_view SOURCE_LINK = "source_link";
        // Added after the first databases: older copies lack it.
        static constexpr std::string_view LICENSE_BASIS = "license_basis";
    };

    // Joined through the picture and not through the person, so several pictures can share one
    // licence row.
    struct Licenses {
        static constexpr std::string_view TABLE = "licenses";
        static constexpr std::string_view ID = "_id";
        static constexpr std::string_view LICENSE_NAME = "licenseName";
        static constexpr std::string_view LICENSE_SITE = "licenseSite";
    };

    // The page addresses of a person, in one row with a column per language. A missing address is
    // read as an empty text.
    struct WikiWebsite {
        static constexpr std::string_view TABLE = "wiki_website";
        static constexpr std::string_view ID = "_id";
        static constexpr std::string_view SITE_EN = "site_en";
        static constexpr std::string_view SITE_PL = "site_pl";
        static constexpr std::string_view SITE_DE = "site_de";
        static constexpr std::string_view SITE_FR = "site_fr";
        static constexpr std::string_view SITE_IT = "site_it";
        static constexpr std::string_view SITE_ES = "site_es";
        static constexpr std::string_view SITE_PT = "site_pt";
        static constexpr std::string_view SITE_RU = "site_ru";
        static constexpr std::string_view SITE_KO = "site_ko";
        static constexpr std::string_view SITE_JA = "site_ja";
        static constexpr std::string_view SITE_NL = "site_nl";
        static constexpr std::string_view SITE_SV = "site_sv";
        static constexpr std::string_view SITE_TR = "site_tr";
        static constexpr std::string_view SITE_ZH = "site_zh";
    };

    struct DbInfo {
        static constexpr std::string_view TABLE = "db_info";
        static constexpr std::string_view ID = "_id";
        // Read as text from the first row of the table.
        static constexpr std::string_view VERSION = "version";
    };

    // Declared in the file, never queried: hints, category, gender. The description table is
    // read only for the notes of a review game.
    struct Hints {
        static constexpr std::string_view TABLE = "hints";
    };
    struct Description {
        static constexpr std::string_view TABLE = "description";
        static constexpr std::string_view ID = "_id";
        static constexpr std::string_view DATES = "dates";
        static constexpr std::string_view SHORT_CONTENT = "short_content";
    };
    struct Category {
        static constexpr std::string_view TABLE = "category";
    };
    struct Gender {
        static constexpr std::string_view TABLE = "gender";
    };
};

}  // namespace SQLiter
