// A window of another shape than the canvas: a drawing of the whole canvas goes on into the
// letterbox bars (a background as its own edge, a dimming backdrop as itself); anything
// smaller leaves them alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/ScreenPicture.h"

namespace engine {
namespace {

constexpr RectF CANVAS{0.f, 0.f, 1080.f, 1920.f};
constexpr Color INK = Color::FromHex(0x141824);
constexpr Color TOP = Color::FromHex(0x2A3350);
constexpr Color LEFT_BOTTOM = Color::FromHex(0x0A0C12);
constexpr Color RIGHT_BOTTOM = Color::FromHex(0x3B1020);

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb At(const ScreenPicture& picture, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 3;
    return {picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]};
}

struct Output {
    const char* name;
    int width;
    int height;
    // A pixel inside a bar and the canvas pixel at the edge beside it, in two places.
    int barX[2], barY[2], edgeX[2], edgeY[2];
};

void PrintTo(const Output& o, std::ostream* os) {
    *os << o.name;
}

class LetterboxBarsTest : public testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        RendererSettings settings;
        settings.headless = true;
        settings.width = GetParam().width;
        settings.height = GetParam().height;
        renderer = Renderer::Create(settings);
        ASSERT_NE(renderer, nullptr);
    }

    ScreenPicture Draw(const std::function<void()>& draw) {
        renderer->BeginFrame(INK);
        draw();
        renderer->EndFrame();
        ScreenPicture picture;
        picture.width = renderer->outputWidth();
        picture.height = renderer->outputHeight();
        picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
        EXPECT_TRUE(renderer->ReadScreen(picture));
        return picture;
    }

    // A background of three colours, so each bar has to take the edge beside it.
    void Background() {
        renderer->DrawBaked(7, CANVAS, INK.WithAlpha(1.f), [this] {
            renderer->FillRect({0.f, 0.f, 1080.f, 960.f}, TOP);
            renderer->FillRect({0.f, 960.f, 540.f, 960.f}, LEFT_BOTTOM);
            renderer->FillRect({540.f, 960.f, 540.f, 960.f}, RIGHT_BOTTOM);
        });
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_P(LetterboxBarsTest, ABackgroundOfTheWholeCanvasGoesOnAsItsEdge) {
    const Output& o = GetParam();
    const ScreenPicture picture = Draw([this] { Background(); });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(picture, o.barX[i], o.barY[i]), At(picture, o.edgeX[i], o.edgeY[i]));
        EXPECT_NE(At(picture, o.barX[i], o.barY[i]), (Rgb{0, 0, 0}));
    }
}

TEST_P(LetterboxBarsTest, ABackdropOfTheWholeCanvasDimsTheBarsAsTheCanvas) {
    const Output& o = GetParam();
    const ScreenPicture picture = Draw([this] {
        Background();
        renderer->FillRect(CANVAS, Color::FromHex(0x000000, 0.6f));
    });
    const ScreenPicture undimmed = Draw([this] { Background(); });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(At(picture, o.barX[i], o.barY[i]), At(picture, o.edgeX[i], o.edgeY[i]));
        EXPECT_LT(At(picture, o.barX[i], o.barY[i]).r, At(undimmed, o.barX[i], o.barY[i]).r);
    }
}

TEST_P(LetterboxBarsTest, DrawingsSmallerThanTheCanvasOrClippedLeaveTheBarsBlack) {
    const Output& o = GetParam();
    const ScreenPicture picture = Draw([this] {
        renderer->FillRect({1.f, 0.f, 1079.f, 1920.f}, TOP);
        renderer->PushClip({0.f, 0.f, 1080.f, 1000.f});
        renderer->FillRect(CANVAS, RIGHT_BOTTOM);
        renderer->PopClip();
    });
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(At(picture, o.barX[i], o.barY[i]), (Rgb{0, 0, 0}));
    }
}

// 900 x 960: the 540-wide canvas with bars of 180 at each side; 1536 x 2048, a tablet: bars of
// 192. A window taller than 9:16 gets a taller canvas and no bars.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxBarsTest,
    testing::Values(Output{"Wide", 900, 960, {20, 880}, {200, 800}, {180, 719}, {200, 800}},
                    Output{
                        "Tablet", 1536, 2048, {50, 1500}, {900, 1800}, {192, 1343}, {900, 1800}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
