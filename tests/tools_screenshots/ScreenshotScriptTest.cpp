// The tool's runs as a developer starts them: by key, by panel flag, cycling on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenshotFixture.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/LogLevel.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace screenshot_test {
namespace {

using engine::LogLevel;

// Each test sets up a tool, starts a run by key or flag, waits with RunUntilIdle and then compares
// the recorded files, messages or log lines. Pictures are compared in the order they were
// finished, so these tests fix the order of a run as well as its file names.
class ScreenshotScriptTest : public ScreenshotFixture {
protected:
    std::filesystem::path Shots() const { return folder.path() / "shots"; }

    // Static, so it can be passed to AddTool as the configure function. Screen names pair with
    // sizes by index: phone is 90 x 160 and tablet 120 x 160.
    static void TwoLanguagesTwoDevices(ScreenshotScript& tool) {
        tool.languageNames = {"ENGLISH", "POLISH"};
        tool.screenSizes = {{90.f, 160.f}, {120.f, 160.f}};
        tool.screenNames = {"phone", "tablet"};
    }

    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const PictureFile& picture : pictures) {
            files.push_back(picture.file);
        }
        return files;
    }
};

// Languages form the inner loop and resolutions the outer one, so two of each give four pictures:
// both languages on phone, then both on tablet.
TEST_F(ScreenshotScriptTest, UltimateTakesEveryLanguageAtOneResolutionBeforeTheNext) {
    ScreenshotScript& tool = AddTool(TwoLanguagesTwoDevices);
    tool.inputTakeUltScreenshots = true;
    // After two frames the tool has read the flag and is in the middle of its cycle, which is when
    // the frozen time scale can be seen.
    driver->Step(2);
    EXPECT_TRUE(tool.isCycling());
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "game time runs while the tool cycles";
    ASSERT_TRUE(RunUntilIdle(tool));

    const std::filesystem::path shots = Shots();
    const std::vector<std::filesystem::path> expected{
        shots / "ENGLISH/phone/Kestrova_ShotScene_ENGLISH_phone.png",
        shots / "POLISH/phone/Kestrova_ShotScene_POLISH_phone.png",
        shots / "ENGLISH/tablet/Kestrova_ShotScene_ENGLISH_tablet.png",
        shots / "POLISH/tablet/Kestrova_ShotScene_POLISH_tablet.png",
    };
    EXPECT_EQ(Files(), expected);
    for (const PictureFile& picture : pictures) {
        EXPECT_TRUE(picture.written) << picture.file;
        const PngSize size = ReadPngSize(picture.file);
        // The device folder is the picture's direct parent, so its name tells which width to
        // expect.
        const bool phone = picture.file.parent_path().filename() == "phone";
        // The whole screen at the device's size, bars included.
        EXPECT_EQ(size.width, phone ? 90 : 120) << picture.file;
        EXPECT_EQ(size.height, 160) << picture.file;
    }
    // The language starts again from the first one for the second device, so each is sent twice,
    // while each resolution is sent once, as width and height with a space between.
    EXPECT_EQ(languageMessages(),
              (std::vector<std::string>{"ENGLISH", "POLISH", "ENGLISH", "POLISH"}));
    EXPECT_EQ(resolutionMessages(), (std::vector<std::string>{"90 160", "120 160"}));
    EXPECT_EQ(engine::Time::timeScale(), 1.f) << "game time stays frozen after the run";
}

TEST_F(ScreenshotScriptTest, AllResolutionsTakesOnePicturePerResolutionInTheCurrentLanguage) {
    ScreenshotScript& tool = AddTool(TwoLanguagesTwoDevices);
    // Next from no language selects the first. Without this step the pictures would go into the
    // Default folder with no language in their names.
    driver->PressKey(engine::KeyCode::Period);  // the first language
    ASSERT_TRUE(RunUntilIdle(tool));
    driver->PressKey(engine::KeyCode::U);
    ASSERT_TRUE(RunUntilIdle(tool));
    const std::filesystem::path shots = Shots();
    EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{
                           shots / "ENGLISH/phone/Kestrova_ShotScene_ENGLISH_phone.png",
                           shots / "ENGLISH/tablet/Kestrova_ShotScene_ENGLISH_tablet.png"}));
}

