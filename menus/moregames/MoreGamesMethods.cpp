/*
 * Answers questions about a game from one constant table indexed by the enum's number. Every
 * public lookup goes through Find, which turns a number outside the list into null and so into an
 * empty result. The name and the logo also depend on the current language, which is read anew at
 * each call, so their results should not be kept across a language change.
 */
#include "menus/moregames/MoreGamesMethods.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/TextLookup.h"
#include "localisation/KeyName.h"
#include "localisation/LanguageKeyConstants.h"
#include "localisation/LanguageManager.h"
#include "menus/StoreLinks.h"

namespace Kestrova {

namespace {

using MoreGames = KSVMoreGamesSceneController::MoreGames;

// The views point at string literals, so the identifier that ToString returns stays valid for the
// whole run.
struct GameData {
    std::string_view identifier;
    KeyName nameKey;
    std::string_view englishName;
    std::string_view logoName;
};

// The position of a row is its key, so the order must follow MoreGames: SUDOKU is 6 and stands in
// the seventh row. One row too many does not compile, but a missing one does and leaves an entry
// with empty texts at the end. A new game therefore needs its enum value, the count and its row
// changed together.
constexpr std::array<GameData, KSVMoreGamesSceneController::MORE_GAMES_COUNT> GAMES{{
    {"MILL_BOARD", KeyName::MORE_GAMES_MILL_NAME, "Mill Board", "MillLogo"},
    {"CHESS_CLOCK", KeyName::MORE_GAMES_CHESS_CLOCK_NAME, "Chess Clock", "ChessClockLogo"},
    {"CHECKERS", KeyName::MORE_GAMES_CHECKERS_NAME, "Checkers", "CheckersLogo"},
    {"WORD_QUIZ", KeyName::MORE_GAMES_WORD_QUIZ_NAME, "Word Quiz", "WordQuizLogo"},
    {"FLAGS_QUIZ", KeyName::MORE_GAMES_FLAGS_QUIZ_NAME, "Flags Quiz", "FlagsQuizLogo"},
    {"CAPITALS_QUIZ", KeyName::MORE_GAMES_CAPITALS_QUIZ_NAME, "Capitals Quiz", "CapitalsQuizLogo"},
    {"SUDOKU", KeyName::MORE_GAMES_SUDOKU_NAME, "Sudoku", "SudokuLogo"},
    {"SOLITAIRE", KeyName::MORE_GAMES_SOLITAIRE_NAME, "Solitaire", "SolitaireLogo"},
    {"MEMORY_PAIRS", KeyName::MORE_GAMES_MEMORY_NAME, "Memory Pairs", "MemoryLogo"},
    {"REVERSI", KeyName::MORE_GAMES_REVERSI_NAME, "Reversi", "ReversiLogo"},
    {"WORD_SEARCH", KeyName::MORE_GAMES_WORD_SEARCH_NAME, "Word Search", "WordSearchLogo"},
    {"KESTROVA", KeyName::MORE_GAMES_KESTROVA_NAME, "Kestrova", "KestrovaLogo"},
}};

// The languages WORD_SEARCH's logo is drawn in; every other language shows the English one.
constexpr std::array<std::string_view, 9> WORD_SEARCH_LOGO_LANGUAGES{"de", "es", "fr", "it", "ja",
                                                                     "ko", "ru", "sv", "tr"};

const GameData* Find(MoreGames game) {
    const auto index = static_cast<std::int32_t>(game);
    // Accepts 0 to 11; a cast from -1 or 12 gives null instead of reading outside the array.
    if (index < 0 || index >= KSVMoreGamesSceneController::MORE_GAMES_COUNT) {
        return nullptr;
    }
    return &GAMES[static_cast<std::size_t>(index)];
}

std::string CurrentLanguageCode() {
    const LanguageManager* manager = LanguageManager::Instance();
    return manager != nullptr ? manager->currentCountryCode : std::string("en");
}

}  // namespace

std::string_view ToString(MoreGames game) {
    const GameData* data = Find(game);
    return data != nullptr ? data->identifier : std::string_view();
}

std::string MoreGamesMethods::GetAppLink(MoreGames game) {
    // Find serves here purely as the range check, because the addresses stand in a table of their
    // own. That table is indexed by the same number and has to keep the same order.
    if (Find(game) == nullptr) {
        return {};
    }
    return std::string(MORE_GAMES_STORE_URLS[static_cast<std::size_t>(game)]);
}

std::string MoreGamesMethods::GetAppName(MoreGames game) {
    const GameData* data = Find(game);
    if (data == nullptr) {
        return {};
    }
    // The English title goes along as the default for a key that has no translation.
    return TextLookup::GetLangStringWithDefault(LanguageKeyConstants::GetKeyValue(data->nameKey),
                                                data->englishName);
}

std::string MoreGamesMethods::GetAppLogoName(MoreGames game) {
    const GameData* data = Find(game);
    if (data == nullptr) {
        return {};
    }
    std::string name(data->logoName);
    // The other games use the table's logo name unchanged.
    if (game == MoreGames::WORD_SEARCH) {
        const std::string code = CurrentLanguageCode();
        // The code must match an entry exactly, including its lower case.
        const bool drawn =
            std::find(WORD_SEARCH_LOGO_LANGUAGES.begin(), WORD_SEARCH_LOGO_LANGUAGES.end(), code) !=
            WORD_SEARCH_LOGO_LANGUAGES.end();
        // With "de" the result is "WordSearchLogo_de"; "pl" is not in the list and gives
        // "WordSearchLogo_en".
        name += "_" + (drawn ? code : std::string("en"));
    }
    return name;
}

std::string MoreGamesMethods::GetEnglishName(MoreGames game) {
    const GameData* data = Find(game);
    return data != nullptr ? std::string(data->englishName) : std::string();
}

}  // namespace Kestrova
