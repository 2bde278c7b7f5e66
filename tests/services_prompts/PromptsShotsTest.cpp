// Pictures of the consent dialog, the rate-this-game dialog and the privacy screen in five
// languages at two sizes (under the build folder's artefacts/prompts), with every label
// fitting its box and none overlapping.
#include <gtest/gtest.h>

#include <string>

#include "../screens_statistics/ScreensHarness.h"
#include "PromptsPlayer.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using testing::MenuPlayer;
using testing::PromptsSetup;
using Shot = test_support::ShotCase;
using Nav = KSVSceneLoadingHelper;

class PromptsShots : public ::testing::TestWithParam<Shot> {
protected:
    void TearDown() override { testing::ClearHooks(); }

    static void ExpectShown(MenuPlayer& player, const std::string& path, const std::string& file) {
        player.driver->RunFor(0.5);
        EXPECT_TRUE(player.driver->IsVisible(path)) << path;
        EXPECT_TRUE(player.driver->Capture("artefacts/prompts/" + file + ".png"));
        engine::GameObject* object = player.driver->Find(path);
        ASSERT_NE(object, nullptr) << path;
        testing::ExpectLabelsFitApart(*object);
    }
};

TEST_P(PromptsShots, DialogsAndPrivacyScreenFitInEveryLanguage) {
    const Shot& shot = GetParam();
    const std::string name = test_support::ShotName(shot);
    {
        // The fifth start with consent still to be given: the rating dialog under the consent.
        MenuPlayer player(PromptsSetup({4, false}, shot.width, shot.height, shot.language));
        ASSERT_TRUE(player.started);
        ExpectShown(player, testing::CONSENT_DIALOG + "/Card", "consent_dialog_" + name);
        EXPECT_NE(player.Text(testing::CONSENT_YES + "/Label"), "");
        ASSERT_TRUE(player.driver->Tap(testing::CONSENT_NO));
        ExpectShown(player, testing::RTG_DIALOG + "/Card", "rtg_dialog_" + name);

        Nav::ToPrivacyPolicyScene();
        ASSERT_TRUE(player.StepUntilShown(Nav::PRIVACY_POLICY_SCENE));
        ExpectShown(player, "PrivacyPolicyScene/PrivacyPolicyCanvas", "privacy_" + name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PromptsShots,
                         ::testing::ValuesIn(test_support::FIVE_LANGUAGES_WITH_TALL_PHONE),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
