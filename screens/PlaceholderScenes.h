#pragma once
// Stand-ins for the screens of the two scene sets that are not built yet (statistics,
// settings, about, gallery, privacy, more games): an empty night canvas
// with a top bar, titled by translation key, whose back button and Back key take the way back
// navigation gives that screen. Loading a set never fails for want of one of them. A stand-in
// is registered only under a name that has no scene yet, and a real screen registered later
// replaces it, so the order of registration does not matter.

#include <functional>
#include <span>
#include <string_view>

namespace engine {
class Scene;
}

namespace Kestrova {

struct PlaceholderScreen {
    std::string_view sceneName;
    std::string_view titleKey;  // a LanguageKeyConstants name
    std::string_view titleDefault;
    void (*back)();  // the back button's action
};

std::span<const PlaceholderScreen> PlaceholderScreens();

void RegisterPlaceholderScenes();
void BuildPlaceholderScene(engine::Scene& scene, const PlaceholderScreen& screen);

}  // namespace Kestrova
