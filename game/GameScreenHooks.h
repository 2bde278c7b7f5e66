#pragma once
// Where the game screen meets subsystems that stand later in the build order: adverts,
// analytics, leaderboards, sound and navigation. Each is a hook that the owning manager installs
// when it starts (and removes when it goes); an empty hook means the manager does not exist, and
// the game screen then goes on without it. Main thread only.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/LevelType.h"
#include "game/dialogs/QuestionReport.h"

namespace Kestrova {

class KSVGameState;
class KSVQuizSolution;

struct GameScreenHooks {
    // The banner advert, asked for when the game screen starts.
    std::function<void()> showBanner;
    // A full-screen advert, asked for when the player quits a game.
    std::function<void()> showFullScreenAdvert;
    // The sound of an answer's verdict (right, or wrong or missing), once it is scored.
    std::function<void(bool isCorrect)> answerVerdict;
    // The analytics helper's game-over event.
    std::function<void(const KSVGameState&)> logGameOver;
    // One score to one leaderboard, named by one of the board names below (the games service
    // turns the name into the board's identifier, a setting of the build).
    std::function<void(std::string_view leaderboardId, std::int64_t score)> reportScore;
    // The game journal: each scored answer with the seconds it took (asked before the game
    // over of the last one), then the game's end, which closes the game's record.
    std::function<void(const KSVGameState&, const KSVQuizSolution&, float secondsTaken)>
        journalAnswer;
    std::function<void(const KSVGameState&)> journalGameOver;
    // The game over of a review or daily game (GameVariant), which stays out of the
    // statistics, level progress, analytics and leaderboards; the daily record takes it.
    std::function<void(const KSVGameState&)> variantGameOver;
    // Each scored answer of a review or daily game but the last (its game over has it): the daily
    // record keeps the result so far, so a game ended by closing the program still has one.
    std::function<void(const KSVGameState&)> variantAnswer;
    // The persons asked in earlier games, the most recently asked first: a new free game asks
    // never-asked persons first, then those asked longest ago.
    std::function<std::vector<std::int32_t>()> recentlyAskedPersons;
    // A report that the question just scored is wrong, from the round-over dialog; true when
    // it was kept. Empty: the dialog offers no report.
    std::function<bool(const Dialogs::QuestionReport&)> reportQuestion;
    // Navigation: back to the menus, or back to the menus and straight into a new game of the
    // level (a free game for LEVEL_UNDEFINED).
    std::function<void()> loadMenuScenes;
    std::function<void(LevelType level)> loadMenuScenesAndCreateNewGame;

    // The installed hooks (all empty until the managers install theirs).
    static GameScreenHooks& Current();
};

// The leaderboards the game over reports to, by name.
inline constexpr std::string_view LEADERBOARD_ALL_POINTS = "leaderboard_all_points";
inline constexpr std::string_view LEADERBOARD_CORRECT_ANSWERS = "leaderboard_correct_answers";
inline constexpr std::string_view LEADERBOARD_CLEAR_VICTORIES = "leaderboard_clear_victories";
inline constexpr std::string_view LEADERBOARD_HIGHSCORE = "leaderboard_highscore";

}  // namespace Kestrova
