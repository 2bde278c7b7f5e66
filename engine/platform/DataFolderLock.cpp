/*
 * Takes an exclusive flock on a file in the folder and hands the open descriptor to the
 * DataFolderLock, so the lock lasts while that stays open. The process id is written only once the
 * lock is held, and a later start that finds it taken reads it.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// "4711\n" gives "4711"; an empty file or a failed read gives an empty string.
std::string ReadHolder(int fd) {
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    std::string holder(text, count > 0 ? static_cast<std::size_t>(count) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) {
        holder.pop_back();
    }
    return holder;
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                std::unique_ptr<DataFolderLock>& lock,
                                                std::string& holder, std::string& error) {
    const std::filesystem::path file = folder / FILE_NAME;
    // Opened without O_TRUNC, which would wipe a running holder's id before the lock is tried.
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor and holding the
    // lock on.
    detail::FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.IsOpen()) {
        error = "cannot open '" + file.string() + "': " + std::strerror(errno);
        return Outcome::UNAVAILABLE;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            holder = ReadHolder(fd.get());
            return Outcome::BUSY;
        }
        error = "cannot lock '" + file.string() + "': " + std::strerror(errno);
        return Outcome::UNAVAILABLE;
    }
    // The holder's id is for the message of a second start only; a failed write changes nothing.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first, or "97\n" written over "12345\n" would leave "97\n45\n".
    if (::ftruncate(fd.get(), 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd.get(), pid.data(), pid.size(), 0);
    }
    lock.reset(new DataFolderLock(std::move(fd)));
    return Outcome::OWNED;
}

}  // namespace engine
