#pragma once

namespace engine::detail {

// Owns a POSIX file descriptor and closes it when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    // Closes now and reports close's own failure (a late write error shows up here); true when
    // nothing was open.
    bool Close();

private:
    int fd = -1;
};

}  // namespace engine::detail
