#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::detail {

// Starts helper programs (the URL opener) without a shell and without waiting for them.
class ProcessLauncher {
public:
    // Runs `program` (searched in PATH) with argv = {program, arguments...}: no shell, so no
    // argument is ever split or interpreted. stdin is /dev/null. A background thread reaps the
    // child when it ends, so none is left as a zombie. Returns the child's pid, or nullopt
    // with the reason in `error`.
    static std::optional<int> Start(const std::string& program,
                                    const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace engine::detail
