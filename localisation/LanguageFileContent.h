#pragma once
// What a reader got out of one language file: its entries in document order (values already
// cleaned) and a description of each fault it met. A fault never discards what was read before.

#include <string>
#include <vector>

struct LanguageEntry {
    std::string key;
    std::string value;
};

struct LanguageFileContent {
    std::vector<LanguageEntry> entries;
    std::vector<std::string> problems;  // "not well-formed XML at line 3: ...", ...
};
