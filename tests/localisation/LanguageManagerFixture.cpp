/*
 * Gives each test its own assets folder in the system's temporary directory and puts the settings
 * shared by the whole process into a known state before and after it. Tests fill the folder
 * through the write helpers, which produce language files under the names that LanguageManager
 * expects.
 */
#include "tests/localisation/LanguageManagerFixture.h"

#include <algorithm>
#include <fstream>

#include "core/LanguageCode.h"

void LanguageManagerFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder =
        std::string("kestrova-l10n-") + test->test_suite_name() + "-" + test->name();
    // A slash in the name would otherwise turn into nested folders.
    std::replace(folder.begin(), folder.end(), '/', '_');  // parameterised test names
    assets = std::filesystem::temp_directory_path() / folder;
    // A run that was cut short may have left files behind, and these would mix with the ones of
    // this test.
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    engine::Application::SetAssetsFolder(assets);
    engine::Application::SetSystemLanguageOverride(engine::SystemLanguage::English);
    engine::PlayerPrefs::DeleteAll();
}

void LanguageManagerFixture::TearDown() {
    engine::Application::SetAssetsFolder({});
    engine::Application::SetSystemLanguageOverride(std::nullopt);
    engine::PlayerPrefs::DeleteAll();
    Kestrova::LanguageCode::Publish("en");
    std::filesystem::remove_all(assets);
}

void LanguageManagerFixture::WriteFile(std::string_view folder, std::string_view name,
                                       std::string_view text) {
    const std::filesystem::path dir = assets / folder;
    std::filesystem::create_directories(dir);
    // Binary mode keeps line breaks as written on every platform. The temporary stream closes at
    // the end of the statement, so the file is complete on return.
    std::ofstream(dir / (std::string(name) + ".xml"), std::ios::binary) << text;
}

// All three files are written even when no entries are given for one. Entries go in as raw XML, so
// callers must escape special characters themselves.
void LanguageManagerFixture::WriteLanguage(std::string_view code, std::string_view inGameEntries,
                                           std::string_view rtgEntries,
                                           std::string_view aboutEntries) {
    const auto document = [](std::string_view entries) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n" + std::string(entries) +
               "\n</resources>\n";
    };
    WriteFile(LanguageManager::IN_GAME_FOLDER, LanguageManager::GetInGameLanguageFileName(code),
              document(inGameEntries));
    WriteFile(LanguageManager::RTG_FOLDER, LanguageManager::GetRTGLanguageFileName(code),
              document(rtgEntries));
    WriteFile(LanguageManager::ABOUT_FOLDER, LanguageManager::GetAboutLanguageFileName(code),
              document(aboutEntries));
}
