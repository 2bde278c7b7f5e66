// The store's files on disk: loading with its fall-back to the previous copy, setting damaged
// files aside, and keeping the previous copy at each save.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include "engine/platform/DamagedFileName.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/detail/FileIo.h"

namespace engine {

namespace {

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path PreferenceStore::previousPath() const {
    std::filesystem::path previous = file;
    previous += PREVIOUS_SUFFIX;
    return previous;
}

std::optional<detail::PreferenceMap> PreferenceStore::Read(const std::filesystem::path& from,
                                                           std::string& reason) const {
    std::string error;
    const std::optional<std::string> bytes = detail::ReadWholeFile(from, error);
    if (!bytes) {
        reason = "it cannot be read: " + error;
        return std::nullopt;
    }
    std::optional<detail::PreferenceMap> decoded = detail::DecodePreferences(*bytes, error);
    if (!decoded) {
        reason = "it is damaged: " + error;
    }
    return decoded;
}

void PreferenceStore::Load() {
    detail::RemoveLeftoverTemporaries(file);
    const std::filesystem::path previous = previousPath();
    const bool mainExists = Exists(file);
    if (!mainExists && !Exists(previous)) {
        return;
    }
    std::string what;  // the log line so far: what became of the store file
    if (mainExists) {
        std::string reason;
        if (std::optional<detail::PreferenceMap> decoded = Read(file, reason)) {
            values = std::move(*decoded);
            return;
        }
        what = Format("the store file \"{0}\" was not loaded because {1}; {2}", file.string(),
                      reason, SetAsideText(file));
    } else {
        what = Format("the store file \"{0}\" is missing", file.string());
    }
    if (!Exists(previous)) {
        Debug::LogError("PreferenceStore: " + what + " and the store starts empty");
        lost = true;
        return;
    }
    std::string reason;
    if (std::optional<detail::PreferenceMap> decoded = Read(previous, reason)) {
        values = std::move(*decoded);
        unsaved = true;  // the next save writes the store file again
        const std::string line = Format(
            "PreferenceStore: {0}; the previous copy \"{1}\" was "
            "loaded in its place",
            what, previous.string());
        mainExists ? Debug::LogError(line) : Debug::LogWarning(line);
        return;
    }
    Debug::LogError(
        Format("PreferenceStore: {0}; the previous copy \"{1}\" was not loaded "
               "either because {2}; {3} and the store starts empty",
               what, previous.string(), reason, SetAsideText(previous)));
    lost = true;
}

std::string PreferenceStore::SetAsideText(const std::filesystem::path& damaged) {
    const std::filesystem::path aside = SetAside(damaged);
    return aside.empty() ? std::string("it could not be set aside")
                         : "it was set aside as \"" + aside.string() + "\"";
}

std::filesystem::path PreferenceStore::SetAside(const std::filesystem::path& damaged) {
    const std::filesystem::path aside = DamagedFileName(damaged);
    std::error_code error;
    std::filesystem::rename(damaged, aside, error);
    if (error) {
        Debug::LogError(Format("PreferenceStore: cannot rename \"{0}\" ({1})", damaged.string(),
                               error.message()));
        return {};
    }
    return aside;
}

// The file about to be replaced is the previous good copy: it gets the second name before the
// new file takes the first. Both renames are made durable by the folder sync that ends the save.
// A file that is not intact (changed behind the store's back) is not kept: the older previous
// copy stays.
void PreferenceStore::KeepPrevious() {
    if (!MoveAsideWhenInTheWay("PreferenceStore", previousPath())) {
        return;
    }
    std::string reason;
    if (!Exists(file) || !Read(file, reason)) {
        return;
    }
    const std::filesystem::path linkName = detail::TemporaryName(previousPath());
    ::unlink(linkName.c_str());
    if (::link(file.c_str(), linkName.c_str()) == 0 &&
        ::rename(linkName.c_str(), previousPath().c_str()) == 0) {
        return;
    }
    const std::string linkError = std::strerror(errno);
    ::unlink(linkName.c_str());
    // A file system without hard links (the web build's) keeps a copy instead.
    std::string copyError;
    const std::optional<std::string> content = detail::ReadWholeFile(file, copyError);
    if (!content || !detail::WriteFileAtomically(previousPath(), *content, copyError)) {
        Debug::LogWarning(
            Format("PreferenceStore: cannot keep the previous copy of \"{0}\" ({1}; {2})",
                   file.string(), linkError, copyError));
    }
}

}  // namespace engine
