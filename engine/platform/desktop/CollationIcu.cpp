/*
 * Ranks texts by a locale's collation rules with ICU. Each text is turned into a binary sort key,
 * a list of indices is sorted by those keys, and the ranks are written back in the input's order.
 * Texts with equal keys share a rank, and the ranks have no gaps.
 */
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/platform/Collation.h"

namespace engine {

namespace {

std::string SortKey(const icu::Collator& collator, const std::string& text) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // The first call has no buffer and only returns the length needed; the second fills the
    // string.
    std::string key(static_cast<std::size_t>(collator.getSortKey(unicode, nullptr, 0)), '\0');
    const int32_t written = collator.getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()),
                                                static_cast<int32_t>(key.size()));
    key.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return key;
}

}  // namespace

std::optional<std::vector<int>> CollationRanks(std::string_view locale,
                                               const std::vector<std::string>& texts,
                                               std::string& error) {
    std::string name(locale);
    std::replace(name.begin(), name.end(), '-', '_');
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(name.c_str()), status));
    // ICU's fallback to more general rules is a warning, not a failure, so a locale without its
    // own rules still gives ranks.
    if (U_FAILURE(status) || collator == nullptr) {
        error = u_errorName(status);
        return std::nullopt;
    }
    // One key per text instead of a collation per comparison: lists may hold hundreds.
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) {
        keys.push_back(SortKey(*collator, text));
    }
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // std::string compares bytes as unsigned, as sort keys require. The sort is not stable, but
    // ties get the same rank anyway.
    std::sort(order.begin(), order.end(),
              [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<int> ranks(texts.size(), 0);
    int rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // For "b", "a", "b" the sorted order starts with index 1, and the ranks come out as 1, 0,
        // 1.
        if (i > 0 && keys[order[i]] != keys[order[i - 1]]) {
            ++rank;
        }
        ranks[order[i]] = rank;
    }
    return ranks;
}

}  // namespace engine
