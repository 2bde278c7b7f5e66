#pragma once

#include <filesystem>
#include <string>

namespace Kestrova::testing {

// Which quiz database and portraits the assets hold: the fixture's persons with their painted
// stand-ins (always built), or the game's own database with the staged portrait pack.
enum class QuizDatabase { Fixture, Real };

// A temporary asset folder for one test: the build's assets linked in, the chosen database
// copied (the screen may write to it) and, for the fixture, its portraits in the pack's place.
// Built assets without their language files or icons fail the test.
class GameAssets {
public:
    explicit GameAssets(QuizDatabase database);
    ~GameAssets();
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    // The build's asset folder: KESTROVA_ASSETS_DIR, else "assets" of the working folder.
    static std::filesystem::path BuiltAssets();
    // The portrait folder of the build's assets.
    static std::filesystem::path StagedPortraits();
    // Empty when the build staged the portrait pack; otherwise why the real database has no
    // one to ask about, for GTEST_SKIP.
    static std::string MissingPortraitPack();

    std::filesystem::path assets() const { return root / "assets"; }
    std::filesystem::path data() const { return root / "data"; }

private:
    std::filesystem::path root;
};

}  // namespace Kestrova::testing
