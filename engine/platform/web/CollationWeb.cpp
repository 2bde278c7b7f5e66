/*
 * Ranks texts in the order of the browser's Intl.Collator. CollationRanks passes string pointers
 * and an int array to the JavaScript function, which sorts indices rather than texts and writes
 * each rank at its text's original position. Texts that compare equal share a rank, with no gaps:
 * "b", "a", "b" gives 1, 0, 1.
 */
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>

#include "engine/platform/Collation.h"

namespace {

// texts: count pointers to UTF-8 strings; ranks: count ints filled in. 0 when the browser has
// no collator.
// clang-format off
EM_JS(int, kestrova_collation_ranks, (const char* locale, const char** texts, int count, int* ranks), {
    if (typeof Intl != "object" || !Intl.Collator) {
        return 0;
    }
    let collator;
    try {
        collator = new Intl.Collator(UTF8ToString(locale));
    } catch (e) {
        // A malformed locale tag makes the constructor throw; the browser's default locale is used
        // then.
        collator = new Intl.Collator();
    }
    const list = [];
    for (let i = 0; i < count; ++i) {
        // HEAP32 is indexed in 4-byte units, so byte address 4096 is index 1024.
        list.push(UTF8ToString(HEAP32[(texts >> 2) + i]));
    }
    const order = list.map(function(_, i) { return i; });
    order.sort(function(a, b) { return collator.compare(list[a], list[b]); });
    let rank = 0;
    for (let i = 0; i < order.length; ++i) {
        if (i > 0 && collator.compare(list[order[i]], list[order[i - 1]]) != 0) {
            ++rank;
        }
        HEAP32[(ranks >> 2) + order[i]] = rank;
    }
    return 1;
});
// clang-format on

}  // namespace

namespace engine {

std::optional<std::vector<int>> CollationRanks(std::string_view locale,
                                               const std::vector<std::string>& texts,
                                               std::string& error) {
    std::string name(locale);
    for (char& c : name) {
        // Intl takes "de-DE", not the "de_DE" of POSIX locale names.
        c = c == '_' ? '-' : c;
    }
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const std::string& text : texts) {
        pointers.push_back(text.c_str());
    }
    std::vector<int> ranks(texts.size(), 0);
    if (kestrova_collation_ranks(name.c_str(), pointers.data(), static_cast<int>(texts.size()),
                                 ranks.data()) == 0) {
        error = "the browser has no Intl.Collator";
        return std::nullopt;
    }
    return ranks;
}

}  // namespace engine
