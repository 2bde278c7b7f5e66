/*
 * Finds packaged files from paths without extensions by trying a fixed list of endings under the
 * assets folder. The three public methods share FindFile(), which checks the path before it looks
 * for a file. LoadText() goes on to read the file it found, while the picture and sound lookups
 * return only its path.
 */
#include "engine/platform/Resources.h"

#include <array>
#include <span>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FileArrival.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/FileIo.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 5> TEXT_EXTENSIONS{".xml", ".txt", ".json", ".bytes", ""};
// The order is the priority: when both "icon.png" and "icon.svg" exist, "icon" gives the PNG.
constexpr std::array<std::string_view, 4> PICTURE_EXTENSIONS{".png", ".jpg", ".jpeg", ".svg"};
constexpr std::array<std::string_view, 2> SOUND_EXTENSIONS{".wav", ".ogg"};

bool StaysInside(const std::filesystem::path& relative) {
    // An absolute right-hand side would make the `/` in FindFile() drop the assets folder
    // altogether.
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) {
        return false;
    }
    // Only a whole ".." segment counts: "a..b" passes, while "a/../b" is refused although it would
    // end up inside.
    for (const auto& segment : relative) {
        if (segment == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> FindFile(std::string_view path,
                                              std::span<const std::string_view> extensions) {
    const std::filesystem::path relative(path);
    if (!StaysInside(relative)) {
        Debug::LogWarning(Format(
            "Resources: refused \"{0}\": the path must stay inside the assets folder", path));
        return std::nullopt;
    }
    const std::filesystem::path base = Application::assetsFolder() / relative;
    for (const std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends to the name as it stands, so "level.1" becomes "level.1.xml";
        // replace_extension() would cut it to "level.xml".
        candidate += extension;
        if (platform::FileExists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = FindFile(path, TEXT_EXTENSIONS);
    if (!file) {
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> text = detail::ReadWholeFile(*file, error);
    // Unlike a missing resource, a file that was found but cannot be read is logged; the caller
    // gets nullopt in both cases.
    if (!text) {
        Debug::LogError(Format("Resources: {0}", error));
    }
    return text;
}

std::optional<std::filesystem::path> Resources::FindPicture(std::string_view path) {
    return FindFile(path, PICTURE_EXTENSIONS);
}

std::optional<std::filesystem::path> Resources::FindSound(std::string_view path) {
    return FindFile(path, SOUND_EXTENSIONS);
}

}  // namespace engine
