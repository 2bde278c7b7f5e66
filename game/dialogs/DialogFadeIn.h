#pragma once
// Fades a dialog in each time it comes up, not only the first time: plays the "Show" state of
// the animator on its object whenever the object becomes active.

#include "engine/core/Component.h"

namespace Kestrova::Dialogs {

class DialogFadeIn final : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace Kestrova::Dialogs
