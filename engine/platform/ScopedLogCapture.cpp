/*
 * Records log lines in a vector by installing a lambda as Debug's sink from construction to
 * destruction. The lambda holds `this`, so the object has to stay at one address while it is
 * installed.
 */
#include "engine/platform/ScopedLogCapture.h"

#include "engine/platform/Debug.h"

namespace engine {

ScopedLogCapture::ScopedLogCapture() {
    Debug::SetSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex);
        captured.push_back({level, std::string(text)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    Debug::ResetSink();
}

std::vector<ScopedLogCapture::Line> ScopedLogCapture::lines() const {
    std::lock_guard lock(mutex);
    return captured;
}

int ScopedLogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex);
    int count = 0;
    for (const Line& line : captured) {
        // An empty fragment is found at position 0 of any text, so the default counts every line
        // of the level.
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

bool ScopedLogCapture::Contains(LogLevel level, std::string_view fragment) const {
    // Takes no lock here, since Count() locks the same mutex.
    return Count(level, fragment) > 0;
}

void ScopedLogCapture::Clear() {
    std::lock_guard lock(mutex);
    captured.clear();
}

}  // namespace engine
