/*
 * Creates a uniquely named folder on construction, writes files into it on request and deletes the
 * whole tree on destruction.
 */
#include "tests/engine_platform/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace engine::test {

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so this must be a writable string; afterwards it holds
    // the real path.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kestrova-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    root = pattern;
}

TempFolder::~TempFolder() {
    // With an error_code, remove_all reports file system errors here instead of throwing out of
    // the destructor.
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& relative,
                                        std::string_view content) const {
    const std::filesystem::path file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is flushed before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace engine::test
