#pragma once

#include <filesystem>
#include <string_view>

namespace engine::sdk::detail {

// Sets a damaged file of a stand-in aside ("<file>.damaged-<time>") and logs an error line
// that names the owner, the file, the reason and where it went, or that it could not be
// moved. True when the file is out of the way.
bool SetDamagedFileAside(std::string_view owner, const std::filesystem::path& file,
                         std::string_view reason);

}  // namespace engine::sdk::detail
