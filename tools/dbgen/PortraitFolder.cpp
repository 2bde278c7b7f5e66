/*
 * Scans the folder once in the constructor and keeps the names of regular files with a known
 * picture extension; HasPortrait then answers from that set alone.
 */
#include "tools/dbgen/PortraitFolder.h"

#include <algorithm>
#include <system_error>

#include "tools/dbgen/SourceLoader.h"

namespace Kestrova::DbGen {

PortraitFolder::PortraitFolder(const std::filesystem::path& folder) {
    std::error_code error;
    exists_ = std::filesystem::is_directory(folder, error);
    if (!exists_) {
        return;
    }
    // With an error code, a folder that cannot be opened gives an empty walk: exists_ stays true
    // with no files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        const bool picture = std::ranges::find(SourceLoader::IMAGE_EXTENSIONS, extension) !=
                             SourceLoader::IMAGE_EXTENSIONS.end();
        if (picture && entry.is_regular_file(error)) {
            files_.insert(entry.path().filename().string());
        }
    }
}

bool PortraitFolder::HasPortrait(std::string_view storedFileName) const {
    if (files_.contains(storedFileName)) {
        return true;
    }
    // A stored "ada.png" is also met by "ada.jpg": the stripped "ada" is tried with each extension
    // in turn.
    const std::string imageName = SourceLoader::ImageNameOf(storedFileName);
    for (const std::string_view extension : SourceLoader::IMAGE_EXTENSIONS) {
        if (files_.contains(imageName + std::string(extension))) {
            return true;
        }
    }
    return false;
}

}  // namespace Kestrova::DbGen
