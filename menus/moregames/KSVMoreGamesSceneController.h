#pragma once
// The more-games screen ("MoreGamesScene"): the maker's other games, one row each with its
// number, logo and translated name; pressing a row reports the click to the analytics helper
// (when there is one) and opens the game's store page. The list is rebuilt every time the main
// menu opens the screen, so names and the localised logo follow the language of that moment;
// this game's own entry is listed only in Polish. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class TranslationApplyScript;

namespace Kestrova {

class MoreGamesRowPanel;
struct RecGame;

class KSVMoreGamesSceneController final : public engine::Component {
public:
    static constexpr std::string_view SceneName = "MoreGamesScene";
    static constexpr std::string_view loggerClassName = "Kestrova.KSVMoreGamesSceneController";

    // The maker's games in the order the list shows them; the names are their identifiers,
    // also reported to analytics. WORD_SEARCH has a logo per language, KESTROVA is this game.
    enum class MoreGames : std::int32_t {
        MILL_BOARD = 0,
        CHESS_CLOCK = 1,
        CHECKERS = 2,
        WORD_QUIZ = 3,
        FLAGS_QUIZ = 4,
        CAPITALS_QUIZ = 5,
        SUDOKU = 6,
        SOLITAIRE = 7,
        MEMORY_PAIRS = 8,
        REVERSI = 9,
        WORD_SEARCH = 10,
        KESTROVA = 11,
    };
    static constexpr std::int32_t MORE_GAMES_COUNT = 12;

    // Set with the screen.
    engine::GameObject* moreGamesPanel = nullptr;
    TranslationApplyScript* translator = nullptr;  // may be absent
    bool testMode = false;                         // not read by the screen

    // The controller of the recorded object; null when it is not loaded.
    static KSVMoreGamesSceneController* FindInstance();

    // Builds the list of the games to show in the language now in force and fills the rows.
    void ShowMoreGamesWithSwitch();
    // Relabels the screen; also whenever it becomes active.
    void OnLanguageChange();
    // Back to the previous screen; also the Back key.
    void ToLastScene();

    // The games of the last showing.
    const std::vector<RecGame>& games() const { return recGames; }

    KSVMoreGamesSceneController();
    ~KSVMoreGamesSceneController() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::vector<MoreGamesRowPanel*> moreGamesRowPanels;
    std::vector<RecGame> recGames;

    static inline std::string objectName;
};

std::string_view ToString(KSVMoreGamesSceneController::MoreGames game);

}  // namespace Kestrova
