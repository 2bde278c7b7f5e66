// Pictures of the summary screens in five languages and two sizes, kept under
// artefacts/summary/ of the build folder for people to look at: a perfect level game with its
// level message and the rate panel, a game left after three of ten questions with both pages
// of its details. Every shown label fits its box, lies on the canvas and overlaps no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SummaryTestSupport.h"
#include "engine/input/KeyCode.h"
#include "engine/render/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageKeyConstants.h"
#include "localisation/LanguageManager.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using testing::DETAILS;
using testing::FreeGame;
using testing::Play;
using testing::SUMMARY;
using testing::SummaryGame;

using test_support::Inside;
using test_support::Overlap;
using test_support::ShotCase;

// Plays whole games through SummaryGame, once for each language and canvas size in the list at the
// end, and checks the labels of each screen it stops at before saving a PNG. Both tests build a
// fresh game, play it to the summary, call the label helpers and then Shot, which puts its files
// in a folder named after the case. The steps depend on one another: a tap only starts a change of
// scene, so the next screen has to be awaited before its labels are read.
const std::filesystem::path ARTEFACTS = std::filesystem::path(KESTROVA_ARTEFACTS_DIR) / "summary";

// Every shown label below the canvas: its text fits, its box lies on the canvas, and no two
// boxes overlap.
void ExpectLabelsFitApart(SummaryGame& game, const std::string& canvasPath) {
    // A missing canvas ends only this helper, with the test marked as failed; the caller still
    // carries on to its next step.
    engine::GameObject* canvas = game.driver->Find(canvasPath);
    ASSERT_NE(canvas, nullptr) << canvasPath;
    const engine::RectF screen = test_support::WholeCanvas();
    std::vector<std::pair<engine::RectF, std::string>> boxes;
    for (engine::Text* label : canvas->GetComponentsInChildren<engine::Text>()) {
        // A label without text draws nothing, so its box may cover others or leave the canvas.
        if (label->text().empty()) {
            continue;
        }
        const std::string where = label->gameObject().GetPath() + " \"" + label->text() + "\"";
        EXPECT_TRUE(label->GetLayout().fits) << where;
        const engine::RectF box = label->rectTransform().GetCanvasRect();
        EXPECT_TRUE(Inside(box, screen)) << where;
        boxes.emplace_back(box, where);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 compares each pair once and no box with itself: three boxes give 0-1,
        // 0-2 and 1-2.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i].first, boxes[j].first))
                << boxes[i].second << " / " << boxes[j].second;
        }
    }
}

// Captions of the summary by the name of their translation key: each shows the language file's
// text.
const std::pair<std::string, std::string_view> SUMMARY_LABEL_KEYS[] = {
    {SUMMARY + "TopBar/Row/Title", "SUMMARY_KEY"},
    {testing::SUMMARY_PANEL + "Counts/AllQuestions/Label", "ALL_QUESTIONS_SUMMARY_KEY"},
    {testing::SUMMARY_PANEL + "Counts/Correct/Label", "CORRECT_ANSWERS_SUMMARY_KEY"},
    {testing::SUMMARY_PANEL + "Counts/Incorrect/Label", "INCORRECT_ANSWERS_SUMMARY_KEY"},
    {testing::SUMMARY_PANEL + "Points/Points/Label", "POINTS_SUMMARY_KEY"},
    {SUMMARY + "BottomBar/DetailsButton/Label", "DETAILS_POINTS_SUMMARY_KEY"},
    {SUMMARY + "BottomBar/MainMenuButton/Label", "MAIN_MENU_KEY"},
};

void ExpectTranslatedLabels(SummaryGame& game, const std::string& language) {
    const LanguageManager* manager = LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (const auto& [path, key] : SUMMARY_LABEL_KEYS) {
        const std::string translated =
            manager->GetLangString(LanguageKeyConstants::GetKeyValue(key));
        // An empty translation has to stop the check here, because an empty label would equal it
        // and pass.
        ASSERT_FALSE(translated.empty()) << language << ": no text for " << key;
        EXPECT_EQ(game.Text(path), translated) << language << " " << path;
    }
}

