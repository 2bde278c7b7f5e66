// Checks the language files shipped in the build's assets folder.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/platform/Resources.h"
#include "localisation/GameLanguageTable.h"
#include "localisation/LanguageKeyConstants.h"
#include "localisation/LanguageManager.h"
#include "localisation/SmallXmlReader.h"
#include "localisation/StandardXmlReader.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Gives the three paths of a language in the order in-game, RTG, about. They are built from the
// folder constants and file name functions of LanguageManager, so a renamed folder or file is
// followed here without an edit.
std::vector<std::string> FilePaths(std::string_view code) {
    return {std::string(LanguageManager::IN_GAME_FOLDER) + "/" +
                LanguageManager::GetInGameLanguageFileName(code),
            std::string(LanguageManager::RTG_FOLDER) + "/" +
                LanguageManager::GetRTGLanguageFileName(code),
            std::string(LanguageManager::ABOUT_FOLDER) + "/" +
                LanguageManager::GetAboutLanguageFileName(code)};
}

// All texts of a language, checking on the way that both readers agree and find no fault, and
// that no key occurs twice across the three files.
Texts LoadLanguage(std::string_view code) {
    // One map collects all three files, which is what lets the emplace below notice a key repeated
    // in another file and not just within one.
    Texts texts;
    for (const std::string& path : FilePaths(code)) {
        SCOPED_TRACE(path);
        const std::optional<std::string> xml = engine::Resources::LoadText(path);
        // A missing file fails the test but doesn't end the loading, so the other files of the
        // language are still checked and their texts still returned.
        if (!xml) {
            ADD_FAILURE() << "missing";
            continue;
        }
        const LanguageFileContent small = SmallXmlReader::Read(*xml);
        const LanguageFileContent standard = StandardXmlReader::Read(*xml);
        // The message after << is evaluated only when the expectation fails, so front() is reached
        // only if there is at least one problem.
        EXPECT_TRUE(small.problems.empty()) << small.problems.front();
        EXPECT_TRUE(standard.problems.empty()) << standard.problems.front();
        // The loop below uses one index for both lists, so unequal sizes have to be ruled out
        // first. The texts of such a file are left out of the result, and its keys then show up as
        // missing in the calling test too.
        if (small.entries.size() != standard.entries.size()) {
            ADD_FAILURE() << "the readers disagree on the number of entries";
            continue;
        }
        // Entries are compared position by position, so the readers have to agree on order as well
        // as on content.
        for (std::size_t i = 0; i < small.entries.size(); ++i) {
            const LanguageEntry& entry = small.entries[i];
            EXPECT_EQ(entry.key, standard.entries[i].key);
            EXPECT_EQ(entry.value, standard.entries[i].value) << entry.key;
            EXPECT_FALSE(entry.value.empty()) << entry.key;
            // emplace doesn't overwrite: for a repeated key the second text is reported and the
            // first one stays in the map.
            EXPECT_TRUE(texts.emplace(entry.key, entry.value).second) << "repeated " << entry.key;
        }
    }
    return texts;
}

