/*
 * Feeds picture files from one shared queue to the worker threads and hands the results back batch
 * by batch. Decode adds a job for each file, Work takes jobs from the front and decodes them with
 * the queue unlocked, and TakeFinished swaps out what the batch has gathered so far. The queue and
 * the stop flag share one mutex, while a batch has its own.
 */
#include "engine/ui/detail/PictureDecoder.h"

#include <utility>

#include "engine/platform/PlatformTraits.h"

namespace engine::detail {

std::vector<PictureDecoder::Result> PictureDecoder::Batch::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void PictureDecoder::Batch::Put(Result result) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(result));
}

PictureDecoder::~PictureDecoder() {
    {
        // Set under the lock, so that a worker between its check of the flag and its sleep cannot
        // miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

std::shared_ptr<PictureDecoder::Batch> PictureDecoder::Decode(
    std::vector<std::filesystem::path> files) {
    auto batch = std::make_shared<Batch>(files.size());
    if constexpr (!HAS_THREADS) {
        // Decoded at once: the batch is whole before the next frame takes it.
        for (std::filesystem::path& file : files) {
            DecodedPicture picture = DecodedPicture::Decode(file);
            batch->Put({std::move(file), std::move(picture)});
        }
        return batch;
    }
    if (workers_.empty()) {
        DecodedPicture::PrepareDecoders();
        for (int i = 0; i < WORKER_COUNT; ++i) {
            workers_.emplace_back([this] { Work(); });
        }
    }
    {
        std::lock_guard lock(mutex_);
        for (std::filesystem::path& file : files) {
            jobs_.push_back({batch, std::move(file)});
        }
    }
    wake_.notify_all();
    return batch;
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            break;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        DecodedPicture picture = DecodedPicture::Decode(job.file);
        job.batch->Put({std::move(job.file), std::move(picture)});
        // Lets go of the batch while the queue is unlocked: if nobody else holds it, its pictures
        // are freed outside the lock.
        job.batch.reset();
        lock.lock();
    }
    lock.unlock();
    DecodedPicture::ReleaseThreadState();
}

}  // namespace engine::detail