class SummaryScreenShots : public ::testing::TestWithParam<ShotCase> {
protected:
    // SummaryGame leaves its driver null when the engine or the main menu does not come up, so a
    // test must check the driver before its first step.
    std::unique_ptr<SummaryGame> NewGame() {
        const ShotCase& c = GetParam();
        return std::make_unique<SummaryGame>(c.width, c.height, c.language);
    }

    void Shot(SummaryGame& game, const std::string& name) {
        // At 1/30 s a step this is about nine frames, in which movement begun by the last tap or
        // drag can go on before the capture.
        game.driver->RunFor(0.3);
        const std::filesystem::path file =
            ARTEFACTS / test_support::ShotName(GetParam()) / (name + ".png");
        // Removing the picture of an earlier run keeps the size check below from being met by an
        // old file. A file that is not there is no error.
        std::filesystem::remove(file);
        ASSERT_TRUE(game.driver->Capture(file)) << name;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
    }
};

TEST_P(SummaryScreenShots, APerfectLevelGameAndItsRatePanel) {
    auto game = NewGame();
    ASSERT_NE(game->driver, nullptr);
    ASSERT_TRUE(game->StartLevel(LevelType::LEVEL_1));
    // The number of questions comes from the running game, so the list of right answers ends
    // exactly where the final dialog appears.
    const int questions = game->state()->QuizLength();
    ASSERT_TRUE(game->PlayToSummary(std::vector<Play>(questions, Play::Right)));
    ExpectLabelsFitApart(*game, SUMMARY);
    Shot(*game, "summary_level_won");

    game->summary()->testRatePanelsAlwaysEnabled = true;
    game->driver->PressKey(engine::KeyCode::T);
    // Without this check, a key press that did nothing would save a second picture of the summary
    // under the panel's name.
    ASSERT_TRUE(game->summary()->isRateViewShown());
    Shot(*game, "summary_rate_panel");
    game->driver->Drag({540.f, 1500.f}, {540.f, 500.f}, 12);
    Shot(*game, "summary_rate_panel_scrolled");
}

TEST_P(SummaryScreenShots, AGameLostEarlyAndItsDetails) {
    auto game = NewGame();
    ASSERT_NE(game->driver, nullptr);
    FreeGame free;
    free.questions = PrefsValues::QuestionsNumber::TEN;
    free.diamonds = 3;  // right (4), wrong (1), wrong (0): over after three questions
    ASSERT_TRUE(game->StartFree(free));
    // Three plays are enough for a game of ten because the diamonds run out on the third. From 6
    // diamonds the same answers would give 7, 4 and 1, the game would go on, and ToSummary would
    // not find its button.
    ASSERT_TRUE(game->PlayToSummary({Play::Right, Play::Wrong, Play::Wrong}));
    ExpectLabelsFitApart(*game, SUMMARY);
    ExpectTranslatedLabels(*game, GetParam().language);
    Shot(*game, "summary_lost");

    ASSERT_TRUE(game->driver->Tap(SUMMARY + "BottomBar/DetailsButton"));
    ASSERT_TRUE(game->StepUntilShown(KSVSummaryDetailsSceneController::SceneName));
    ExpectLabelsFitApart(*game, DETAILS);
    Shot(*game, "details_page_1");
    ASSERT_TRUE(game->driver->Tap(DETAILS + "PageControl/NextButton"));
    // The second page belongs to the same scene, so no scene is awaited, but its labels are new
    // and are measured again.
    ExpectLabelsFitApart(*game, DETAILS);
    Shot(*game, "details_page_2");
}

// Five languages run at two sizes each, and "en" and "ja" also on the taller 412 by 915 canvas.
// GoogleTest accepts only unique names of letters, digits and underscores, so ShotName must turn
// "zh-rCN" into such a form.
INSTANTIATE_TEST_SUITE_P(Languages, SummaryScreenShots,
                         ::testing::Values(ShotCase{"en", 540, 960}, ShotCase{"en", 1080, 1920},
                                           ShotCase{"pl", 540, 960}, ShotCase{"pl", 1080, 1920},
                                           ShotCase{"ru", 540, 960}, ShotCase{"ru", 1080, 1920},
                                           ShotCase{"ja", 540, 960}, ShotCase{"ja", 1080, 1920},
                                           ShotCase{"zh-rCN", 540, 960},
                                           ShotCase{"zh-rCN", 1080, 1920}, ShotCase{"en", 412, 915},
                                           ShotCase{"ja", 412, 915}),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
