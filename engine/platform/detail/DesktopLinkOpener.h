#pragma once

#include <string>

#include "engine/platform/LinkOpener.h"

namespace engine::detail {

// The desktop's opener: a program (xdg-open) run with the address as its one argument, no
// shell. Its exit status, waited for on a thread of its own, is the answer: 0 opened, any other
// status (or a signal) failed; a program that cannot start is NotStarted.
class DesktopLinkOpener final : public LinkOpener {
public:
    explicit DesktopLinkOpener(std::string program) : program_(std::move(program)) {}
    void Open(const std::string& url, Done done) override;

private:
    std::string program_;
};

}  // namespace engine::detail
