/*
 * Sorting fetches one rank per name from the platform's collator in a single call, then sorts
 * records that keep rank, name and person together, and moves the persons back into the caller's
 * vector. When no ranks come back, the name strings are compared directly instead.
 */
#include "screens/gallery/GalleryNameOrder.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Collation.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

struct Ranked {
    int rank = 0;
    std::string name;
    KSVPersonPtr person;
};

}  // namespace

GalleryNameOrder::GalleryNameOrder(std::string languageCode)
    : languageCode_(std::move(languageCode)) {}

std::string GalleryNameOrder::IcuLocaleName(std::string_view languageCode) {
    std::string name(languageCode);
    // The "-r" has to go before the other hyphens: done the other way round, "zh-rCN" would end as
    // "zh_rCN" instead of "zh_CN".
    if (const auto r = name.find("-r"); r != std::string::npos) {
        name.replace(r, 2, "_");
    }
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

void GalleryNameOrder::Sort(std::vector<KSVPersonPtr>& people) const {
    std::vector<std::string> names;
    names.reserve(people.size());
    for (const KSVPersonPtr& person : people) {
        // A null person still adds an empty name, so names, ranks and people share one index.
        names.push_back(person != nullptr ? person->name : std::string());
    }
    std::string error;
    const auto ranks = engine::CollationRanks(IcuLocaleName(languageCode_), names, error);
    if (!ranks) {
        engine::Debug::LogWarning(
            engine::Format("{0}: no collator for \"{1}\" ({2}), names sort by bytes",
                           loggerClassName, languageCode_, error));
    }
    std::vector<Ranked> ranked;
    ranked.reserve(people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        ranked.push_back({ranks ? (*ranks)[i] : 0, std::move(names[i]), std::move(people[i])});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [&ranks](const Ranked& a, const Ranked& b) {
        // Settles null against non-null first; two nulls then count as equal below, so the id
        // comparison is reached with two real persons only.
        if ((a.person == nullptr) != (b.person == nullptr)) {
            return b.person == nullptr;
        }
        if (a.person == nullptr) {
            return false;
        }
        if (ranks && a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (!ranks) {
            if (const int order = a.name.compare(b.name); order != 0) {
                return order < 0;
            }
        }
        return a.person->id > b.person->id;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        people[i] = std::move(ranked[i].person);
    }
}

}  // namespace Kestrova
