/*
 * Copies the last frame into an RGB picture and turns such a picture into PNG bytes in memory. A
 * caller makes a picture of the screen's size, has it filled through the installed renderer, then
 * encodes it. Encoding needs no renderer, only a picture whose buffer matches its size.
 */
#include "engine/render/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlHandles.h"

namespace engine {

namespace {

// Borrowed, not owned: it must be replaced or set to nullptr through Use before that renderer is
// destroyed.
Renderer* current = nullptr;

constexpr int BYTES_PER_PIXEL = 3;

std::string* BufferOf(SDL_RWops* stream) {
    return static_cast<std::string*>(stream->hidden.unknown.data1);
}

// An SDL stream that appends every write to a string, so the encoder needs no file.
SDL_RWops* OpenStringWriter(std::string& buffer) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream keeps only the address, so the string must outlive it and stay where it is.
    stream->hidden.unknown.data1 = &buffer;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(BufferOf(self)->size());
    };
    // Writes only append: the stream stands at its end.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(BufferOf(self)->size());
    };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size,
                       std::size_t count) -> std::size_t {
        // SDL passes a count of items of `size` bytes. Returning the full count reports that all
        // were written.
        BufferOf(self)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Guards the encoder against reading past the buffer: 2 x 2 needs exactly 12 bytes. The factors
// are widened before multiplying, so a large picture does not overflow int.
bool IsWhole(const ScreenPicture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgb.size() == static_cast<std::size_t>(picture.width) *
                                     static_cast<std::size_t>(picture.height) * BYTES_PER_PIXEL;
}

}  // namespace

void ScreenCapture::Use(Renderer* renderer) {
    current = renderer;
}

ScreenPicture ScreenCapture::MakePicture() {
    ScreenPicture picture;
    // If the output is resized between this call and ReadScreen, the sizes no longer match and the
    // read is refused.
    picture.width = Screen::width();
    picture.height = Screen::height();
    picture.rgb.assign(static_cast<std::size_t>(picture.width) *
                           static_cast<std::size_t>(picture.height) * BYTES_PER_PIXEL,
                       0);
    return picture;
}

bool ScreenCapture::ReadScreen(ScreenPicture& picture) {
    if (current == nullptr) {
        Debug::LogError("ScreenCapture: no renderer to read the screen from");
        return false;
    }
    return current->ReadScreen(picture);
}

std::string ScreenCapture::EncodePng(const ScreenPicture& picture) {
    if (!IsWhole(picture)) {
        Debug::LogError(Format("ScreenCapture: cannot encode a picture of {0} x {1} with {2} bytes",
                               picture.width, picture.height, picture.rgb.size()));
        return {};
    }
    // SDL only reads the pixels here, through a surface that borrows them.
    const sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.rgb.data()), picture.width, picture.height,
        BYTES_PER_PIXEL * 8, picture.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGB24));
    std::string bytes;
    // Opened only when the surface exists, so a null stream stands for either failure and the
    // encoder is not reached with a null surface.
    SDL_RWops* stream = surface != nullptr ? OpenStringWriter(bytes) : nullptr;
    // The final 1 hands the stream to SDL_image to close, which runs the close callback above and
    // frees it.
    if (stream == nullptr || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        Debug::LogError(std::string("ScreenCapture: cannot encode the picture: ") + SDL_GetError());
        // Bytes written before a failure are dropped with the local string, so the caller does not
        // get half a PNG.
        return {};
    }
    return bytes;
}

}  // namespace engine
