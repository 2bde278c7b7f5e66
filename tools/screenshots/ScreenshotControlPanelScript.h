#pragma once
// The screenshot tool's small on-screen panel: buttons that set the tool's one-frame input
// flags (the tool acts on them in its next frame), buttons for the automatic interval, and five
// texts with the tool's resolution, device, language, save folder and interval. It starts
// small; SetVisible shows or hides its extra parts, so a hidden panel is a bare corner to tap.
//
// Single instance, kept across scene changes together with its canvas. Main thread only.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ScreenshotControlPanelScript final
    : public engine::Component,
      public engine::SingleInstance<ScreenshotControlPanelScript> {
public:
    static constexpr std::string_view loggerClassName = "ScreenshotControlPanelScript";

    engine::GameObject* myCanvas = nullptr;  // kept alive with the panel
    engine::GameObject* minimalizedPanel = nullptr;
    engine::GameObject* maximalizedPanel = nullptr;
    engine::Text* resNameText = nullptr;
    engine::Text* devNameText = nullptr;
    engine::Text* lanNameText = nullptr;
    engine::Text* savLocationText = nullptr;
    engine::Text* activeIntervalText = nullptr;
    engine::Image* maximalizeButtonImage = nullptr;
    std::vector<engine::GameObject*> maximalizeButtonParts;

    static ScreenshotControlPanelScript* Instance() { return GetInstance(); }

    // Each sets the tool's matching input flag.
    void ResPlus();
    void ResMinus();
    void LanPlus();
    void LanMinus();
    void SingleScreenshot();
    void AllResScreenshots();
    void AllLangScreenshots();
    void UltimateScreenshots();
    // One second more; one second less while above 1. Both refresh the texts.
    void AutoInterPlus();
    void AutoInterMinus();

    // The large panel shown and the small one hidden, or the reverse.
    void SetMaximalized(bool newMaximalized);
    // The extra parts shown or hidden; the enlarge button white or fully transparent white.
    void SetVisible(bool newVisible);
    void UpdateContent();

protected:
    void Start() override;
    void OnDestroy() override;
};
