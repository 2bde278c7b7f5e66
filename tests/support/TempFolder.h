#pragma once
// A fresh folder of its own under the system's temporary folder (TMPDIR, which the test
// launcher sets per test process), removed with everything in it when the object goes.

#include <filesystem>
#include <string_view>

namespace test_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    // Writes content to relative (creating its folders) and returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view content) const;

private:
    std::filesystem::path root;
};

}  // namespace test_support
