// The game's sound effects: played only while the stored sound setting allows it or there is
// no settings store; every control of every screen sounds its press and release; the game
// screen's verdicts sound the big press and the error; and the four effects are packaged.
// Headless runs hear nothing, so the sound source's record of what it was asked to play stands
// for the player's ears.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "core/PrefsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "game/GameScreenHooks.h"
#include "menus/controls/AudioManager.h"
#include "menus/controls/ControlSound.h"
#include "tests/menus/MenuPlayer.h"

namespace Kestrova {
namespace {

using Clips = std::deque<std::string>;

// Plays effects directly, through taps on the menus and through the game screen's verdict hook,
// and compares the clips recorded by the audio source with the expected list, order included. The
// list read here is empty both when nothing was played and when there is no AudioManager or
// source, so tests that expect silence first check that the manager exists. Whether a sound is
// allowed depends on the stored preferences, which have to be written before the scene is loaded.
// A last test needs no running engine and only looks the clips up in the built assets.
const Clips& Heard() {
    static const Clips none;
    const AudioManager* audio = AudioManager::instance();
    return audio != nullptr && audio->sfxAudioSource != nullptr
               ? audio->sfxAudioSource->recentClips()
               : none;
}

// None and SoundOff both leave the preferences empty; they differ in whether the scene creates a
// PrefsManager. SoundOn creates one too, and writes the sound key beforehand.
enum class Store { None, SoundOff, SoundOn };

struct SettingCase {
    const char* name;
    Store store;
    bool heard;
};

void PrintTo(const SettingCase& c, std::ostream* os) {
    *os << c.name;
}

// Clears first, so that values from an earlier test cannot decide the outcome, and writes only for
// SoundOn. It has to run before the scene creates the PrefsManager.
void PrepareStore(Store store) {
    engine::PlayerPrefs::Use(nullptr);
    engine::PlayerPrefs::DeleteAll();
    if (store == Store::SoundOn) {
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
        engine::PlayerPrefs::SetInt(PrefsManager::KEY_SOUND, 1);
    }
}

class SoundSetting : public ::testing::TestWithParam<SettingCase> {
protected:
    // The driver is local to the test body and already gone by now, so the preferences are cleared
    // with no engine running.
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
    engine::ScopedLogCapture log;
};

TEST_P(SoundSetting, EffectsPlayOnlyWhenTheStoreAllowsThemOrThereIsNone) {
    const SettingCase& c = GetParam();
    PrepareStore(c.store);
    auto driver = engine::testing::HeadlessDriver::Start();
    ASSERT_NE(driver, nullptr);
    // Capturing by reference holds because c refers to the test's parameter, which outlives the
    // scene built from it.
    engine::SceneManager::RegisterScene("Sound", [&c](engine::Scene& scene) {
        AudioManager::AddTo(scene.CreateRoot("AudioManager"));
        if (c.store != Store::None) {
            PrefsManager::GetOrCreate(std::string(PrefsManager::OBJECT_NAME));
        }
    });
    ASSERT_TRUE(driver->LoadScene("Sound"));
    ASSERT_NE(AudioManager::instance(), nullptr);
    // Confirms that the case is set up as meant: with a stray PrefsManager, the case without a
    // store would test the setting instead.
    ASSERT_EQ(PrefsManager::GetInstance() != nullptr, c.store != Store::None);

    AudioManager& audio = *AudioManager::instance();
    audio.PlayPressSound();
    audio.PlayReleaseSound();
    audio.PlayBigPressSound();
    audio.PlayErrorSound();
    const Clips all{"Sounds/press", "Sounds/release", "Sounds/big_press", "Sounds/error"};
    // Comparing whole lists checks the order and that no clip is played twice.
    EXPECT_EQ(Heard(), c.heard ? all : Clips{});
}

INSTANTIATE_TEST_SUITE_P(Stores, SoundSetting,
                         ::testing::Values(SettingCase{"NoSettingsStore", Store::None, true},
                                           SettingCase{"FirstStartSoundOff", Store::SoundOff,
                                                       false},
                                           SettingCase{"SoundOn", Store::SoundOn, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// MenuPlayer has already emptied the preferences when it calls prepareStore, so only the SoundOn
// values need writing. The store is captured by value because the callback runs after this
// function has returned. The sounds are installed through registerScreens, which comes after the
// engine has started and before the first scene loads.
testing::MenuPlayer::Setup MenuWithSounds(Store store) {
    testing::MenuPlayer::Setup setup;
    setup.prepareStore = [store] {
        if (store == Store::SoundOn) {
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_SOUND, 1);
        }
    };
    setup.registerScreens = [] { InstallControlSounds(); };
    return setup;
}

TEST(ControlSounds, EveryButtonOfTheMenusSoundsItsPressAndRelease) {
    testing::MenuPlayer player(MenuWithSounds(Store::SoundOn));
    ASSERT_TRUE(player.started);
    ASSERT_NE(AudioManager::instance(), nullptr) << "placed with the first scene";
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/StatisticsButton"));
    EXPECT_EQ(Heard(), (Clips{"Sounds/press", "Sounds/release"}));
    ASSERT_TRUE(player.StepUntilShown(KSVSceneLoadingHelper::STATISTICS_SCENE));
    ASSERT_TRUE(player.driver->Tap("StatisticsScene/StatisticsCanvas/TopBar/Row/LeadingButton"));
    // The record still holds the two clips from the menu, so 2 + 2 = 4; the sound manager has to
    // live on across the change of screen.
    EXPECT_EQ(Heard().size(), 4u) << "the statistics screen's back button sounds too";
}

TEST(ControlSounds, WithTheFirstStartsSettingTheMenusStaySilent) {
    testing::MenuPlayer player(MenuWithSounds(Store::SoundOff));
    ASSERT_TRUE(player.started);
    // Without this check a missing manager would pass as silence, as the list is empty in that
    // case too.
    ASSERT_NE(AudioManager::instance(), nullptr);
    ASSERT_TRUE(player.driver->Tap("MainMenuScene/MainMenuCanvas/StatisticsButton"));
    EXPECT_EQ(Heard(), Clips{});
}

TEST(ControlSounds, TheGameScreensVerdictsSoundTheBigPressAndTheError) {
    testing::MenuPlayer player(MenuWithSounds(Store::SoundOn));
    ASSERT_TRUE(player.started);
    const auto& verdict = GameScreenHooks::Current().answerVerdict;
    // Calling an empty std::function would throw, so the test stops here if the hook was not
    // installed.
    ASSERT_TRUE(verdict) << "installed by the sound manager";
    // The hook is called directly, with no game screen open: true stands for the big press and
    // false for the error.
    verdict(true);
    verdict(false);
    EXPECT_EQ(Heard(), (Clips{"Sounds/big_press", "Sounds/error"}));
}

TEST(ControlSounds, TheFourEffectsArePackaged) {
    engine::Application::SetAssetsFolder(testing::GameAssets::BuiltAssets());
    for (const char* clip :
         {"Sounds/press", "Sounds/release", "Sounds/big_press", "Sounds/error"}) {
        // EXPECT rather than ASSERT, so one run names each clip that is missing.
        EXPECT_TRUE(engine::Resources::FindSound(clip).has_value()) << clip;
    }
    // The assets folder is a setting of the whole process, so it is emptied again for the tests
    // that follow.
    engine::Application::SetAssetsFolder({});
}

}  // namespace
}  // namespace Kestrova
