#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/testing/DemoLanguages.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace engine::testing {

// The demo scene's logic: relabels the scene in the language picked with the chips, counts
// taps, opens and closes the covering panel, fades the list, and closes the panel on Back.
// Each reaction logs a "DemoScene: ..." line, which the window smoke test watches.
class DemoController final : public Component {
public:
    struct Refs {
        Text* title = nullptr;
        Text* subtitle = nullptr;
        Text* sample = nullptr;
        Text* tapLabel = nullptr;
        Text* disabledLabel = nullptr;
        Text* openLabel = nullptr;
        Text* fadeLabel = nullptr;
        Text* count = nullptr;
        Text* panelBody = nullptr;
        Text* closeLabel = nullptr;
        Button* tapButton = nullptr;
        Button* openButton = nullptr;
        Button* closeButton = nullptr;
        Toggle* fadeToggle = nullptr;
        Animator* tapAnimator = nullptr;
        CanvasGroup* listGroup = nullptr;
        GameObject* panel = nullptr;
        std::array<Toggle*, DEMO_LANGUAGE_COUNT> chips{};
    };

    explicit DemoController(Refs refs) : refs_(refs) {}

    void ShowLanguage(const DemoLanguage& language);
    int tapCount() const { return taps_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTap();
    void ShowCount();
    void SetPanelOpen(bool open);

    Refs refs_;
    const DemoLanguage* language_ = nullptr;
    int taps_ = 0;
};

}  // namespace engine::testing
