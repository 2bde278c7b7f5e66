/*
 * Starts a program with posix_spawnp and passes its exit status to a callback from a detached
 * thread. Start builds the argument array, SpawnSetup supplies the child's signal mask and stdin,
 * and WaitForExit reaps the child. Start does not wait for the child to end, so `onExit` may
 * already be running, or be done, when the caller gets the pid.
 */
#include "engine/platform/detail/ProcessLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace engine::detail {

namespace {

// posix_spawn's attribute and file-action objects, released on every path.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
        // The game may block signals on its threads; the helper starts with none blocked.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    // A copy would destroy the same posix_spawn objects a second time.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
};

std::optional<int> WaitForExit(pid_t child) {
    int status = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal yields
    // nullopt.
    if (waited != child || !WIFEXITED(status)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

}  // namespace

std::optional<int> ProcessLauncher::Start(const std::string& program,
                                          const std::vector<std::string>& arguments,
                                          std::string& error, OnExit onExit) {
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into these strings, so `storage` must be complete before the pointers are taken
    // and must outlive the spawn call.
    for (std::string& argument : storage) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    SpawnSetup setup;
    pid_t child = 0;
    const int result = ::posix_spawnp(&child, program.c_str(), &setup.actions, &setup.attributes,
                                      argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (result != 0) {
        error = "cannot start '" + program + "': " + std::strerror(result);
        return std::nullopt;
    }
    try {
        std::thread([child, onExit] {
            const std::optional<int> status = WaitForExit(child);
            if (onExit) {
                onExit(status);
            }
        }).detach();
    } catch (const std::system_error& failure) {
        // Without a thread the child cannot be waited for; it stays a zombie until exit.
        error = std::string("started '") + program + "' but cannot wait for it: " + failure.what();
        if (onExit) {
            onExit(std::nullopt);
        }
    }
    // The pid is returned even when no waiting thread could be made; `onExit` has run by then, so
    // a caller must not report that case again.
    return child;
}

}  // namespace engine::detail
