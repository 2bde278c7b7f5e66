/*
 * Runs the widget gallery scene headlessly in two parameterised suites that share StartGallery and
 * Controller. The screenshot suite walks the pages by tapping their own exit buttons and saves a
 * picture of each, for every size and language. The layout suite jumps to each page directly and
 * measures it: texts and controls against the canvas, controls against the minimum touch size, and
 * what a pointer would really reach. Page numbers start at zero in the code but at one in the
 * picture names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"
#include "look/Theme.h"
#include "look/WidgetGallery.h"
#include "look/WidgetGalleryController.h"
#include "look/WidgetGalleryTexts.h"

namespace Kestrova::Look {
namespace {

using engine::testing::HeadlessDriver;

// Must match the gallery: the walk expects to be back on page 0 after this many exits.
constexpr int PAGE_COUNT = 5;
// From this page on a dialog covers the controls behind it, which changes what the layout test
// expects to be tappable.
constexpr int FIRST_DIALOG_PAGE = 3;
const std::filesystem::path ARTEFACTS =
    std::filesystem::path(KESTROVA_ARTEFACTS_DIR) / "widget_gallery";

// How each page is left for the next one: the page control, then the dialogs' confirm buttons.
constexpr std::string_view PAGE_EXITS[PAGE_COUNT] = {
    "GalleryCanvas/PageControl/NextButton",
    "GalleryCanvas/PageControl/NextButton",
    "GalleryCanvas/PageControl/NextButton",
    "GalleryCanvas/Page_3/LeaveDialog/Card/ConfirmButton",
    "GalleryCanvas/Page_4/RoundDialog/Card/ConfirmButton",
};

// Returns null if the driver or the scene does not start, so callers assert on it first. The scene
// is registered with its language before it is loaded by name, and then runs briefly so that
// callers meet it settled.
std::unique_ptr<HeadlessDriver> StartGallery(int width, int height, std::string_view language) {
    engine::testing::EngineOptions options;
    options.width = width;
    options.height = height;
    auto driver = HeadlessDriver::Start(options);
    if (driver == nullptr) {
        return nullptr;
    }
    RegisterWidgetGallery(language);
    if (!driver->LoadScene(WIDGET_GALLERY_SCENE)) {
        return nullptr;
    }
    driver->RunFor(0.3);
    return driver;
}

WidgetGalleryController& Controller(HeadlessDriver& driver) {
    return *driver.Find("GalleryCanvas")->GetComponent<WidgetGalleryController>();
}

using Size = std::pair<int, int>;
class WidgetGalleryScreenshots : public testing::TestWithParam<std::tuple<Size, std::string_view>> {
};

// Every page in every size and language, kept under artefacts/widget_gallery/ to be looked
// at. Walking the pages goes through the page control and the dialogs' buttons, as a player
// would.
TEST_P(WidgetGalleryScreenshots, CapturesEveryPage) {
    const auto [size, language] = GetParam();
    auto driver = StartGallery(size.first, size.second, language);
    ASSERT_NE(driver, nullptr);
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // Proves that the previous tap moved exactly one page on; otherwise the picture would be
        // saved under the wrong page number.
        ASSERT_EQ(Controller(*driver).page(), page);
        const std::string file = std::string(language) + "_" + std::to_string(size.first) + "x" +
                                 std::to_string(size.second) + "_page" + std::to_string(page + 1) +
                                 ".png";
        EXPECT_TRUE(driver->Capture(ARTEFACTS / file)) << file;
        ASSERT_TRUE(driver->Tap(PAGE_EXITS[page])) << page;
        driver->RunFor(0.3);
    }
    // The last dialog's confirm button leads back to the first page.
    EXPECT_EQ(Controller(*driver).page(), 0);
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, WidgetGalleryScreenshots,
                         testing::Combine(testing::Values(Size{540, 960}, Size{1080, 1920},
                                                          Size{1536, 2048}),
                                          testing::ValuesIn(GalleryLanguageCodes())),
                         [](const auto& info) {
                             std::string name = std::to_string(std::get<0>(info.param).first) +
                                                "x" +
                                                std::to_string(std::get<0>(info.param).second) +
                                                "_" + std::string(std::get<1>(info.param));
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a code like "pt-BR" becomes "ptBR". The picture files
                             // keep the hyphen.
                             std::erase(name, '-');
                             return name;
                         });

// Half a unit of slack on each side absorbs rounding: with an outer range of 0 to 100, edges at
// -0.5 and 100.5 still pass.
bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
    constexpr float SLACK = 0.5f;
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
           inner.Right() <= outer.Right() + SLACK && inner.Bottom() <= outer.Bottom() + SLACK;
}

// Inactive controls are left out because they cannot be hit, and would fail the tap check on the
// pages without a dialog.
std::vector<engine::Selectable*> ActiveControls(engine::GameObject& root) {
    std::vector<engine::Selectable*> controls;
    for (engine::Selectable* control : root.GetComponentsInChildren<engine::Selectable>()) {
        if (control->gameObject().activeInHierarchy()) {
            controls.push_back(control);
        }
    }
    return controls;
}

// The pointer at the control's centre reaches the control (nothing covers it).
bool HitsAtCentre(engine::GameObject& control, const engine::RectF& rect) {
    // The ray may land on a child of the control, such as its label, so the walk goes up through
    // the parents. If nothing is hit the loop does not run and the answer is false.
    for (auto* o = engine::UiRaycaster::Raycast(rect.Center()); o != nullptr; o = o->parent()) {
        if (o == &control) {
            return true;
        }
    }
    return false;
}

class WidgetGalleryLayout : public testing::TestWithParam<std::string_view> {};

// On every page and in every language: every text fits its box at its best-fit size inside the
// canvas, every control is a big enough target and can be tapped at its centre, and no two
// tappable controls overlap; under a dialog only the dialog's buttons can be tapped.
TEST_P(WidgetGalleryLayout, FitsTapsAndNeverOverlaps) {
    auto driver = StartGallery(540, 960, GetParam());
    ASSERT_NE(driver, nullptr);
    engine::GameObject& canvas = *driver->Find("GalleryCanvas");
    // Rectangles are compared in canvas units, so the bounds come from the renderer's constants
    // and not from the 540x960 passed above.
    const engine::RectF whole{0.f, 0.f, engine::Renderer::CANVAS_WIDTH,
                              engine::Renderer::CANVAS_HEIGHT};
    for (int page = 0; page < PAGE_COUNT; ++page) {
        // Pages are set directly here, so a broken exit button does not stop the layout checks.
        Controller(*driver).ShowPage(page);
        driver->RunFor(0.3);
        for (engine::Text* label : canvas.GetComponentsInChildren<engine::Text>()) {
            const std::string where = label->gameObject().GetPath() + " \"" + label->text() + "\"";
            EXPECT_TRUE(label->GetLayout().fits) << "page " << page << ": " << where;
            EXPECT_TRUE(Inside(label->rectTransform().GetCanvasRect(), whole)) << where;
        }
        std::vector<std::pair<engine::RectF, std::string>> reachable;
        for (engine::Selectable* control : ActiveControls(canvas)) {
            engine::GameObject& object = control->gameObject();
            const engine::RectF rect = engine::RectTransform::Of(object).GetCanvasRect();
            const std::string where = "page " + std::to_string(page) + ": " + object.GetPath();
            EXPECT_GE(rect.width, Theme::TOUCH_MIN) << where;
            EXPECT_GE(rect.height, Theme::TOUCH_MIN) << where;
            EXPECT_TRUE(Inside(rect, whole)) << where;

            // A dialog is recognised only by "Dialog" in the object path, as in
            // "Page_3/LeaveDialog/Card/ConfirmButton", so the objects of a new dialog need that
            // word in their path.
            const bool inDialog = object.GetPath().find("Dialog") != std::string::npos;
            const bool hit = HitsAtCentre(object, rect);
            // Works in both directions. On pages 0 to 2 every active control must be hit; on pages
            // 3 and 4 a dialog button must be hit, and a control behind the dialog must not be.
            EXPECT_EQ(hit, page < FIRST_DIALOG_PAGE || inDialog) << where;
            // Only reachable controls are compared for overlap, since those behind a dialog may
            // well lie under its buttons.
            if (hit) {
                reachable.emplace_back(rect, where);
            }
        }
        for (std::size_t i = 0; i < reachable.size(); ++i) {
            // Starting at i + 1 tests each pair once and never a control against itself: four
            // controls give six pairs.
            for (std::size_t j = i + 1; j < reachable.size(); ++j) {
                EXPECT_TRUE(reachable[i].first.Intersect(reachable[j].first).IsEmpty())
                    << reachable[i].second << " overlaps " << reachable[j].second;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WidgetGalleryLayout, testing::ValuesIn(GalleryLanguageCodes()),
                         [](const auto& info) {
                             std::string name(info.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace Kestrova::Look
