#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// Starts helper programs (the URL opener) without a shell and without blocking the caller.
class ProcessLauncher {
public:
    // Its exit status; nullopt when it ended by a signal or could not be waited for.
    using OnExit = std::function<void(std::optional<int> exitStatus)>;

    // Runs `program` (searched in PATH) with argv = {program, arguments...}: no shell, so no
    // argument is ever split or interpreted. stdin is /dev/null. A background thread waits for
    // the child, so none is left as a zombie, and then runs `onExit` there (at once on this
    // thread, with nullopt, when no thread can be made). Returns the child's pid, or nullopt
    // with the reason in `error` and `onExit` never run.
    static std::optional<int> Start(const std::string& program,
                                    const std::vector<std::string>& arguments, std::string& error,
                                    OnExit onExit = {});
};

}  // namespace engine::detail
