#pragma once
// One star of the summary's rate panel: exactly one of its two pictures is shown, the filled
// star while it is picked. Main thread only.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Kestrova {

class RateStar final : public engine::Component {
public:
    engine::GameObject* emptyStar = nullptr;
    engine::GameObject* filledStar = nullptr;

    void SetStarMode(bool isActive);
};

}  // namespace Kestrova
