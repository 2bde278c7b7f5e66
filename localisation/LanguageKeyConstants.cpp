/*
 * Expands the key list into one constant table and answers lookups on it in two ways. A lookup by
 * name does a binary search in a sorted copy built on first use, while a KeyName indexes the
 * unsorted table directly. Both return an empty view when nothing matches.
 */
#include "localisation/LanguageKeyConstants.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Row order matters: a KeyName value is used as an index here, so the LANGUAGE_KEY rows must come
// first and in enum order.
constexpr LanguageKeyConstants::Constant CONSTANTS[] = {
#define LANGUAGE_KEY(name, key) {#name, key, true},
#define LANGUAGE_KEY_EXTRA(name, key) {#name, key, false},
#include "localisation/LanguageKeys.def"
#undef LANGUAGE_KEY
#undef LANGUAGE_KEY_EXTRA
};

// Sorted by name once, so a screen's relabelling does not scan all constants per label.
const std::vector<LanguageKeyConstants::Constant>& ByName() {
    static const std::vector<LanguageKeyConstants::Constant> sorted = [] {
        std::vector<LanguageKeyConstants::Constant> all(std::begin(CONSTANTS), std::end(CONSTANTS));
        std::sort(all.begin(), all.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        return all;
    }();
    return sorted;
}

}  // namespace

std::string_view LanguageKeyConstants::GetKeyValue(std::string_view keyName) {
    const auto& sorted = ByName();
    const auto found =
        std::lower_bound(sorted.begin(), sorted.end(), keyName,
                         [](const Constant& c, std::string_view n) { return c.name < n; });
    // lower_bound stops at the first name not less than keyName, so an unknown name lands on a
    // neighbour or the end; only an exact match counts.
    if (found == sorted.end() || found->name != keyName) {
        return {};
    }
    return found->key;
}

std::string_view LanguageKeyConstants::GetKeyValue(KeyName keyName) {
    const auto index = static_cast<std::int64_t>(keyName);
    // Also turns away negative values and the rows behind the KeyName members, which have no enum
    // value.
    if (index < 0 || index >= KEY_NAME_COUNT) {
        return {};
    }
    return CONSTANTS[index].key;
}

std::span<const LanguageKeyConstants::Constant> LanguageKeyConstants::AllConstants() {
    return CONSTANTS;
}
