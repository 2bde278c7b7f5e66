/*
 * Builds a throwaway asset folder for one test out of symbolic links into the build's assets, so
 * that setting it up copies just the database. The constructor clears the folder, checks the built
 * assets, links them and then copies the database in; the destructor removes it all again. Static
 * helpers find the build's assets and tell whether real portraits are among them.
 */
#include "GameAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

#include "database/ResourceManager.h"

namespace Kestrova::testing {
namespace {

// Left out by LinkAssets and copied by the constructor: through a link, a test's writes would land
// in the build's own database.
constexpr std::string_view DATABASE_FILE = "quizdatabase.sqlite";

const std::filesystem::path& PortraitPath() {
    // Relative to the asset folder, which lets the same path serve below the build's assets and
    // below the temporary ones.
    static const std::filesystem::path path =
        std::filesystem::path(ResourceManager::PATH_TO_TESSARIN).parent_path();
    return path;
}

// Links every entry of `from` into `to`, except the database file and the first part of
// `replaced` (relative), which is made a real folder again down to its last part; that last
// part links to `replacement`. An empty `replaced` links everything.
void LinkAssets(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::filesystem::path& replaced, const std::filesystem::path& replacement) {
    std::filesystem::create_directories(to);
    const std::filesystem::path first =
        replaced.empty() ? std::filesystem::path() : *replaced.begin();
    if (std::filesystem::is_directory(from)) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            const std::filesystem::path name = entry.path().filename();
            if (name != DATABASE_FILE && name != first) {
                std::filesystem::create_symlink(entry.path(), to / name);
            }
        }
    }
    if (first.empty()) {
        return;
    }
    // Peels off one folder per call: for "a/b/c" the first call links all but a and recurses with
    // "b/c", and the last sees "c", whose rest is ".", and places the link.
    const std::filesystem::path rest = replaced.lexically_relative(first);
    if (rest == ".") {
        std::filesystem::create_directory_symlink(replacement, to / first);
    } else {
        LinkAssets(from / first, to / first, rest, replacement);
    }
}

}  // namespace

GameAssets::GameAssets(QuizDatabase database) {
    // Null outside a running test, so a GameAssets has to be created within one.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
        // Parameterized tests have slashes in their names, which would otherwise become nested
        // folders.
        c = (c == '/' ? '-' : c);
    }
    root = std::filesystem::temp_directory_path() / ("kestrova-game-" + name);
    // Clears what an aborted run left behind, as creating a link over an existing one fails. Links
    // are removed without touching their targets.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(data());
    // Must be absolute: a relative link target would be resolved from the link's folder, not from
    // the working folder.
    const std::filesystem::path built = std::filesystem::absolute(BuiltAssets());
    // Without them a screen draws its English defaults and no icons, and would pass unseen.
    for (const char* needed : {"InGameTranslations", "Icons"}) {
        if (!std::filesystem::is_directory(built / needed)) {
            ADD_FAILURE() << "the packaged assets are missing: " << (built / needed)
                          << " is not a folder (set KESTROVA_ASSETS_DIR to the build's assets)";
        }
    }
    if (database == QuizDatabase::Fixture) {
        LinkAssets(built, assets(), PortraitPath(), KESTROVA_FIXTURE_PORTRAITS);
        std::filesystem::copy_file(KESTROVA_FIXTURE_DB, assets() / DATABASE_FILE);
    } else {
        LinkAssets(built, assets(), {}, {});
        std::filesystem::copy_file(built / DATABASE_FILE, assets() / DATABASE_FILE);
    }
}

GameAssets::~GameAssets() {
    std::error_code ignored;
    // The overload with an error code does not throw, which a destructor must not do.
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path GameAssets::BuiltAssets() {
    const char* dir = std::getenv("KESTROVA_ASSETS_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path("assets");
}

std::filesystem::path GameAssets::StagedPortraits() {
    return BuiltAssets() / PortraitPath();
}

std::string GameAssets::MissingPortraitPack() {
    const std::filesystem::path folder = std::filesystem::absolute(StagedPortraits());
    std::error_code ec;
    // With the error code a missing folder gives an empty loop instead of an exception, and so the
    // message below. One picture is enough to count as staged.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
            return {};
        }
    }
    return "portrait pack not staged: " + folder.string() +
           " holds no portraits (configure with KESTROVA_PORTRAITS_DIR naming the pack)";
}

}  // namespace Kestrova::testing
