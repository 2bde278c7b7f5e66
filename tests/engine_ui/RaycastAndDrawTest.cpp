/*
 * Checks which graphic a canvas point hits and which pixels the same kind of scene produces. The
 * raycast tests need only a scene and ask the raycaster directly, with no frame in between. The
 * drawing tests use the shared drawing fixture: they change objects, step the runtime so that a
 * frame is drawn, and only then read pixels, whose coordinates are a tenth of the canvas units.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/BakedLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine_ui/PixelProbe.h"
#include "tests/engine_ui/UiDrawTest.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiRaycaster;
using enginetest::UiTestScene;

// Inside both panels of the fixture: the upper one spans 440 to 640 across and 860 to 1060 down.
constexpr engine::PointF MIDDLE{540.f, 960.f};

class RaycastTest : public testing::Test {
protected:
    // Declared first because the two panels below are created on its canvas while the members are
    // initialised, in this order; the later panel is the one drawn on top.
    UiTestScene scene;
    GameObject& below = UiTestScene::Panel(scene.canvas, "below", {0.f, 0.f, 1080.f, 1920.f});
    GameObject& above = UiTestScene::Panel(scene.canvas, "above", {440.f, 860.f, 200.f, 200.f});
};

TEST_F(RaycastTest, TheLastDrawnGraphicIsTheTopmost) {
    const auto hits = UiRaycaster::RaycastAll(MIDDLE);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], &above);
    EXPECT_EQ(hits[1], &below);
    EXPECT_EQ(UiRaycaster::Raycast({10.f, 10.f}), &below);
}

// Each way of being missed is undone before the next is tried, so each check depends on one cause
// alone. The hit falls through to the panel below instead of being lost.
TEST_F(RaycastTest, HiddenDisabledAndPassThroughObjectsAreNotHit) {
    above.SetActive(false);
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &below);
    above.SetActive(true);
    above.GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &below);
    above.GetComponent<engine::Image>()->SetRaycastTarget(true);
    above.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &below);
}

TEST_F(RaycastTest, AGroupThatIgnoresItsParentsLetsThePointerInAgain) {
    // The child covers its parent exactly, so the middle point lies on both and only the groups
    // decide the result.
    auto& child = UiTestScene::Panel(above, "child", {0.f, 0.f, 200.f, 200.f});
    above.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& group = child.AddComponent<engine::CanvasGroup>();
    // The parent's group shuts out the child too, although the child's own group has not been told
    // to block or pass anything.
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &below);
    group.SetIgnoreParentGroups(true);
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &child);
}

TEST_F(RaycastTest, ACanvasOfHigherOrderIsOnTopWhateverItsPlaceInTheScene) {
    GameObject& first = GameObject::Create("first");
    first.AddComponent<engine::Canvas>().SetSortingOrder(5);
    GameObject& overlay = UiTestScene::Panel(first, "overlay", {0.f, 0.f, 1080.f, 1920.f});
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &overlay);
    // An order of -1 puts the whole canvas behind the scene's one, though it was created later,
    // and the hit goes back to the scene's upper panel.
    first.GetComponent<engine::Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(UiRaycaster::Raycast(MIDDLE), &above);
}

using enginetest::UiDrawTest;

TEST_F(UiDrawTest, GroupAlphaFadesItsSubtree) {
    Fill(scene.canvas, "red", {1.f, 0.f, 0.f, 1.f});
    GameObject& faded = Fill(scene.canvas, "white", Color::WHITE);
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    scene.runtime.Step(0.f);
    const SDL_Color c = PixelAt(54, 96);
    EXPECT_EQ(c.r, 255);
    // White at half alpha over red: red stays 255, while green rises from 0 to about 128.
    EXPECT_NEAR(c.g, 128, 2);
}

TEST_F(UiDrawTest, AMaskClipsWhatLiesOutsideIt) {
    // The mask covers the left half, which ends at pixel 54, so column 20 lies inside and column
    // 90 outside. The green child is as wide as the canvas and would reach both without the
    // clipping.
    GameObject& mask = UiTestScene::Box(scene.canvas, "mask", {0.f, 0.f, 540.f, 1920.f});
    mask.AddComponent<engine::RectMask>();
    Fill(mask, "green", {0.f, 1.f, 0.f, 1.f});
    scene.runtime.Step(0.f);
    EXPECT_EQ(PixelAt(20, 96).g, 255);
    EXPECT_EQ(PixelAt(90, 96).g, 0);
}

// Each change to the child or its group must show after a single step; a bake kept from the
// earlier frame would fail the check that follows it.
TEST_F(UiDrawTest, ABakedSubtreeIsDrawnAsItLooksAndFollowsAChange) {
    GameObject& layer = UiTestScene::Box(scene.canvas, "layer", {0.f, 0.f, 1080.f, 1920.f});
    layer.AddComponent<engine::BakedLayer>();
    GameObject& half = Fill(layer, "half", {1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 540.f, 1920.f});
    scene.runtime.Step(0.f);
    EXPECT_EQ(PixelAt(20, 96).r, 255);
    EXPECT_EQ(PixelAt(90, 96).r, 0);
    half.GetComponent<engine::Image>()->SetColor({0.f, 0.f, 1.f, 1.f});
    scene.runtime.Step(0.f);
    EXPECT_EQ(PixelAt(20, 96).b, 255) << "recoloured";
    // Pixel 90 is canvas 900, beyond the old right edge at 540, so the bake has to grow and not
    // only be repainted.
    engine::RectTransform::Of(half).Place({0.f, 0.f}, {1080.f, 1920.f}, {0.f, 0.f});
    scene.runtime.Step(0.f);
    EXPECT_EQ(PixelAt(90, 96).b, 255) << "grown";
    half.SetActive(false);
    scene.runtime.Step(0.f);
    EXPECT_EQ(PixelAt(20, 96).b, 0) << "hidden";
    half.SetActive(true);
    layer.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    scene.runtime.Step(0.f);
    EXPECT_NEAR(PixelAt(20, 96).b, 128, 2) << "faded";
}

TEST_F(UiDrawTest, ATransparentBakeIsOnlyAsLargeAsWhatItsGraphicsCover) {
    GameObject& layer = UiTestScene::Box(scene.canvas, "layer", {0.f, 0.f, 1080.f, 1920.f});
    auto& baked = layer.AddComponent<engine::BakedLayer>();
    Fill(layer, "spot", {1.f, 0.f, 0.f, 1.f}, {200.f, 300.f, 400.f, 500.f});
    scene.runtime.Step(0.f);
    // The bytes of a bake of the full 108 x 192 frame at 4 bytes a pixel, 82944. The spot covers
    // 40 x 50 pixels, about 8000 bytes, far below a quarter of that.
    constexpr std::size_t WHOLE = 108 * 192 * 4;
    EXPECT_LT(renderer->cachedTextureBytes(), WHOLE / 4);
    EXPECT_EQ(PixelAt(21, 31).r, 255);
    // The spot ends at canvas (600, 800), pixel (60, 80): this is its last pixel inside, and (61,
    // 81) lies just beyond.
    EXPECT_EQ(PixelAt(59, 79).r, 255) << "the spot's far corner is not cut off";
    EXPECT_EQ(PixelAt(61, 81).r, 0);
    baked.SetClearColor(Color::BLACK);
    scene.runtime.Step(0.f);
    EXPECT_GE(renderer->cachedTextureBytes(), WHOLE) << "an opaque clear fills the whole object";
}

TEST_F(UiDrawTest, InactiveObjectsAreNotDrawn) {
    Fill(scene.canvas, "blue", {0.f, 0.f, 1.f, 1.f}).SetActive(false);
    scene.runtime.Step(0.f);
    EXPECT_EQ(PixelAt(54, 96).b, 0);
}

}  // namespace
