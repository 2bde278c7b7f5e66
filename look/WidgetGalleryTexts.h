#pragma once

#include <array>
#include <span>
#include <string_view>

namespace Kestrova::Look {

// The widget gallery's texts in the languages it is looked at in (the scripts and the
// longest words the screens must carry: Latin with diacritics, Cyrillic, Japanese, Chinese).
struct GalleryTexts {
    std::string_view code;  // the game's language code
    std::string_view title;
    std::array<std::string_view, 5> pages;
    std::string_view play;
    std::string_view settings;
    std::string_view newGame;
    std::string_view unavailable;
    std::string_view iconButtons;
    std::string_view answersCaption;
    std::array<std::string_view, 4> answers;
    std::string_view timePerQuestion;
    std::string_view timeValue;
    std::string_view questions;
    std::string_view sound;
    std::string_view personalisedAds;
    std::string_view listsCaption;
    std::array<std::string_view, 3> levelTitles;
    std::array<std::string_view, 3> levelLines;
    std::string_view leaveTitle;
    std::string_view leaveBody;
    std::string_view leave;
    std::string_view stay;
    std::string_view correct;
    std::string_view points;
    std::string_view diamonds;
    std::string_view encyclopaedia;
    std::string_view nextQuestion;
};

// The codes of the gallery's languages: "en", "pl", "ru", "ja", "zh-rCN".
std::span<const std::string_view> GalleryLanguageCodes();
// The texts of a code; English for any other.
const GalleryTexts& GalleryTextsFor(std::string_view code);

}  // namespace Kestrova::Look