TEST_F(ScreenshotScriptTest, AllLanguagesTakesOnePicturePerLanguageAtTheCurrentResolution) {
    ScreenshotScript& tool = AddTool(TwoLanguagesTwoDevices);
    // Next from no resolution selects phone, so both pictures of the run land in phone folders.
    tool.inputNextRes = true;
    ASSERT_TRUE(RunUntilIdle(tool));
    tool.inputTakeLanguageScreenshots = true;
    ASSERT_TRUE(RunUntilIdle(tool));
    const std::filesystem::path shots = Shots();
    EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{
                           shots / "ENGLISH/phone/Kestrova_ShotScene_ENGLISH_phone.png",
                           shots / "POLISH/phone/Kestrova_ShotScene_POLISH_phone.png"}));
}

// A taken file name gets a number instead of being overwritten: the second picture of the same
// scene ends in _2.
TEST_F(ScreenshotScriptTest, TwoPicturesOfOneScreenGetTheSecondName) {
    ScreenshotScript& tool = AddTool(TwoLanguagesTwoDevices);
    driver->PressKey(engine::KeyCode::P);
    // The first picture must be finished before the next key press, because a busy tool ignores
    // keys.
    ASSERT_TRUE(RunUntilIdle(tool));
    driver->PressKey(engine::KeyCode::P);
    ASSERT_TRUE(RunUntilIdle(tool));
    // No language and no device chosen: the default language folder, a bare stem.
    const std::filesystem::path folder = Shots() / "Default";
    EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{folder / "Kestrova_ShotScene.png",
                                                           folder / "Kestrova_ShotScene_2.png"}));
    EXPECT_TRUE(std::filesystem::exists(folder / "Kestrova_ShotScene_2.png"));
}

// With a single language and a single resolution neither folder is added, though both still appear
// in the file name. No screen name is given, so the size stands in for it as 90_160.
TEST_F(ScreenshotScriptTest, OneLanguageAndOneResolutionWriteStraightIntoTheSaveFolder) {
    ScreenshotScript& tool = AddTool([](ScreenshotScript& t) {
        t.languageNames = {"GERMAN"};
        t.screenSizes = {{90.f, 160.f}};
    });
    tool.inputTakeUltScreenshots = true;
    ASSERT_TRUE(RunUntilIdle(tool));
    EXPECT_EQ(
        Files(),
        (std::vector<std::filesystem::path>{Shots() / "Kestrova_ShotScene_GERMAN_90_160.png"}));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].written);
}

TEST_F(ScreenshotScriptTest, WithoutLanguagesUltimateStillTakesEveryResolution) {
    ScreenshotScript& tool = AddTool([](ScreenshotScript& t) {
        t.screenSizes = {{90.f, 160.f}, {120.f, 160.f}};
        t.onLangChangeObjects.clear();
    });
    // The tool checks its arrays when it starts, which AddTool has already let happen, so the
    // warnings are in the log by now.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "languageNames array has zero elements."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "onLangChangeObjects array has zero elements."));
    tool.inputTakeUltScreenshots = true;
    // The shorter limit makes a stuck run fail after 10 seconds instead of the default 30.
    ASSERT_TRUE(RunUntilIdle(tool, 10.0)) << "the run waits for a language that never comes";
    // With no languages there is no language folder, not even Default, but two sizes still get a
    // folder each, named after the size.
    EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{
                           Shots() / "90_160/Kestrova_ShotScene_90_160.png",
                           Shots() / "120_160/Kestrova_ShotScene_120_160.png"}));
}

TEST_F(ScreenshotScriptTest, PreviousLanguageWithNoneChosenSelectsTheLast) {
    ScreenshotScript& tool = AddTool(TwoLanguagesTwoDevices);
    EXPECT_EQ(tool.GetCurrentLanguageName(), "");
    driver->PressKey(engine::KeyCode::Comma);
    // The tool has handled the key by the time PressKey returns, so the new name can be read at
    // once: previous from none wraps to the last of the two.
    EXPECT_EQ(tool.GetCurrentLanguageName(), "POLISH");
    EXPECT_EQ(languageMessages(), std::vector<std::string>{"POLISH"});
    EXPECT_TRUE(tool.isBusy());
    // Keys are not read while busy.
    driver->PressKey(engine::KeyCode::Comma);
    EXPECT_EQ(tool.GetCurrentLanguageName(), "POLISH");
    ASSERT_TRUE(RunUntilIdle(tool));
    driver->PressKey(engine::KeyCode::Period);
    EXPECT_EQ(tool.GetCurrentLanguageName(), "ENGLISH") << "next from the last is the first";
}

