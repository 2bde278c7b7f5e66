#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// What an Image shows: a picture file, or a shape drawn by the renderer (a rounded rectangle,
// filled or outlined) so themes can draw panels and buttons without picture files. Compared by
// value, so a control can tell whether a new sprite differs from the one shown.
struct Sprite {
    enum class Kind { None, Picture, RoundedRect };

    Kind kind = Kind::None;
    std::filesystem::path path;  // Picture
    float cornerRadius = 0.f;    // RoundedRect, canvas pixels
    float outlineWidth = 0.f;    // RoundedRect: 0 fills, more draws only the outline

    // A packaged picture by resource path ("Game/Tessarin/310x310/name", no extension); a
    // missing one is logged and gives an empty sprite.
    static Sprite FromResource(std::string_view resourcePath);
    static Sprite FromFile(std::filesystem::path file);
    static Sprite RoundedRect(float cornerRadius, float outlineWidth = 0.f);

    bool IsEmpty() const { return kind == Kind::None; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
