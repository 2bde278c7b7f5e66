/*
 * Renames files that cannot stay where they are to a dated name in the same folder.
 * MoveAsideWhenInTheWay picks that name itself, while MoveSqliteSidecars is given the one the main
 * file was already moved to. File system errors come back as codes here instead of being thrown by
 * these calls.
 */
#include "engine/platform/DamagedFileName.h"

#include <ctime>
#include <string>
#include <system_error>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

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
        // Starts again from the base so suffixes do not pile up: after "-2" comes "-3", not
        // "-2-3".
        candidate = base;
        candidate += "-" + std::to_string(suffix);
    }
    return candidate;
}

void MoveSqliteSidecars(const std::filesystem::path& file, const std::filesystem::path& aside) {
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds these files by the database's full name plus the suffix, so "a.db-wal" must
        // become "<aside>-wal" to stay paired with the moved file.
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

bool MoveAsideWhenInTheWay(std::string_view owner, const std::filesystem::path& file) {
    std::error_code error;
    // Symbolic links are followed: a link to a regular file counts as regular, one whose target is
    // gone as not found.
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found ||
        type == std::filesystem::file_type::regular || error) {
        return true;
    }
    const std::filesystem::path aside = DamagedFileName(file);
    std::filesystem::rename(file, aside, error);
    if (error) {
        Debug::LogError(Format("{0}: \"{1}\" is not a file and could not be moved aside ({2})",
                               owner, file.string(), error.message()));
        return false;
    }
    Debug::LogError(Format("{0}: \"{1}\" was not a file; it was moved aside as \"{2}\"", owner,
                           file.string(), aside.string()));
    return true;
}

}  // namespace engine
