#pragma once
// The kind of game the menus ask for, carried to the game screen: navigation puts it on a fresh
// object named "GameSettings" just before it loads the game screens, and the game screen finds
// that object by name when it starts a new game.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Challenge.h"
#include "core/GameMode.h"
#include "core/GameType.h"
#include "core/GameVariant.h"
#include "core/LevelType.h"
#include "engine/core/Component.h"

namespace Kestrova {

class KSVGameSceneSettings : public engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "GameSettings";

    Kestrova::GameMode GameMode() const { return gameMode; }
    void SetGameMode(Kestrova::GameMode value) { gameMode = value; }
    Kestrova::GameType GameType() const { return gameType; }
    void SetGameType(Kestrova::GameType value) { gameType = value; }
    LevelType level() const { return levelNumber; }
    void SetLevel(LevelType value) { levelNumber = value; }
    // A review, daily or challenge game (a free game otherwise): the review's persons in the
    // order they are asked, the daily game's seed, the challenge.
    GameVariant variant = GameVariant::STANDARD;
    std::vector<std::int32_t> personIds;
    std::uint64_t seed = 0;
    std::shared_ptr<const Challenge> challenge;  // a challenge game's questions and rules

    // "[KSVGameSceneSettings: GameMode=SINGLE_PLAYER, GameType=LEVEL_GAME, LevelNumber: LEVEL_3]"
    std::string ToString() const;

private:
    Kestrova::GameMode gameMode = Kestrova::GameMode::SINGLE_PLAYER;
    Kestrova::GameType gameType = Kestrova::GameType::NORMAL_FREE_GAME;
    LevelType levelNumber = LevelType::LEVEL_UNDEFINED;
};

}  // namespace Kestrova
