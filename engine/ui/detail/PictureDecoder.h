#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/DecodedPicture.h"

namespace engine::detail {

// Decodes picture files on a few worker threads, started on first use. Each request is a
// batch whose finished pictures the main thread takes as they come. Destroying the decoder
// drops the files not begun and joins the workers; a batch outlives it, incomplete.
class PictureDecoder {
public:
    static constexpr int WORKER_COUNT = 2;

    struct Result {
        std::filesystem::path file;
        DecodedPicture picture;
    };

    class Batch {
    public:
        explicit Batch(std::size_t size) : size_(size) {}
        std::size_t size() const { return size_; }
        // The pictures finished since the last call. Any thread.
        std::vector<Result> TakeFinished();

    private:
        friend class PictureDecoder;
        void Put(Result result);

        const std::size_t size_;
        std::mutex mutex_;
        std::vector<Result> finished_;
    };

    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the files behind those queued already. Main thread.
    std::shared_ptr<Batch> Decode(std::vector<std::filesystem::path> files);

private:
    struct Job {
        std::shared_ptr<Batch> batch;
        std::filesystem::path file;
    };

    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine::detail
