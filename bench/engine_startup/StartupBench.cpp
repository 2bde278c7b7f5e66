// Time from process start to the first frame drawn: the game headless (it exits once its first
// scene has loaded and drawn) side by side with the bare SDL2 + SDL_ttf program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Handed to posix_spawn() so that the child runs in this process's environment.
extern char** environ;

namespace {

int RunProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        // The pointers borrow the strings in args, which stay in place until the child has been
        // started. posix_spawn() takes char* but does not change the texts.
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams go to /dev/null, so the child's printing neither waits for a terminal
    // nor mixes with the benchmark's table.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn() does not search PATH, so the first argument has to be a path to the program.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, the same as one that could not be started.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double TimeProcess(benchmark::State& state, const std::vector<std::string>& args) {
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (RunProcess(args) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        // The time is handed over by hand, which is why both benchmarks are registered with
        // UseManualTime(). The sum kept beside it gives the mean in seconds that is returned.
        state.SetIterationTime(spent.count());
        total += spent.count();
    }
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
}

// Carries the mean of the bare program over to the game's benchmark, so the bare one has to run
// first, as the registration order arranges. If it is filtered out, the value stays 0 and the
// ratio is reported as 0.
double bareSeconds = 0.0;
double gameSeconds = 0.0;

void BM_BareSdlTextProgram(benchmark::State& state) {
    bareSeconds = TimeProcess(state, {KESTROVA_BARE_PROGRAM});
}
BENCHMARK(BM_BareSdlTextProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GameToFirstFrame(benchmark::State& state) {
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / "kestrova_startup_bench").string();
    // The window has the 540 by 960 of the bare program's canvas, and all passes use the same data
    // folder.
    gameSeconds = TimeProcess(state, {KESTROVA_GAME_PROGRAM, "--headless", "--size", "540x960",
                                      "--data-dir", dataDir, "--scene", "DemoScene"});
    state.counters["ratio_to_bare"] = bareSeconds > 0.0 ? gameSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_GameToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
