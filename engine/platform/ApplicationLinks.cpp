// Application's link opening: the opener in force, the outcomes waiting for the main thread and
// the listener told of failures.
#include <deque>
#include <mutex>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/Address.h"
#include "engine/platform/detail/DesktopLinkOpener.h"

namespace engine {

namespace {

constexpr std::string_view DEFAULT_URL_OPENER = "xdg-open";

// One outcome on its way from the thread that produced it to the main thread. Report takes
// NotStarted with an empty reason to mean a refusal that was already logged.
struct FinishedLink {
    std::string url;
    LinkOutcome outcome = LinkOutcome::NotStarted;
    std::string reason;
    Application::LinkDone done;
};

// The mutex guards the other three fields. Code that calls out to an opener, a listener or a
// `done` first takes what it needs under the lock and then releases it.
struct LinkState {
    std::mutex mutex;
    std::shared_ptr<LinkOpener> opener =
        std::make_shared<detail::DesktopLinkOpener>(std::string(DEFAULT_URL_OPENER));
    Application::LinkFailureListener failureListener;
    std::deque<FinishedLink> finished;
};

// Never destroyed: an opener's waiting thread may answer while the program exits.
LinkState& Links() {
    static auto* state = new LinkState;
    return *state;
}

// Runs on whichever thread the opener answers, so it only queues. It takes the mutex itself and
// must not be called with it held.
void Finish(FinishedLink link) {
    LinkState& state = Links();
    std::lock_guard lock(state.mutex);
    state.finished.push_back(std::move(link));
}

void Report(const FinishedLink& link) {
    switch (link.outcome) {
        case LinkOutcome::Opened:
            return;
        case LinkOutcome::NotStarted:
            if (link.reason.empty()) {
                return;  // refused, and said so then
            }
            Debug::LogError(
                Format("Application: OpenURL failed for \"{0}\": {1}", link.url, link.reason));
            return;
        case LinkOutcome::Failed:
            Debug::LogWarning(Format("Application: the opener could not open \"{0}\": {1}",
                                     link.url, link.reason));
            return;
    }
}

}  // namespace

std::string_view ToString(LinkOutcome outcome) {
    switch (outcome) {
        case LinkOutcome::Opened:
            return "opened";
        case LinkOutcome::Failed:
            return "failed";
        case LinkOutcome::NotStarted:
            return "not started";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one lacks a name.
    return {};
}

bool Application::OpenURL(std::string_view url, LinkDone done) {
    if (!detail::HasScheme(url)) {
        Debug::LogWarning(
            Format("Application: OpenURL refused \"{0}\": not an address with a scheme", url));
        // A refusal goes through the queue too, so the listener and `done` still hear of it later,
        // although false is returned now. The empty reason keeps Report from logging it twice.
        Finish({std::string(url), LinkOutcome::NotStarted, {}, std::move(done)});
        return false;
    }
    // The shared copy keeps this opener alive during Open even if SetLinkOpener replaces it
    // meanwhile. The lock is released first because an opener may answer from inside Open, and
    // Finish locks the same mutex.
    std::shared_ptr<LinkOpener> opener;
    {
        LinkState& state = Links();
        std::lock_guard lock(state.mutex);
        opener = state.opener;
    }
    std::string address(url);
    // The callback owns its own copy of the address, since the caller's view may be gone by the
    // time the answer comes. It moves its captures out, so it is good for one call only.
    opener->Open(address, [address, done = std::move(done)](LinkOutcome outcome,
                                                            std::string reason) mutable {
        Finish({std::move(address), outcome, std::move(reason), std::move(done)});
    });
    return true;
}

void Application::SetUrlOpener(std::string program) {
    SetLinkOpener(std::make_shared<detail::DesktopLinkOpener>(
        program.empty() ? std::string(DEFAULT_URL_OPENER) : std::move(program)));
}

void Application::SetLinkOpener(std::shared_ptr<LinkOpener> opener) {
    // Null is replaced before it is stored, which lets OpenURL use the opener without a check.
    if (opener == nullptr) {
        opener = std::make_shared<detail::DesktopLinkOpener>(std::string(DEFAULT_URL_OPENER));
    }
    LinkState& state = Links();
    std::lock_guard lock(state.mutex);
    state.opener = std::move(opener);
}

void Application::SetLinkFailureListener(LinkFailureListener listener) {
    LinkState& state = Links();
    std::lock_guard lock(state.mutex);
    state.failureListener = std::move(listener);
}

void Application::DeliverLinkOutcomes() {
    // Swapping takes the whole batch and lets callbacks run unlocked, so they may call OpenURL or
    // the setters. What they queue, or a listener they set, counts from the next call.
    std::deque<FinishedLink> finished;
    LinkFailureListener listener;
    {
        LinkState& state = Links();
        std::lock_guard lock(state.mutex);
        finished.swap(state.finished);
        listener = state.failureListener;
    }
    // With a Failed and then an Opened link queued, the first is logged, told to the listener and
    // given to its `done`; the second only reaches its `done`.
    for (FinishedLink& link : finished) {
        Report(link);
        if (link.outcome != LinkOutcome::Opened && listener) {
            listener(link.url, link.outcome);
        }
        if (link.done) {
            link.done(link.outcome);
        }
    }
}

}  // namespace engine
