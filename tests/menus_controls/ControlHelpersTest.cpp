// The small control helpers on a running engine, pressed through the real pointer routing:
// press pictures, the self-made button whose actions run on release, and the group fade.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "look/Elements.h"
#include "menus/controls/ButtonProxy.h"
#include "menus/controls/CanvasGroupExtensions.h"
#include "menus/controls/CustomBtnProxy.h"

namespace Kestrova {
namespace {

// Builds a small scene with a ButtonProxy, a CustomBtnProxy and a plain picture side by side, then
// sends pointer presses and releases to the centres of those objects. The tests read the outcome
// from the image's sprite, the button's state and the captured log. Two rounded rectangles with
// different radii stand for the normal and pressed pictures, so a comparison of sprites tells
// which one is on show. SetUp makes the engine and the scene afresh for each test.
const engine::Sprite NORMAL = engine::Sprite::RoundedRect(4.f);
const engine::Sprite SELECTED = engine::Sprite::RoundedRect(20.f);

// A pressable picture of its own at `x`.
engine::Image& MakeTarget(engine::GameObject& canvas, std::string name, float x) {
    engine::GameObject& object = Look::MakeNode(canvas, std::move(name));
    // With centres at -300, 0 and 300 and a width of 200, the targets span -400 to -200, -100 to
    // 100 and 200 to 400. The gaps of 100 keep a press on one from touching its neighbour.
    engine::RectTransform::Of(object).Place({0.5f, 0.5f}, {200.f, 200.f}, {x, 0.f});
    return object.AddComponent<engine::Image>();
}

class ControlHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        driver = engine::testing::HeadlessDriver::Start();
        ASSERT_NE(driver, nullptr);
        engine::SceneManager::RegisterScene("Controls", [](engine::Scene& scene) {
            engine::GameObject& canvas = Look::MakeScreenCanvas(scene, "Canvas");
            engine::Image& proxyImage = MakeTarget(canvas, "Proxy", -300.f);
            auto& proxy = proxyImage.gameObject().AddComponent<ButtonProxy>();
            proxy.image = &proxyImage;
            proxy.triggerSprite = NORMAL;
            proxy.pressedSprite = SELECTED;
            engine::Image& customImage = MakeTarget(canvas, "Custom", 0.f);
            auto& custom = customImage.gameObject().AddComponent<CustomBtnProxy>();
            custom.img = &customImage;
            custom.spriteNormal = NORMAL;
            custom.spriteSelected = SELECTED;
            MakeTarget(canvas, "Elsewhere", 300.f);
        });
        ASSERT_TRUE(driver->LoadScene("Controls"));
        // Gives the new components a frame to start; the custom button is expected to show its
        // normal picture from then on.
        driver->Step();
    }

    // Neither the object nor its Image is checked for null, so the path must name one of the
    // targets built in SetUp.
    engine::Image& ImageOf(const char* path) const {
        return *driver->Find(path)->GetComponent<engine::Image>();
    }
    CustomBtnProxy& Custom() const {
        return *driver->Find("Canvas/Custom")->GetComponent<CustomBtnProxy>();
    }
    void Press(const char* path) { driver->PointerDown(*driver->CenterOf(path)); }
    void Release(const char* path) { driver->PointerUp(*driver->CenterOf(path)); }

    // Declared before the driver and therefore destroyed after it, so lines logged while the
    // engine shuts down are still captured.
    engine::ScopedLogCapture log;
    std::unique_ptr<engine::testing::HeadlessDriver> driver;
};

TEST_F(ControlHelpers, ButtonProxyShowsThePressedPictureOnlyWhileThePointerIsDown) {
    // Unlike the custom button, this one leaves the image's sprite alone until the first press;
    // its normal picture first appears on release.
    EXPECT_EQ(ImageOf("Canvas/Proxy").sprite(), engine::Sprite{});
    Press("Canvas/Proxy");
    EXPECT_EQ(ImageOf("Canvas/Proxy").sprite(), SELECTED);
    Release("Canvas/Proxy");
    EXPECT_EQ(ImageOf("Canvas/Proxy").sprite(), NORMAL);
}

TEST_F(ControlHelpers, CustomButtonWithoutActionsOnlyChangesItsPictureAndLogs) {
    EXPECT_EQ(ImageOf("Canvas/Custom").sprite(), NORMAL) << "shown when it starts";
    Press("Canvas/Custom");
    EXPECT_EQ(ImageOf("Canvas/Custom").sprite(), SELECTED);
    EXPECT_TRUE(Custom().isPressed());
    Release("Canvas/Custom");
    EXPECT_EQ(ImageOf("Canvas/Custom").sprite(), NORMAL);
    EXPECT_FALSE(Custom().isPressed());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Custom: OnPointerDown"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Custom: OnPointerUp"), 1);
    // The press and release above ran with no action set, so the button has to cope with an empty
    // onClick.
    EXPECT_EQ(Custom().onClick, nullptr);
}

TEST_F(ControlHelpers, CustomButtonRunsOnlyItsLastActionOnReleaseWhereverThePointerIs) {
    int first = 0;
    int second = 0;
    Custom().AddOnClickListener([&first] { ++first; });
    // The button holds a single action: this call replaces the first one instead of adding to it,
    // which is why the first counter stays at 0.
    Custom().AddOnClickListener([&second] { ++second; });
    Press("Canvas/Custom");
    EXPECT_EQ(second, 0) << "nothing runs on the press";
    // The release belongs to the control that took the press, not to the one now under the
    // pointer, so moving away does not cancel the action.
    Release("Canvas/Elsewhere");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A static member, shared by all custom buttons rather than kept for this one.
    EXPECT_TRUE(CustomBtnProxy::wasPressedOnce);
    EXPECT_EQ(ImageOf("Canvas/Custom").sprite(), NORMAL);
}

TEST_F(ControlHelpers, SetTransparencyFadesAndLocksAGroupOrWarnsWithoutOne) {
    // The group sits on the button's own object, so locking it bears directly on that button.
    auto& group = driver->Find("Canvas/Custom")->AddComponent<engine::CanvasGroup>();
    CanvasGroupExtensions::SetTransparency(&group, 0.4f, false);
    EXPECT_FLOAT_EQ(group.alpha(), 0.4f);
    EXPECT_FALSE(group.interactable());
    Press("Canvas/Custom");
    EXPECT_FALSE(Custom().isPressed()) << "a locked group takes no press";
    // Lifts the pointer again, so that the refused press does not leave it held down.
    Release("Canvas/Custom");

    CanvasGroupExtensions::SetTransparency(nullptr, 1.f, true);
    // A count of exactly one also shows that the call with a real group gave no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CanvasGroupExtensions: canvas group is null"),
              1);
}

}  // namespace
}  // namespace Kestrova
