// Where the tool puts pictures: the save folder, under the data folder or not, with a language
// folder when there are several languages and a device folder when there are several devices.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScreenshotFixture.h"
#include "engine/platform/Application.h"

namespace screenshot_test {
namespace {

// One row of settings with the folder they must give. Rows are filled by position, so a new field
// has to go into every row in the same place.
struct FolderCase {
    // Also becomes the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    const char* saveFolder;
    bool relative;
    bool noPersistentData;
    bool deviceFolders;
    std::vector<std::string> languages;
    std::vector<std::string> languageFolders;
    int language;  // -1: none chosen
    // How many screen sizes the tool gets. They are all alike, since just their number decides
    // whether a device folder is added.
    int resolutions;
    const char* device;
    const char* expected;  // "{data}" stands for the data folder
};

// Most rows change one setting from a neighbour. With two languages, language 0 and two
// resolutions, tablet gives /s/ENGLISH/tablet; switching device folders off leaves /s/ENGLISH. The
// last row has two resolutions but an empty device name, so no folder is added.
const FolderCase CASES[] = {
    {"UnderTheDataFolderWithASlashAdded",
     "Shots",
     true,
     false,
     true,
     {"ENGLISH"},
     {},
     0,
     1,
     "phone",
     "{data}/Shots"},
    {"WithoutDataFolderTheLeadingSlashGoes",
     "Shots",
     true,
     true,
     true,
     {"ENGLISH"},
     {},
     0,
     1,
     "phone",
     "Shots"},
    {"AnAbsoluteFolderAsGiven",
     "/tmp/shots",
     false,
     false,
     true,
     {"ENGLISH"},
     {},
     0,
     1,
     "phone",
     "/tmp/shots"},
    {"DefaultLanguageFolderWhileNoneIsChosen",
     "/s",
     false,
     false,
     true,
     {"ENGLISH", "POLISH"},
     {},
     -1,
     1,
     "",
     "/s/Default"},
    {"TheLanguageNameAsFolder",
     "/s",
     false,
     false,
     true,
     {"ENGLISH", "POLISH"},
     {},
     1,
     1,
     "",
     "/s/POLISH"},
    {"ALanguageFolderNameWhenGiven",
     "/s",
     false,
     false,
     true,
     {"ENGLISH", "POLISH"},
     {"en-GB", "pl-PL"},
     1,
     1,
     "",
     "/s/pl-PL"},
    {"ADeviceFolderForSeveralDevices",
     "/s",
     false,
     false,
     true,
     {"ENGLISH", "POLISH"},
     {},
     0,
     2,
     "tablet",
     "/s/ENGLISH/tablet"},
    {"NoDeviceFolderWhenSwitchedOff",
     "/s",
     false,
     false,
     false,
     {"ENGLISH", "POLISH"},
     {},
     0,
     2,
     "tablet",
     "/s/ENGLISH"},
    {"NoDeviceFolderWithoutADeviceName", "/s", false, false, true, {"ENGLISH"}, {}, 0, 2, "", "/s"},
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenshotSaveFolderTest : public ScreenshotFixture,
                                 public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ScreenshotSaveFolderTest, FolderFollowsTheSettings) {
    const FolderCase& c = GetParam();
    ScreenshotScript& tool = AddTool([&](ScreenshotScript& t) {
        t.screenshotSaveFolder = c.saveFolder;
        t.saveRelativePath = c.relative;
        t.saveDeviceFolders = c.deviceFolders;
        t.languageNames = c.languages;
        t.languageFolderNames = c.languageFolders;
        t.screenSizes.assign(static_cast<std::size_t>(c.resolutions), {90.f, 160.f});
        // These cases look at the path alone, so the language switch needs no receiver.
        t.onLangChangeObjects.clear();
    });
    // Index -1 skips the switch and leaves the tool with no language chosen, which is how the
    // Default folder case arises.
    if (c.language >= 0) {
        tool.SwitchLanguage(c.language);
    }
    std::string expected = c.expected;
    // The data folder lies in a temporary folder and is known only at run time, so it is filled in
    // here. The 6 is the length of the placeholder.
    if (const auto at = expected.find("{data}"); at != std::string::npos) {
        expected.replace(at, 6, engine::Application::dataFolder().string());
    }
    // The device name is passed in directly, so no resolution has to be selected first.
    EXPECT_EQ(tool.GetCurrentSaveFolder(c.device, c.noPersistentData), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenshotSaveFolderTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screenshot_test
