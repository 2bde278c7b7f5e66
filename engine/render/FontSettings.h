#pragma once

#include <filesystem>

namespace engine {

// Where fonts come from. Folders are searched in order: fontDirectory, then the folder in the
// environment variable KESTROVA_FONT_DIR, then Debian's Noto folders (unless switched off, for
// tests of a machine without fonts).
struct FontSettings {
    std::filesystem::path fontDirectory;
    bool searchSystemFolders = true;
};

}  // namespace engine
