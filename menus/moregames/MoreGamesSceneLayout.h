#pragma once
// The more-games screen's look on the 1080 x 1920 canvas: the top bar with the back button and
// a column of twelve rows under it, each a card with the number, the logo in a frame, the name
// and a chevron, the whole card one button. All rows fit on the canvas without scrolling.

#include <array>
#include <cstddef>

#include "look/WidgetsBars.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Kestrova {

inline constexpr std::size_t MORE_GAMES_ROWS = 12;

struct MoreGamesRowParts {
    engine::GameObject* root = nullptr;  // carries the Button
    engine::Button* button = nullptr;
    engine::Text* number = nullptr;
    engine::Image* logo = nullptr;
    engine::Text* name = nullptr;
};

struct MoreGamesSceneParts {
    Look::TopBarParts topBar;
    engine::GameObject* list = nullptr;  // the rows' parent
    std::array<MoreGamesRowParts, MORE_GAMES_ROWS> rows;
};

// Builds the content under `canvas` with English texts; rows are named "Row1" to "Row12".
MoreGamesSceneParts BuildMoreGamesLayout(engine::GameObject& canvas);

}  // namespace Kestrova
