#pragma once
// The order of the gallery's identified persons: by name as the interface language sorts words
// (ICU's collator for that language, so "Ł" follows "L" in Polish and Chinese names go by their
// pinyin), among equal names the higher id first, and otherwise as they came (a stable sort).
// Main thread; the collator of the last language is kept for the next opening.

#include <unicode/uversion.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/KSVPerson.h"

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

namespace Kestrova {

class GalleryNameOrder {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.GalleryNameOrder";

    // languageCode is the game's ("pl", "ja", "zh-rCN"). A language ICU does not know sorts
    // as ICU's root order does; without any collator (logged), by the names' bytes.
    explicit GalleryNameOrder(std::string languageCode);
    ~GalleryNameOrder();
    GalleryNameOrder(const GalleryNameOrder&) = delete;
    GalleryNameOrder& operator=(const GalleryNameOrder&) = delete;

    const std::string& languageCode() const { return languageCode_; }
    // Sorts people in place; null entries go last.
    void Sort(std::vector<KSVPersonPtr>& people) const;

    // "zh-rCN" -> "zh_CN", "pt" -> "pt".
    static std::string IcuLocaleName(std::string_view languageCode);

private:
    std::string SortKey(const std::string& name) const;

    std::string languageCode_;
    std::unique_ptr<icu::Collator> collator_;
};

}  // namespace Kestrova
