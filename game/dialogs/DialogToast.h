#pragma once
// A short message over a dialog that goes by itself: it fades in, stays a few seconds and fades
// out, on real time so a frozen game clock cannot keep it up. It never catches the pointer, so
// the dialog's buttons stay pressable under it. Main thread only.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Kestrova::Dialogs {

class DialogToast final : public engine::Component {
public:
    static constexpr float FADE_IN_SECONDS = 0.15f;
    static constexpr float SHOWN_SECONDS = 3.f;  // fully shown, between the fades
    static constexpr float FADE_OUT_SECONDS = 0.4f;

    // Shows `text` from the start of the fade in (again from the start when already shown).
    void Show(std::string text);
    void Hide();
    bool IsShown() const;

    engine::CanvasGroup* group = nullptr;  // on the toast's own object
    engine::Text* label = nullptr;

protected:
    void Update() override;

private:
    float AlphaAt(float seconds) const;

    float shownSeconds_ = 0.f;
};

// The toast under `parent` (normally a dialog's full-canvas root), near the bottom of the
// canvas: "<parent>/Toast/Label". Starts hidden.
DialogToast& BuildDialogToast(engine::GameObject& parent);

}  // namespace Kestrova::Dialogs
