#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace Kestrova::DbGen {

// The portraits a build ships, read once from a folder. A person is in play exactly when
// the game will find its portrait, which looks the picture up by name without extension.
class PortraitFolder {
public:
    explicit PortraitFolder(const std::filesystem::path& folder);

    bool exists() const { return exists_; }
    std::size_t size() const { return files_.size(); }  // pictures found
    const std::set<std::string, std::less<>>& files() const { return files_; }
    // True when the stored file name itself, or its portrait name with one of the picture
    // extensions, is a file of the folder (exact case, as on the device).
    bool HasPortrait(std::string_view storedFileName) const;

private:
    bool exists_ = false;
    std::set<std::string, std::less<>> files_;
};

}  // namespace Kestrova::DbGen
