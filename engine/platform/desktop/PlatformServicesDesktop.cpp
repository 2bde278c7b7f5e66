/*
 * Reads the locale from the environment and gives fixed empty or neutral answers for the other
 * services.
 */
#include <cstdlib>

#include "engine/platform/PlatformServices.h"

namespace engine::platform {

std::string SystemLocaleName() {
    // POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG; a variable set to
    // nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::function<bool(const std::string& text)> SystemClipboardWriter() {
    return {};
}

void PersistFiles() {}

std::pair<double, double> WindowOrigin() {
    return {0.0, 0.0};
}

std::string PageAddress() {
    return {};
}

std::string PageFragment() {
    return {};
}

bool PrefersReducedMotion() {
    return false;
}

void MarkFirstScreenShown() {}

}  // namespace engine::platform
