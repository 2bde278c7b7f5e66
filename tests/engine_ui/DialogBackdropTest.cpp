// A dialog's backdrop on a screen canvas, and an overlay canvas drawn above every screen (an
// advert banner) with a DimUnderDialogs over its content: the overlay is dimmed as the screen
// is, and keeps no touches, exactly while a backdrop is shown.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DialogBackdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine_ui/PixelProbe.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using enginetest::UiTestScene;

constexpr engine::RectF STRIP{0.f, 1770.f, 1080.f, 150.f};
constexpr engine::PointF IN_STRIP{540.f, 1845.f};

class DialogBackdropTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RendererSettings settings;
        settings.width = 108;
        settings.height = 192;
        settings.headless = true;
        renderer = engine::Renderer::Create(settings);
        if (renderer == nullptr) {
            GTEST_SKIP() << "no headless renderer";
        }
        ui = std::make_unique<engine::UiRenderer>(*renderer);
        ui->SetBackground(Color::BLACK);
        ui->Install(scene.runtime);

        UiTestScene::Panel(scene.canvas, "screen", {0.f, 0.f, 1080.f, 1920.f})
            .GetComponent<engine::Image>()
            ->SetColor(Color::WHITE);
        dialog = &UiTestScene::Panel(scene.canvas, "backdrop", {0.f, 0.f, 1080.f, 1920.f});
        dialog->SetActive(false);
        dialog->AddComponent<engine::DialogBackdrop>();
        dialog->GetComponent<engine::Image>()->SetColor(Color::BLACK.WithAlpha(0.6f));

        overlay.AddComponent<engine::Canvas>().SetSortingOrder(100);
        UiTestScene::Panel(overlay, "banner", STRIP)
            .GetComponent<engine::Image>()
            ->SetColor(Color::WHITE);
        UiTestScene::Box(overlay, "dim", STRIP).AddComponent<engine::DimUnderDialogs>();
        scene.runtime.Step(0.f);
    }

    int ScreenRed() { return enginetest::PixelAt(*renderer, 54, 50).r; }
    int StripRed() { return enginetest::PixelAt(*renderer, 54, 184).r; }

    UiTestScene scene;
    GameObject* dialog = nullptr;
    GameObject& overlay = GameObject::Create("overlay");
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> ui;
};

TEST_F(DialogBackdropTest, AShownBackdropDimsTheOverlayAsTheScreenAndTakesItsTouches) {
    EXPECT_EQ(StripRed(), 255);
    EXPECT_EQ(engine::UiRaycaster::Raycast(IN_STRIP)->name(), "banner");
    EXPECT_FALSE(engine::DialogBackdrop::ShownDim().has_value());

    dialog->SetActive(true);
    scene.runtime.Step(0.f);
    EXPECT_NEAR(ScreenRed(), 102, 2);
    EXPECT_EQ(StripRed(), ScreenRed());
    EXPECT_EQ(engine::UiRaycaster::Raycast(IN_STRIP)->name(), "dim");

    // Fading out with its dialog, then closed: the overlay follows.
    auto& fade = dialog->AddComponent<engine::CanvasGroup>();
    fade.SetAlpha(0.5f);
    scene.runtime.Step(0.f);
    EXPECT_NEAR(StripRed(), ScreenRed(), 2);
    EXPECT_GT(StripRed(), 102 + 20);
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
    EXPECT_NEAR(ScreenRed(), 51, 2);
    EXPECT_NEAR(StripRed(), ScreenRed(), 2);
    engine::Destroy(second);
    scene.runtime.Step(0.f);
    scene.runtime.Step(0.f);
    EXPECT_NEAR(StripRed(), 102, 2);
}

}  // namespace
