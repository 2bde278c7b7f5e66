#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace engine::testing {

inline constexpr std::string_view DEMO_SCENE_NAME = "DemoScene";

// Registers the demo scene under DEMO_SCENE_NAME: every UI control with its texts in the
// fourteen languages (the device language first, the chips switch), shown by the program until
// the game's screens exist. Its objects, for scripts and tests:
//   DemoCanvas/Title, Subtitle, Languages/Lang_<code> (toggles in one group), SampleCard/Sample,
//   TapButton, DisabledButton (never interactable), TapCount ("Taps: N"), OpenPanelButton,
//   FadeToggle, List (scroll view: Viewport/Content/Row_<code>, Scrollbar),
//   Panel (hidden until opened; covers everything) with Panel/Card/CloseButton.
void RegisterDemoScene();
void BuildDemoScene(Scene& scene);

}  // namespace engine::testing
