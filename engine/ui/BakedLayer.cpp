/*
 * Works out, for a layer drawn from a baked copy, how much of the canvas its content covers and a
 * key for how that content looks. Area unites what the graphics in the subtree draw; LookKey
 * hashes the clear colour and the subtree's rectangles, group alphas and graphics. Both walk the
 * live objects on every call and skip inactive branches, so switching a child on or off can alter
 * either result.
 */
#include "engine/ui/BakedLayer.h"

#include <algorithm>
#include <optional>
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
        // The dynamic type keeps different kinds of graphic with equal colours apart. Its hash is
        // only guaranteed stable within one run of the program, so keys must not be stored between
        // runs.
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
    if (!object.activeSelf()) {
        return;
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        hash.Add(rect->GetCanvasRect());
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        // A disabled group counts as fully opaque, so disabling a group whose alpha is already 1
        // adds the same value.
        hash.Add(group->enabled() ? group->alpha() : 1.f);
    }
    AddGraphics(object, hash);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        AddTree(object.GetChild(i), hash);
    }
}

// Grows `area` by what the active subtree's graphics cover; false when one cannot say.
bool AddAreas(const GameObject& object, std::optional<RectF>& area) {
    // An inactive branch draws nothing, which is a known answer and not a failure.
    if (!object.activeSelf()) {
        return true;
    }
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) {
            continue;
        }
        const std::optional<RectF> drawn = graphic->DrawnArea();
        if (!drawn) {
            return false;
        }
        // An empty area must not join the union, or its position alone would stretch the result.
        if (drawn->IsEmpty()) {
            continue;
        }
        if (!area) {
            area = *drawn;
            continue;
        }
        const float left = std::min(area->x, drawn->x);
        const float top = std::min(area->y, drawn->y);
        // Width comes from the far edges: x 10 to 30 joined with x 50 to 60 gives left 10 and
        // width 50.
        area = RectF{left, top, std::max(area->Right(), drawn->Right()) - left,
                     std::max(area->Bottom(), drawn->Bottom()) - top};
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (!AddAreas(object.GetChild(i), area)) {
            return false;
        }
    }
    return true;
}

}  // namespace

RectF BakedLayer::Area() const {
    const RectF whole = RectTransform::Of(gameObject()).GetCanvasRect();
    std::optional<RectF> covered;
    // A visible clear colour paints the whole rectangle, so the graphics need not be asked. When
    // one graphic cannot tell its area, the partial union is discarded in favour of the whole
    // rectangle.
    if (clearColor_.a > 0.f || !AddAreas(gameObject(), covered)) {
        return whole;
    }
    if (!covered) {
        return {};
    }
    // A canvas pixel more on every side: the union's float edges may round a hair inwards.
    constexpr float MARGIN = 1.f;
    // A span from 10 to 30 becomes 9 to 31, then is cut to the layer's own rectangle so the margin
    // never reaches outside it.
    return whole.Intersect({covered->x - MARGIN, covered->y - MARGIN, covered->width + 2.f * MARGIN,
                            covered->height + 2.f * MARGIN});
}

std::uint64_t BakedLayer::LookKey() const {
    BakeKey hash;
    hash.Add(clearColor_);
    AddTree(gameObject(), hash);
    return hash.value();
}

}  // namespace engine
