#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/detail/PreferenceCodec.h"

namespace {

namespace detail = engine::detail;

constexpr int KEY_COUNT = 500;

// A store shaped like the game's: mostly integer counters and flags, some texts and floats.
void Fill(engine::PreferenceStore& store) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        const std::string key = std::to_string(i) + "_level_won";
        if (i % 10 == 0) {
            store.SetString(key, "gallery entry " + std::to_string(i) + " Zażółć 中文");
        } else if (i % 10 == 1) {
            store.SetFloat(key, static_cast<float>(i) / 3.f);
        } else {
            store.SetInt(key, i * 37);
        }
    }
}

// One full, durable Save() (encode, write, fsync, rename, fsync of the folder); target < 5 ms.
void BM_PreferenceStoreSave500Keys(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kestrova-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        engine::PreferenceStore store(folder / "prefs.kvs");
        Fill(store);
        int counter = 0;
        for (auto _ : state) {
            store.SetInt("0_level_won", ++counter);
            if (!store.Save()) {
                state.SkipWithError("Save failed");
                break;
            }
        }
        state.counters["keys"] = KEY_COUNT;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreSave500Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CPU part of a Save() alone: turning the 500 values into the file's bytes.
void BM_PreferenceEncode500Keys(benchmark::State& state) {
    detail::PreferenceMap values;
    for (int i = 0; i < KEY_COUNT; ++i) {
        values.emplace(std::to_string(i) + "_level_won", i * 37);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(detail::EncodePreferences(values));
    }
}
BENCHMARK(BM_PreferenceEncode500Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
