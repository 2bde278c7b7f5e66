#pragma once
// The one-button notice the main menu shows over everything at its start (the saved progress
// could not be read, no portraits are installed): the game's name as title, the text, OK.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace Kestrova {

// Builds the dialog under parent, shown; OK hides it. Its root, owned by parent.
engine::GameObject* ShowNoticeDialog(engine::GameObject& parent, std::string_view dialogName,
                                     std::string body);

// The text of key in the player's language, english without a language manager.
std::string NoticeText(std::string_view key, std::string_view english);

}  // namespace Kestrova
