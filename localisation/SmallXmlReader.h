#pragma once
// The default reader of the language files: a small scanner that takes every direct child
// element of the root, whatever its name, as an entry. The value is the element's content
// exactly as written, so character entities and inner markup stay undecoded (only the value
// cleaning of LanguageText applies). Stops at the first fault and keeps the entries before it.

#include <string_view>

#include "localisation/LanguageFileContent.h"

class SmallXmlReader {
public:
    static LanguageFileContent Read(std::string_view xml);
};
