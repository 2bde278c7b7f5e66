#pragma once
// Shows and hides one screen scene's content: it sits on a root object of the scene, and the
// screen's whole content hangs below that object's direct children. A scene loaded beside others
// starts hidden; the scene loader's "SetSceneActive" message shows or hides it. Hidden content
// does no per-frame work, so only the visible screen reacts to the Back key.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

namespace Kestrova {

class SceneActivator final : public engine::Component {
public:
    static constexpr std::string_view SET_SCENE_ACTIVE = "SetSceneActive";

    SceneActivator();

    // Sets every direct child of the object active or inactive.
    void SetSceneActive(bool active);

    // True when the Back key went down this frame and the screen that `screenPart` belongs to
    // was not shown in this very frame: a Back press that switched screens is not taken a second
    // time by the screen it switched to.
    static bool IsBackPressedOn(const engine::Component& screenPart);

protected:
    void Awake() override;

private:
    std::int64_t shownFrame_ = -1;
};

}  // namespace Kestrova
