#pragma once

namespace engine {

// A picture loaded by the renderer: an id into its cache plus the picture's size in pixels.
// A picture that could not be loaded has id -1 and draws nothing.
struct PictureHandle {
    int id = -1;
    int width = 0;
    int height = 0;

    bool IsValid() const { return id >= 0; }
};

}  // namespace engine
