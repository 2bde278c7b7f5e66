#pragma once
// The screenshot tool as the program sets it up: the store run's (headless, no panel, one
// folder given) and the developer's (in the game, with its control panel and keys, pictures
// under the data folder).

#include <string>
#include <vector>

class ScreenshotScript;

namespace Kestrova::App {

struct Options;
struct StoreSize;

// The store resolutions: phone, large phone, tablet.
std::vector<StoreSize> DefaultStoreSizes();
// Every GameLanguages name, AUTO (the device's language) first.
std::vector<std::string> DefaultStoreLanguages();

// A tool on an object of its own, kept across scene loads, with the options' languages and
// sizes (all when empty); every screen with translations relabels on its language change.
ScreenshotScript& AddScreenshotTool(const Options& options);

// The developer's tool: the control panel (its corner button shown) and the keys, pictures in
// "Screenshots" under the data folder.
ScreenshotScript& AddScreenshotToolWithPanel(const Options& options);

}  // namespace Kestrova::App
