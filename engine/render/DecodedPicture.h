#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// A picture file decoded into pixels in memory, not yet a texture: decoding may run on any
// thread, and a renderer makes the texture on the main thread (Renderer::AddPicture).
class DecodedPicture {
public:
    // Safe on any thread once PrepareDecoders has run. A file that cannot be read gives a
    // picture that is not ok(), with the reason in error().
    static DecodedPicture Decode(const std::filesystem::path& file);
    // Call on the main thread before decoding elsewhere: sets up the image decoders, which
    // would otherwise set themselves up on first use, on whichever thread that is.
    static void PrepareDecoders();
    // Call last on a thread of one's own that decoded: frees what SDL keeps per thread (its
    // error text), which only threads SDL made free by themselves.
    static void ReleaseThreadState();

    DecodedPicture();
    DecodedPicture(DecodedPicture&&) noexcept;
    DecodedPicture& operator=(DecodedPicture&&) noexcept;
    ~DecodedPicture();

    bool ok() const { return pixels_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const;
    int height() const;

    // Gives the pixels up to the caller, who frees them with SDL_FreeSurface.
    SDL_Surface* Release() { return pixels_.release(); }

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };

    std::unique_ptr<SDL_Surface, FreeSurface> pixels_;
    std::string error_;
};

}  // namespace engine
