/*
 * Reads files through checked descriptors and replaces them by way of a temporary file in the same
 * folder. Both readers go through OpenRegular, which refuses anything but a regular file. A write
 * goes to TemporaryName, is synced, and is then renamed over the target. The process id in the
 * temporary name is what lets RemoveLeftoverTemporaries tell a dead process's file from one still
 * being written.
 */
#include "engine/platform/detail/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/platform/StorageProblems.h"
#include "engine/platform/detail/FileDescriptor.h"

namespace engine::detail {

namespace {

// The owner may write and the others only read; the process's umask can take away more.
constexpr mode_t FILE_MODE = 0644;
constexpr std::string_view TEMPORARY_MARK = ".tmp";

// True when `suffix` (what follows "<path>.tmp") names no running process: the bare suffix of
// older builds, or "-<pid>" of a process that is gone.
bool IsLeftover(std::string_view suffix) {
    if (suffix.empty()) {
        return true;
    }
    // At most nine digits may follow the dash, so the number built below fits a 32-bit pid_t:
    // "-999999999" is 10 characters long.
    if (suffix.front() != '-' || suffix.size() == 1 || suffix.size() > 10) {
        return false;
    }
    pid_t pid = 0;
    for (const char digit : suffix.substr(1)) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        pid = pid * 10 + (digit - '0');
    }
    // Signal 0 is not delivered; it only checks that the process exists. ESRCH alone proves it
    // gone: EPERM means it runs under another user, so its file must stay.
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

std::string Reason(std::string_view step, const std::filesystem::path& path, int code) {
    return std::string(step) + " '" + path.string() + "': " + std::strerror(code);
}

bool WriteAll(int fd, std::string_view data) {
    // write may take only part of the data, so the rest is offered again until none is left. A
    // call interrupted before it wrote anything is repeated.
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

// A failed write: the reason, and the kind of trouble for the player's notice.
std::string WriteFailure(std::string_view step, const std::filesystem::path& path, int code) {
    ReportStorageError(code);
    return Reason(step, path, code);
}

// Makes the rename itself durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare file name has an empty parent path, which open would reject; it stands for the
    // current folder.
    const std::filesystem::path target = folder.empty() ? "." : folder;
    FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen() || ::fsync(fd.get()) != 0) {
        error = Reason("cannot sync the folder", target, errno);
        return false;
    }
    return true;
}

// A descriptor of the regular file at `path` and its size, for reading.
std::optional<FileDescriptor> OpenRegular(const std::filesystem::path& path, off_t& size,
                                          std::string& error) {
    // O_NONBLOCK so a FIFO in the way cannot hang the open; regular files ignore it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (!fd.IsOpen() || ::fstat(fd.get(), &info) != 0) {
        error = Reason("cannot open", path, errno);
        return std::nullopt;
    }
    // Checked on the open descriptor rather than the path, so the file tested is the very one that
    // is read afterwards.
    if (!S_ISREG(info.st_mode)) {
        error = "'" + path.string() + "' is not a regular file";
        return std::nullopt;
    }
    size = info.st_size;
    return fd;
}

}  // namespace

std::optional<FileTail> ReadFileTail(const std::filesystem::path& path, std::size_t maxBytes,
                                     std::string& error) {
    off_t size = 0;
    std::optional<FileDescriptor> fd = OpenRegular(path, size, error);
    if (!fd) {
        return std::nullopt;
    }
    const auto wanted =
        static_cast<std::size_t>(std::min<off_t>(size, static_cast<off_t>(maxBytes)));
    FileTail tail;
    tail.bytes.resize(wanted);
    std::size_t done = 0;
    while (done < wanted) {
        // For a size of 1000 and 100 wanted bytes the first read is at offset 900; if it returns
        // only 40 bytes, the next one is at 940.
        const ssize_t count = ::pread(fd->get(), tail.bytes.data() + done, wanted - done,
                                      size - static_cast<off_t>(wanted) + static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A count of 0 means the file has shrunk since its size was taken. errno is not set in
            // that case, so EIO is reported instead.
            error = Reason("cannot read", path, count < 0 ? errno : EIO);
            return std::nullopt;
        }
        done += static_cast<std::size_t>(count);
    }
    tail.fileSize = static_cast<std::uintmax_t>(size);
    // The 8 bytes "ab\ncd\nef" read with maxBytes 4 give "d\nef"; the broken line "d" is dropped
    // with its line break, which leaves "ef" and makes Skipped() 6.
    if (tail.Skipped() > 0) {
        if (const std::size_t lineEnd = tail.bytes.find('\n'); lineEnd != std::string::npos) {
            tail.bytes.erase(0, lineEnd + 1);
        }
    }
    return tail;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error) {
    off_t size = 0;
    std::optional<FileDescriptor> fd = OpenRegular(path, size, error);
    if (!fd) {
        return std::nullopt;
    }
    std::string content;
    // The size is only a hint for the allocation. Reading goes on to the end of the file, so one
    // that grows meanwhile, or reports size 0, is still read to its end.
    content.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd->get(), buffer, sizeof buffer);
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

std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // increment clears `error` when it succeeds, so an entry that cannot be examined is just
    // passed over, while a failed step ends the walk with the files found so far.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (entries->is_regular_file(error)) {
            files.push_back(entries->path());
        }
    }
    return files;
}

std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // += extends the file name, where /= would add a path component: for pid 123, "a/save" becomes
    // "a/save.tmp-123". Staying in the same folder matters because rename cannot cross file
    // systems.
    temporary += std::string(TEMPORARY_MARK) + "-" + std::to_string(::getpid());
    return temporary;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(TEMPORARY_MARK);
    std::error_code error;
    std::filesystem::directory_iterator entries(
        path.parent_path().empty() ? "." : path.parent_path(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // For the path "save", the entry "save.tmp-41" leaves the suffix "-41" to be judged, while
        // "save.tmp.bak" leaves ".bak" and is kept.
        if (name.starts_with(prefix) && IsLeftover(std::string_view(name).substr(prefix.size())) &&
            entries->is_regular_file(error)) {
            std::error_code ignored;
            std::filesystem::remove(entries->path(), ignored);
        }
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         std::string& error) {
    const std::filesystem::path temporary = TemporaryName(path);
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FILE_MODE));
    if (!fd.IsOpen()) {
        error = WriteFailure("cannot create", temporary, errno);
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name over missing
    // content. The chain stops at the first step that fails, so errno belongs to that step.
    if (!WriteAll(fd.get(), data) || ::fsync(fd.get()) != 0 || !fd.Close()) {
        // errno is read here, before unlink can overwrite it.
        error = WriteFailure("cannot write", temporary, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = WriteFailure("cannot replace", path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(path.parent_path(), error);
}

}  // namespace engine::detail
