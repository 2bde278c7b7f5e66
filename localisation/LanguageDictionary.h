#pragma once
// The translation dictionary of the loaded language: key -> text, filled file by file. A key
// met a second time keeps its first text (the in-game file wins over the later ones), and the
// repeats are reported so the loader can name them.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localisation/LanguageFileContent.h"

class LanguageDictionary {
public:
    // Adds the entries in order; returns the keys that were already present.
    std::vector<std::string> Add(const std::vector<LanguageEntry>& entries);

    // The text of key, or nullptr when the key is absent.
    const std::string* Find(std::string_view key) const;

    void Clear() { texts.clear(); }
    std::size_t size() const { return texts.size(); }

private:
    // Transparent hashing, so lookups by string_view do not allocate.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts;
};
