/*
 * Runs a table of start-up situations through DatabaseProvisioner::Provision, which prepares a
 * working database from a packaged one. A row of CASES holds the stored app version, the state and
 * relative age of both files, and the expected outcome. Arrange turns the first part into real
 * files and preferences inside a temporary folder, and the test body then compares the rest with
 * the return value, the file contents, the stored version and the log. The preferences are reached
 * through static calls and outlive a test, so they are emptied both before and after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DatabaseTestSupport.h"
#include "database/DatabaseProvisioner.h"
#include "database/SQLiteDatabase.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/support/QuotedText.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PlayerPrefs;
using SQLiter::DatabaseProvisioner;
using SQLiter::testing::ExecuteSql;
using SQLiter::testing::QueryText;

constexpr const char* APP_VERSION = "1.0.0";
constexpr const char* PACKAGED = "fixture";  // db_info.version of the packaged copy
// Differs from PACKAGED, so reading db_info.version after the run tells which of the two files the
// working copy came from.
constexpr const char* OLD_COPY = "old working copy";

// EMPTY and NOT_SQLITE are separate cases because SQLite takes a file of zero bytes for a valid
// database without tables, while text in place of the header is refused.
enum class Working { NONE, OLD, NOT_SQLITE, EMPTY };
enum class Packaged { PRESENT, MISSING, NOT_SQLITE };
enum class Age { OLDER, NEWER };  // of the packaged copy, against the working copy

struct ProvisionCase {
    // Also becomes the test's name once other characters are replaced by underscores, so two rows
    // must differ in their letters or digits and not just in punctuation.
    const char* name;
    const char* storedVersion;  // null: the key was never written
    Working working;
    Packaged packaged;
    Age packagedAge;
    bool throughArchive;  // the packaged copy is read through a "file://" address
    bool usable;
    const char* workingAfter;  // db_info.version of the working copy afterwards; null: unreadable
    const char* storedAfter;   // null: key still missing
    const char* logFragment;   // a line that must be logged
    // Matters without a fragment too: a usable row whose level is not Error must log no error at
    // all.
    LogLevel logLevel;
};

// GoogleTest finds this overload through the parameter's namespace and prints it for a failing
// row. The null check comes first because a row without a stored version has no text to quote.
void PrintTo(const ProvisionCase& c, std::ostream* os) {
    *os << c.name << ": stored version "
        << (c.storedVersion != nullptr ? test_support::Quoted(c.storedVersion) : "missing")
        << (c.throughArchive ? ", through file://" : "") << ", usable " << std::boolalpha
        << c.usable;
}

// The age has no effect where the working copy is NONE or the packaged copy is not PRESENT,
// because Arrange sets file times only when both files are there.
const ProvisionCase CASES[] = {
    {"first start", nullptr, Working::NONE, Packaged::PRESENT, Age::OLDER, false, true, PACKAGED,
     APP_VERSION, "AppVersion:1.0.0 is different than last savedDBAppVersion: . Rewriting...",
     LogLevel::Warning},
    {"same version, no working copy", APP_VERSION, Working::NONE, Packaged::PRESENT, Age::OLDER,
     false, true, PACKAGED, APP_VERSION, nullptr, LogLevel::Info},
    {"same version, working copy kept", APP_VERSION, Working::OLD, Packaged::PRESENT, Age::OLDER,
     false, true, OLD_COPY, APP_VERSION, nullptr, LogLevel::Info},
    {"same version, packaged copy newer", APP_VERSION, Working::OLD, Packaged::PRESENT, Age::NEWER,
     false, true, PACKAGED, APP_VERSION, nullptr, LogLevel::Info},
    {"app update", "0.9.0", Working::OLD, Packaged::PRESENT, Age::OLDER, false, true, PACKAGED,
     APP_VERSION, "AppVersion:1.0.0 is different than last savedDBAppVersion: 0.9.0. Rewriting...",
     LogLevel::Warning},
    {"first start, packaged copy missing", nullptr, Working::NONE, Packaged::MISSING, Age::OLDER,
     false, false, nullptr, nullptr, "the packaged database is missing", LogLevel::Error},
    // The version is stored only with a written copy, so the next start tries again.
    {"app update, packaged copy missing", "0.9.0", Working::OLD, Packaged::MISSING, Age::OLDER,
     false, false, OLD_COPY, "0.9.0", "the packaged database is missing", LogLevel::Error},
    {"same version, packaged copy missing", APP_VERSION, Working::OLD, Packaged::MISSING,
     Age::OLDER, false, true, OLD_COPY, APP_VERSION, nullptr, LogLevel::Info},
    {"damaged working copy is rewritten", APP_VERSION, Working::NOT_SQLITE, Packaged::PRESENT,
     Age::OLDER, false, true, PACKAGED, APP_VERSION, "rewriting the damaged working copy",
     LogLevel::Error},
    {"empty working copy is rewritten", APP_VERSION, Working::EMPTY, Packaged::PRESENT, Age::OLDER,
     false, true, PACKAGED, APP_VERSION, "rewriting the damaged working copy", LogLevel::Error},
    {"damaged packaged copy", nullptr, Working::NONE, Packaged::NOT_SQLITE, Age::OLDER, false,
     false, nullptr, APP_VERSION, "is unusable", LogLevel::Error},
    {"first start through the archive", nullptr, Working::NONE, Packaged::PRESENT, Age::OLDER, true,
     true, PACKAGED, APP_VERSION, nullptr, LogLevel::Info},
    {"app update through the archive", "0.9.0", Working::OLD, Packaged::PRESENT, Age::NEWER, true,
     true, PACKAGED, APP_VERSION, nullptr, LogLevel::Info},
    // An archive entry has no readable time: an existing copy of the same version stays.
    {"same version through the archive", APP_VERSION, Working::OLD, Packaged::PRESENT, Age::NEWER,
     true, true, OLD_COPY, APP_VERSION, nullptr, LogLevel::Info},
    {"archive entry missing", nullptr, Working::NONE, Packaged::MISSING, Age::OLDER, true, false,
     nullptr, nullptr, "cannot read the packaged database", LogLevel::Error},
};

class ProvisioningTest : public ::testing::TestWithParam<ProvisionCase> {
protected:
    void SetUp() override {
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::DeleteAll();
        // Both folders must exist before Arrange runs, since neither copy_file nor ofstream
        // creates missing parent folders.
        fs::create_directories(folder.path() / "assets");
        fs::create_directories(folder.path() / "data");
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }

    // Has to run before Provision. A null stored version leaves the key absent, which is a
    // different case from an empty text.
    void Arrange(const ProvisionCase& c) {
        if (c.storedVersion != nullptr) {
            PlayerPrefs::SetString(DatabaseProvisioner::SAVED_DB_VERSION_KEY, c.storedVersion);
        }
        if (c.packaged == Packaged::PRESENT) {
            fs::copy_file(SQLiter::testing::FixtureDatabase(), packaged());
        } else if (c.packaged == Packaged::NOT_SQLITE) {
            // The temporary stream is closed at the end of the statement, so the bytes are in the
            // file before anything reads it.
            std::ofstream(packaged()) << "truncated download";
        }
        if (c.working == Working::OLD) {
            fs::copy_file(SQLiter::testing::FixtureDatabase(), working());
            ExecuteSql(working(), std::string("UPDATE db_info SET version = '") + OLD_COPY + "'");
        } else if (c.working == Working::NOT_SQLITE) {
            std::ofstream(working()) << "garbage where the database was";
        } else if (c.working == Working::EMPTY) {
            // The braces are needed: with parentheses the line would declare a function named
            // working and create no file.
            std::ofstream{working()};
        }
        // The two files are written moments apart, so their own times would say little. The
        // packaged copy is set one hour off the working copy: with a working copy from 12:00,
        // NEWER gives 13:00 and OLDER gives 11:00. This must come after the UPDATE above, which
        // changes the working copy's time again.
        if (c.working != Working::NONE && c.packaged == Packaged::PRESENT) {
            const auto workingTime = fs::last_write_time(working());
            const auto hour = std::chrono::hours(1);
            fs::last_write_time(
                packaged(), c.packagedAge == Age::NEWER ? workingTime + hour : workingTime - hour);
        }
    }

    std::string Location(const ProvisionCase& c) const {
        return c.throughArchive ? "file://" + packaged().string() : packaged().string();
    }

    fs::path packaged() const { return folder.path() / "assets" / "quizdatabase.sqlite"; }
    fs::path working() const { return folder.path() / "data" / "quizdatabase.sqlite"; }

    SQLiter::testing::TempFolder folder;
};

TEST_P(ProvisioningTest, PreparesTheWorkingCopy) {
    const ProvisionCase& c = GetParam();
    Arrange(c);
    // In the rows without a working copy the file does not exist yet at this point; the object is
    // only given its path.
    const SQLiter::SQLiteDatabase db(working(), false);
    // Created after Arrange, so that messages from preparing the files do not count.
    engine::ScopedLogCapture log;
    EXPECT_EQ(DatabaseProvisioner::Provision(Location(c), db, APP_VERSION), c.usable);
    // A null expectation is compared as empty text, which is what QueryText is expected to give
    // for a copy it cannot read.
    EXPECT_EQ(QueryText(working(), "SELECT version FROM db_info"),
              c.workingAfter != nullptr ? c.workingAfter : "");
    // SQLite keeps the WAL mode in the database file itself, so a query that knows only the path
    // can see what Provision left behind.
    if (c.usable) {
        EXPECT_EQ(QueryText(working(), "PRAGMA journal_mode"), "wal");
    }
    // Checked apart from the return value: the row "damaged packaged copy" expects false together
    // with a stored version, so a stored version alone does not mean that the copy can be used.
    if (c.storedAfter != nullptr) {
        EXPECT_EQ(PlayerPrefs::GetString(DatabaseProvisioner::SAVED_DB_VERSION_KEY), c.storedAfter);
    } else {
        EXPECT_FALSE(PlayerPrefs::HasKey(DatabaseProvisioner::SAVED_DB_VERSION_KEY));
    }
    if (c.logFragment != nullptr) {
        EXPECT_TRUE(log.Contains(c.logLevel, c.logFragment)) << c.logFragment;
    }
    // The two rows that rewrite a damaged or empty working copy end usable but do log an error, so
    // they are left out here.
    if (c.usable && c.logLevel != LogLevel::Error) {
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    // Holds for the failing rows as well: no partial file may stay beside the working copy.
    EXPECT_FALSE(fs::exists(working().string() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ProvisioningTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ProvisionCase>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "first start" becomes "first_start".
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

}  // namespace
