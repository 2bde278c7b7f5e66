// What the game knows of the maker's games: a logo picture for every game in every language it
// can show, the localised logo's language rule, English names without a translation, and empty
// answers for numbers outside the list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/TextLookup.h"
#include "engine/platform/Resources.h"
#include "menus/StoreLinks.h"
#include "menus/moregames/MoreGamesMethods.h"
#include "tests/menus_moregames/MoreGamesTestSupport.h"

namespace Kestrova {
namespace {

using MoreGames = KSVMoreGamesSceneController::MoreGames;
using testing::MenuPlayer;

// Checks the lookups that turn a game's number into a logo name, a title and a store link. The
// parameterised suite starts the whole menu program once for each language, because the logo of
// the word search game depends on the language in force. The plain tests start no player and call
// the lookups directly. Games are made by casting integers to the enum, so the loops run over the
// numeric range and the last test can step outside it.
struct LogoCase {
    const char* language;
    const char* wordSearchLogo;
};

void PrintTo(const LogoCase& c, std::ostream* os) {
    *os << c.language;
}

class MoreGamesLogos : public ::testing::TestWithParam<LogoCase> {};

TEST_P(MoreGamesLogos, EveryGameHasItsPictureAndTheWordSearchLogoFollowsTheLanguage) {
    MenuPlayer player(testing::MoreGamesSetup(GetParam().language));
    ASSERT_TRUE(player.started);
    EXPECT_EQ(MoreGamesMethods::GetAppLogoName(MoreGames::WORD_SEARCH), GetParam().wordSearchLogo);
    for (std::int32_t value = 0; value < KSVMoreGamesSceneController::MORE_GAMES_COUNT; ++value) {
        const std::string logo = MoreGamesMethods::GetAppLogoName(static_cast<MoreGames>(value));
        EXPECT_TRUE(logo.find("Logo") != std::string::npos) << logo;
        // The lookup gives a bare name, so the folder is put in front here; a name with no picture
        // behind it fails and is printed.
        EXPECT_TRUE(engine::Resources::FindPicture("MoreGames/" + logo).has_value()) << logo;
    }
}

// Polish, Portuguese and Chinese expect the English logo: a language without its own word search
// picture falls back to it.
INSTANTIATE_TEST_SUITE_P(
    Languages, MoreGamesLogos,
    ::testing::Values(LogoCase{"en", "WordSearchLogo_en"}, LogoCase{"pl", "WordSearchLogo_en"},
                      LogoCase{"pt", "WordSearchLogo_en"}, LogoCase{"ja", "WordSearchLogo_ja"},
                      LogoCase{"de", "WordSearchLogo_de"}, LogoCase{"ko", "WordSearchLogo_ko"},
                      LogoCase{"tr", "WordSearchLogo_tr"}, LogoCase{"zh-rCN", "WordSearchLogo_en"}),
    [](const auto& info) {
        std::string name = info.param.language;
        // GoogleTest accepts no dash in a parameter name, so zh-rCN becomes zhrCN.
        std::erase(name, '-');
        return name;
    });

TEST(MoreGamesMethods, WithoutTranslationsTheNamesAreTheEnglishTitles) {
    // The English titles are expected while no text lookup is installed; one left behind by
    // another test would make the names below meaningless, so the test stops here.
    ASSERT_FALSE(TextLookup::IsInstalled());
    EXPECT_EQ(MoreGamesMethods::GetAppName(MoreGames::MILL_BOARD), "Mill Board");
    EXPECT_EQ(MoreGamesMethods::GetAppName(MoreGames::KESTROVA), "Kestrova");
    // The link table follows the enum's order, with Reversi at index 9.
    EXPECT_EQ(MoreGamesMethods::GetAppLink(MoreGames::REVERSI), MORE_GAMES_STORE_URLS[9]);
}

TEST(MoreGamesMethods, EveryGameHasAStorePageOfItsOwn) {
    std::set<std::string> links;
    for (std::int32_t value = 0; value < KSVMoreGamesSceneController::MORE_GAMES_COUNT; ++value) {
        const std::string link = MoreGamesMethods::GetAppLink(static_cast<MoreGames>(value));
        EXPECT_TRUE(link.starts_with("https://")) << link;
        links.insert(link);
    }
    // The set drops duplicates, so two games sharing a page would leave 11 links.
    EXPECT_EQ(links.size(), 12u);
}

TEST(MoreGamesMethods, ANumberOutsideTheListGivesNothing) {
    // Valid numbers run from 0 to 11, so -1 and 12 are the nearest ones outside.
    for (std::int32_t value : {-1, 12, 1000}) {
        const auto game = static_cast<MoreGames>(value);
        EXPECT_EQ(MoreGamesMethods::GetAppLink(game), "") << value;
        EXPECT_EQ(MoreGamesMethods::GetAppName(game), "") << value;
        EXPECT_EQ(MoreGamesMethods::GetAppLogoName(game), "") << value;
        EXPECT_EQ(ToString(game), "") << value;
    }
}

}  // namespace
}  // namespace Kestrova
