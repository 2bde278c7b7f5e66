#pragma once

#include <filesystem>
#include <string_view>

namespace engine::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    // Writes `content` to `relative` (creating folders) and returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view content) const;

private:
    std::filesystem::path root;
};

}  // namespace engine::test
