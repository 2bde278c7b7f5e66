#pragma once
// What a second start on a data folder that another running copy owns tells the player, in
// the device's language: read straight from the packaged language file, since no engine, store
// or language manager may start (they would write into the folder).
#include <filesystem>
#include <string>
#include <string_view>

namespace Kestrova::App {

// The text of "data_folder_busy" in the language `code` ("ja", "zh-rCN"; empty: the system's),
// with the folder put in; the English text when the file or the key is missing.
std::string BusyNoticeText(std::string_view code, const std::filesystem::path& folder);

// Tells it on stderr and, in a window, in a message box.
void ShowBusyNotice(std::string_view code, const std::filesystem::path& folder,
                    std::string_view detail, bool inWindow);

}  // namespace Kestrova::App
