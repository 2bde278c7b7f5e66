#pragma once

namespace engine {

// The C library's allocator set for how a game uses memory: pictures, rasterised text and
// baked textures of a few hundred kilobytes to several megabytes come and go with the screens,
// many of them made on worker threads and freed on the main one.
class MemoryTuning {
public:
    // Buffers from this size up are mapped for themselves and given back when freed. Left to
    // itself the allocator raises this bound to the largest buffer freed so far (up to 32 MB),
    // after which pictures land among small objects and leave holes there when freed.
    static constexpr int MAPPED_FROM_BYTES = 128 * 1024;
    // Heaps for threads to share: each thread would otherwise get one of its own, and memory
    // freed in one cannot serve another.
    static constexpr int HEAPS = 2;

    // Call early, before the worker threads start; later calls do nothing more.
    static void Apply();
};

}  // namespace engine
