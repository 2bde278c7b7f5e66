#pragma once
// The full XML reader of the language files (pugixml): every element named "string" at any
// depth below the root is an entry, its value all text inside it with entities decoded, then
// cleaned as every value is. On a fault it keeps the part of the document parsed before it.

#include <string_view>

#include "localisation/LanguageFileContent.h"

class StandardXmlReader {
public:
    static LanguageFileContent Read(std::string_view xml);
};
