#pragma once
// Store addresses of the build, kept in one place.

#include <string_view>

namespace Kestrova {

// The maker's developer page in the Android app store (the main menu's store button).
inline constexpr std::string_view STORE_DEVELOPER_PAGE_URL =
    "https://play.google.com/store/apps/dev?id=bramwit.games";

}  // namespace Kestrova
