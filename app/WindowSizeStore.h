#pragma once

#include <optional>
#include <string_view>

namespace Kestrova::App {

// The window's last size outside full screen, kept in the preference store so that the next
// start opens the window as the player left it.
class WindowSizeStore {
public:
    static constexpr std::string_view WIDTH_KEY = "windowWidth";
    static constexpr std::string_view HEIGHT_KEY = "windowHeight";

    struct Size {
        int width = 0;
        int height = 0;
    };

    // nullopt when none is stored; a stored size out of range is logged and ignored.
    static std::optional<Size> Load();
    // Saved at once; a size out of range is not stored.
    static void Store(Size size);
};

}  // namespace Kestrova::App
