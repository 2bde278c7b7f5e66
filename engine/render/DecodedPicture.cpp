/*
 * Loads an image file into an SDL surface held in memory, so that decoding needs no renderer.
 * Failure is carried in the result: a null surface and SDL's message.
 */
#include "engine/render/DecodedPicture.h"

#include <SDL_image.h>

namespace engine {

DecodedPicture DecodedPicture::Decode(const std::filesystem::path& file) {
    DecodedPicture picture;
    // The path is tidied as text only, so "a/../b.png" becomes "b.png" without a look at the disk.
    picture.pixels_.reset(IMG_Load(file.lexically_normal().c_str()));
    if (picture.pixels_ == nullptr) {
        // Copied at once, because a later SDL failure on this thread would overwrite the message.
        picture.error_ = IMG_GetError();  // SDL keeps the error per thread
    }
    return picture;
}

void DecodedPicture::PrepareDecoders() {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

void DecodedPicture::ReleaseThreadState() {
    SDL_TLSCleanup();
}

DecodedPicture::DecodedPicture() = default;
DecodedPicture::DecodedPicture(DecodedPicture&&) noexcept = default;
DecodedPicture& DecodedPicture::operator=(DecodedPicture&&) noexcept = default;
DecodedPicture::~DecodedPicture() = default;

int DecodedPicture::width() const {
    return pixels_ != nullptr ? pixels_->w : 0;
}

int DecodedPicture::height() const {
    return pixels_ != nullptr ? pixels_->h : 0;
}

void DecodedPicture::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

}  // namespace engine
