// A dialog's backdrop on a screen canvas, and an overlay canvas drawn above every screen (an
// advert banner) with a DimUnderDialogs over its content: the overlay is dimmed as the screen
// is, and keeps no touches, exactly while a backdrop is shown.
#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DialogBackdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/engine_ui/UiDrawTest.h"

namespace {

using engine::Color;
using engine::GameObject;
using enginetest::UiTestScene;

// The bottom 150 units of the 1920 high canvas: 1770 + 150 = 1920.
constexpr engine::RectF STRIP{0.f, 1770.f, 1080.f, 150.f};
constexpr engine::PointF IN_STRIP{540.f, 1845.f};

class DialogBackdropTest : public enginetest::UiDrawTest {
protected:
    void SetUp() override {
        UiDrawTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only, so the skip has to be
        // asked for here; going on would build a scene that no renderer draws.
        if (IsSkipped()) {
            return;
        }
        Fill(scene.canvas, "screen", Color::WHITE);
        dialog = &Fill(scene.canvas, "backdrop", Color::BLACK.WithAlpha(0.6f));
        // Inactive before its first step, so each test starts with a plain white screen and shows
        // the backdrop itself.
        dialog->SetActive(false);
        dialog->AddComponent<engine::DialogBackdrop>();

        overlay.AddComponent<engine::Canvas>().SetSortingOrder(100);
        Fill(overlay, "banner", Color::WHITE, STRIP);
        // Added after the banner, so it is drawn over it and, once it takes touches, is hit before
        // it.
        UiTestScene::Box(overlay, "dim", STRIP).AddComponent<engine::DimUnderDialogs>();
        scene.runtime.Step(0.f);
    }

    // Pixels are a tenth of canvas units: (54, 50) is canvas (540, 500), above the strip, and (54,
    // 184) is (540, 1840), inside it.
    int ScreenRed() { return PixelAt(54, 50).r; }
    int StripRed() { return PixelAt(54, 184).r; }

    GameObject* dialog = nullptr;
    GameObject& overlay = GameObject::Create("overlay");
};

TEST_F(DialogBackdropTest, AShownBackdropDimsTheOverlayAsTheScreenAndTakesItsTouches) {
    EXPECT_EQ(StripRed(), 255);
    EXPECT_EQ(engine::UiRaycaster::Raycast(IN_STRIP)->name(), "banner");
    EXPECT_FALSE(engine::DialogBackdrop::ShownDim().has_value());

    dialog->SetActive(true);
    scene.runtime.Step(0.f);
    // Black at 0.6 over white leaves 255 * 0.4 = 102.
    EXPECT_NEAR(ScreenRed(), 102, 2);
    EXPECT_EQ(StripRed(), ScreenRed());
    EXPECT_EQ(engine::UiRaycaster::Raycast(IN_STRIP)->name(), "dim");

    // Fading out with its dialog, then closed: the overlay follows.
    auto& fade = dialog->AddComponent<engine::CanvasGroup>();
    fade.SetAlpha(0.5f);
    scene.runtime.Step(0.f);
    EXPECT_NEAR(StripRed(), ScreenRed(), 2);
    // The group halves the backdrop's 0.6 to 0.3, which leaves about 178, well above the 102 of
    // the full dim.
    EXPECT_GT(StripRed(), 102 + 20);
    // The backdrop is still active here but fully faded, and that alone must give the strip its
    // touches back.
    fade.SetAlpha(0.f);
    scene.runtime.Step(0.f);
    EXPECT_EQ(StripRed(), 255);
    EXPECT_EQ(engine::UiRaycaster::Raycast(IN_STRIP)->name(), "banner");
    fade.SetAlpha(1.f);
    dialog->SetActive(false);
    scene.runtime.Step(0.f);
    EXPECT_EQ(StripRed(), 255);
    EXPECT_FALSE(engine::DialogBackdrop::ShownDim().has_value());
}

TEST_F(DialogBackdropTest, TwoShownBackdropsDimAsTheyDoTogether) {
    dialog->SetActive(true);
    GameObject& second = UiTestScene::Panel(scene.canvas, "second", {0.f, 0.f, 1080.f, 1920.f});
    second.GetComponent<engine::Image>()->SetColor(Color::BLACK.WithAlpha(0.5f));
    second.AddComponent<engine::DialogBackdrop>();
    scene.runtime.Step(0.f);
    // The dims multiply rather than add: 255 * 0.4 * 0.5 = 51, where a sum of the alphas would
    // give black.
    EXPECT_NEAR(ScreenRed(), 51, 2);
    EXPECT_NEAR(StripRed(), ScreenRed(), 2);
    engine::Destroy(second);
    scene.runtime.Step(0.f);
    scene.runtime.Step(0.f);
    // With the second backdrop gone the first one's 0.6 is left, so the strip returns to 102 and
    // not to white.
    EXPECT_NEAR(StripRed(), 102, 2);
}

}  // namespace
