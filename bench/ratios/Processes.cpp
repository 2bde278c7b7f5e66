/*
 * Starts other programs with posix_spawn and measures them from the parent's side. RunProcess
 * reads the child's output through a pipe until it closes, noting when the marker appears, then
 * collects exit status and peak memory; BestOf repeats that. VirtualDisplay uses the same Spawn
 * for Xvfb. It sets DISPLAY in this process's environment, which Spawn passes on, so it must be
 * built before the window programs are run.
 */
#include "bench/ratios/Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace KestrovaBench {

namespace {

using Clock = std::chrono::steady_clock;

// Returns -1 when the program cannot be started. Input comes from /dev/null, so a child that reads
// it gets the end of file and does not wait; a negative outFd discards the output. args must not
// be empty, as its first entry names the program.
pid_t Spawn(const std::vector<std::string>& args, int outFd) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

}  // namespace

ProcessRun RunProcess(const std::vector<std::string>& args, std::string_view marker) {
    ProcessRun run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return run;
    }
    const auto start = Clock::now();
    const pid_t pid = Spawn(args, pipeFds[1]);
    // The parent's copy of the write end must go, or read would never report the end of the
    // output.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return run;
    }
    bool marked = marker.empty();
    char buffer[4096];
    while (true) {
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        run.output.append(buffer, static_cast<std::size_t>(got));
        // The whole output is searched, not just the new piece, so a marker split over two reads,
        // "sho" then "wn", is still found.
        if (!marked && run.output.find(marker) != std::string::npos) {
            marked = true;
            run.readySeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // Waits only after the pipe is drained; the other way round, a child blocked on a full pipe
    // would never exit.
    wait4(pid, &status, 0, &usage);
    if (marker.empty()) {
        run.readySeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = marked && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

ProcessRun BestOf(int runs, const std::vector<std::string>& args, std::string_view marker) {
    ProcessRun best;
    for (int i = 0; i < runs; ++i) {
        ProcessRun run = RunProcess(args, marker);
        if (!run.ok) {
            return run;
        }
        // The first run is taken as it is, since the empty best has 0 seconds and nothing would
        // beat it. The memory figure belongs to the fastest run and need not be the lowest.
        if (i == 0 || run.readySeconds < best.readySeconds) {
            best = std::move(run);
        }
    }
    return best;
}

VirtualDisplay::VirtualDisplay() {
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
        usable_ = true;
        return;
    }
    for (int number = 91; number < 120; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        // A number counts as taken if either its socket or its lock file exists.
        if (std::filesystem::exists(socket) ||
            std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
            continue;
        }
        const std::string name = ":" + std::to_string(number);
        pid_ = Spawn({"Xvfb", name, "-screen", "0", "1280x2000x24", "-nolisten", "tcp"}, -1);
        if (pid_ <= 0) {
            pid_ = 0;
            return;
        }
        // Xvfb is ready once its socket appears; this waits at most 100 times 20 ms, about two
        // seconds.
        for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        usable_ = std::filesystem::exists(socket);
        setenv("DISPLAY", name.c_str(), 1);
        return;
    }
}

VirtualDisplay::~VirtualDisplay() {
    // With a display that was already there pid_ stays 0, so DISPLAY is left alone.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        unsetenv("DISPLAY");
    }
}

}  // namespace KestrovaBench
