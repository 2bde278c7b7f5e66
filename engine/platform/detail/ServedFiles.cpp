/*
 * Keeps a table of files by normalized path and moves each from Waiting to Coming, then to Here or
 * Failed. The constructor fills it from the list, Coming starts a fetch, and Settle asks the
 * fetcher how it went. Nothing advances by itself: a file that has landed still counts as awaited
 * until Coming or Arrivals looks at it. `coming_` holds the keys in flight, so Arrivals need not
 * walk the whole table.
 */
#include "engine/platform/detail/ServedFiles.h"

#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace engine::detail {

namespace {

// Works on the text alone, without the disk: "a/./b" and "a/x/../b" both give the key "a/b".
std::string KeyOf(const std::filesystem::path& file) {
    return file.lexically_normal().string();
}

}  // namespace

ServedFiles::ServedFiles(std::string_view list, Fetcher fetcher) : fetcher_(std::move(fetcher)) {
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        // Accepts lists with "\r\n" line ends; otherwise the "\r" would become part of the path.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size()) {
            continue;
        }
        // A path listed twice keeps the later address.
        files_[KeyOf(line.substr(tab + 1))].address = std::string(line.substr(0, tab));
    }
}

const ServedFiles::Entry* ServedFiles::Find(const std::filesystem::path& file) const {
    const auto it = files_.find(KeyOf(file));
    return it != files_.end() ? &it->second : nullptr;
}

bool ServedFiles::Lists(const std::filesystem::path& file) const {
    return Find(file) != nullptr;
}

bool ServedFiles::Failed(const std::filesystem::path& file) const {
    const Entry* entry = Find(file);
    return entry != nullptr && entry->state == State::Failed;
}

bool ServedFiles::Awaited(const std::filesystem::path& file) const {
    const Entry* entry = Find(file);
    return entry != nullptr && (entry->state == State::Waiting || entry->state == State::Coming);
}

bool ServedFiles::Coming(const std::filesystem::path& file) {
    const std::string key = KeyOf(file);
    const auto it = files_.find(key);
    if (it == files_.end()) {
        return false;
    }
    Entry& entry = it->second;
    // The state leaves Waiting before the fetch starts, so later asks take the other branch and do
    // not start it again.
    if (entry.state == State::Waiting) {
        entry.state = State::Coming;
        coming_.push_back(key);
        fetcher_.start(entry.address, key);
    } else if (entry.state == State::Coming && Settle(key, entry)) {
        std::erase(coming_, key);
    }
    return entry.state == State::Coming;
}

std::uint64_t ServedFiles::Arrivals() {
    // The predicate does the work: it settles each key in flight, and those whose fetch has ended
    // are counted and dropped.
    std::erase_if(coming_, [this](const std::string& key) {
        const auto it = files_.find(key);
        return it == files_.end() || Settle(key, it->second);
    });
    return arrivals_;
}

std::vector<std::filesystem::path> ServedFiles::AwaitedIn(
    const std::filesystem::path& folder) const {
    std::vector<std::filesystem::path> files;
    std::filesystem::path inside = folder.lexically_normal();
    if (!inside.has_filename()) {
        inside = inside.parent_path();  // "folder/" is the folder
    }
    for (const auto& [key, entry] : files_) {
        std::filesystem::path file(key);
        if ((entry.state == State::Waiting || entry.state == State::Coming) &&
            file.parent_path() == inside) {
            files.push_back(std::move(file));
        }
    }
    return files;
}

bool ServedFiles::Settle(const std::string& key, Entry& entry) {
    const Fetch fetch = fetcher_.state(key);
    if (fetch == Fetch::Running) {
        return false;
    }
    entry.state = fetch == Fetch::Landed ? State::Here : State::Failed;
    if (entry.state == State::Failed) {
        Debug::LogWarning(
            Format("Resources: cannot fetch {0}; {1} is missing", entry.address, key));
    }
    // Failures count as well as landings, so a caller watching the number also learns that a file
    // will not come.
    ++arrivals_;
    return true;
}

}  // namespace engine::detail
