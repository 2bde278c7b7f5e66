#pragma once
// The order of the gallery's identified persons: by name as the interface language sorts words
// (the platform's collator for that language, so "Ł" follows "L" in Polish and Chinese names go
// by their pinyin), among equal names the higher id first, and otherwise as they came (a stable
// sort). Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "core/KSVPerson.h"

namespace Kestrova {

class GalleryNameOrder {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.GalleryNameOrder";

    // languageCode is the game's ("pl", "ja", "zh-rCN"). A language the collator does not know
    // sorts as its root order does; without any collator (logged), by the names' bytes.
    explicit GalleryNameOrder(std::string languageCode);

    const std::string& languageCode() const { return languageCode_; }
    // Sorts people in place; null entries go last.
    void Sort(std::vector<KSVPersonPtr>& people) const;

    // "zh-rCN" -> "zh_CN", "pt" -> "pt".
    static std::string IcuLocaleName(std::string_view languageCode);

private:
    std::string languageCode_;
};

}  // namespace Kestrova
