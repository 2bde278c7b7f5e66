/*
 * Fills and searches the key-to-text map; pointers from Find survive later Add calls, since
 * unordered_map insertions do not move elements, but not Clear.
 */
#include "localisation/LanguageDictionary.h"

std::vector<std::string> LanguageDictionary::Add(const std::vector<LanguageEntry>& entries) {
    std::vector<std::string> repeated;
    for (const LanguageEntry& entry : entries) {
        // try_emplace leaves an existing text untouched, also when the key repeats within entries
        // itself.
        if (!texts.try_emplace(entry.key, entry.value).second) {
            repeated.push_back(entry.key);
        }
    }
    return repeated;
}

const std::string* LanguageDictionary::Find(std::string_view key) const {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}
