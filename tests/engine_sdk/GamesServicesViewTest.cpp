// The games service's views on a running engine: one row per board with its best score and
// day, in the order the game set them, a dash where a board has none; over every screen, taps
// and Back do not reach the screen behind, and Back or the button closes the view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdk/GamesServices.h"
#include "engine/sdk/GamesServicesView.h"
#include "engine/sdk/detail/LocaleFormat.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TempFolder.h"

namespace engine::sdk {
namespace {

constexpr std::string_view VIEW = "GamesServicesView/Card";
constexpr std::string_view CLOSE = "GamesServicesView/Card/CloseButton";

// The screen behind: a button over the whole canvas and a reader of Back.
int taps = 0;

class BackReader final : public Component {
public:
    static inline int backs = 0;

protected:
    void Update() override { backs += Input::GetBackDown() ? 1 : 0; }
};

void BuildBehind(Scene& scene) {
    GameObject& canvas = scene.CreateRoot("Behind");
    canvas.AddComponent<Canvas>();
    GameObject& button = canvas.CreateChild("Button");
    RectTransform::Of(button).Stretch();
    button.AddComponent<Image>();
    button.AddComponent<Button>().onClick().AddListener([] { ++taps; });
    canvas.AddComponent<BackReader>();
}

class GamesServicesViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        taps = 0;
        BackReader::backs = 0;
        GamesServices::Reset();
        Application::SetDataFolder(folder.path());
        driver = testing::HeadlessDriver::Start();
        ASSERT_NE(driver, nullptr);
        SceneManager::RegisterScene("Behind", BuildBehind);
        ASSERT_TRUE(driver->LoadScene("Behind"));
        GamesServices::Activate();
        GamesServices::Authenticate({});
        GamesServices::SetBoards({{"b.best", "Best game"}, {"b.all", "All points"}});
    }
    void TearDown() override {
        driver.reset();
        GamesServices::Reset();
        Application::SetDataFolder({});
    }
    std::string Text(std::string_view path) const {
        return driver->GetText(std::string(VIEW) + "/" + std::string(path)).value_or("?");
    }

    test_support::TempFolder folder;
    ScopedLogCapture log;
    std::unique_ptr<testing::HeadlessDriver> driver;
};

TEST_F(GamesServicesViewTest, ListsEveryBoardWithItsBestAndTheDayInTheGivenLanguage) {
    GamesServices::ReportScore(12345, "b.all", {});
    GamesServicesTexts texts;
    texts.leaderboardsTitle = "Bestenlisten";
    texts.closeLabel = "OK";
    texts.languageCode = "de";
    GamesServices::SetTexts(texts);
    GamesServices::ShowLeaderboardUI();
    driver->Step();

    EXPECT_EQ(Text("Header/Title"), "Bestenlisten");
    EXPECT_EQ(Text("Rows/Row1/Title"), "Best game");
    EXPECT_EQ(Text("Rows/Row1/Value"), "\xE2\x80\x94");  // none yet
    EXPECT_EQ(driver->Find(std::string(VIEW) + "/Rows/Row1/Detail"), nullptr);
    EXPECT_EQ(Text("Rows/Row2/Title"), "All points");
    EXPECT_EQ(Text("Rows/Row2/Value"), "12.345");
    const auto best = GamesServices::BestScores().at(0);
    EXPECT_EQ(Text("Rows/Row2/Detail"), detail::FormatDate(best.achievedAtUnixSeconds, "de"));
    EXPECT_NE(Text("Rows/Row2/Detail").find('.'), std::string::npos);  // "31.01.2024"
    EXPECT_EQ(driver->Find(std::string(VIEW) + "/Rows/Row3"), nullptr);
    EXPECT_TRUE(driver->IsVisible(CLOSE));
}

TEST_F(GamesServicesViewTest, TapsAndBackDoNotReachTheScreenBehindAndBackClosesTheView) {
    driver->PressBack();
    ASSERT_EQ(BackReader::backs, 1);  // the screen reads Back while nothing covers it

    GamesServices::ShowLeaderboardUI();
    driver->Step();
    driver->TapAt({540.f, 60.f});  // on the backdrop, above the card
    driver->TapAt({540.f, 960.f});
    EXPECT_EQ(taps, 0);
    driver->PressBack();
    driver->Step();
    EXPECT_EQ(BackReader::backs, 1);
    EXPECT_EQ(GamesServicesView::Find(), nullptr);
    EXPECT_FALSE(Input::IsHeldForSystemView());

    driver->TapAt({540.f, 960.f});
    EXPECT_EQ(taps, 1);
    driver->PressBack();
    EXPECT_EQ(BackReader::backs, 2);
}

TEST_F(GamesServicesViewTest, TheCloseButtonClosesAndTheAchievementsViewShowsItsNote) {
    GamesServices::ShowAchievementsUI();
    driver->Step();
    EXPECT_EQ(Text("Header/Title"), "Achievements");
    EXPECT_EQ(Text("Rows/Note"), "No achievements yet");
    // Opening the other view replaces it.
    GamesServices::ShowLeaderboardUI();
    driver->Step();
    EXPECT_EQ(Text("Header/Title"), "Leaderboards");
    ASSERT_TRUE(driver->Tap(CLOSE));
    driver->Step();
    EXPECT_EQ(FindObjectByName(GamesServicesView::OBJECT_NAME), nullptr);
    EXPECT_FALSE(Input::IsHeldForSystemView());
}

}  // namespace
}  // namespace engine::sdk
