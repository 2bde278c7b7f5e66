#pragma once
// How the stand-in's adverts are drawn: plain house-advert panels in their own colours, on
// canvases over every screen (AdPanelLook is the one place for their sizes and colours).

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace engine::ads::detail {

struct AdLook {
    static constexpr Color BACKDROP = Color::FromHex(0x0B0D14);
    static constexpr Color CARD = Color::FromHex(0xF7F4EC);
    static constexpr Color INK = Color::FromHex(0x1B1E27);
    static constexpr Color ACCENT = Color::FromHex(0x2F7DE1);
    static constexpr Color BADGE = Color::FromHex(0xF2B53A);
    static constexpr Color REWARD = Color::FromHex(0x3FB37F);
    static constexpr Color LIGHT = Color::FromHex(0xF4F1EA);

    static constexpr int FULL_SCREEN_SORTING_ORDER = 32000;
    static constexpr int BANNER_SORTING_ORDER = 31000;
    // The standard banner: 320 x 50 at the density of a 1080-wide phone, in a full-width strip.
    static constexpr float BANNER_WIDTH = 960.f;
    static constexpr float BANNER_HEIGHT = 150.f;
};

// A stretched child node.
GameObject& MakeAdNode(GameObject& parent, std::string name);
// A root object of the running scene with a canvas over the whole reference canvas, kept
// across scene changes.
GameObject& MakeOverlayCanvas(std::string name, int sortingOrder);
Text& MakeAdLabel(GameObject& parent, std::string name, std::string text, int sizePx, Color color,
                  bool bold);
// A filled rounded rectangle as the object's picture.
void Fill(GameObject& object, Color color, float cornerRadius);
void PlaceAt(GameObject& object, Vector2 anchor, Vector2 size, Vector2 position);

}  // namespace engine::ads::detail
