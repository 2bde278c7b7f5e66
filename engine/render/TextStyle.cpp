/*
 * Names the text style enums and maps language codes to a font hint, using small constant tables.
 */
#include "engine/render/TextStyle.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// Codes are compared whole and case-sensitively, so "zh-CN" matches but "zh-cn" gives Default.
constexpr std::array<std::pair<std::string_view, TextLanguage>, 7> LANGUAGE_CODES{{
    {"jp", TextLanguage::Japanese},
    {"ja", TextLanguage::Japanese},
    {"ko", TextLanguage::Korean},
    {"kr", TextLanguage::Korean},
    {"zh-rCN", TextLanguage::ChineseSimplified},
    {"zh-CN", TextLanguage::ChineseSimplified},
    {"zh", TextLanguage::ChineseSimplified},
}};

}  // namespace

// The enum value is the index, here and in the two overloads below: each table must keep its
// enum's order and length, and a value outside the enum would read past the end.
std::string_view ToString(HorizontalAlign value) {
    constexpr std::array<std::string_view, 3> NAMES{"Left", "Center", "Right"};
    return NAMES[static_cast<std::size_t>(value)];
}

std::string_view ToString(VerticalAlign value) {
    constexpr std::array<std::string_view, 3> NAMES{"Top", "Middle", "Bottom"};
    return NAMES[static_cast<std::size_t>(value)];
}

std::string_view ToString(TextLanguage value) {
    constexpr std::array<std::string_view, 4> NAMES{"Default", "Japanese", "Korean",
                                                    "ChineseSimplified"};
    return NAMES[static_cast<std::size_t>(value)];
}

TextLanguage TextLanguageForCode(std::string_view languageCode) {
    for (const auto& [code, language] : LANGUAGE_CODES) {
        if (code == languageCode) {
            return language;
        }
    }
    return TextLanguage::Default;
}

}  // namespace engine
