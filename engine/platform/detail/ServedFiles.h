#pragma once
// The files the web build serves beside the page instead of packing them, and how far each
// one's fetch is: listed ("ADDRESS<TAB>PATH" a line, the address relative to the page, the path
// where the program reads the file), asked for once, then landed or failed. The fetching itself
// is given: the browser's on the web, a stand-in in tests. Backs platform/FileArrival.h there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::detail {

class ServedFiles {
public:
    enum class Fetch { Running, Landed, Failed };
    struct Fetcher {
        std::function<void(const std::string& address, const std::string& path)> start;
        std::function<Fetch(const std::string& path)> state;
    };

    // Lines without an address and a path are left out.
    ServedFiles(std::string_view list, Fetcher fetcher);

    bool Lists(const std::filesystem::path& file) const;
    // Listed, and its fetch failed: missing from then on.
    bool Failed(const std::filesystem::path& file) const;
    // Listed, and not landed or failed yet.
    bool Awaited(const std::filesystem::path& file) const;
    // Starts the fetch on the first ask; true while it runs.
    bool Coming(const std::filesystem::path& file);
    // Looks at the running fetches; goes up by one for each that has ended.
    std::uint64_t Arrivals();
    // The awaited files right in `folder`.
    std::vector<std::filesystem::path> AwaitedIn(const std::filesystem::path& folder) const;

private:
    enum class State { Waiting, Coming, Here, Failed };
    struct Entry {
        std::string address;
        State state = State::Waiting;
    };

    const Entry* Find(const std::filesystem::path& file) const;
    bool Settle(const std::string& key, Entry& entry);

    Fetcher fetcher_;
    std::unordered_map<std::string, Entry> files_;
    std::vector<std::string> coming_;
    std::uint64_t arrivals_ = 0;
};

}  // namespace engine::detail
