#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::testing::HeadlessDriver;

constexpr const char* TAP_COUNT = "DemoCanvas/TapCount";
constexpr const char* TAP_BUTTON = "DemoCanvas/TapButton";
constexpr const char* PANEL = "DemoCanvas/Panel";

// The demo scene in English, headless at the default phone size.
class DriverTest : public testing::Test {
protected:
    void SetUp() override {
        engine::testing::EngineOptions options;
        options.language = "en";
        driver = HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
        engine::testing::RegisterDemoScene();
        ASSERT_TRUE(driver->LoadScene(engine::testing::DEMO_SCENE_NAME));
    }

    template <class T>
    T& ComponentAt(const char* path) {
        engine::GameObject* object = driver->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }

    std::unique_ptr<HeadlessDriver> driver;
};

TEST_F(DriverTest, ATapClicksTheButtonAndTheSceneReacts) {
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 0");
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 2");
}

TEST_F(DriverTest, AButtonUnderAnOpenPanelIsNotClicked) {
    EXPECT_FALSE(driver->IsVisible(PANEL));
    ASSERT_TRUE(driver->Tap("DemoCanvas/OpenPanelButton"));
    EXPECT_TRUE(driver->IsVisible(PANEL));
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 0");
    ASSERT_TRUE(driver->Tap("DemoCanvas/Panel/Card/CloseButton"));
    EXPECT_FALSE(driver->IsVisible(PANEL));
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 1");
}

TEST_F(DriverTest, ATapOnAToggleOfAGroupSwitchesTheOtherOff) {
    auto& english = ComponentAt<engine::Toggle>("DemoCanvas/Languages/Lang_en");
    auto& polish = ComponentAt<engine::Toggle>("DemoCanvas/Languages/Lang_pl");
    EXPECT_TRUE(english.isOn());
    ASSERT_TRUE(driver->Tap("DemoCanvas/Languages/Lang_pl"));
    EXPECT_TRUE(polish.isOn());
    EXPECT_FALSE(english.isOn());
    EXPECT_EQ(driver->GetText("DemoCanvas/Subtitle"), "Polski");
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Dotknięcia: 0");
    ASSERT_TRUE(driver->Tap("DemoCanvas/Languages/Lang_pl"));  // the group keeps one on
    EXPECT_TRUE(polish.isOn());
}

TEST_F(DriverTest, ANonInteractableButtonIgnoresTaps) {
    int clicks = 0;
    ComponentAt<engine::Button>("DemoCanvas/DisabledButton").onClick().AddListener([&] {
        ++clicks;
    });
    ASSERT_TRUE(driver->Tap("DemoCanvas/DisabledButton"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, APressReleasedElsewhereIsNoClick) {
    const auto center = driver->CenterOf(TAP_BUTTON);
    ASSERT_TRUE(center);
    driver->PointerDown(*center);
    driver->PointerMove({center->x, center->y + 400.f});
    driver->PointerUp({center->x, center->y + 400.f});
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 0");
}

// Counts the frames in which Back went down.
class BackListener : public engine::Component {
public:
    int backs = 0;

protected:
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            ++backs;
        }
    }
};

TEST_F(DriverTest, TheBackKeyReachesAListenerOnce) {
    auto& listener = engine::GameObject::Create("listener").AddComponent<BackListener>();
    driver->Tap("DemoCanvas/OpenPanelButton");
    driver->PressBack();
    driver->Step(3);
    EXPECT_EQ(listener.backs, 1);
    EXPECT_FALSE(driver->IsVisible(PANEL));  // the demo closes its panel on Back
}

TEST_F(DriverTest, TheWheelScrollsTheListToItsLastRow) {
    const char* lastRow = "DemoCanvas/List/Viewport/Content/Row_zh-rCN";
    EXPECT_FALSE(driver->IsVisible(lastRow));
    driver->Scroll(*driver->CenterOf("DemoCanvas/List"), -40.f);
    driver->Step();
    EXPECT_TRUE(driver->IsVisible(lastRow));
    EXPECT_FALSE(driver->IsVisible("DemoCanvas/List/Viewport/Content/Row_en"));
}

TEST_F(DriverTest, UnknownPathsAreReportedNotTapped) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(driver->Tap("DemoCanvas/NoSuchButton"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchButton"));
    EXPECT_EQ(driver->GetText("DemoCanvas/NoSuchLabel"), std::nullopt);
    EXPECT_FALSE(driver->IsVisible("Nowhere"));
    EXPECT_FALSE(driver->LoadScene("NoSuchScene"));
}

TEST_F(DriverTest, ACaptureWritesAPngOfTheCanvas) {
    const auto file = std::filesystem::temp_directory_path() / "kestrova_driver_shot.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(driver->Capture(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