// Collects the distinct numbered placeholders of a text. "{0} from {1}" gives {0} and {1}, and so
// does "{1}: {0}, {0}", so a translation may reorder or repeat them. Braces around anything but
// digits are not counted.
std::set<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not for each of the many texts.
    static const std::regex placeholder(R"(\{\d+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

class LanguageFilesContentTest : public ::testing::TestWithParam<GameLanguageInfo> {};

// Compares the keys in both directions: the first loop finds English keys the language lacks, the
// second finds keys that English lacks or that no constant stands for. Failures are collected
// without stopping, so one run lists all differences of a language.
TEST_P(LanguageFilesContentTest, CarriesEveryEnglishKeyWithItsPlaceholders) {
    const Texts english = LoadLanguage("en");
    const Texts texts = LoadLanguage(GetParam().code);
    for (const auto& [key, englishText] : english) {
        const auto found = texts.find(key);
        if (found == texts.end()) {
            ADD_FAILURE() << "missing key " << key;
            continue;
        }
        EXPECT_EQ(Placeholders(found->second), Placeholders(englishText)) << key;
    }
    for (const auto& [key, text] : texts) {
        EXPECT_TRUE(english.contains(key)) << "key not in English: " << key;
        bool known = false;
        // The constants are searched by their key, not by their name, because the files hold keys.
        for (const auto& constant : LanguageKeyConstants::AllConstants()) {
            known = known || constant.key == key;
        }
        EXPECT_TRUE(known) << "key of no constant: " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageFilesContentTest,
                         ::testing::ValuesIn(GameLanguageTable::Languages().begin(),
                                             GameLanguageTable::Languages().end()),
                         [](const auto& info) {
                             // This text becomes part of the test name, so it has to be different
                             // for each language and made of characters a test name allows.
                             return std::string(ToString(info.param.language));
                         });

// Keys the code asks for with an English default: the English files carry that very text, so a
// player in English sees the same with or without the files.
TEST(LanguageFilesContentTest, EnglishFilesCarryTheDefaultsOfTheCode) {
    const Texts english = LoadLanguage("en");
    // Texts are compared character by character, including punctuation, spaces and line breaks. A
    // default changed in the code has to be changed here and in the English file as well.
    std::map<std::string, std::string> defaults = {
        {"attention_dialog", "Attention!"},
        {"hintQuestion", "Removing one answer will be costed {0} diamonds. Are you sure?"},
        {"hintCantBuy", "You don't have enough diamonds(min. {0}) to remove one answer."},
        {"sure_game_terminated_question", "Current game will be lost. Are you sure?"},
        {"startNewGameQuestion", "Current game will be lost. Do you want to start a new game?"},
        {"gameOverDialog", "Game Over!"},
        {"summaryDialog", "Summary!"},
        {"roundTitleOnDialog", "Round:"},
        {"personIsOnDialog", "Person is:"},
        {"pointsOnDialog", "points"},
        {"diamondsDialog", "diamonds"},
        {"correctAnswerOnDialog", "CORRECT"},
        {"incorrectAnswerOnDialog", "INCORRECT"},
        {"correct", "Correct"},
        {"incorrect", "Incorrect"},
        {"undiscovered", "Undiscovered"},
        {"congratsCrownLevelSummary", "Congratulations!!!. You won level {0}."},
        {"level", "Level:"},
        {"galleryUnlockedNumber", "{0} from {1}"},
        {"unlock_level_dialog_question", "Do you want to unlock level {0} for {1} diamonds?"},
        {"unlock_level_dialog_cant_buy",
         "You don't have enough diamonds(min. {0}) to unlock level {1}."},
        {"watchAd", "Watch Ads"},
        {"rewardedAdCantBeShown", "Sorry, ad can't be shown at this moment."},
        {"rateThisGameNEV",
         "Do you like this game? Would you mind to give it a good rate on the Store "
         "then?\n\nThanks in Advance"},
        {"rtgPanelThankYou", "Thank You"},
        {"imgCopyrights", "Copyrights"},
        {"imgAuthorCopyrights", "Author:"},
        {"imgSourceLink", "Source Link"},
        {"imgLicenseLink", "License Link"},
        {"on", "On"},
        {"off", "Off"},
        {"loading", "Loading"},
        {"privatePolicyAdsDialogQuestion",
         "Could you give us your permission to use your Google Advertising ID in order to show "
         "you personalised ads?"},
    };
    for (const GameLanguageInfo& info : GameLanguageTable::Languages()) {
        // emplace leaves a key that is already there alone, so where languages share a country
        // key, the default of the first one is compared.
        defaults.emplace(info.nameKey, info.defaultName);
        defaults.emplace(info.countryKey, info.defaultCountry);
    }
    for (const auto& [key, text] : defaults) {
        const auto found = english.find(key);
        // An assertion and not an expectation, because the next line dereferences found. The first
        // missing key therefore ends the test.
        ASSERT_NE(found, english.end()) << key;
        EXPECT_EQ(found->second, text) << key;
    }
    // Only the beginning and the end of this long text are pinned. The space before the line break
    // belongs to the expected beginning.
    const std::string& consent = english.at("privatePolicyAdsDialogText");
    EXPECT_TRUE(
        consent.starts_with("This app displays adverts so it can be offered to all users "
                            "for free. \nIt also means"));
    EXPECT_TRUE(consent.ends_with("Probably, as a result, the ads won't be interesting for you."));
}

}  // namespace
