// A text size chosen on the settings screen takes effect at once on every screen already built:
// the main menu the player goes back to, the screens kept loaded beside it, the scene loader
// that stays for the whole run and the dialogs waiting hidden. Switched back, every label is
// as it was, so the larger maximum is not kept.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "MenuPlayer.h"
#include "core/PrefsManager.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "look/TextSize.h"
#include "menus/settings/SettingsScene.h"
#include "tests/menus_settings/SettingsScreenPaths.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;
using testing::MenuPlayer;

constexpr std::string_view SETTINGS_BUTTON =
    "MainMenuScene/MainMenuCanvas/TopBar/Row/LeadingButton";

// Labels that grow at the phone size, one of each kind: a label with its own size, a label of a
// size group, one its screen makes room for, one on a hidden screen that makes room for it, the
// kept loader's text, a hidden screen's title and a dialog's text while hidden.
constexpr const char* GROWING[] = {
    "MainMenuScene/MainMenuCanvas/PlayButton/Label",
    "MainMenuScene/MainMenuCanvas/LevelsButton/Label",
    "MainMenuScene/MainMenuCanvas/GalleryButton/Label",
    "StatisticsScene/StatisticsCanvas/RecordsPanel/Row0/Label",
    "KSVSceneLoader/LoadingCanvas/SplashPanel/ProgressText",
    "CategoryScene/CategoryCanvas/TopBar/Row/Title",
    "GalleryScene/GalleryCanvas/CopyrightDialog/Card/Title",
};

// The size every label of the loaded scenes is set at, hidden ones too, by path.
std::map<std::string, int> LabelSizes() {
    std::map<std::string, int> sizes;
    for (engine::Scene* scene : engine::Runtime::Current().loadedScenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            for (engine::Text* label : root->GetComponentsInChildren<engine::Text>(true)) {
                if (!label->text().empty()) {
                    sizes[label->gameObject().GetPath()] = label->GetLayout().style.fontSizePx;
                }
            }
        }
    }
    return sizes;
}

class TextSizeChange : public ::testing::Test {
protected:
    void SetUp() override {
        MenuPlayer::Setup setup;
        setup.prepareStore = [] {
            engine::PlayerPrefs::SetInt(PrefsManager::KEY_DEFAULT_MODE, 1);  // not a first start
        };
        setup.registerScreens = [] { RegisterSettingsScene(); };
        player = std::make_unique<MenuPlayer>(setup);
        ASSERT_TRUE(player->started);
    }
    void TearDown() override { Look::TextSize::SetLarge(false); }

    // Opens the settings from the menu, flips Large text, saves and is back at the menu.
    void SwitchLargeText() {
        ASSERT_TRUE(player->driver->Tap(SETTINGS_BUTTON));
        ASSERT_TRUE(player->StepUntilShown(Nav::SETTINGS_SCENE));
        ASSERT_TRUE(player->driver->Tap(settings_paths::LARGE_TEXT_TOGGLE));
        ASSERT_TRUE(player->driver->Tap(settings_paths::SAVE_BUTTON));
        ASSERT_TRUE(player->StepUntilShown(Nav::MAIN_MENU_SCENE));
        player->driver->RunFor(0.3);
    }

    std::unique_ptr<MenuPlayer> player;
};

TEST_F(TextSizeChange, TakesEffectOnBuiltScreensAndGoesBackExactly) {
    // The settings screen fits its labels when first shown; Back leaves the text size alone.
    ASSERT_TRUE(player->driver->Tap(SETTINGS_BUTTON));
    ASSERT_TRUE(player->StepUntilShown(Nav::SETTINGS_SCENE));
    player->driver->PressBack();
    ASSERT_TRUE(player->StepUntilShown(Nav::MAIN_MENU_SCENE));
    player->driver->RunFor(0.3);
    const std::map<std::string, int> normal = LabelSizes();
    for (const char* path : GROWING) {
        ASSERT_TRUE(normal.contains(path)) << path;
    }

    SwitchLargeText();
    ASSERT_TRUE(Look::TextSize::IsLarge());
    const std::map<std::string, int> large = LabelSizes();
    for (const char* path : GROWING) {
        EXPECT_GT(large.at(path), normal.at(path)) << path;
    }
    for (const auto& [path, size] : normal) {
        if (large.contains(path)) {
            EXPECT_GE(large.at(path), size) << path << " shrank";
        }
    }

    SwitchLargeText();
    ASSERT_FALSE(Look::TextSize::IsLarge());
    const std::map<std::string, int> again = LabelSizes();
    for (const auto& [path, size] : normal) {
        if (again.contains(path)) {
            EXPECT_EQ(again.at(path), size) << path;
        }
    }
}

}  // namespace
}  // namespace Kestrova
