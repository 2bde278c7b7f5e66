#include "tools/dbgen/PortraitFolder.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "tools/dbgen/SourceLoader.h"

namespace Kestrova::DbGen {

namespace {

constexpr std::array<std::string_view, 3> PICTURE_EXTENSIONS = {".png", ".jpg", ".jpeg"};

}  // namespace

PortraitFolder::PortraitFolder(const std::filesystem::path& folder) {
    std::error_code error;
    exists_ = std::filesystem::is_directory(folder, error);
    if (!exists_) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = entry.path().extension().string();
        const bool picture = std::find(PICTURE_EXTENSIONS.begin(), PICTURE_EXTENSIONS.end(),
                                       extension) != PICTURE_EXTENSIONS.end();
        if (picture && entry.is_regular_file(error)) {
            files_.insert(entry.path().filename().string());
        }
    }
}

bool PortraitFolder::HasPortrait(std::string_view storedFileName) const {
    if (files_.contains(storedFileName)) {
        return true;
    }
    const std::string imageName = SourceLoader::ImageNameOf(storedFileName);
    for (const std::string_view extension : PICTURE_EXTENSIONS) {
        if (files_.contains(imageName + std::string(extension))) {
            return true;
        }
    }
    return false;
}

}  // namespace Kestrova::DbGen
