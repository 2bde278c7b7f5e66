#pragma once
// Turns names stored in the quiz database into things screens use: a person's portrait, the logo
// of one of the maker's other games, and an encyclopaedia address the browser can open.
// Pictures are packaged resources found by path without extension; a missing one gives an
// empty sprite and one warning, and the screen goes on without it. One long-lived instance
// (GetInstance) that survives scene changes; the lookups need no state and are static.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/KSVPerson.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Sprite.h"

namespace Kestrova {

class ResourceManager : public engine::Component, public engine::SingleInstance<ResourceManager> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.ResourceManager";
    static constexpr std::string_view PATH_TO_TESSARIN = "Game/Tessarin/310x310/";
    static constexpr std::string_view PATH_TO_MORE_GAMES = "MoreGames/";

    // The portrait "Game/Tessarin/310x310/<image name>"; when missing, logs the warning
    // "Sprite is null: image: {0}, id: {1}" and gives an empty sprite.
    static engine::Sprite GetPersonSprite(const KSVPerson& person);
    // The file of that portrait, without the warning: none when it is missing.
    static std::optional<std::filesystem::path> FindPersonPicture(const KSVPerson& person);
    // The logo "MoreGames/<logoName>"; when missing, logs "Sprite is null: image: {0}" with
    // appName and gives an empty sprite.
    static engine::Sprite GetMoreGamesSprite(std::string_view logoName, std::string_view appName);

    // An address the browser can open: "https://" in front unless it already starts with
    // "https://" or "http://" (logged as an error "{0}, {1}", new and old), and its last part
    // percent-encoded when it holds characters outside ASCII.
    static std::string ValidateWebsite(std::string_view website);
    // wikiPage up to its last "/" (lastIndexSeparator), then "/" and wikiPageNamePart
    // percent-encoded as UTF-8 (RFC 3986: letters, digits, "-", "_", ".", "~" kept). Logs the
    // warning "Wikipage: Org page: {0}, \nNew page: {1}".
    static std::string ConvertWebsiteStringToAscii(std::string_view wikiPage,
                                                   std::string_view wikiPageNamePart,
                                                   std::size_t lastIndexSeparator);

    bool isEnabledDebugLog = false;  // set with the screen; nothing logs more with it

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
