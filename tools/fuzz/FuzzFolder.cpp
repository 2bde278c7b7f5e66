/*
 * Gives fuzz targets one folder per process for their input files and reads back what is left
 * there. EmptyScratchFolder creates the folder on its first call and clears it on every call, so a
 * path from an earlier call still names the folder but its files are gone.
 */
#include "tools/fuzz/FuzzFolder.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace fuzz {

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's folder.
        path_ = base / ("kestrova-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_, error);
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Empty() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
            std::filesystem::remove_all(entry.path(), error);
        }
        return path_;
    }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& EmptyScratchFolder() {
    static const ScratchFolder folder;
    return folder.Empty();
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    // Throws when the folder cannot be opened, so that is not mistaken for finding no damaged
    // files.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

}  // namespace fuzz
