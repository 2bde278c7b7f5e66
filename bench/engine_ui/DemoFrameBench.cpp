/*
 * Times the headless demo scene: whole frames at two sizes, and the search for the control under a
 * point. Both benchmarks get their driver from StartDemo(), which returns it with the scene loaded
 * and some frames already run, or null when the engine or the scene did not start. They check for
 * null before timing and hold the driver until the loop is over.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/testing/DemoScene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/UiRaycaster.h"

namespace {

std::unique_ptr<engine::testing::HeadlessDriver> StartDemo(int width, int height) {
    engine::testing::EngineOptions options;
    options.width = width;
    options.height = height;
    options.language = "en";
    auto driver = engine::testing::HeadlessDriver::Start(options);
    if (driver == nullptr) {
        return nullptr;
    }
    // Has to come before LoadScene(), which asks for the scene by name.
    engine::testing::RegisterDemoScene();
    if (!driver->LoadScene(engine::testing::DEMO_SCENE_NAME)) {
        return nullptr;
    }
    driver->Step(10);  // text rasterised, caches warm
    return driver;
}

// One headless frame of the demo scene: updates, layout and drawing of every control.
void BM_DemoFrame(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    auto driver = StartDemo(width, height);
    if (driver == nullptr) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        driver->Step();
    }
}
BENCHMARK(BM_DemoFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// What a pointer press costs: finding the topmost control under it.
void BM_DemoRaycast(benchmark::State& state) {
    auto driver = StartDemo(540, 960);
    if (driver == nullptr) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // Looked up once outside the loop, so finding the button by its path is not counted as part of
    // the raycast.
    const auto center = driver->CenterOf("DemoCanvas/TapButton");
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiRaycaster::Raycast(*center));
    }
}
BENCHMARK(BM_DemoRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
