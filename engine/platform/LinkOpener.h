#pragma once
// The platform's way of opening an address (a web page, a mailto: mail) in another program:
// the desktop's opener program, later the browser of a web build. Application::OpenURL goes
// through the one installed; tests install their own.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What became of an address handed over.
enum class LinkOutcome {
    Opened,      // the opener took it and said it succeeded
    Failed,      // the opener ran and said it could not (no program for the address, ...)
    NotStarted,  // refused, or the opener could not be started at all
};

std::string_view ToString(LinkOutcome outcome);

class LinkOpener {
public:
    // The outcome and, when it is not Opened, the reason in words.
    using Done = std::function<void(LinkOutcome outcome, std::string reason)>;

    virtual ~LinkOpener() = default;
    // Starts opening `url` and returns at once. `done` runs exactly once, on any thread, when
    // the opener has answered; it must not block.
    virtual void Open(const std::string& url, Done done) = 0;
};

}  // namespace engine
