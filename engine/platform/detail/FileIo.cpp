/*
 * Reads and replaces whole files through POSIX calls, describing system failures from errno. A
 * replacement is written to a neighbouring temporary file and synced before a rename gives it the
 * real name, and the folder is synced last. Descriptors are held by FileDescriptor, so early
 * returns close them.
 */
#include "engine/platform/detail/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/platform/detail/FileDescriptor.h"

namespace engine::detail {

namespace {

constexpr mode_t FILE_MODE = 0644;

// The errno value comes in as an argument, so it is captured before the string building here can
// change it.
std::string Reason(std::string_view step, const std::filesystem::path& path, int code) {
    return std::string(step) + " '" + path.string() + "': " + std::strerror(code);
}

// write may take only part of the data, so the written front is dropped and the loop goes on with
// the rest. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare file name has an empty parent path, which open would refuse; "." names the same
    // folder.
    const std::filesystem::path target = folder.empty() ? "." : folder;
    FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen() || ::fsync(fd.get()) != 0) {
        error = Reason("cannot sync the folder", target, errno);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error) {
    // O_NONBLOCK so a FIFO in the way cannot hang the open; regular files ignore it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.get(), &info) != 0) {
        error = Reason("cannot open", path, errno);
        return std::nullopt;
    }
    // A folder can be opened read-only too, so the type needs its own test. Asking the descriptor
    // rather than the path makes the answer apply to the very file being read.
    if (!S_ISREG(info.st_mode)) {
        error = "'" + path.string() + "' is not a regular file";
        return std::nullopt;
    }
    std::string content;
    // The size only saves regrowth; the loop reads to the end even if the file has changed length
    // since.
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = Reason("cannot read", path, errno);
            return std::nullopt;
        }
        if (count == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FILE_MODE));
    if (!fd.IsOpen()) {
        error = Reason("cannot create", temporary, errno);
        return false;
    }
    // The order matters: the data has to reach the disk before the rename, or a crash could leave
    // the real name on incomplete content. The chain stops at the first failure, so errno belongs
    // to that step.
    if (!WriteAll(fd.get(), data) || ::fsync(fd.get()) != 0 || !fd.Close()) {
        error = Reason("cannot write", temporary, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason("cannot replace", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(path.parent_path(), error);
}

}  // namespace engine::detail
