#pragma once
// Starting a game straight on the game screen, as navigation will once the menus exist: the
// long-lived managers the first scenes would have made, a fresh "GameSettings" object carrying
// the requested kind of game, then the scene "GameScene" in place of the loaded ones.
// Main thread only.
#include <optional>
#include <string_view>

#include "core/GameType.h"
#include "core/LevelType.h"

namespace Kestrova {

class KSVGameSceneSettings;

class GameStart {
public:
    struct Request {
        GameType gameType = GameType::NORMAL_FREE_GAME;
        LevelType level = LevelType::LEVEL_UNDEFINED;

        static Request Free() { return {}; }
        static Request Level(LevelType level) { return {GameType::LEVEL_GAME, level}; }
        bool operator==(const Request&) const = default;
    };

    // "free" or "level N" (N from 1 to 10); nothing for anything else.
    static std::optional<Request> Parse(std::string_view text);

    // The managers a game needs when no first scene made them: settings, language, progress.
    static void EnsureManagers();
    // Replaces any earlier "GameSettings" object with a new one for the request; it is kept
    // across scene loads so that it is there when the game screen starts.
    static KSVGameSceneSettings& CreateGameSettings(const Request& request);
    // EnsureManagers, CreateGameSettings, then loads "GameScene" in place of the loaded scenes.
    static void StartGame(const Request& request);
};

}  // namespace Kestrova
