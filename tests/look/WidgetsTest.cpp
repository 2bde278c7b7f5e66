/*
 * Builds the look library's widgets on a headless scene and checks what they show: colours, active
 * objects, scale, text and layout. The fixture's Load starts the driver, registers a scene whose
 * factory hands a new canvas to the test's lambda, loads that scene and runs one frame, so the
 * parts a lambda fills in can be read once Load returns. The tests then change state through
 * setters such as SetAnswerState and SetPage or through pointer input. Where a change is animated,
 * they run the driver for a fraction of a second before they read the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "look/ControlLook.h"
#include "look/Elements.h"
#include "look/WidgetsButtons.h"
#include "look/WidgetsPanels.h"
#include "look/WidgetsRows.h"

namespace Kestrova::Look {
namespace {

using engine::GameObject;
using engine::testing::HeadlessDriver;

// A driver on a scene whose one canvas ("Canvas") the test fills through `build`.
class WidgetsTest : public testing::Test {
protected:
    void Load(std::function<void(GameObject& canvas)> build) {
        driver = HeadlessDriver::Start({});
        ASSERT_NE(driver, nullptr);
        // The factory holds its own copy of the callback. The tests' lambdas capture their locals
        // by reference, which holds because the scene is loaded before Load returns.
        engine::SceneManager::RegisterScene("WidgetsTest", [build](engine::Scene& scene) {
            GameObject& canvas = MakeScreenCanvas(scene, "Canvas");
            build(canvas);
        });
        ASSERT_TRUE(driver->LoadScene("WidgetsTest"));
        driver->Step();
    }

    // GoogleTest makes a new fixture for each test, so no driver is shared, and this one outlives
    // the parts a test keeps as locals.
    std::unique_ptr<HeadlessDriver> driver;
};

struct AnswerCase {
    AnswerState state;
    engine::Color fill;
    engine::Color label;
    bool outline;
    bool mark;
    // Compared only when mark is true; the rows without a mark carry Check just to fill the field.
    Icon markIcon;
    bool interactable;
};

// Right and wrong differ by mark as well as colour; a picked answer gets the gold outline.
TEST_F(WidgetsTest, AnswerStatesShowColourMarkAndOutline) {
    AnswerButtonParts answer;
    Load([&answer](GameObject& canvas) { answer = MakeAnswerButton(canvas, "Answer", "Ada"); });
    // The rows run in this order on one and the same button, so they also test the way out of a
    // state: Normal after Right must hide the mark again, and Removed after Picked must drop the
    // gold outline.
    const AnswerCase cases[] = {
        {AnswerState::Right, Theme::RIGHT, Theme::ON_STATUS, false, true, Icon::Check, true},
        {AnswerState::Normal, Theme::SECONDARY, Theme::ON_SECONDARY, false, false, Icon::Check,
         true},
        {AnswerState::Wrong, Theme::WRONG, Theme::ON_STATUS, false, true, Icon::Cross, true},
        {AnswerState::Picked, Theme::SECONDARY, Theme::GOLD, true, false, Icon::Check, true},
        {AnswerState::Removed, Theme::SECONDARY, Theme::ON_SECONDARY, false, false, Icon::Check,
         false},
    };
    for (const AnswerCase& c : cases) {
        SetAnswerState(answer, c.state);
        const std::string_view name = ToString(c.state);
        EXPECT_EQ(answer.button.background->color(), c.fill) << name;
        EXPECT_EQ(answer.button.label->color(), c.label) << name;
        EXPECT_EQ(answer.outline->gameObject().activeInHierarchy(), c.outline) << name;
        EXPECT_EQ(answer.mark->gameObject().activeInHierarchy(), c.mark) << name;
        if (c.mark) {
            EXPECT_EQ(answer.mark->sprite(), Icons::Sprite(c.markIcon)) << name;
        }
        EXPECT_EQ(answer.button.button->interactable(), c.interactable) << name;
    }
}

// A press shrinks the button and a release brings it back; a disabled button fades whole and
// does not shrink.
TEST_F(WidgetsTest, ButtonsShrinkWhilePressedAndFadeWhenDisabled) {
    ButtonParts play;
    ButtonParts off;
    int clicks = 0;
    // The two buttons sit 400 units apart in height, so a press at the centre of one does not land
    // on the other.
    Load([&](GameObject& canvas) {
        play = MakePrimaryButton(canvas, "Play", "Play");
        play.rect->Place({0.5f, 0.f}, play.rect->size(), {0.f, 200.f});
        off = MakeSecondaryButton(canvas, "Off", "Off");
        off.rect->Place({0.5f, 0.f}, off.rect->size(), {0.f, 600.f});
    });
    play.button->onClick().AddListener([&clicks] { ++clicks; });
    off.button->SetInteractable(false);
    const engine::PointF centre = *driver->CenterOf("Canvas/Play");
    driver->PointerDown(centre);
    // The scale is animated. The exact comparison below holds only once the shrink has reached its
    // end, so time has to pass between the press and the check.
    driver->RunFor(0.2);
    EXPECT_FLOAT_EQ(play.rect->localScale().x, Theme::PRESS_SCALE);
    driver->PointerUp(centre);
    driver->RunFor(0.2);
    EXPECT_FLOAT_EQ(play.rect->localScale().x, 1.f);
    // Press and release together make exactly one click; the listener was added before the press.
    EXPECT_EQ(clicks, 1);

    driver->PointerDown(*driver->CenterOf("Canvas/Off"));
    driver->RunFor(0.2);
    // The pointer is still down here, so a scale of 1 means the press had no effect, not that the
    // button has already grown back.
    EXPECT_FLOAT_EQ(off.rect->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(off.root->GetComponent<engine::CanvasGroup>()->alpha(),
                    ControlLook::DISABLED_ALPHA);
    // The other button's full alpha shows that the fade belongs to one button's own CanvasGroup
    // and not to the canvas they share.
    EXPECT_FLOAT_EQ(play.root->GetComponent<engine::CanvasGroup>()->alpha(), 1.f);
}

// Tapping anywhere on a toggle row flips it and slides the knob across.
TEST_F(WidgetsTest, ToggleRowFlipsAndSlidesItsKnob) {
    ToggleRowParts row;
    Load([&row](GameObject& canvas) { row = MakeToggleRow(canvas, "Sound", "Sound", false); });
    // The resting place of the knob in the off state, kept as the reference for both slides below.
    const float offX = engine::RectTransform::Of(row.knob->gameObject()).anchoredPosition().x;
    EXPECT_FALSE(row.fill->enabled());
    const engine::RectF rect = row.rect->GetCanvasRect();
    driver->TapAt({rect.x + 60.f, rect.Center().y});  // on the label, far from the switch
    driver->RunFor(0.3);
    EXPECT_TRUE(row.toggle->isOn());
    EXPECT_TRUE(row.fill->enabled());
    const float onX = engine::RectTransform::Of(row.knob->gameObject()).anchoredPosition().x;
    // A margin of 50 units demands a real slide across; a knob still near its starting point would
    // fail.
    EXPECT_GT(onX, offX + 50.f);
    // Set from code without notification: the knob follows all the same.
    row.toggle->SetIsOnWithoutNotify(false);
    driver->RunFor(0.3);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(row.knob->gameObject()).anchoredPosition().x, offX);
}

// Input and expected look of the page control. The index counts from 0 and the label from 1, so
// index 1 of 12 reads "2/12".
struct PageCase {
    int index;
    int count;
    std::string_view label;
    bool previous;
    bool next;
};

TEST_F(WidgetsTest, PageControlShowsPageAndStopsAtTheEnds) {
    PageControlParts pages;
    Load([&pages](GameObject& canvas) { pages = MakePageControl(canvas, "Pages"); });
    // The last rows lie outside the range and are clamped: index 5 of 3 shows "3/3" with only
    // previous enabled, -2 of 3 shows "1/3" with only next enabled, and a count of 0 reads as a
    // single page, "1/1", with both disabled.
    const PageCase cases[] = {
        {0, 12, "1/12", false, true}, {1, 12, "2/12", true, true}, {11, 12, "12/12", true, false},
        {0, 1, "1/1", false, false},  {5, 3, "3/3", true, false},  {-2, 3, "1/3", false, true},
        {0, 0, "1/1", false, false},
    };
    for (const PageCase& c : cases) {
        SetPage(pages, c.index, c.count);
        EXPECT_EQ(pages.label->text(), c.label) << c.index << "/" << c.count;
        EXPECT_EQ(pages.previous.button->interactable(), c.previous) << c.label;
        EXPECT_EQ(pages.next.button->interactable(), c.next) << c.label;
    }
}

TEST_F(WidgetsTest, LockedListRowShowsLockAndPriceOnlyWithAPrice) {
    ListRowParts row;
    Load([&row](GameObject& canvas) {
        row = MakeListRow(canvas, "Row", "2", Icons::Sprite(Icon::Crown), "Scientists", "Locked");
    });
    EXPECT_FALSE(row.lock->gameObject().activeInHierarchy());
    EXPECT_FALSE(row.price->activeInHierarchy());
    SetListRowLocked(row, true, "150");
    EXPECT_TRUE(row.lock->gameObject().activeInHierarchy());
    EXPECT_TRUE(row.price->activeInHierarchy());
    EXPECT_EQ(row.priceValue->text(), "150");
    EXPECT_EQ(row.title->color(), Theme::CAPTION);
    // Locked again without a price, straight after "150" was shown: the lock stays and the price
    // object has to disappear.
    SetListRowLocked(row, true);
    EXPECT_TRUE(row.lock->gameObject().activeInHierarchy());
    EXPECT_FALSE(row.price->activeInHierarchy());
    // A price passed for an unlocked row is not shown, and the title returns from the caption
    // colour to the normal text colour.
    SetListRowLocked(row, false, "150");
    EXPECT_FALSE(row.lock->gameObject().activeInHierarchy());
    EXPECT_FALSE(row.price->activeInHierarchy());
    EXPECT_EQ(row.title->color(), Theme::TEXT);
}

// One button: confirm only, the whole width; two: cancel at the left, confirm at the right.
TEST_F(WidgetsTest, DialogsLayOutOneOrTwoButtons) {
    DialogParts one;
    DialogParts two;
    Load([&](GameObject& canvas) {
        // The empty last string means no cancel button, which leaves the optional cancel without a
        // value.
        one = MakeDialog(canvas, "One", {"Title", "Body", "OK", ""});
        two = MakeDialog(canvas, "Two", {"Title", "Body", "Leave", "Stay"});
    });
    EXPECT_FALSE(one.cancel.has_value());
    EXPECT_EQ(one.confirm.label->text(), "OK");
    const engine::RectF card = one.card->GetCanvasRect();
    const engine::RectF ok = one.confirm.rect->GetCanvasRect();
    EXPECT_NEAR(ok.Center().x, card.Center().x, 0.5f);
    // The button need not fill the card to its edges; over 80 percent of the width is enough.
    EXPECT_GT(ok.width, card.width * 0.8f);

    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(two.cancel.has_value());
    EXPECT_LT(two.cancel->rect->GetCanvasRect().Right(), two.confirm.rect->GetCanvasRect().x);
    EXPECT_EQ(two.title->color(), Theme::GOLD);
}

// A missing icon file is logged and shows nothing rather than a coloured square.
TEST_F(WidgetsTest, MissingIconIsLoggedAndHidden) {
    // The assets folder is a global setting. It is kept here and put back right after Load, so
    // that later tests find their icons again.
    const auto assets = engine::Application::assetsFolder();
    engine::Application::SetAssetsFolder(std::filesystem::temp_directory_path() /
                                         "kestrova_no_icons");
    // The capture has to exist before Load, since the icon is looked up and the warning logged
    // while the canvas is being built.
    engine::ScopedLogCapture log;
    engine::Image* icon = nullptr;
    Load([&icon](GameObject& canvas) { icon = &MakeIcon(canvas, "Icon", Icon::Diamond, 64.f); });
    engine::Application::SetAssetsFolder(assets);
    EXPECT_FALSE(icon->enabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Icons/diamond"));
}

}  // namespace
}  // namespace Kestrova::Look