TEST_F(ScreenshotScriptTest, ResolutionKeysWrapAroundAndResizeTheScreen) {
    ScreenshotScript& tool = AddTool(TwoLanguagesTwoDevices);
    // With tablet last in the list, the L press further down wraps round to phone.
    driver->PressKey(engine::KeyCode::K);  // previous from none: the last
    EXPECT_EQ(tool.GetCurrentDeviceName(), "tablet");
    EXPECT_EQ(tool.GetCurrentDeviceRes(), "120 x 160");
    ASSERT_TRUE(RunUntilIdle(tool));
    // The renderer's width is checked after the tool is idle, while the device name above changes
    // as soon as the key is handled.
    EXPECT_EQ(driver->renderer().outputWidth(), 120);
    driver->PressKey(engine::KeyCode::L);
    EXPECT_EQ(tool.GetCurrentDeviceName(), "phone");
    ASSERT_TRUE(RunUntilIdle(tool));
    EXPECT_EQ(driver->renderer().outputWidth(), 90);
    EXPECT_EQ(resolutionMessages(), (std::vector<std::string>{"120 160", "90 160"}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "ScreenshotScript: Changing screen resolution to 120 / 160"));
}

TEST_F(ScreenshotScriptTest, ACaptureLogsItsPartsInOrder) {
    ScreenshotScript& tool = AddTool([](ScreenshotScript& t) { t.screenSizes = {{90.f, 160.f}}; });
    // Drops the lines written at start, so the comparison below covers the capture alone.
    log.Clear();
    tool.inputTakeScreenshot = true;
    ASSERT_TRUE(RunUntilIdle(tool));
    std::vector<std::string> lines;
    for (const auto& line : log.lines()) {
        // Keeps lines that begin with Screenshot, so messages from other parts of the engine don't
        // upset the exact comparison. A new tool message with that prefix during a capture has to
        // be added to the expected list.
        if (line.text.starts_with("Screenshot")) {
            lines.push_back(line.text);
        }
    }
    const std::vector<std::string> expected{"ScreenshotManager: Saving screenshot to location: " +
                                                (Shots() / "Kestrova_ShotScene.png").string(),
                                            "ScreenshotCoroutine part 1",
                                            "ScreenshotCoroutine part 2",
                                            "ScreenshotCoroutine part 3",
                                            "ScreenshotCoroutine part 4",
                                            "ScreenshotCoroutine part 5",
                                            "ScreenshotCoroutine part 6",
                                            "ScreenshotCoroutine part 7"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ScreenshotScriptTest, AFolderThatCannotBeMadeIsReportedNotSaved) {
    test_support::TempFolder blocked;
    // A plain file stands where the save folder should be, so the folder cannot be created.
    const std::filesystem::path file = blocked.Write("file", "not a folder");
    ScreenshotScript& tool = AddTool([&](ScreenshotScript& t) {
        t.screenSizes = {{90.f, 160.f}};
        t.screenshotSaveFolder = file.string();
    });
    tool.inputTakeScreenshot = true;
    ASSERT_TRUE(RunUntilIdle(tool));
    // The callback also runs when saving fails, with written false, so a failed picture still
    // counts as one entry.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_FALSE(pictures[0].written);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the picture was not saved"));
}

TEST_F(ScreenshotScriptTest, WithoutResolutionsTheToolRemovesItself) {
    // The returned reference is dropped on purpose, since the tool is about to remove itself and
    // must not be used afterwards.
    AddTool([](ScreenshotScript& t) { t.screenSizes.clear(); });
    // One more frame lets the removal take effect before Instance and Find are asked.
    driver->Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "ScreenshotScript: screenSizes array has zero elements. Shutting "
                             "down..."));
    EXPECT_EQ(ScreenshotScript::Instance(), nullptr);
    EXPECT_EQ(driver->Find("ScreenshotTool"), nullptr);
}

TEST_F(ScreenshotScriptTest, ASecondToolRemovesItselfAndTheFirstStays) {
    ScreenshotScript& first = AddTool(TwoLanguagesTwoDevices);
    AddTool(TwoLanguagesTwoDevices);
    driver->Step();
    // Comparing addresses shows that the first tool itself is still the instance, not just that
    // some tool is left.
    EXPECT_EQ(ScreenshotScript::Instance(), &first);
}

}  // namespace
}  // namespace screenshot_test
