// Pictures of the gallery in five languages and two sizes, kept under artefacts/gallery/ of the
// build folder for people to look at: the first page full of portraits, the page where the
// identified persons end and the locked rows begin, and the copyright dialog. Every shown label
// fits its box, lies on the canvas and overlaps no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GalleryPlayer.h"
#include "engine/render/RectF.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenShotCase.h"

namespace Kestrova {
namespace {

using test_support::ShotCase;
using testing::DIALOG;
using testing::GALLERY;
using testing::GalleryPlayer;
using testing::GallerySetup;

const std::filesystem::path ARTEFACTS = std::filesystem::path(KESTROVA_ARTEFACTS_DIR) / "gallery";

// Shown labels below `path`: each fits, lies on the canvas, and none overlaps another. With
// the dialog up, only the dialog's labels count (it covers the rest).
void ExpectLabelsFitApart(GalleryPlayer& player, const std::string& path) {
    engine::GameObject* root = player.driver->Find(path);
    ASSERT_NE(root, nullptr) << path;
    const engine::RectF canvas = test_support::WholeCanvas();
    std::vector<std::pair<engine::RectF, std::string>> boxes;
    for (engine::Text* label : root->GetComponentsInChildren<engine::Text>()) {
        const std::string where = label->gameObject().GetPath() + " \"" + label->text() + "\"";
        if (label->text().empty() || !player.Visible(label->gameObject().GetPath())) {
            continue;
        }
        EXPECT_TRUE(label->GetLayout().fits) << where;
        const engine::RectF box = label->rectTransform().GetCanvasRect();
        EXPECT_TRUE(test_support::Inside(box, canvas)) << where;
        boxes.emplace_back(box, where);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(test_support::Overlap(boxes[i].first, boxes[j].first))
                << boxes[i].second << " / " << boxes[j].second;
        }
    }
}

class GalleryScreenShots : public ::testing::TestWithParam<ShotCase> {
protected:
    void Shot(GalleryPlayer& player, const std::string& name) {
        player.driver->RunFor(0.3);
        const std::filesystem::path file =
            ARTEFACTS / test_support::ShotName(GetParam()) / (name + ".png");
        std::filesystem::remove(file);
        ASSERT_TRUE(player.driver->Capture(file)) << name;
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << name;
    }
};

TEST_P(GalleryScreenShots, PortraitsLockedRowsAndTheCopyrightDialog) {
    const ShotCase& c = GetParam();
    GallerySetup setup;
    for (int id = 1; id <= 25; ++id) {
        setup.identified.push_back(id);
    }
    setup.width = c.width;
    setup.height = c.height;
    setup.language = c.language;
    GalleryPlayer player(setup);
    ASSERT_TRUE(player.started);
    ASSERT_TRUE(player.OpenGallery());
    ExpectLabelsFitApart(player, GALLERY + "Rows");
    Shot(player, "gallery_page_1");

    for (int page = 1; page < 3; ++page) {
        ASSERT_TRUE(player.driver->Tap(GALLERY + "PageControl/NextButton"));
    }
    ASSERT_TRUE(player.PortraitsSettled());
    ExpectLabelsFitApart(player, GALLERY + "Rows");
    Shot(player, "gallery_page_3");

    ASSERT_TRUE(player.driver->Tap(testing::ROWS + "1/CopyrightButton"));
    ExpectLabelsFitApart(player, GALLERY + "CopyrightDialog");
    Shot(player, "copyright_dialog");
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryScreenShots,
                         ::testing::Values(ShotCase{"en", 540, 960}, ShotCase{"en", 1536, 2048},
                                           ShotCase{"de", 540, 960}, ShotCase{"de", 1536, 2048},
                                           ShotCase{"ja", 540, 960}, ShotCase{"ja", 1536, 2048},
                                           ShotCase{"ko", 540, 960}, ShotCase{"ko", 1536, 2048},
                                           ShotCase{"zh-rCN", 540, 960},
                                           ShotCase{"zh-rCN", 1536, 2048}, ShotCase{"en", 412, 915},
                                           ShotCase{"ja", 412, 915}),
                         [](const auto& info) { return test_support::ShotName(info.param); });

}  // namespace
}  // namespace Kestrova
