// The random player's hint (the soak's test hook): taken in the share of moves asked for, and
// only when the driver's tree offers it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/RandomPlayer.h"

namespace {

using engine::testing::HeadlessDriver;
using engine::testing::RandomPlayer;

constexpr const char* TAP_COUNT = "DemoCanvas/TapCount";
constexpr const char* TAP_BUTTON = "DemoCanvas/TapButton";
constexpr int MOVES = 20;

// Every test gets a new engine and scene, so the counter starts at 0 and one player's moves cannot
// affect the next test.
class RandomPlayerTest : public testing::Test {
public:
    void SetUp() override {
        engine::testing::EngineOptions options;
        options.language = "en";
        driver = HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
        engine::testing::RegisterDemoScene();
        ASSERT_TRUE(driver->LoadScene(engine::testing::DEMO_SCENE_NAME));
    }

    // The player of each test is built on this driver. As a local of the test body it is gone
    // before the fixture destroys the engine.
    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(RandomPlayerTest, AHintOfferedIsTakenInEveryMoveAtAHundredPercent) {
    RandomPlayer player(*driver, 7);
    player.SetHint([] { return std::string(TAP_BUTTON); }, 100);
    for (int i = 0; i < MOVES; ++i) {
        ASSERT_TRUE(player.Move()) << player.lastFault();
        ASSERT_EQ(player.lastMove(), std::string("tap ") + TAP_BUTTON);
    }
    // The move's name alone could be right without a click landing; the label proves that all 20
    // taps reached the button.
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: " + std::to_string(MOVES));
}

TEST_F(RandomPlayerTest, AHintTheTreeDoesNotOfferLeavesTheMoveToChance) {
    RandomPlayer player(*driver, 7);
    // A path absent from the demo scene, so the full share of 100 percent has nothing it may take.
    player.SetHint([] { return std::string("DemoCanvas/Nowhere"); }, 100);
    for (int i = 0; i < MOVES; ++i) {
        // Move must still return true: an unusable hint is no fault.
        ASSERT_TRUE(player.Move()) << player.lastFault();
        ASSERT_EQ(player.lastMove().find("Nowhere"), std::string::npos);
    }
}

}  // namespace
