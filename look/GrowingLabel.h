#pragma once
// Keeps a label's normal largest best-fit size, so that the player's text size can be applied
// again to a screen that is already built: Refit sets every such label's maximum anew from the
// text size in force. Added by ApplyTextRole and by screens that give a label its own size.
// Main thread only.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova::Look {

class GrowingLabel final : public engine::Component {
public:
    // Gives `label` the normal largest size `normalMaxPx`, grown as the text size says.
    static void Set(engine::Text& label, int normalMaxPx);
    // Sets the maximum of every growing label under `root` (hidden ones too) anew.
    static void Refit(engine::GameObject& root);
    // The largest size the label may take with the text size in force.
    int MaxSizePx() const;
    int normalMaxPx() const { return normalMaxPx_; }

private:
    int normalMaxPx_ = 0;
};

}  // namespace Kestrova::Look
