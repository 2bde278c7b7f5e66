#pragma once
// A part of a screen laid out one way for normal text and another for large text (a taller
// label, a smaller icon beside it): `arrange` places it for the text size in force, once when
// added and again whenever the text size changes on a built screen. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Kestrova::Look {

class TextSizeLayout final : public engine::Component {
public:
    using Arrange = std::function<void(bool large)>;

    // Arranges at once and keeps `arrange` on `host`; it may touch only `host` and what lies
    // below it, which live as long as it does.
    static void Add(engine::GameObject& host, Arrange arrange);
    // Arranges every such part under `root` (hidden ones too) for the text size in force.
    static void Refit(engine::GameObject& root);

private:
    std::vector<Arrange> arranges_;
};

}  // namespace Kestrova::Look
