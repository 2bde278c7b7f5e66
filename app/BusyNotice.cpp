/*
 * Builds the message for a start that finds its data folder taken. ShowBusyNotice writes the
 * caller's detail to stderr and, for a windowed run, gets the player's sentence from
 * BusyNoticeText, which settles the language, has TextIn look the sentence up and puts the folder
 * into its {0}.
 */
#include "app/BusyNotice.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Format.h"
#include "engine/platform/detail/FileIo.h"
#include "localisation/LanguageManager.h"
#include "localisation/SmallXmlReader.h"

namespace Kestrova::App {

namespace {

constexpr std::string_view KEY = "data_folder_busy";
constexpr std::string_view ENGLISH =
    "Kestrova is already running with the data folder {0}. Close it first, then start the game "
    "again.";

// The file is read again on each call. An entry with the right key but an empty value does not end
// the search, and when no usable entry turns up ENGLISH is returned, so the result is never empty.
std::string TextIn(std::string_view code) {
    const std::filesystem::path file = engine::Application::assetsFolder() /
                                       LanguageManager::IN_GAME_FOLDER /
                                       (LanguageManager::GetInGameLanguageFileName(code) + ".xml");
    std::string error;
    const std::optional<std::string> xml = engine::detail::ReadWholeFile(file, error);
    if (!xml) {
        return std::string(ENGLISH);
    }
    for (const LanguageEntry& entry : SmallXmlReader::Read(*xml).entries) {
        if (entry.key == KEY && !entry.value.empty()) {
            return entry.value;
        }
    }
    return std::string(ENGLISH);
}

}  // namespace

std::string BusyNoticeText(std::string_view code, const std::filesystem::path& folder) {
    const std::string language =
        code.empty()
            ? std::string(LanguageManager::GetCountryCode(engine::Application::systemLanguage()))
            : std::string(code);
    return engine::Format(TextIn(language), folder.string());
}

void ShowBusyNotice(std::string_view code, const std::filesystem::path& folder,
                    std::string_view detail, bool inWindow) {
    // A string_view need not end in a null character, so the precision carries its length.
    std::fprintf(stderr, "kestrova: %.*s\n", static_cast<int>(detail.size()), detail.data());
    if (inWindow) {
        const std::string text = BusyNoticeText(code, folder);
        // SDL allows this call before SDL_Init and without a parent window, so it needs nothing
        // else started.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kestrova", text.c_str(), nullptr);
    }
}

}  // namespace Kestrova::App
