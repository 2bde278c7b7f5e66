#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Packaged text and pictures, addressed by a path relative to the assets folder without an
// extension ("InGameTranslations/en_strings"). A path that could leave the assets folder
// (absolute, or with a ".." segment) is refused with a warning. A missing resource gives
// nullopt without a log line: the caller knows what it means. A file the web build serves
// beside the page counts as there before it is fetched (platform/FileArrival.h).
class Resources {
public:
    // The first of "<path>.xml", ".txt", ".json", ".bytes", "<path>" that exists, read whole.
    static std::optional<std::string> LoadText(std::string_view path);
    // The first of "<path>.png", ".jpg", ".jpeg", ".svg" that exists.
    static std::optional<std::filesystem::path> FindPicture(std::string_view path);
    // The first of "<path>.wav", ".ogg" that exists.
    static std::optional<std::filesystem::path> FindSound(std::string_view path);
};

}  // namespace engine
