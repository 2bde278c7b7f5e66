#pragma once
// Our stand-in for the games-services SDK, as the platform's social service: the local player
// signs in, scores go to leaderboards, and the SDK's own leaderboard and achievements views
// show over the game. It keeps each board's best score and the day it was reached in an SQLite
// file in the data folder ("gamesservices.sqlite"); a damaged file is set aside when opened
// (see detail::BoardsFile) and the boards start empty, while a full disk leaves it as it is
// and a read-only folder shows it without keeping new scores. Sign-in and score reports answer at
// once, on the calling thread; whether they succeed can be set (tests, trying the failure
// paths). Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// A leaderboard as the game's console sets it up: its identifier and its title in the
// player's language.
struct GamesServicesBoard {
    std::string id;
    std::string title;
};

// The views' texts in the player's language, and the language for days and numbers.
struct GamesServicesTexts {
    std::string leaderboardsTitle = "Leaderboards";
    std::string achievementsTitle = "Achievements";
    std::string noAchievements = "No achievements yet";
    std::string closeLabel = "Close";
    std::string languageCode = "en";
};

struct GamesServicesScore {
    std::string boardId;
    std::int64_t score = 0;
    std::int64_t achievedAtUnixSeconds = 0;
};

class GamesServices {
public:
    static constexpr std::string_view BOARDS_FILE_NAME = "gamesservices.sqlite";

    // The SDK's own log lines (off by default).
    static void SetDebugLogging(bool enabled);
    // Makes it the platform's social service; until then sign-in and reports fail.
    static void Activate();
    static bool IsActivated();

    // The local player.
    static void Authenticate(std::function<void(bool success)> done);
    static bool IsAuthenticated();
    static const std::string& UserName();

    // Sends a score to a board; done(false) when signed out, the board is unknown or the
    // score could not be kept.
    static void ReportScore(std::int64_t score, std::string_view boardId,
                            std::function<void(bool success)> done);

    // The views, drawn by the engine over everything else; Back or the close button closes them.
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();

    // The game's boards in the order the view lists them, and the views' texts.
    static void SetBoards(std::vector<GamesServicesBoard> boards);
    static void SetTexts(GamesServicesTexts texts);

    // The best score of every board that has one (from the boards file of the data folder).
    static std::vector<GamesServicesScore> BestScores();
    static std::filesystem::path BoardsFile();

    // The stand-in's answers.
    static void SetSignInSucceeds(bool succeeds);
    static void SetReportsSucceed(bool succeed);
    static void SetUserName(std::string name);
    // As at program start: not activated, signed out, answers succeeding, no boards, the
    // boards file closed.
    static void Reset();
};

}  // namespace engine::sdk
