#pragma once
// Keeps a label showing the stored diamond balance: written when the screen starts (after a
// negative stored balance is repaired) and each time the counter becomes active, and rewritten
// while it is active whenever an advert reward or a level purchase changes the balance.

#include "core/GameEventListener.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Kestrova {

class DiamondCounter final : public engine::Component {
public:
    DiamondCounter();

    // The label; when none is set up, the first label among the object's children.
    engine::Text* diamondCounterText = nullptr;
    bool refreshAtStart = true;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    GameEventListener refreshDiamondsListener;
};

}  // namespace Kestrova
