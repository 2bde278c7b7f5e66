#pragma once

#include <span>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Kestrova::Look {

// The game's own icons (assets/icons, staged as Icons/ of the assets). All but AppIcon are
// white and meant to be tinted.
enum class Icon {
    Diamond,
    Hint,
    Crown,
    Laurel,
    Shield,
    Lock,
    Star,
    StarFilled,
    Question,
    Back,
    Menu,
    Settings,
    Statistics,
    Gallery,
    Levels,
    Info,
    Mail,
    Leaderboard,
    Play,
    Check,
    Cross,
    Plus,
    Minus,
    ChevronLeft,
    ChevronRight,
    AppIcon,
};
std::string_view ToString(Icon icon);

// Finds icon pictures by name.
class Icons {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Icons";

    // The file name without extension ("star_filled").
    static std::string_view FileName(Icon icon);
    // "Icons/<file name>", as Resources look pictures up.
    static std::string ResourcePath(Icon icon);
    // The icon's picture; an empty sprite (logged) when the file is missing.
    static engine::Sprite Sprite(Icon icon);
    static std::span<const Icon> All();
};

}  // namespace Kestrova::Look
