#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A copy of the screen: 24-bit RGB, three bytes a pixel, rows top to bottom without padding.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
};

}  // namespace engine
