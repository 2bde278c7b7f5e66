#include "engine/platform/detail/FileDescriptor.h"

#include <unistd.h>

#include <utility>

namespace engine::detail {

FileDescriptor::~FileDescriptor() {
    Close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

bool FileDescriptor::Close() {
    if (fd < 0) {
        return true;
    }
    // No retry on EINTR: on Linux the descriptor is released either way.
    const int result = ::close(std::exchange(fd, -1));
    return result == 0;
}

}  // namespace engine::detail
