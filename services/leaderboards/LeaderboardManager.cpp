/*
 * Links the game to the games service through a single long-lived component. Awake claims the
 * single instance, sets up the service, installs the hooks and starts the sign-in; OnDestroy takes
 * the hooks away again. A score travels from the game screen's hook, which turns the board name
 * into an identifier, to ReportScore, which filters it and stores it once the service has accepted
 * it. The board titles are configured again before a view opens.
 */
#include "services/leaderboards/LeaderboardManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/sdk/GamesServices.h"
#include "game/GameScreenHooks.h"
#include "localisation/LanguageKeyConstants.h"
#include "localisation/LanguageManager.h"
#include "menus/MainMenuHooks.h"
#include "screens/ManagerPlacement.h"
#include "services/leaderboards/GPGConstants.h"

namespace Kestrova::Utils {

namespace {

using engine::Debug;
using engine::Format;
using engine::sdk::GamesServices;
using Keys = LanguageKeyConstants;

// Pairs a board's service identifier with the language key of its title and the English text used
// when there is no translation.
struct BoardText {
    std::string_view id;
    std::string_view key;
    std::string_view english;
};

// The boards in the order the view lists them, with their titles' keys.
constexpr BoardText BOARD_TEXTS[] = {
    {GPGConstants::leaderboard_highscore, Keys::BEST_POINTS_KEY, "Best game"},
    {GPGConstants::leaderboard_all_points, Keys::ALL_POINTS_KEY, "All points"},
    {GPGConstants::leaderboard_correct_answers, Keys::CORRECT_ANSWERS_SUMMARY_KEY,
     "Correct answers"},
    {GPGConstants::leaderboard_clear_victories, Keys::WON_GAMES_KEY, "Perfect wins"},
};

// Falls back to the English text when no LanguageManager exists, so the service can be configured
// before there is one.
std::string Text(std::string_view key, std::string_view english) {
    const LanguageManager* language = LanguageManager::Instance();
    return language != nullptr ? language->GetLangStringWithDefault(key, english)
                               : std::string(english);
}

// The boards and the view's texts in the language in force.
void ConfigureService() {
    // The whole list is rebuilt at each call, because the titles are copied as plain text and do
    // not follow a later change of language.
    std::vector<engine::sdk::GamesServicesBoard> boards;
    for (const BoardText& board : BOARD_TEXTS) {
        boards.push_back({std::string(board.id), Text(board.key, board.english)});
    }
    GamesServices::SetBoards(std::move(boards));
    engine::sdk::GamesServicesTexts texts;
    // The title that the texts object starts with serves as its own fallback.
    texts.leaderboardsTitle = Text(Keys::HIGHSCORES_KEY, texts.leaderboardsTitle);
    texts.closeLabel = Text(Keys::OK_KEY, "OK");
    if (const LanguageManager* language = LanguageManager::Instance()) {
        texts.languageCode = language->currentCountryCode;
    }
    GamesServices::SetTexts(std::move(texts));
}

// Looks the manager up at the moment of the call, so a hook that fires without one does nothing.
template <class Call>
void WithInstance(Call&& call) {
    if (LeaderboardManager* manager = LeaderboardManager::instance()) {
        call(*manager);
    }
}

// Limits the score to the 32-bit range instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647, where a bare cast would give -1,294,967,296.
std::int32_t ToInt32(std::int64_t score) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void InstallHooks() {
    GameScreenHooks::Current().reportScore = [](std::string_view boardName, std::int64_t score) {
        const std::string_view id = GPGConstants::IdentifierOf(boardName);
        if (id.empty()) {
            Debug::LogWarning(Format("{0}: no leaderboard named \"{1}\"",
                                     LeaderboardManager::loggerClassName, boardName));
            return;
        }
        WithInstance([&](LeaderboardManager& manager) { manager.ReportScore(ToInt32(score), id); });
    };
    MainMenuHooks::Current().showLeaderboards = [] {
        WithInstance([](LeaderboardManager& manager) { manager.ShowLeaderboards(); });
    };
}

void RemoveHooks() {
    GameScreenHooks::Current().reportScore = nullptr;
    MainMenuHooks::Current().showLeaderboards = nullptr;
}

}  // namespace

LeaderboardManager& LeaderboardManager::AddTo(engine::GameObject& object) {
    return object.AddComponent<LeaderboardManager>();
}

void LeaderboardManager::Awake() {
    // Another instance already holds the claim, so this one must leave the service and the hooks
    // alone.
    if (!ClaimSingleInstance(*this)) {
        return;
    }
    GamesServices::SetDebugLogging(isEnabledDebugLog);
    GamesServices::Activate();
    ConfigureService();
    InstallHooks();
    Authenticate();
}

void LeaderboardManager::OnDestroy() {
    // Asked before the claim is released. A surplus instance that is destroyed fails this test,
    // and the hooks of the living one stay in place.
    if (GetInstance() == this) {
        RemoveHooks();
    }
    ReleaseSingleInstance(*this);
}

void LeaderboardManager::Authenticate() {
    // The callback captures nothing, so a late answer does not depend on this component still
    // being there.
    GamesServices::Authenticate([](bool success) {
        if (!success) {
            Debug::LogWarning(Format("{0}: Authenticate failed", PLATFORM_NAME));
            return;
        }
        Debug::Log(Format("{0}: Authenticate LOG IN: {1}", PLATFORM_NAME, success));
        Debug::Log(Format("Welcome: {0}", GamesServices::UserName()));
    });
}

void LeaderboardManager::ReportScore(std::int32_t score, std::string_view leaderBoardID) {
    // An owned copy, since the callback below may run after the caller's view has ended; it also
    // serves as the preference key.
    const std::string id(leaderBoardID);
    if (score <= 0 && engine::PlayerPrefs::GetInt(id, 0) <= score) {
        Debug::LogWarning(
            Format("Score won't be sent to leaderboard because score: {0} is too low", score));
        return;
    }
    if (!GamesServices::IsAuthenticated()) {
        Debug::LogWarning("Player is not authenticated and score won't be reported.");
        return;
    }
    GamesServices::ReportScore(static_cast<std::int64_t>(score), id, [id, score](bool success) {
        if (!success) {
            Debug::LogWarning(Format("{0}: ReportScore failure", loggerClassName));
            return;
        }
        Debug::Log(Format("{0}: ReportScore success", loggerClassName));
        // Written only once the service has accepted the score, so a failed report leaves the
        // stored value as it was. The new score replaces the old one whether it is higher or
        // lower.
        engine::PlayerPrefs::SetInt(id, score);
        engine::PlayerPrefs::Save();
    });
}

void LeaderboardManager::ShowLeaderboards() {
    if (!GamesServices::IsAuthenticated()) {
        // The answer may come later, so the view is requested below whether or not the sign-in has
        // succeeded.
        Authenticate();
    }
    ConfigureService();  // the titles in the language in force
    GamesServices::ShowLeaderboardUI();
}

void LeaderboardManager::ShowAchievements() {
    if (!GamesServices::IsAuthenticated()) {
        Authenticate();
    }
    ConfigureService();
    GamesServices::ShowAchievementsUI();
}

int InstallLeaderboards() {
    return PlaceManagerWithScenes<LeaderboardManager>(std::string(LeaderboardManager::OBJECT_NAME),
                                                      LeaderboardManager::AddTo);
}

}  // namespace Kestrova::Utils
