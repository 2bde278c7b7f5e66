/*
 * Sorts persons by a key computed once per name. The constructor turns the language code into an
 * ICU locale name and opens a collator for it; SortKey uses that collator to make a byte string,
 * or returns the name itself when there is none; Sort pairs persons with keys, sorts the pairs and
 * writes the persons back.
 */
#include "screens/gallery/GalleryNameOrder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

struct Keyed {
    std::string key;
    KSVPersonPtr person;
};

}  // namespace

GalleryNameOrder::GalleryNameOrder(std::string languageCode)
    : languageCode_(std::move(languageCode)) {
    UErrorCode status = U_ZERO_ERROR;
    // Reads the member, because the parameter has already been moved from.
    const icu::Locale locale(IcuLocaleName(languageCode_).c_str());
    collator_.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        engine::Debug::LogWarning(
            engine::Format("{0}: no collator for \"{1}\" ({2}), names sort by bytes",
                           loggerClassName, languageCode_, u_errorName(status)));
        // A null collator_ is what SortKey tests to fall back to the raw name.
        collator_.reset();
    }
}

GalleryNameOrder::~GalleryNameOrder() = default;

std::string GalleryNameOrder::IcuLocaleName(std::string_view languageCode) {
    std::string name(languageCode);
    // Drops the r that marks a region: "pt-rBR" becomes "pt_BR". Hyphens that remain are turned
    // into underscores afterwards.
    if (const auto r = name.find("-r"); r != std::string::npos) {
        name.replace(r, 2, "_");
    }
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::string GalleryNameOrder::SortKey(const std::string& name) const {
    if (collator_ == nullptr) {
        return name;
    }
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    // The first call has no buffer and only returns the length needed, closing zero byte included;
    // the second writes the key.
    std::string key(static_cast<std::size_t>(collator_->getSortKey(text, nullptr, 0)), '\0');
    const int32_t written = collator_->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()),
                                                  static_cast<int32_t>(key.size()));
    // The key ends with a zero byte, which would only lengthen every comparison.
    key.resize(written > 0 ? static_cast<std::size_t>(written - 1) : 0);
    return key;
}

void GalleryNameOrder::Sort(std::vector<KSVPersonPtr>& people) const {
    // One key per name instead of a collation per comparison: the gallery may hold hundreds.
    std::vector<Keyed> keyed;
    keyed.reserve(people.size());
    for (KSVPersonPtr& person : people) {
        // The key is taken before the next line moves the person out of the list; the last loop
        // refills every place.
        std::string key = person != nullptr ? SortKey(person->name) : std::string();
        keyed.push_back({std::move(key), std::move(person)});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Nulls are settled first, so the lines below may dereference both persons. Two nulls
        // count as equal, as a strict ordering requires.
        if ((a.person == nullptr) != (b.person == nullptr)) {
            return b.person == nullptr;
        }
        if (a.person == nullptr) {
            return false;
        }
        // std::string compares its chars as unsigned bytes, which is the order ICU sort keys are
        // made for.
        if (const int order = a.key.compare(b.key); order != 0) {
            return order < 0;
        }
        return a.person->id > b.person->id;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        people[i] = std::move(keyed[i].person);
    }
}

}  // namespace Kestrova
