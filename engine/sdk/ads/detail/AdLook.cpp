/*
 * Builds the interface pieces the adverts share: overlay canvases, stretched nodes, labels and
 * filled boxes. A label starts stretched over its parent, and PlaceAt can then give it a fixed
 * anchor, size and position.
 */
#include "engine/sdk/ads/detail/AdLook.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine::ads::detail {

GameObject& MakeAdNode(GameObject& parent, std::string name) {
    GameObject& node = parent.CreateChild(std::move(name));
    RectTransform::Of(node).Stretch();
    return node;
}

GameObject& MakeOverlayCanvas(std::string name, int sortingOrder) {
    GameObject& root = GameObject::Create(std::move(name));
    RectTransform::Of(root).Stretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.SetFillsWholeCanvas(true);
    // The canvas is a root object, so without this a scene change would take the advert off the
    // screen.
    DontDestroyOnLoad(root);
    return root;
}

Text& MakeAdLabel(GameObject& parent, std::string name, std::string text, int sizePx, Color color,
                  bool bold) {
    GameObject& object = MakeAdNode(parent, std::move(name));
    auto& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(sizePx);
    label.SetBestFit(true);
    // Best fit may shrink the text to half its asked size: 48 can go down to 24, and 30 to 15.
    label.SetMinSize(sizePx / 2);
    label.SetMaxSize(sizePx);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    // Labels take no presses, so a tap on the text can reach the button behind it.
    label.SetRaycastTarget(false);
    return label;
}

void Fill(GameObject& object, Color color, float cornerRadius) {
    auto& image = object.AddComponent<Image>();
    // A radius of 0 leaves the sprite unset, as for the banner's square-cornered band and card.
    if (cornerRadius > 0.f) {
        image.SetSprite(Sprite::RoundedRect(cornerRadius));
    }
    image.SetColor(color);
}

void PlaceAt(GameObject& object, Vector2 anchor, Vector2 size, Vector2 position) {
    RectTransform::Of(object).Place(anchor, size, position);
}

}  // namespace engine::ads::detail
