/*
 * Feeds damaged, incomplete and repeated language files to LanguageManager and checks that it
 * warns, keeps what it could read and goes on to the other files. Each case writes up to three
 * English files, creates a manager with one of the two XML readers, then looks at the log and at
 * the texts. The files have to be written before the manager is created. A second, smaller test
 * covers how text values are cleaned and where the readers differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localisation/LanguageManagerFixture.h"

using engine::LogLevel;

namespace {

// One faulty set of files together with the reader to use on it, the warning it must cause and the
// lookups that must still work.
struct FaultCase {
    const char* what;
    bool smallReader;
    std::string inGame;  // documents of the English files; "" = the file is missing
    std::string rtg;
    std::string about;
    std::string warning;  // the warning expected, naming the file
    std::vector<std::pair<std::string, std::string>> texts;  // what lookups then answer
};

std::string Doc(std::string_view entries) {
    return "<?xml version=\"1.0\"?>\n<resources>\n" + std::string(entries) + "\n</resources>\n";
}

const std::string IN_GAME = Doc(R"(<string name="lang_abbr">EN</string>
<string name="play">Play</string>)");
const std::string RTG = Doc(R"(<string name="rtgPanelThankYou">Thank You</string>)");
const std::string ABOUT = Doc(R"(<string name="about">About</string>)");

// Repeats the same seven faults for both readers, 14 cases in all, so the two must agree on the
// warnings and on the texts that survive.
std::vector<FaultCase> Cases() {
    std::vector<FaultCase> cases;
    for (const bool small : {true, false}) {
        const std::vector<FaultCase> forReader = {
            {"a missing in-game file",
             small,
             "",
             RTG,
             ABOUT,
             "LanguageManager LoadLanguageFile: language file InGameTranslations/en_strings is "
             "missing",
             {{"play", "default"}, {"rtgPanelThankYou", "Thank You"}, {"about", "About"}}},
            {"a missing about file",
             small,
             IN_GAME,
             RTG,
             "",
             "language file AboutTranslations/en_about_strings is missing",
             {{"play", "Play"}, {"about", "default"}}},
            {"a file that is not XML at all",
             small,
             IN_GAME,
             "\x01 binary junk \xff",
             ABOUT,
             "language file RTGTranslations/en_rtg_strings: not well-formed XML at line 1",
             {{"play", "Play"}, {"rtgPanelThankYou", "default"}, {"about", "About"}}},
            {"a truncated file keeps what came before the fault",
             small,
             "<resources>\n<string name=\"play\">Play</string>\n<string name=\"lang_abbr\">EN",
             RTG,
             ABOUT,
             "language file InGameTranslations/en_strings: not well-formed XML at line 3",
             {{"play", "Play"}, {"about", "About"}}},
            {"an entry without a name",
             small,
             Doc("<string name=\"play\">Play</string>\n<string>nameless</string>"),
             RTG,
             ABOUT,
             "language file InGameTranslations/en_strings: entry without a name attribute at line "
             "4",
             {{"play", "Play"}}},
            {"a key repeated in a later file keeps its first text",
             small,
             IN_GAME,
             Doc(R"(<string name="play">Replay</string>)"),
             ABOUT,
             "language file RTGTranslations/en_rtg_strings: key play was loaded before; the first "
             "text is kept",
             {{"play", "Play"}, {"about", "About"}}},
            {"a key repeated within a file keeps its first text",
             small,
             Doc("<string name=\"play\">Play</string>\n<string name=\"play\">Again</string>"),
             RTG,
             ABOUT,
             "language file InGameTranslations/en_strings: key play was loaded before",
             {{"play", "Play"}}},
        };
        cases.insert(cases.end(), forReader.begin(), forReader.end());
    }
    return cases;
}

class LanguageFileFaultTest : public LanguageManagerFixture,
                              public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LanguageFileFaultTest, IsLoggedAndLoadingGoesOn) {
    const FaultCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // An empty document is not written at all, which is how a case gets a missing file instead of
    // an empty one.
    const auto write = [this](std::string_view folder, std::string_view name,
                              const std::string& text) {
        if (!text.empty()) {
            WriteFile(folder, name, text);
        }
    };
    write(LanguageManager::IN_GAME_FOLDER, "en_strings", c.inGame);
    write(LanguageManager::RTG_FOLDER, "en_rtg_strings", c.rtg);
    write(LanguageManager::ABOUT_FOLDER, "en_about_strings", c.about);

    // The callback selects the reader for this case on the manager being created.
    const LanguageManager& manager =
        CreateManager([&c](LanguageManager& m) { m.isEnabledSmallXml = c.smallReader; });

    // The expected text may be only part of the logged line; some cases leave out its beginning or
    // its end.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    // The code stays "en" even in the cases where the in-game file is missing or has no
    // "lang_abbr" entry.
    EXPECT_EQ(manager.currentCountryCode, "en");
    // A key whose file could not be read gives the fallback "default", while keys from the other
    // files give their own text.
    for (const auto& [key, text] : c.texts) {
        EXPECT_EQ(manager.GetLangStringWithDefault(key, "default"), text) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(BothReaders, LanguageFileFaultTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             // The index keeps the names unique, since each reader has seven
                             // cases: Small0 to Small6, then Standard7 to Standard13.
                             return std::string(info.param.smallReader ? "Small" : "Standard") +
                                    std::to_string(info.index);
                         });

class LanguageEntityTest : public LanguageManagerFixture,
                           public ::testing::WithParamInterface<bool> {};

// The cleaning applies with either reader; other entities are decoded by the standard one only.
TEST_P(LanguageEntityTest, ValuesAreCleanedAndEntitiesFollowTheReader) {
    const bool small = GetParam();
    // In a raw string the backslashes really are in the file, so the manager has to remove them:
    // \"hi\" becomes "hi" and don\'t becomes don't.
    WriteFile(LanguageManager::IN_GAME_FOLDER, "en_strings",
              Doc(R"(<string name="lang_abbr">EN</string>
<string name="quote">Say \"hi\" &amp; don\'t</string>
<string name="less">a &lt; b</string>)"));
    const LanguageManager& manager =
        CreateManager([small](LanguageManager& m) { m.isEnabledSmallXml = small; });
    EXPECT_EQ(manager.GetLangString("quote"), "Say \"hi\" & don't");
    // &amp; is turned into & with both readers, but &lt; stays as written with the small one, so
    // texts meant for either reader cannot rely on it.
    EXPECT_EQ(manager.GetLangString("less"), small ? "a &lt; b" : "a < b");
}

INSTANTIATE_TEST_SUITE_P(Readers, LanguageEntityTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Small" : "Standard"; });

}  // namespace
