/*
 * Turns stored names into sprites and stored page addresses into ones a browser can open. Each
 * picture lookup puts a fixed folder in front of the name and asks engine::Resources for the file,
 * and a failed lookup becomes an empty sprite with a warning. ValidateWebsite completes the scheme
 * first, then looks at the part after the last slash and hands it to ConvertWebsiteStringToAscii
 * only if it holds characters outside ASCII. Between address calls only the set of addresses
 * already logged is remembered, behind a mutex.
 */
#include "database/ResourceManager.h"

#include <cctype>
#include <mutex>
#include <unordered_set>

#include "database/KSVStringExtension.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Resources.h"

namespace Kestrova {

namespace {

constexpr std::string_view HTTPS_PREFIX = "https://";
constexpr std::string_view HTTP_PREFIX = "http://";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters for UTF-8 text: a byte above 127 can be negative as a char, and
        // std::tolower is undefined for such values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Every answered question validates its person's page again: a stored address without a scheme
// is normal data, so it is noted once, not on every question. The memory is bounded (a fuzzer or
// a long session meets many addresses); once full it starts afresh.
bool FirstMentionOf(const std::string& address) {
    constexpr std::size_t MAX_REMEMBERED = 4096;
    static std::mutex mutex;
    static std::unordered_set<std::string> mentioned;
    const std::lock_guard lock(mutex);
    // Clearing comes before the insert, so the set never holds more than 4096 addresses. After a
    // clear, an address seen earlier counts as new and is logged once more.
    if (mentioned.size() >= MAX_REMEMBERED) {
        mentioned.clear();
    }
    return mentioned.insert(address).second;
}

engine::Sprite FindSprite(const std::string& resourcePath) {
    if (auto file = engine::Resources::FindPicture(resourcePath)) {
        return engine::Sprite::FromFile(std::move(*file));
    }
    return {};
}

}  // namespace

void ResourceManager::Awake() {
    ClaimSingleInstance(*this);
}

void ResourceManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

// A person without an image gives an empty name, so the lookup then runs on the folder prefix
// alone.
std::optional<std::filesystem::path> ResourceManager::FindPersonPicture(const KSVPerson& person) {
    const std::string imageName = person.image ? person.image->imageName : std::string();
    return engine::Resources::FindPicture(std::string(PATH_TO_TESSARIN) + imageName);
}

engine::Sprite ResourceManager::GetPersonSprite(const KSVPerson& person) {
    const std::string imageName = person.image ? person.image->imageName : std::string();
    std::optional<std::filesystem::path> file = FindPersonPicture(person);
    const engine::Sprite sprite =
        file ? engine::Sprite::FromFile(std::move(*file)) : engine::Sprite{};
    // One test covers both ways to end up without a picture: no file was found, or the file gave
    // an empty sprite.
    if (sprite.IsEmpty()) {
        engine::Debug::LogWarning(
            engine::Format("Sprite is null: image: {0}, id: {1}", imageName, person.id));
    }
    return sprite;
}

// Only logoName takes part in the lookup; appName serves to name the game in the warning.
engine::Sprite ResourceManager::GetMoreGamesSprite(std::string_view logoName,
                                                   std::string_view appName) {
    engine::Sprite sprite = FindSprite(std::string(PATH_TO_MORE_GAMES) + std::string(logoName));
    if (sprite.IsEmpty()) {
        engine::Debug::LogWarning(engine::Format("Sprite is null: image: {0}", appName));
    }
    return sprite;
}

std::string ResourceManager::ValidateWebsite(std::string_view website) {
    std::string address(website);
    // A stored "http://" address is opened as it is: a second scheme in front would break it.
    if (!StartsWithIgnoringCase(address, HTTPS_PREFIX) &&
        !StartsWithIgnoringCase(address, HTTP_PREFIX)) {
        address = engine::Format("https://{0}", website);
        if (FirstMentionOf(address)) {
            engine::Debug::Log(engine::Format("{0}, {1}", address, website));
        }
    }
    // The scheme is in place by now, so a slash is found even for a bare name: "Zoë" has become an
    // address whose last slash is at index 7, and pageName is "Zoë". An address ending in a slash
    // gives an empty pageName. pageName is a view into address, so address must not change while
    // it is in use.
    const std::size_t lastSeparator = address.rfind('/');
    const std::string_view pageName = std::string_view(address).substr(
        lastSeparator == std::string::npos ? 0 : lastSeparator + 1);
    if (KSVStringExtension::ContainsNonAsciiChars(pageName)) {
        return ConvertWebsiteStringToAscii(address, pageName, lastSeparator);
    }
    return address;
}

std::string ResourceManager::ConvertWebsiteStringToAscii(std::string_view wikiPage,
                                                         std::string_view wikiPageNamePart,
                                                         std::size_t lastIndexSeparator) {
    // Only the page name is encoded, so the slashes of the address stay separators: "wiki/Zoë"
    // with separator 4 becomes "wiki/Zo%C3%AB".
    const std::string encoded = engine::PercentEncode(wikiPageNamePart);
    // Without a separator the whole address is the page name.
    const std::string converted =
        lastIndexSeparator == std::string::npos || lastIndexSeparator > wikiPage.size()
            ? encoded
            : engine::Format("{0}/{1}", wikiPage.substr(0, lastIndexSeparator), encoded);
    engine::Debug::LogWarning(
        engine::Format("Wikipage: Org page: {0}, \nNew page: {1}", wikiPage, converted));
    return converted;
}

}  // namespace Kestrova
