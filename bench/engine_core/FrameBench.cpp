/*
 * Times Runtime::Step() on a three-level tree in which one item in ten overrides Update() and the
 * others carry a component that adds nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Idle : public engine::Component {};

// One frame of a scene with 2,000 objects, 200 of which update, without rendering.
void BM_FrameOf2000Objects(benchmark::State& state) {
    engine::Runtime runtime;
    engine::GameObject& root = engine::GameObject::Create("root");
    for (int panel = 0; panel < 20; ++panel) {
        engine::GameObject& p = root.CreateChild("panel");
        for (int i = 0; i < 99; ++i) {
            engine::GameObject& o = p.CreateChild("item");
            // i runs from 0 to 98, so 0, 10 and so on up to 90 give 10 tickers a panel, 200 in
            // all.
            if (i % 10 == 0) {
                o.AddComponent<Ticker>();
            } else {
                o.AddComponent<Idle>();
            }
        }
    }
    // One step before timing starts keeps first-frame work out of the figure.
    runtime.Step(0.016f);
    for (auto _ : state) {
        runtime.Step(0.016f);
    }
    state.counters["objects"] = 1 + 20 * 100;
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
