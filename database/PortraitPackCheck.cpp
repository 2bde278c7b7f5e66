/*
 * Tells whether the assets folder holds at least one portrait picture, and logs a warning with
 * setup instructions when it does not. Check relies on HasPortraits and NoPortraitsNotice, which
 * both take their path from PortraitFolder, so the notice names the same folder that was searched.
 */
#include "database/PortraitPackCheck.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/FileArrival.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

constexpr std::string_view PORTRAIT_FOLDER = "Game/Tessarin/310x310";

// Judges by name alone, without opening the file. The comparison is case-sensitive: "a.png"
// counts, "a.PNG" does not.
bool IsPicture(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

std::filesystem::path PortraitPackCheck::PortraitFolder(const std::filesystem::path& assetsFolder) {
    return assetsFolder / PORTRAIT_FOLDER;
}

bool PortraitPackCheck::HasPortraits(const std::filesystem::path& assetsFolder) {
    const std::vector<std::filesystem::path> files =
        engine::platform::FilesIn(PortraitFolder(assetsFolder));
    // One picture is enough; an empty list gives false.
    return std::any_of(files.begin(), files.end(), IsPicture);
}

std::string PortraitPackCheck::NoPortraitsNotice(const std::filesystem::path& assetsFolder) {
    return engine::Format(
        "Kestrova has no portraits: {0} holds no pictures, so there are no persons to ask "
        "about. Portraits come as a separate portrait pack (one 310 x 310 picture per person). "
        "Put the pack folder beside the source as ../shared/portraits, or name it with "
        "cmake -DKESTROVA_PORTRAITS_DIR=FOLDER, then rebuild and run scripts/install.sh again.",
        PortraitFolder(assetsFolder).string());
}

bool PortraitPackCheck::Check(const std::filesystem::path& assetsFolder) {
    if (HasPortraits(assetsFolder)) {
        return true;
    }
    // Missing portraits are only a warning here; the caller decides what follows from false.
    engine::Debug::LogWarning(NoPortraitsNotice(assetsFolder));
    return false;
}

}  // namespace Kestrova
