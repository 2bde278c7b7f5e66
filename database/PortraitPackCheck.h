#pragma once

#include <filesystem>
#include <string>

namespace Kestrova {

// Whether the packaged assets hold the portrait pack. Portraits are not part of the
// repository: without the pack the quiz has no person to ask about, so the program says so at
// start, with the way to get them.
class PortraitPackCheck {
public:
    // The assets' portrait folder.
    static std::filesystem::path PortraitFolder(const std::filesystem::path& assetsFolder);
    // True when the assets' portrait folder holds at least one picture.
    static bool HasPortraits(const std::filesystem::path& assetsFolder);
    // The notice for the player, naming the folder that was searched.
    static std::string NoPortraitsNotice(const std::filesystem::path& assetsFolder);
    // Logs the notice as a warning when the pack is missing; false then.
    static bool Check(const std::filesystem::path& assetsFolder);
};

}  // namespace Kestrova
