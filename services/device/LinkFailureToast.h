#pragma once
// Tells the player when a link could not be opened (no browser or mail program took it): a
// toast over whatever screen is shown, on a canvas of its own above every screen and dialog.
// It listens to the engine's link outcomes, so every link of the game (pages, mail, store,
// adverts) is covered by one place. Main thread only.

#include <string_view>

namespace Kestrova {

class LinkFailureToast {
public:
    static constexpr std::string_view OBJECT_NAME = "LinkFailureToast";
    static constexpr std::string_view TEXT_KEY = "link_not_opened";
    static constexpr std::string_view TEXT_DEFAULT = "The link could not be opened on this device.";
    // Above every screen and dialog; below the screenshot tool's panel.
    static constexpr int SORTING_ORDER = 900;

    // Starts listening; Remove stops it.
    static void Install();
    static void Remove();
    // Shows the toast in the game's language, making its canvas on first use.
    static void Show();
};

}  // namespace Kestrova
