/*
 * Checks how a start request is read from text and how it becomes the settings object that the
 * game screen finds by name. Parsing gives an empty optional for text it rejects, and a later
 * request takes the place of an earlier one.
 */
#include <gtest/gtest.h>

#include "core/KSVGameSceneSettings.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "game/GameStart.h"

namespace Kestrova {
namespace {

TEST(GameStartParse, FreeOrALevelFromOneToTen) {
    struct Case {
        const char* text;
        std::optional<GameStart::Request> expected;
    };
    // Both ends of the range are tried from each side: 1 and 10 parse, 0 and 11 do not. "level 3x"
    // fails although it begins with a valid number, and "Free" fails on its capital letter alone.
    const Case cases[] = {{"free", GameStart::Request::Free()},
                          {"level 1", GameStart::Request::Level(LevelType::LEVEL_1)},
                          {"level 10", GameStart::Request::Level(LevelType::LEVEL_10)},
                          {"level 0", std::nullopt},
                          {"level 11", std::nullopt},
                          {"level -3", std::nullopt},
                          {"level 3x", std::nullopt},
                          {"level", std::nullopt},
                          {"Free", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameStart::Parse(c.text), c.expected) << c.text;
    }
}

TEST(GameStartSettings, ANewRequestReplacesTheEarlierSettingsObject) {
    engine::Runtime runtime;
    GameStart::CreateGameSettings(GameStart::Request::Level(LevelType::LEVEL_4));
    runtime.Step(0.02f);
    KSVGameSceneSettings& second = GameStart::CreateGameSettings(GameStart::Request::Free());
    runtime.Step(0.02f);

    // The lookup is by name, so a leftover level 4 object could be found instead; comparing
    // addresses with the second object rules that out.
    engine::GameObject* found = engine::FindObjectByName("GameSettings");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetComponent<KSVGameSceneSettings>(), &second);
    EXPECT_EQ(second.GameType(), GameType::NORMAL_FREE_GAME);
    // A free game has no level, so LEVEL_4 from the first request must not carry over.
    EXPECT_EQ(second.level(), LevelType::LEVEL_UNDEFINED);
    EXPECT_EQ(second.GameMode(), GameMode::SINGLE_PLAYER);
}

}  // namespace
}  // namespace Kestrova
