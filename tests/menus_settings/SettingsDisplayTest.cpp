// The settings screen's Reduce motion and Large text switches through the headless driver: off
// on a first start with no key of theirs written, saved with OK under their own keys and put in
// force (the engine's motion switch, the look's text size), discarded with Back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/PrefsManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Toggle.h"
#include "look/TextSize.h"
#include "menus/settings/SettingsScene.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tests/menus_settings/SettingsScreenPaths.h"
#include "tests/screens_statistics/ScreensHarness.h"

namespace Kestrova {
namespace {

using namespace settings_paths;
using testing::Screens;
using testing::ScreensSetup;
using Nav = KSVSceneLoadingHelper;

struct DisplaySwitch {
    friend void PrintTo(const DisplaySwitch& value, std::ostream* os) { *os << value.name; }

    const char* name;
    const char* toggle;
    std::string_view key;
    std::function<bool()> inForce;
};

const DisplaySwitch SWITCHES[] = {
    {"ReduceMotion", REDUCE_MOTION_TOGGLE, PrefsManager::KEY_REDUCE_MOTION,
     [] { return engine::Motion::IsReduced(); }},
    {"LargeText", LARGE_TEXT_TOGGLE, PrefsManager::KEY_TEXT_SIZE,
     [] { return Look::TextSize::IsLarge(); }},
};

class SettingsDisplay : public ::testing::TestWithParam<DisplaySwitch> {
protected:
    void SetUp() override {
        ScreensSetup setup;
        setup.scenes = {std::string(Nav::ABOUT_SCENE), std::string(Nav::SETTINGS_SCENE)};
        setup.registerScreens = [] { RegisterSettingsScene(); };
        screens = std::make_unique<Screens>(setup);
        ASSERT_NE(screens->driver, nullptr);
        ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    }
    void TearDown() override {
        engine::Motion::SetReduced(false);
        Look::TextSize::SetLarge(false);
    }
    bool SwitchIsOn() const {
        return screens->driver->Find(GetParam().toggle)->GetComponent<engine::Toggle>()->isOn();
    }
    void ReopenSettings() {
        ASSERT_TRUE(screens->StepUntilShown(Nav::ABOUT_SCENE));
        ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    }

    std::unique_ptr<Screens> screens;
};

TEST_P(SettingsDisplay, OffAtFirstAndSavedWithOkUnderItsOwnKey) {
    const DisplaySwitch& display = GetParam();
    EXPECT_FALSE(SwitchIsOn());
    EXPECT_FALSE(display.inForce());

    // Saving other settings writes no key of a switch never touched.
    ASSERT_TRUE(screens->driver->Tap(TIMER_PLUS));
    ASSERT_TRUE(screens->driver->Tap(SAVE_BUTTON));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(display.key));
    ReopenSettings();

    ASSERT_TRUE(screens->driver->Tap(display.toggle));
    EXPECT_FALSE(display.inForce()) << "not before the save";
    ASSERT_TRUE(screens->driver->Tap(SAVE_BUTTON));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(display.key, -1), 1);
    EXPECT_TRUE(display.inForce());
    ReopenSettings();
    EXPECT_TRUE(SwitchIsOn());

    // Switched off again, the key stays and says 0.
    ASSERT_TRUE(screens->driver->Tap(display.toggle));
    ASSERT_TRUE(screens->driver->Tap(SAVE_BUTTON));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(display.key, -1), 0);
    EXPECT_FALSE(display.inForce());
}

TEST_P(SettingsDisplay, BackDiscardsTheSwitch) {
    const DisplaySwitch& display = GetParam();
    ASSERT_TRUE(screens->driver->Tap(display.toggle));
    screens->driver->PressBack();
    ReopenSettings();
    EXPECT_FALSE(SwitchIsOn());
    EXPECT_FALSE(display.inForce());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(display.key));
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsDisplay, ::testing::ValuesIn(SWITCHES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
