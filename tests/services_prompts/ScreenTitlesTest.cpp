// The top bar titles of every screen in every language: whole, on one line, never shortened
// (a long one shrinks). The language is switched as the settings screen does, then each screen
// is shown in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameLanguages.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageChanger.h"
#include "localisation/LanguageManager.h"
#include "menus/about/AboutScene.h"
#include "menus/moregames/MoreGamesScene.h"
#include "menus/privacy/PrivacyPolicyScene.h"
#include "menus/settings/SettingsScene.h"
#include "screens/KSVSceneLoadingHelper.h"
#include "tests/screens_statistics/ScreensHarness.h"

namespace Kestrova {
namespace {

using Nav = KSVSceneLoadingHelper;

// This one list feeds both the harness setup and the loop over the screens, so a screen added here
// is loaded and checked together, and a screen left out is not checked at all.
const std::vector<std::string_view> TITLED_SCREENS = {
    Nav::SETTINGS_SCENE,   Nav::PRIVACY_POLICY_SCENE, Nav::ABOUT_SCENE,
    Nav::MORE_GAMES_SCENE, Nav::CATEGORY_SCENE,       Nav::STATISTICS_SCENE,
    Nav::GALLERY_SCENE,    Nav::SUMMARY_SCENE,        Nav::SUMMARY_DETAILS_SCENE,
};

// True when the text ends in three plain dots. The length test comes first because size() is
// unsigned: for "ab", size() - 3 would wrap to a huge position and compare() would throw.
bool Shortened(const std::string& text) {
    return text.size() >= 3 && text.compare(text.size() - 3, 3, "...") == 0;
}

// The shown screen's top bar title.
engine::Text* TitleOf(testing::Screens& screens, std::string_view scene) {
    // The title is found by the end of its path, so whatever canvas or container a screen puts
    // above its top bar does not matter. The length test guards the unsigned subtraction; the
    // first match wins, and a screen without such a label gives nullptr, which the test asserts
    // against.
    for (engine::Text* label :
         screens.driver->Find(scene)->GetComponentsInChildren<engine::Text>()) {
        constexpr std::string_view END = "TopBar/Row/Title";
        const std::string path = label->gameObject().GetPath();
        if (path.size() >= END.size() &&
            path.compare(path.size() - END.size(), END.size(), END) == 0) {
            return label;
        }
    }
    return nullptr;
}

TEST(ScreenTitles, EveryScreensTitleIsWholeOnOneLineInEveryLanguage) {
    testing::ScreensSetup setup;
    setup.scenes.assign(TITLED_SCREENS.begin(), TITLED_SCREENS.end());
    setup.registerScreens = [] {
        RegisterSettingsScene();
        RegisterPrivacyPolicyScene();
        RegisterAboutScene();
        RegisterMoreGamesScene();
    };
    testing::Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    // Value 0 is skipped and GAME_LANGUAGES_COUNT is an exclusive bound, so the languages tested
    // are 1 to count - 1.
    for (std::int32_t value = 1; value < GAME_LANGUAGES_COUNT; ++value) {
        const std::string language(ToString(static_cast<GameLanguages>(value)));
        LanguageChanger::ApplyMethodToObjs({"TranslationApplyScript"}, ObjAdressType::compName,
                                           "OnLanguageChange", language);
        // Asserted before any title is read: had the switch not taken hold, the loop below would
        // measure the previous language's titles again and pass for the wrong language.
        ASSERT_EQ(LanguageManager::Instance()->gameLanguage, static_cast<GameLanguages>(value));
        for (const std::string_view scene : TITLED_SCREENS) {
            SCOPED_TRACE(language + " " + std::string(scene));
            ASSERT_TRUE(screens.Show(scene));
            engine::Text* title = TitleOf(screens, scene);
            ASSERT_NE(title, nullptr);
            const std::string text = title->text();
            EXPECT_FALSE(text.empty());
            EXPECT_FALSE(Shortened(text)) << text;
            // Two separate conditions: a text wrapped onto two lines could still fit its box, and
            // a text on one line could still run past it.
            const engine::TextLayout& layout = title->GetLayout();
            EXPECT_TRUE(layout.fits) << text;
            EXPECT_EQ(layout.lines.size(), 1u) << text;
        }
    }
}

}  // namespace
}  // namespace Kestrova
