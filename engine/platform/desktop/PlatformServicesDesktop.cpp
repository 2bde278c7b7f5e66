#include <cstdlib>
#include <optional>

#include "engine/platform/PlatformServices.h"
#include "engine/platform/detail/ProcessLauncher.h"

namespace engine::platform {

std::string SystemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

bool OpenExternal(const std::string& url, const std::string& opener, std::string& error) {
    return detail::ProcessLauncher::Start(opener, {url}, error).has_value();
}

std::function<bool(const std::string& text)> SystemClipboardWriter() {
    return {};
}

void PersistFiles() {}

std::pair<double, double> WindowOrigin() {
    return {0.0, 0.0};
}

}  // namespace engine::platform
