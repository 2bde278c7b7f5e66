#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "engine/render/TextStyle.h"
#include "tests/support/QuotedText.h"

namespace engine::testing_samples {

// One line in each of the game's fourteen languages, with the characters most likely to be
// missing from a font (Polish ł ę, Turkish ğ ş ı İ, Dutch ĳ, Cyrillic, Hangul, kana, hanzi).
struct LanguageSample {
    std::string_view code;
    std::string_view text;
    TextLanguage hint;
};

inline void PrintTo(const LanguageSample& sample, std::ostream* os) {
    *os << sample.code << ": " << test_support::Quoted(sample.text);
}

inline constexpr std::array<LanguageSample, 14> LANGUAGE_SAMPLES{{
    {"en", "The quick brown fox jumps over the lazy dog", TextLanguage::Default},
    {"pl", "Zażółć gęślą jaźń, łódź Łęk", TextLanguage::Default},
    {"de", "Größe, Übermaß, Straße: ÄÖÜ äöü ß", TextLanguage::Default},
    {"fr", "Ça a été très œuvre à Noël, où êtes-vous ?", TextLanguage::Default},
    {"it", "Perché è così: città più virtù", TextLanguage::Default},
    {"es", "¿Qué año? ¡Niño! Señor, acción", TextLanguage::Default},
    {"pt", "Ação, coração, não, pão, você, à", TextLanguage::Default},
    {"ru", "Съешь же ещё этих мягких французских булок", TextLanguage::Default},
    {"ko", "다람쥐 헌 쳇바퀴에 타고파, 한국어", TextLanguage::Korean},
    {"jp", "いろはにほへと、カタカナと日本語の文章。", TextLanguage::Japanese},
    {"nl", "IJsselmeer, ĳs, één, ruïne, coördinatie", TextLanguage::Default},
    {"sv", "Flygande bäckasiner söka hwila på mjuka tuvor, Åre", TextLanguage::Default},
    {"tr", "Pijamalı hasta yağız şoföre çabucak güvendi İĞŞ", TextLanguage::Default},
    {"zh-rCN", "我能吞下玻璃而不伤身体，简体中文。", TextLanguage::ChineseSimplified},
}};

}  // namespace engine::testing_samples
