#pragma once

#include <string>

namespace engine {

// A sound effect of the packaged assets, named by its resource path without extension
// ("Sounds/press"); the file (WAV or OGG) is looked up when the clip is played.
struct AudioClip {
    std::string path;

    bool IsEmpty() const { return path.empty(); }
};

}  // namespace engine
