#include "engine/platform/DamagedFileName.h"

#include <ctime>
#include <string>
#include <system_error>

namespace engine {

std::filesystem::path DamagedFileName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = file;
    base += std::string(".damaged-") + stamp;
    std::filesystem::path candidate = base;
    std::error_code error;
    for (int suffix = 2; std::filesystem::exists(candidate, error); ++suffix) {
        candidate = base;
        candidate += "-" + std::to_string(suffix);
    }
    return candidate;
}

void MoveSqliteSidecars(const std::filesystem::path& file, const std::filesystem::path& aside) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path part = file;
        part += suffix;
        std::filesystem::path partAside = aside;
        partAside += suffix;
        std::error_code error;
        if (std::filesystem::exists(part, error)) {
            std::filesystem::rename(part, partAside, error);
        }
    }
}

}  // namespace engine
