/*
 * Measures fitting a text into a box, then whole frames drawn by a headless Renderer. The two
 * best-fit benchmarks ask for the same text, box and size range, one emptying the caches before
 * each call and the other letting them fill. The two frame benchmarks share DrawLabels(): one
 * creates a Renderer in each pass, the other keeps a single one and adds rectangles and the
 * pictures that Pictures() gathers before timing. Drawing happens between BeginFrame() and
 * EndFrame().
 */
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayoutEngine.h"
#include "engine/render/sdl/SdlHandles.h"

namespace {

using namespace engine;

constexpr const char* LABEL_40 = "Wolfgang Amadeus Mozart, Salzburg 1756!";

void BestFitUncached(benchmark::State& state) {
    TextLayoutEngine text;
    TextStyle style;
    style.horizontalAlign = HorizontalAlign::Center;
    int size = 0;
    for (auto _ : state) {
        text.ClearCaches();  // glyph advances stay cached; the result does not
        size = text.BestFitSize(LABEL_40, style, 420.f, 110.f, 20, 48);
        benchmark::DoNotOptimize(size);
    }
    // The last size found is reported beside the time, so a change in the fitting result shows up
    // as well as a change in speed.
    state.counters["size"] = size;
}
BENCHMARK(BestFitUncached)->Unit(benchmark::kMicrosecond);

void BestFitCached(benchmark::State& state) {
    TextLayoutEngine text;
    TextStyle style;
    for (auto _ : state) {
        // The first call may have to compute the size; the later ones repeat the same request, so
        // over many passes the figure is that of a cache hit.
        benchmark::DoNotOptimize(text.BestFitSize(LABEL_40, style, 420.f, 110.f, 20, 48));
    }
}
BENCHMARK(BestFitCached)->Unit(benchmark::kMicrosecond);

// Portraits of the development pack when present, plain generated pictures otherwise.
std::vector<std::filesystem::path> Pictures() {
    std::vector<std::filesystem::path> pictures;
    const std::filesystem::path pack = KESTROVA_PORTRAITS_DIR;
    std::error_code error;
    // With the error_code argument a missing folder gives false instead of an exception, and the
    // generated pictures below take over.
    if (std::filesystem::is_directory(pack, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(pack, error)) {
            // Takes the first eight in the order the iterator yields them, which the standard
            // leaves open, so the chosen portraits can differ between machines.
            if (entry.path().extension() == ".png" && pictures.size() < 8) {
                pictures.push_back(entry.path());
            }
        }
    }
    const auto folder = std::filesystem::temp_directory_path() / "kestrova_render_bench";
    std::filesystem::create_directories(folder);
    // Tops the list up to eight, since HeadlessFrame reads indices 0 to 7. With three portraits
    // found, picture3.png to picture7.png are written.
    while (pictures.size() < 8) {
        const auto path = folder / ("picture" + std::to_string(pictures.size()) + ".png");
        sdl::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, 310, 310, 32, SDL_PIXELFORMAT_ARGB8888));
        // The index is added to the lowest byte, blue, so each generated picture has a colour of
        // its own: index 3 gives 0xFF808083.
        SDL_FillRect(surface.get(), nullptr, 0xFF808080u + static_cast<Uint32>(pictures.size()));
        IMG_SavePNG(surface.get(), path.c_str());
        pictures.push_back(path);
    }
    return pictures;
}

constexpr Color INK = Color::FromHex(0x141824);

// 20 best-fit labels in five scripts, two columns.
void DrawLabels(Renderer& renderer) {
    static constexpr std::array<const char*, 5> TEXTS{
        "Statistics", "Zażółć gęślą jaźń", "Съешь ещё", "日本語のテキスト", "다람쥐 헌 쳇바퀴"};
    TextStyle style;
    style.fontSizePx = 44;
    style.horizontalAlign = HorizontalAlign::Center;
    style.verticalAlign = VerticalAlign::Middle;
    for (int i = 0; i < 20; ++i) {
        // Even labels go left and odd ones right, with a new row after each pair: i = 3 lands at x
        // 560, y 230.
        const RectF box{static_cast<float>((i % 2) * 540 + 20),
                        static_cast<float>((i / 2) * 190 + 40), 500, 110};
        // The language follows the position in TEXTS, so the two must be changed together: 3 is
        // the Japanese text, 4 the Korean one, and the Latin and Cyrillic texts use Default.
        style.language = i % 5 == 3 ? TextLanguage::Japanese
                                    : (i % 5 == 4 ? TextLanguage::Korean : TextLanguage::Default);
        const auto layout = renderer.text().LayoutBestFit(TEXTS[static_cast<std::size_t>(i % 5)],
                                                          style, box.width, box.height, 28, 48);
        renderer.DrawText(*layout, box, Color::WHITE);
    }
}

// What text costs a program's first frame: fonts found and read, labels measured, best fit,
// rasterised and drawn, from a new renderer each time.
void FirstFrameOfText(benchmark::State& state) {
    RendererSettings settings;
    settings.headless = true;
    settings.width = 540;
    settings.height = 960;
    for (auto _ : state) {
        // The renderer goes out of scope at the end of each pass, so its destruction is timed
        // along with its creation.
        auto renderer = Renderer::Create(settings);
        if (renderer == nullptr) {
            state.SkipWithError("no renderer");
            return;
        }
        renderer->BeginFrame(INK);
        DrawLabels(*renderer);
        renderer->EndFrame();
    }
}
BENCHMARK(FirstFrameOfText)->Unit(benchmark::kMillisecond);

// A busy screen: 40 rounded rectangles, 20 labels (some best-fit), 8 portraits.
void HeadlessFrame(benchmark::State& state) {
    RendererSettings settings;
    settings.headless = true;
    // The two ranges are one pair from Args() below: 540 by 960 first, then 1080 by 1920.
    settings.width = static_cast<int>(state.range(0));
    settings.height = static_cast<int>(state.range(1));
    auto renderer = Renderer::Create(settings);
    if (renderer == nullptr) {
        state.SkipWithError("no renderer");
        return;
    }
    // Gathered outside the loop, so searching the folder and writing PNG files are not part of a
    // frame's time.
    const auto pictures = Pictures();
    const Color panel = Color::FromHex(0x1F2433);
    const Color gold = Color::FromHex(0xE3B341);
    for (auto _ : state) {
        renderer->BeginFrame(INK);
        for (int i = 0; i < 40; ++i) {
            // Four columns and ten rows: i = 5 lands at x 275, y 200. Every third rectangle is
            // gold, 14 of the 40.
            const float x = static_cast<float>((i % 4) * 265 + 10);
            const float y = static_cast<float>((i / 4) * 190 + 10);
            renderer->FillRect({x, y, 250, 170}, i % 3 == 0 ? gold : panel, 28.f);
        }
        DrawLabels(*renderer);
        for (int i = 0; i < 8; ++i) {
            // Two rows of four, at y 1200 and 1530. They are drawn after the labels and cover
            // whatever lies under them there.
            const RectF place{static_cast<float>((i % 4) * 265 + 20),
                              static_cast<float>((i / 4) * 330 + 1200), 230, 230};
            renderer->DrawPicture(pictures[static_cast<std::size_t>(i)], place, Color::WHITE, true);
        }
        renderer->EndFrame();
    }
}
BENCHMARK(HeadlessFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
