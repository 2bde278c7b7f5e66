/*
 * Runs the demo scene without a window and checks that a player's input has the effect a player
 * would see. Each fixture test starts its own engine, loads the scene in English, acts through the
 * driver by object path or by canvas point, and reads the outcome back from labels, visibility,
 * the tree or the log. The tap counter is the usual witness, both for clicks that must arrive and
 * for those that must not. The picture test stands outside the fixture because it starts two
 * engines in turn with options of its own, and the closing tests let a random player use the same
 * driver.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/RandomPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::testing::HeadlessDriver;

// GetText is asked for this path although the text sits on the child TapCount/Label, as the tree
// test shows.
constexpr const char* TAP_COUNT = "DemoCanvas/TapCount";
constexpr const char* TAP_BUTTON = "DemoCanvas/TapButton";
constexpr const char* PANEL = "DemoCanvas/Panel";

// The demo scene in English, headless at the default phone size.
class DriverTest : public testing::Test {
public:
    void SetUp() override {
        engine::testing::EngineOptions options;
        options.language = "en";
        driver = HeadlessDriver::Start(options);
        ASSERT_NE(driver, nullptr);
        // Registration has to come first: LoadScene finds the scene by name and returns false for
        // a name it does not know.
        engine::testing::RegisterDemoScene();
        ASSERT_TRUE(driver->LoadScene(engine::testing::DEMO_SCENE_NAME));
    }

    // Gives a reference, so a test can change the component in place. The path must name an object
    // of the loaded scene that carries a T.
    template <class T>
    T& ComponentAt(const char* path) {
        engine::GameObject* object = driver->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }

    // Public because the case lambdas further down reach it through a plain DriverTest&, which a
    // derived test class may not do with a protected member.
    std::unique_ptr<HeadlessDriver> driver;
};

// The first screen's pictures are in the cache when the engine has started, so its load has
// none left to wait for; one that cannot be read is left to the load, which says why.
TEST(DriverStart, DecodesTheEarlyPicturesBeforeTheFirstFrame) {
    const std::filesystem::path icon =
        engine::Application::assetsFolder() / "Icons" / "app_icon.svg";
    // Checked first, so that a failure further down means the picture was not decoded rather than
    // that the file is absent.
    ASSERT_TRUE(std::filesystem::exists(icon)) << icon;
    const std::filesystem::path missing =
        std::filesystem::temp_directory_path() / "kestrova_no_such_picture.png";
    engine::testing::EngineOptions options;
    options.earlyPictures = {icon, missing};
    auto driver = HeadlessDriver::Start(options);
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->renderer().HasPicture(icon));
    EXPECT_FALSE(driver->renderer().HasPicture(missing));
    // Still at frame zero, so the picture was decoded during Start and not by a first frame.
    EXPECT_EQ(driver->renderer().frameCount(), 0u);
    driver.reset();  // one engine at a time

    // The counter-check: without earlyPictures the icon is not in the cache, so the hit above came
    // from the option, and nothing carried over from the engine before.
    const auto without = HeadlessDriver::Start(engine::testing::EngineOptions{});
    ASSERT_NE(without, nullptr);
    EXPECT_FALSE(without->renderer().HasPicture(icon));
}

TEST_F(DriverTest, ATapClicksTheButtonAndTheSceneReacts) {
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 0");
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 2");
}

TEST_F(DriverTest, AButtonUnderAnOpenPanelIsNotClicked) {
    EXPECT_FALSE(driver->IsVisible(PANEL));
    // Tap refuses a covered object, so the test sends a bare pointer tap with TapAt to put the
    // routing itself to the test.
    ASSERT_TRUE(driver->Tap("DemoCanvas/OpenPanelButton"));
    EXPECT_TRUE(driver->IsVisible(PANEL));
    // A finger at the button's centre lands on the panel: the routing sends it no click.
    driver->TapAt(*driver->CenterOf(TAP_BUTTON));
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 0");
    ASSERT_TRUE(driver->Tap("DemoCanvas/Panel/Card/CloseButton"));
    EXPECT_FALSE(driver->IsVisible(PANEL));
    // With the panel closed the same button counts to 1, not 2: the tap made under the panel was
    // dropped, not held back.
    ASSERT_TRUE(driver->Tap(TAP_BUTTON));
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 1");
}

// Each way a player could not tap an object: the tap is refused, saying why, and nothing on
// the screen is pressed in its place.
TEST_F(DriverTest, ATapAPlayerCouldNotMakeIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        // Runs on a freshly loaded scene to bring about the obstacle; it stays empty where the
        // demo scene already has it.
        std::function<void(DriverTest&)> arrange;
        const char* path;
        // Matched as a part of the message. The covered case leaves the quoted path open at its
        // end, so the panel or an object below it may be named as the cover.
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [](DriverTest&) {}, "DemoCanvas/NoSuchButton", "there is no such object"},
        {"hidden", [](DriverTest&) {}, "DemoCanvas/Panel/Card/CloseButton",
         "it is inactive in the hierarchy (\"DemoCanvas/Panel\" is switched off)"},
        {"covered", [](DriverTest& t) { ASSERT_TRUE(t.driver->Tap("DemoCanvas/OpenPanelButton")); },
         TAP_BUTTON, "it is covered at its centre by \"DemoCanvas/Panel"},
        {"not interactable", [](DriverTest&) {}, "DemoCanvas/DisabledButton",
         "it is not interactable"},
        {"fully transparent",
         [](DriverTest& t) {
             t.driver->Find(TAP_BUTTON)->AddComponent<engine::CanvasGroup>().SetAlpha(0.f);
         },
         TAP_BUTTON, "it is fully transparent"},
        {"outside the canvas",
         [](DriverTest& t) {
             t.ComponentAt<engine::RectTransform>(TAP_BUTTON).SetAnchoredPosition({5000.f, 0.f});
         },
         TAP_BUTTON, "it is outside the canvas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again for each case undoes the last arrangement, such as the open panel or the
        // moved button, and puts the counter back to 0.
        ASSERT_TRUE(driver->LoadScene(engine::testing::DEMO_SCENE_NAME));
        int disabledClicks = 0;
        ComponentAt<engine::Button>("DemoCanvas/DisabledButton").onClick().AddListener([&] {
            ++disabledClicks;
        });
        c.arrange(*this);
        // Gives the arrangement a frame before the tap is judged.
        driver->Step();
        engine::ScopedLogCapture log;
        // TryTap hands the reason back as text, while Tap returns false and logs the same reason
        // as an error; both ways are checked.
        const std::string refusal = driver->TryTap(c.path);
        EXPECT_THAT(refusal, testing::StartsWith("cannot tap \"" + std::string(c.path) + "\": "));
        EXPECT_THAT(refusal, testing::HasSubstr(c.reason));
        EXPECT_FALSE(driver->Tap(c.path));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.reason));
        // A click sent by mistake gets a frame to show up before the counters are read.
        driver->Step();
        EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: 0");
        EXPECT_EQ(disabledClicks, 0);
    }
}

TEST_F(DriverTest, TheTreeListsWhatShowsAndWhatCanBeTapped) {
    const std::string closed = driver->TreeText();
    // A line starts with "tap" when the object can be tapped and with "-" when it only shows. The
    // disabled button is therefore listed with "-", while the closed panel is not listed at all.
    EXPECT_THAT(closed, testing::HasSubstr("tap  DemoCanvas/TapButton\n"));
    EXPECT_THAT(closed, testing::HasSubstr("-    DemoCanvas/TapCount/Label  \"Taps: 0\"\n"));
    EXPECT_THAT(closed, testing::HasSubstr("-    DemoCanvas/DisabledButton\n"));
    EXPECT_THAT(closed, testing::Not(testing::HasSubstr("DemoCanvas/Panel")));

    ASSERT_TRUE(driver->Tap("DemoCanvas/OpenPanelButton"));
    const auto panel = driver->Tree(PANEL);
    ASSERT_FALSE(panel.empty());
    // The tree of a path begins with the object at that path, followed by what lies below it.
    EXPECT_EQ(panel.front().path, PANEL);
    const auto close = std::find_if(panel.begin(), panel.end(), [](const auto& entry) {
        return entry.path == "DemoCanvas/Panel/Card/CloseButton";
    });
    ASSERT_NE(close, panel.end());
    EXPECT_TRUE(close->tappable);
    // The same button was marked "tap" before the panel opened, so the mark follows what covers an
    // object and not just the object's own state.
    EXPECT_THAT(driver->TreeText(), testing::HasSubstr("-    DemoCanvas/TapButton\n"))
        << "under the open panel";
}

TEST_F(DriverTest, ATapOnAToggleOfAGroupSwitchesTheOtherOff) {
    auto& english = ComponentAt<engine::Toggle>("DemoCanvas/Languages/Lang_en");
    auto& polish = ComponentAt<engine::Toggle>("DemoCanvas/Languages/Lang_pl");
    // On from the start because SetUp asked for the language "en".
    EXPECT_TRUE(english.isOn());
    ASSERT_TRUE(driver->Tap("DemoCanvas/Languages/Lang_pl"));
    EXPECT_TRUE(polish.isOn());
    EXPECT_FALSE(english.isOn());
    EXPECT_EQ(driver->GetText("DemoCanvas/Subtitle"), "Polski");
    // The switch also rewrites labels already on screen: the counter keeps its 0 but shows it in
    // Polish.
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Dotknięcia: 0");
    ASSERT_TRUE(driver->Tap("DemoCanvas/Languages/Lang_pl"));  // the group keeps one on
    EXPECT_TRUE(polish.isOn());
}

TEST_F(DriverTest, ANonInteractableButtonIgnoresTaps) {
    int clicks = 0;
    ComponentAt<engine::Button>("DemoCanvas/DisabledButton").onClick().AddListener([&] {
        ++clicks;
    });
    // Tap would refuse this button before sending anything, so TapAt is used to let a real pointer
    // land on it.
    driver->TapAt(*driver->CenterOf("DemoCanvas/DisabledButton"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, APressReleasedElsewhereIsNoClick) {
    const auto center = driver->CenterOf(TAP_BUTTON);
    ASSERT_TRUE(center);
    driver->PointerDown(*center);
    // The press starts on the button, but the release 400 units away is outside it; a click needs
    // both on the same object.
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
        // PressBack arrives as the Escape key. GetKeyDown holds only for the frame in which the
        // key went down, so a held or repeated report would raise the count above 1.
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            ++backs;
        }
    }
};

TEST_F(DriverTest, TheBackKeyReachesAListenerOnce) {
    // The listener sits outside the demo's canvas, so the test also shows that the demo's own
    // handling of Back does not keep the key from others.
    auto& listener = engine::GameObject::Create("listener").AddComponent<BackListener>();
    driver->Tap("DemoCanvas/OpenPanelButton");
    driver->PressBack();
    // Extra frames, in which a key press reported twice would be counted.
    driver->Step(3);
    EXPECT_EQ(listener.backs, 1);
    EXPECT_FALSE(driver->IsVisible(PANEL));  // the demo closes its panel on Back
}

TEST_F(DriverTest, TheWheelScrollsTheListToItsLastRow) {
    const char* lastRow = "DemoCanvas/List/Viewport/Content/Row_zh-rCN";
    // The row exists but lies outside the list's viewport, and IsVisible counts that as hidden.
    EXPECT_FALSE(driver->IsVisible(lastRow));
    driver->Scroll(*driver->CenterOf("DemoCanvas/List"), -40.f);
    driver->Step();
    EXPECT_TRUE(driver->IsVisible(lastRow));
    // The first row has left the viewport, so the list really moved and did not merely grow to
    // show both ends.
    EXPECT_FALSE(driver->IsVisible("DemoCanvas/List/Viewport/Content/Row_en"));
}

TEST_F(DriverTest, UnknownPathsAreReportedNotTapped) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(driver->Tap("DemoCanvas/NoSuchButton"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchButton"));
    // A missing label gives nullopt, which keeps it apart from a label that is there with empty
    // text.
    EXPECT_EQ(driver->GetText("DemoCanvas/NoSuchLabel"), std::nullopt);
    EXPECT_FALSE(driver->IsVisible("Nowhere"));
    EXPECT_FALSE(driver->LoadScene("NoSuchScene"));
}

TEST_F(DriverTest, ACaptureWritesAPngOfTheCanvas) {
    const auto file = std::filesystem::temp_directory_path() / "kestrova_driver_shot.png";
    // A picture left by an earlier run would let the test pass without anything being written.
    std::filesystem::remove(file);
    ASSERT_TRUE(driver->Capture(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// The random player's hint (the soak's test hook): taken in the share of moves asked for, and
// only when the driver's tree offers it.
TEST_F(DriverTest, ARandomPlayerTakesAHintOfferedAtAHundredPercent) {
    constexpr int MOVES = 20;
    engine::testing::RandomPlayer player(*driver, 7);
    player.SetHint([] { return std::string(TAP_BUTTON); }, 100);
    // Each move must be the hinted tap, so 20 moves have to end at exactly "Taps: 20".
    for (int i = 0; i < MOVES; ++i) {
        ASSERT_TRUE(player.Move()) << player.lastFault();
        ASSERT_EQ(player.lastMove(), std::string("tap ") + TAP_BUTTON);
    }
    EXPECT_EQ(driver->GetText(TAP_COUNT), "Taps: " + std::to_string(MOVES));
}

TEST_F(DriverTest, ARandomPlayerLeavesAHintTheTreeDoesNotOfferToChance) {
    engine::testing::RandomPlayer player(*driver, 7);
    player.SetHint([] { return std::string("DemoCanvas/Nowhere"); }, 100);
    // Even at 100 percent the hint gives way when its path is not in the tree, and Move still
    // succeeds by choosing something else.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(player.Move()) << player.lastFault();
        ASSERT_EQ(player.lastMove().find("Nowhere"), std::string::npos);
    }
}

}  // namespace
