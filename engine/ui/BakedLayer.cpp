/*
 * Folds what the subtree draws into one number, so that a changed look gives a different key and
 * calls for a new bake. The walk goes depth first from the layer's own object, adding rectangles,
 * group alphas and enabled graphics. A drawing property that is not added here can change without
 * changing the key.
 */
#include "engine/ui/BakedLayer.h"

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/BakeKey.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void AddGraphics(const GameObject& object, BakeKey& hash) {
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) {
            continue;
        }
        // hash_code may differ from one run of the program to the next, so keys are only
        // comparable within a run.
        hash.Add(static_cast<std::uint64_t>(typeid(*graphic).hash_code()));
        hash.Add(graphic->color());
        hash.Add(graphic->tint());
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const Sprite& sprite = image->sprite();
            hash.Add(static_cast<std::uint64_t>(sprite.kind));
            const std::string path = sprite.path.string();
            hash.Add(std::string_view(path));
            hash.Add(sprite.cornerRadius);
            hash.Add(sprite.outlineWidth);
            hash.Add(image->fillAmount());
            hash.Add(static_cast<std::uint64_t>(image->preserveAspect()));
        }
    }
}

void AddTree(const GameObject& object, BakeKey& hash) {
    // Skips the whole branch, so changes below a hidden object leave the key alone.
    if (!object.activeSelf()) {
        return;
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        hash.Add(rect->GetCanvasRect());
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        // A disabled group counts like one with full alpha.
        hash.Add(group->enabled() ? group->alpha() : 1.f);
    }
    AddGraphics(object, hash);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        AddTree(object.GetChild(i), hash);
    }
}

}  // namespace

std::uint64_t BakedLayer::LookKey() const {
    BakeKey hash;
    // Subtrees that look alike but start from different clear colours need separate bakes.
    hash.Add(clearColor_);
    AddTree(gameObject(), hash);
    return hash.value();
}

}  // namespace engine
