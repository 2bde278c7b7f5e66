/*
 * Builds sprite values for pictures and rounded rectangles; FromResource looks a path up and hands
 * the file it finds to FromFile.
 */
#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/Resources.h"

namespace engine {

Sprite Sprite::FromResource(std::string_view resourcePath) {
    if (auto file = Resources::FindPicture(resourcePath)) {
        return FromFile(std::move(*file));
    }
    Debug::LogWarning("Sprite: no picture at resource path \"" + std::string(resourcePath) + "\"");
    // The default sprite has Kind::None, so callers can detect a failed lookup with IsEmpty.
    return {};
}

Sprite Sprite::FromFile(std::filesystem::path file) {
    Sprite sprite;
    sprite.kind = Kind::Picture;
    sprite.path = std::move(file);
    return sprite;
}

Sprite Sprite::RoundedRect(float cornerRadius, float outlineWidth) {
    Sprite sprite;
    sprite.kind = Kind::RoundedRect;
    sprite.cornerRadius = cornerRadius;
    sprite.outlineWidth = outlineWidth;
    return sprite;
}

}  // namespace engine
