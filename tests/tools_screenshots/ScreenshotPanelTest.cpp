// The control panel: made by the tool at start, its buttons set the tool's input flags, and
// its texts follow the tool; it is out of the picture while one is taken.
#include <gtest/gtest.h>

#include "ScreenshotFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/screenshots/ScreenshotControlPanel.h"
#include "tools/screenshots/ScreenshotControlPanelScript.h"

namespace screenshot_test {
namespace {

// Adds the panel to the shared fixture. The tests reach the panel through its static Instance and
// press its buttons by their scene paths, so renaming an object in the template breaks the taps.
class ScreenshotPanelTest : public ScreenshotFixture {
protected:
    // Two languages and two devices make first and last differ, so a test can tell which way a
    // button moved the choice.
    ScreenshotScript& AddToolWithPanel(bool visible) {
        return AddTool([visible](ScreenshotScript& t) {
            t.controlPanelTemplate = ScreenshotControlPanelTemplate();
            t.controlPanelVisible = visible;
            t.languageNames = {"ENGLISH", "POLISH"};
            t.screenSizes = {{90.f, 160.f}, {120.f, 160.f}};
            t.screenNames = {"phone", "tablet"};
        });
    }

    // A missing label becomes a text that matches no expectation, so the test fails with a message
    // instead of reading through null.
    static std::string Text(const engine::Text* label) {
        return label != nullptr ? label->text() : "(none)";
    }
};

TEST_F(ScreenshotPanelTest, StartsSmallAndSeeThroughUnlessVisible) {
    AddToolWithPanel(false);
    driver->Step();
    ScreenshotControlPanelScript* panel = ScreenshotControlPanelScript::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->minimalizedPanel->activeSelf());
    EXPECT_FALSE(panel->maximalizedPanel->activeSelf());
    // The button is hidden by zero alpha rather than by deactivating its object, while its parts
    // are switched off. SetVisible(true) brings the image back to opaque white.
    EXPECT_EQ(panel->maximalizeButtonImage->color().a, 0.f);
    for (engine::GameObject* part : panel->maximalizeButtonParts) {
        EXPECT_FALSE(part->activeSelf()) << part->GetPath();
    }
    panel->SetVisible(true);
    EXPECT_EQ(panel->maximalizeButtonImage->color(), engine::Color::WHITE);
}

TEST_F(ScreenshotPanelTest, ButtonsDriveTheToolAndTheTextsFollowIt) {
    ScreenshotScript& tool = AddToolWithPanel(true);
    driver->Step();
    ScreenshotControlPanelScript* panel = ScreenshotControlPanelScript::Instance();
    ASSERT_NE(panel, nullptr);
    const std::string canvas = std::string(SCREENSHOT_PANEL_NAME) + "/Controls/";
    ASSERT_TRUE(driver->Tap(canvas + "Minimalized/MaximalizeButton"));
    EXPECT_TRUE(panel->maximalizedPanel->activeSelf());
    // No resolution is chosen yet, so plus selects the first one, 90 x 160 on phone.
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/ResPlus"));
    // A switch leaves the tool busy, and it reads no new input until it is idle again.
    ASSERT_TRUE(RunUntilIdle(tool));
    // With no language chosen, minus wraps to the last one, POLISH.
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/LanMinus"));
    ASSERT_TRUE(RunUntilIdle(tool));
    EXPECT_EQ(Text(panel->resNameText), "Current resolution: 90 x 160");
    EXPECT_EQ(Text(panel->devNameText), "Device: phone");
    EXPECT_EQ(Text(panel->lanNameText), "Language: POLISH");
    // The save location is the new language's folder.
    EXPECT_EQ(Text(panel->savLocationText),
              "Save location: " + (folder.path() / "shots/POLISH/phone").string());
    // The interval is 0.2 here and the label shows it without decimals. The two plus taps and one
    // minus below fit steps of 1: 1.2, 2.2, then 1.2, shown as 1.
    EXPECT_EQ(Text(panel->activeIntervalText), "Current interval: 0");
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/IntervalPlus"));
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/IntervalPlus"));
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/IntervalMinus"));
    EXPECT_EQ(Text(panel->activeIntervalText), "Current interval: 1");
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/IntervalMinus"));
    // The tap before brought the interval back to 0.2, so this one must change nothing; otherwise
    // the value would fall below zero.
    ASSERT_TRUE(driver->Tap(canvas + "Maximalized/IntervalMinus"));
    EXPECT_FLOAT_EQ(tool.timeAutoInterval, 0.2f) << "the interval shrinks only while above 1";
}

TEST_F(ScreenshotPanelTest, ThePanelIsHiddenWhileAPictureIsTaken) {
    ScreenshotScript& tool = AddToolWithPanel(true);
    driver->Step();
    ScreenshotControlPanelScript* panel = ScreenshotControlPanelScript::Instance();
    ASSERT_NE(panel, nullptr);
    tool.inputTakeScreenshot = true;
    driver->Step();
    // One frame after the flag is set the panel's canvas is already inactive, so it cannot appear
    // in the picture. It must come back once the tool is idle.
    EXPECT_FALSE(panel->myCanvas->activeSelf());
    ASSERT_TRUE(RunUntilIdle(tool));
    EXPECT_TRUE(panel->myCanvas->activeSelf());
}

}  // namespace
}  // namespace screenshot_test
