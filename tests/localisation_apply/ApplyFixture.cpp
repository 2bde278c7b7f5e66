/*
 * Builds labels with a known fitting size and measures text through the same UiTextEngine that
 * lays the labels out. A fitted label is first made with no width, then measured in its own style
 * and widened to match, so the tests do not depend on the metrics of one font.
 */
#include "tests/localisation_apply/ApplyFixture.h"

#include <string>

#include "engine/render/TextLayoutEngine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextEngine.h"

namespace {
// Room left beside the text: less than one size step widens any word of a few letters by.
constexpr float FIT_MARGIN_PX = 0.5f;
}  // namespace

void ApplyFixture::SetUp() {
    LanguageManagerFixture::SetUp();
    if (!engine::UiTextEngine::Get().HasFonts()) {
        // The skip leaves only this function, with canvas still null. A derived SetUp has to check
        // IsSkipped before using it.
        GTEST_SKIP() << "no fonts on this machine";
    }
    canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    // At scale 1 layout pixels and label units are the same number.
    canvas->SetScaleFactorOverride(1.f);
}

engine::Text& ApplyFixture::MakeLabel(std::string_view name, std::string_view text, float width,
                                      float height, int minSize, int maxSize) {
    engine::GameObject& object = canvas->gameObject().CreateChild(std::string(name));
    engine::RectTransform::Of(object).SetSize({width, height});
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(std::string(text));
    label.SetWrap(false);
    label.SetMinSize(minSize);
    label.SetMaxSize(maxSize);
    label.SetBestFit(true);
    return label;
}

engine::Text& ApplyFixture::MakeFittedLabel(std::string_view name, std::string_view text,
                                            int fitsAt, int minSize, int maxSize) {
    engine::Text& label = MakeLabel(name, text, 0.f, 200.f, minSize, maxSize);
    engine::RectTransform::Of(label.gameObject())
        .SetSize({WidthAt(label, text, fitsAt) + FIT_MARGIN_PX, 200.f});
    // Confirms the chosen width, so that a font with unusual metrics is reported here and not as a
    // puzzling failure later.
    EXPECT_EQ(label.MeasureBestFit(), fitsAt) << "calibration of " << name;
    return label;
}

float ApplyFixture::WidthAt(const engine::Text& label, std::string_view text, int sizePx) {
    // The size is changed in a copy of the style, so measuring leaves the label untouched.
    engine::TextStyle style = label.style();
    style.fontSizePx = sizePx;
    return engine::UiTextEngine::Get().PreferredWidth(text, style);
}

bool ApplyFixture::FitsAt(engine::Text& label, int sizePx) {
    engine::TextStyle style = label.style();
    style.fontSizePx = sizePx;
    const engine::Vector2 box = engine::RectTransform::Of(label.gameObject()).size();
    return engine::UiTextEngine::Get().Layout(label.text(), style, box.x, box.y)->fits;
}
