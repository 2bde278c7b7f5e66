#pragma once
// Whole programs timed and weighed from outside: started, their output watched for a line
// that says they are ready, their peak memory read from the kernel when they end; and a
// virtual display for the window runs when there is none.

#include <string>
#include <string_view>
#include <vector>

namespace KestrovaBench {

struct ProcessRun {
    bool ok = false;          // started, exited 0, and the marker came
    double readySeconds = 0;  // from the start to the marker (to the exit without one)
    double peakMegabytes = 0;
    std::string output;  // what it printed, stdout and stderr together
};

// Runs args[0] with args; stdout and stderr go to one pipe, watched for `marker` (empty: the
// time to exit).
ProcessRun RunProcess(const std::vector<std::string>& args, std::string_view marker = {});

// The best (shortest) of `runs` runs; ok only when every run was.
ProcessRun BestOf(int runs, const std::vector<std::string>& args, std::string_view marker = {});

// Starts Xvfb on a free display and points DISPLAY at it when DISPLAY is not set; stops it
// when destroyed. usable() is false when there is neither a display nor Xvfb.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool usable() const { return usable_; }
    bool ours() const { return pid_ > 0; }

private:
    bool usable_ = false;
    int pid_ = 0;
};

}  // namespace KestrovaBench
