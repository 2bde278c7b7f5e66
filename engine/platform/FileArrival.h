#pragma once
// Files of the packaged data that need not be there yet. The web build leaves some out of its
// first download (the portraits, the CJK font) and serves them beside the page: asked for, one
// is fetched into the in-memory file system while the game goes on, and whoever waits for it
// looks again when FileArrivals() goes up. On the desktop every file is on disk or missing, and
// nothing waits. Main thread only. One source per platform: desktop/FileArrivalDesktop.cpp,
// web/FileArrivalWeb.cpp.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::platform {

// The file is here, or served to be fetched: what an existence check asks. One whose fetch
// failed counts as missing from then on.
bool FileExists(const std::filesystem::path& file);
// The files in a folder (not in folders below it), those served to be fetched among them; none
// when the folder cannot be read.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);
// The file is served and has not landed yet; asks for nothing.
bool FileAwaited(const std::filesystem::path& file);
// Asks for the file (its fetch starts on the first ask): true while the fetch runs. After it the
// file is here, or it failed (logged once) and readers find it missing, as a missing file on the
// desktop. A fetch never hangs: one that takes too long fails.
bool FileComing(const std::filesystem::path& file);
// Goes up each time a fetch asked for lands or fails.
std::uint64_t FileArrivals();

}  // namespace engine::platform
