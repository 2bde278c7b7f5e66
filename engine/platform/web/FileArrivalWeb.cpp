#include <emscripten.h>

#include <fstream>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/FileArrival.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/FileIo.h"

namespace {

// The site's build writes which files it serves beside the page: "ADDRESS<TAB>PATH" a line, the
// address relative to the page, the path where the program reads the file.
constexpr const char* SERVED_LIST = "/served-files.txt";
// A fetch that has not landed by then fails: the game treats the file as missing, never hangs.
constexpr int FETCH_TIMEOUT_MS = 30000;

enum class State { Waiting, Coming, Here, Failed };

struct Served {
    std::string address;
    State state = State::Waiting;
};

// clang-format off
// Fetches the address into the in-memory file system; Module.kestrovaFetches[path] says how far
// it is (1 coming, 2 here, 3 failed).
EM_JS(void, kestrova_fetch_file, (const char* address, const char* path, int timeoutMs), {
    const url = UTF8ToString(address);
    const file = UTF8ToString(path);
    const fetches = Module.kestrovaFetches || (Module.kestrovaFetches = {});
    fetches[file] = 1;
    const abort = typeof AbortController == "function" ? new AbortController() : null;
    const timer = setTimeout(function() { if (abort) abort.abort(); }, timeoutMs);
    fetch(url, abort ? { signal: abort.signal } : {}).then(function(response) {
        if (!response.ok) {
            throw new Error("HTTP " + response.status);
        }
        return response.arrayBuffer();
    }).then(function(buffer) {
        const folder = file.substring(0, file.lastIndexOf("/"));
        if (folder) FS.mkdirTree(folder);
        FS.writeFile(file, new Uint8Array(buffer));
        fetches[file] = 2;
    }).catch(function(error) {
        console.warn("Resources: cannot fetch " + url + ": " + (error && error.message || error));
        fetches[file] = 3;
    }).finally(function() { clearTimeout(timer); });
});

EM_JS(int, kestrova_fetch_state, (const char* path), {
    const fetches = Module.kestrovaFetches || {};
    return fetches[UTF8ToString(path)] || 0;
});
// clang-format on

std::string KeyOf(const std::filesystem::path& file) {
    return file.lexically_normal().string();
}

std::unordered_map<std::string, Served> ReadServedList() {
    std::unordered_map<std::string, Served> served;
    std::ifstream list(SERVED_LIST);
    std::string line;
    while (std::getline(list, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            continue;
        }
        served[KeyOf(line.substr(tab + 1))].address = line.substr(0, tab);
    }
    return served;
}

std::unordered_map<std::string, Served>& ServedFiles() {
    static std::unordered_map<std::string, Served> served = ReadServedList();
    return served;
}

std::vector<std::string>& Coming() {
    static std::vector<std::string> coming;
    return coming;
}

std::uint64_t& Arrivals() {
    static std::uint64_t arrivals = 0;
    return arrivals;
}

Served* Find(const std::filesystem::path& file) {
    auto& served = ServedFiles();
    const auto it = served.find(KeyOf(file));
    return it != served.end() ? &it->second : nullptr;
}

// Settles a fetch that has ended; true when it has.
bool Settle(const std::string& key, Served& file) {
    const int state = kestrova_fetch_state(key.c_str());
    if (state != 2 && state != 3) {
        return false;
    }
    file.state = state == 2 ? State::Here : State::Failed;
    if (file.state == State::Failed) {
        engine::Debug::LogWarning(
            engine::Format("Resources: cannot fetch {0}; {1} is missing", file.address, key));
    }
    ++Arrivals();
    return true;
}

}  // namespace

namespace engine::platform {

bool FileExists(const std::filesystem::path& file) {
    if (const Served* served = Find(file)) {
        return served->state != State::Failed;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files = detail::RegularFilesIn(folder);
    const std::filesystem::path inside = folder.lexically_normal();
    for (const auto& [key, served] : ServedFiles()) {
        const std::filesystem::path file(key);
        if (served.state != State::Here && served.state != State::Failed &&
            file.parent_path() == inside) {
            files.push_back(file);
        }
    }
    return files;
}

bool FileAwaited(const std::filesystem::path& file) {
    const Served* served = Find(file);
    return served != nullptr && (served->state == State::Waiting || served->state == State::Coming);
}

bool FileComing(const std::filesystem::path& file) {
    Served* served = Find(file);
    if (served == nullptr) {
        return false;
    }
    const std::string key = KeyOf(file);
    if (served->state == State::Waiting) {
        served->state = State::Coming;
        kestrova_fetch_file(served->address.c_str(), key.c_str(), FETCH_TIMEOUT_MS);
        Coming().push_back(key);
        return true;
    }
    if (served->state == State::Coming && Settle(key, *served)) {
        std::erase(Coming(), key);
    }
    return served->state == State::Coming;
}

std::uint64_t FileArrivals() {
    std::erase_if(Coming(), [](const std::string& key) {
        Served* served = Find(key);
        return served == nullptr || Settle(key, *served);
    });
    return Arrivals();
}

}  // namespace engine::platform
