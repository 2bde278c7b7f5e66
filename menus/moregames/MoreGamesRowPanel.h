#pragma once
// One row of the more-games list: the row's number, the game's logo and name, and the whole
// row as a button that reports the click and opens the game's store page.

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Kestrova {

struct RecGame;

class MoreGamesRowPanel final : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.MoreGamesRowPanel";

    // Set with the screen.
    engine::Text* counterText = nullptr;
    engine::Image* gameLogoImage = nullptr;
    engine::Text* gameNameText = nullptr;
    engine::Button* gameButton = nullptr;

    // Shows the game as row gameNumber ("1." for the first) and makes the row's press its only
    // action.
    void UpdateGalleryRow(int gameNumber, const RecGame& recGame);
};

}  // namespace Kestrova
