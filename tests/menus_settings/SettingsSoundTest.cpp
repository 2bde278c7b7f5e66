// The settings screen's sound switch through the headless driver: it shows the stored setting,
// switching it on and saving makes the controls sound (the sound source's record stands for
// the player's ears, headless runs hear nothing), and Back leaves the effects as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "core/PrefsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "menus/controls/AudioManager.h"
#include "menus/controls/ControlSound.h"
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

constexpr const char* PRESS_CLIP = "Sounds/press";

std::size_t PressesHeard() {
    const AudioManager* audio = AudioManager::instance();
    if (audio == nullptr || audio->sfxAudioSource == nullptr) {
        return 0;
    }
    const std::deque<std::string>& clips = audio->sfxAudioSource->recentClips();
    return static_cast<std::size_t>(std::count(clips.begin(), clips.end(), PRESS_CLIP));
}

// A first start (sound off), the about screen first so that the settings have somewhere to go
// back to, and every control with its press and release sounds.
ScreensSetup FirstStartWithSounds() {
    ScreensSetup setup;
    setup.scenes = {std::string(Nav::ABOUT_SCENE), std::string(Nav::SETTINGS_SCENE)};
    setup.registerScreens = [] {
        RegisterSettingsScene();
        InstallControlSounds();
    };
    return setup;
}

class SettingsSound : public ::testing::Test {
protected:
    void SetUp() override {
        screens = std::make_unique<Screens>(FirstStartWithSounds());
        ASSERT_NE(screens->driver, nullptr);
        ASSERT_NE(AudioManager::instance(), nullptr);
        ASSERT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
    }
    bool SwitchIsOn() const {
        return screens->driver->Find(SOUND_TOGGLE)->GetComponent<engine::Toggle>()->isOn();
    }
    // Back on the about screen, opens the settings again and presses a counter; true when
    // the press was heard.
    bool PressAfterLeavingIsHeard() {
        EXPECT_TRUE(screens->StepUntilShown(Nav::ABOUT_SCENE));
        EXPECT_TRUE(screens->Show(Nav::SETTINGS_SCENE));
        const std::size_t before = PressesHeard();
        EXPECT_TRUE(screens->driver->Tap(TIMER_PLUS));
        return PressesHeard() > before;
    }

    std::unique_ptr<Screens> screens;
};

TEST_F(SettingsSound, SwitchedOnAndSavedTheControlsSound) {
    EXPECT_FALSE(SwitchIsOn()) << "a first start stores sound off";
    ASSERT_TRUE(screens->driver->Tap(SOUND_TOGGLE));
    EXPECT_TRUE(SwitchIsOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_SOUND, -1), 0) << "not saved yet";
    EXPECT_EQ(PressesHeard(), 0u);
    ASSERT_TRUE(screens->driver->Tap(SAVE_BUTTON));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_SOUND, -1), 1);
    EXPECT_TRUE(PressAfterLeavingIsHeard());

    // Shown again, the switch shows the stored setting; switched off and saved, silence.
    EXPECT_TRUE(SwitchIsOn());
    ASSERT_TRUE(screens->driver->Tap(SOUND_TOGGLE));
    ASSERT_TRUE(screens->driver->Tap(SAVE_BUTTON));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_SOUND, -1), 0);
    EXPECT_FALSE(PressAfterLeavingIsHeard());
}

TEST_F(SettingsSound, BackDiscardsTheSwitch) {
    ASSERT_TRUE(screens->driver->Tap(SOUND_TOGGLE));
    screens->driver->PressBack();
    EXPECT_FALSE(PressAfterLeavingIsHeard());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsManager::KEY_SOUND, -1), 0);
    EXPECT_EQ(PrefsManager::Instance().Sound(), PrefsValues::YesNoValue::NO);
    EXPECT_FALSE(SwitchIsOn()) << "opened again, the stored setting, not the one left behind";
}

}  // namespace
}  // namespace Kestrova
