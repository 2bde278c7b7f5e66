/*
 * Turns a start request, given as text or built in code, into a running game screen. Parse only
 * reads the text, while StartGame makes sure the managers exist, writes the request into a
 * settings object that outlives the scene change, and then asks for the load. The settings object
 * has to be there before the load, because the new scene's controller finds it by name.
 */
#include "game/GameStart.h"

#include <charconv>
#include <string>

#include "core/KSVGameSceneSettings.h"
#include "core/PrefsManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "game/KSVGameSceneController.h"
#include "localisation/LanguageManager.h"
#include "progress/GalleryAchievementManager.h"
#include "progress/LevelAchievementManager.h"
#include "progress/StatsManager.h"

namespace Kestrova {

namespace {

constexpr std::string_view FREE_WORD = "free";
// The trailing space is part of the match, so "level7" is refused.
constexpr std::string_view LEVEL_WORD = "level ";

}  // namespace

std::optional<GameStart::Request> GameStart::Parse(std::string_view text) {
    if (text == FREE_WORD) {
        return Request::Free();
    }
    if (!text.starts_with(LEVEL_WORD)) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(LEVEL_WORD.size());
    int level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // The number must use up the rest of the text: "level 3x" stops at the x and "level " has no
    // digits, so both give nothing, as does "level 0".
    if (error != std::errc{} || end != number.data() + number.size() || level < 1 ||
        level > LEVEL_COUNT) {
        return std::nullopt;
    }
    return Request::Level(static_cast<LevelType>(level));
}

void GameStart::EnsureManagers() {
    PrefsManager::Instance();
    LanguageManager::GetOrCreate(std::string(LanguageManager::OBJECT_NAME));
    StatsManager::Instance();
    LevelAchievementManager::GetOrCreate("LevelAchievementManager");
    GalleryAchievementManager::GetOrCreate("GalleryAchievementManager");
}

KSVGameSceneSettings& GameStart::CreateGameSettings(const Request& request) {
    const auto name = KSVGameSceneController::GAME_SETTINGS_OBJECT_NAME;
    // The controller looks the settings up by name, so a leftover object could hand it the earlier
    // request.
    while (engine::GameObject* earlier = engine::FindObjectByName(name)) {
        engine::Destroy(*earlier);
    }
    engine::GameObject& object = engine::GameObject::Create(std::string(name));
    engine::DontDestroyOnLoad(object);
    auto& settings = object.AddComponent<KSVGameSceneSettings>();
    settings.SetGameMode(GameMode::SINGLE_PLAYER);
    settings.SetGameType(request.gameType);
    // A level set on a free-game request is dropped here.
    settings.SetLevel(request.gameType == GameType::LEVEL_GAME ? request.level
                                                               : LevelType::LEVEL_UNDEFINED);
    return settings;
}

void GameStart::StartGame(const Request& request) {
    EnsureManagers();
    CreateGameSettings(request);
    engine::SceneManager::LoadSceneAsync(KSVGameSceneController::SceneName,
                                         engine::LoadSceneMode::Single);
}

}  // namespace Kestrova
