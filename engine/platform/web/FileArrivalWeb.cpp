/*
 * Presents files the web page serves and files already in memory as one set. A single shared
 * ServedFiles, built on first use from the served list, gets two callbacks: one starts a browser
 * fetch, the other polls how far it is. The browser side and the C++ side meet in
 * Module.kestrovaFetches, keyed by path, so nothing here waits for a download. The platform
 * functions ask ServedFiles about served files and look in the in-memory file system for the rest.
 */
#include <emscripten.h>

#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/FileArrival.h"
#include "engine/platform/detail/FileIo.h"
#include "engine/platform/detail/ServedFiles.h"

namespace {

// The site's build writes which files it serves beside the page.
constexpr const char* SERVED_LIST = "/served-files.txt";
// A fetch that has not landed by then fails: the game treats the file as missing, never hangs.
constexpr int FETCH_TIMEOUT_MS = 30000;

// clang-format off
// Fetches the address into the in-memory file system; Module.kestrovaFetches[path] says how far
// it is (1 running, 2 landed, 3 failed).
EM_JS(void, kestrova_fetch_file, (const char* address, const char* path, int timeoutMs), {
    const url = UTF8ToString(address);
    const file = UTF8ToString(path);
    const fetches = Module.kestrovaFetches || (Module.kestrovaFetches = {});
    fetches[file] = 1;
    const abort = typeof AbortController == "function" ? new AbortController() : null;
    const timer = setTimeout(function() { if (abort) abort.abort(); }, timeoutMs);
    fetch(url, abort ? { signal: abort.signal } : {}).then(function(response) {
        // fetch() also resolves for answers such as 404; without this check the error page's body
        // would be written as the file.
        if (!response.ok) {
            throw new Error("HTTP " + response.status);
        }
        return response.arrayBuffer();
    }).then(function(buffer) {
        const folder = file.substring(0, file.lastIndexOf("/"));
        // writeFile does not create folders. A path like "/a.png" or "a.png" gives an empty folder
        // here and needs none.
        if (folder) FS.mkdirTree(folder);
        FS.writeFile(file, new Uint8Array(buffer));
        // Set after the write, so a path in state 2 can be read at once.
        fetches[file] = 2;
    }).catch(function(error) {
        console.warn("Resources: cannot fetch " + url + ": " + (error && error.message || error));
        // An abort by the timer and a failed write end here too, not just network errors.
        fetches[file] = 3;
    }).finally(function() { clearTimeout(timer); });
});

// Returns 0 for a path that was never fetched; Served() maps that to Running, as it does 1.
EM_JS(int, kestrova_fetch_state, (const char* path), {
    const fetches = Module.kestrovaFetches || {};
    return fetches[UTF8ToString(path)] || 0;
});
// clang-format on

engine::detail::ServedFiles& Served() {
    static engine::detail::ServedFiles served = [] {
        std::string error;
        // An unreadable list becomes an empty one, and the error text is dropped.
        const std::string list = engine::detail::ReadWholeFile(SERVED_LIST, error).value_or("");
        return engine::detail::ServedFiles(
            list, {[](const std::string& address, const std::string& path) {
                       kestrova_fetch_file(address.c_str(), path.c_str(), FETCH_TIMEOUT_MS);
                   },
                   [](const std::string& path) {
                       const int state = kestrova_fetch_state(path.c_str());
                       return state == 2   ? engine::detail::ServedFiles::Fetch::Landed
                              : state == 3 ? engine::detail::ServedFiles::Fetch::Failed
                                           : engine::detail::ServedFiles::Fetch::Running;
                   }});
    }();
    return served;
}

}  // namespace

namespace engine::platform {

// A listed file counts as existing before it has landed, until its fetch fails. The error code
// overload keeps an unlisted, missing path from throwing.
bool FileExists(const std::filesystem::path& file) {
    if (Served().Lists(file)) {
        return !Served().Failed(file);
    }
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Files present in memory come first, then the awaited ones, so the result is not sorted as a
// whole.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = detail::RegularFilesIn(folder);
    for (std::filesystem::path& file : Served().AwaitedIn(folder)) {
        files.push_back(std::move(file));
    }
    return files;
}

bool FileAwaited(const std::filesystem::path& file) {
    return Served().Awaited(file);
}

bool FileComing(const std::filesystem::path& file) {
    return Served().Coming(file);
}

std::uint64_t FileArrivals() {
    return Served().Arrivals();
}

}  // namespace engine::platform
