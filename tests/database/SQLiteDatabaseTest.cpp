/*
 * Tests a layer over SQLite: reading rows as integer, text or absent, reusing connections, and
 * turning failures into exceptions. Each test gets a temporary folder with a small database file
 * written through a separate helper, so what the layer reads or writes is checked against
 * independent access. Failures are told apart by two messages, one for a file that can't be opened
 * and one for SQL that can't be run, and come with a logged error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "DatabaseTestSupport.h"
#include "database/SQLiteDatabase.h"
#include "database/SqliteException.h"
#include "engine/platform/ScopedLogCapture.h"

namespace {

using SQLiter::DataTable;
using SQLiter::SQLiteDatabase;
using SQLiter::SqliteException;
using SQLiter::testing::ExecuteSql;
using SQLiter::testing::TempFolder;

class SQLiteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two rows hold the edge values: 4294967296 lies past 32 bits and -2147483648 is the
        // lowest that fits, one column is NULL and one text looks like a number. The unique column
        // u gives a fixed order and lets a repeated 1 serve as a failing insert.
        ExecuteSql(file(),
                   "CREATE TABLE t (i INTEGER, s TEXT, n TEXT, big INTEGER, r REAL,"
                   " u INTEGER UNIQUE);"
                   "INSERT INTO t VALUES (-7, 'Jeanne d''Arc', NULL, 4294967296, 1.5, 1);"
                   "INSERT INTO t VALUES (2147483647, '42', 'x', -2147483648, 0, 2);");
    }

    std::filesystem::path file() const { return folder.path() / "t.sqlite"; }

    // The error message of running `run`, or "no exception".
    template <class F>
    static std::string FailureOf(F run) {
        try {
            // Only SqliteException is turned into text; any other exception passes through and
            // fails the test.
            run();
        } catch (const SqliteException& e) {
            return e.what();
        }
        return "no exception";
    }

    TempFolder folder;
};

TEST_F(SQLiteDatabaseTest, ReadsRowsByColumnNameAsIntegerTextOrAbsent) {
    const DataTable table =
        SQLiteDatabase(file(), false).ExecuteQuery("SELECT * FROM t ORDER BY u");
    ASSERT_EQ(table.rows.size(), 2u);
    const SQLiter::DataRow& first = table.rows[0];
    EXPECT_EQ(first.GetInt("i"), -7);
    EXPECT_EQ(first.GetText("s"), "Jeanne d'Arc");
    EXPECT_TRUE(first.IsNull("n"));
    EXPECT_EQ(first.GetText("n"), std::nullopt);
    EXPECT_EQ(first.GetInt("big"), std::nullopt);  // outside 32 bits
    EXPECT_EQ(first.GetInt("r"), std::nullopt);
    EXPECT_EQ(first.GetInt("missing"), std::nullopt);
    EXPECT_TRUE(first.IsNull("missing"));
    const SQLiter::DataRow& second = table.rows[1];
    EXPECT_EQ(second.GetInt("i"), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit an int, so the plain literal with a
    // minus would have a wider type.
    EXPECT_EQ(second.GetInt("big"), -2147483647 - 1);
    EXPECT_EQ(second.GetInt("s"), std::nullopt);  // a text is not a number
    EXPECT_EQ(second.GetText("i"), std::nullopt);
    EXPECT_EQ(second.GetText("n"), "x");
}

// Rows read in place give what a DataRow gives.
TEST_F(SQLiteDatabaseTest, RowsReadInPlaceGiveWhatTheTableGives) {
    const SQLiteDatabase db(file(), false);
    const char* sql = "SELECT i, s, n, big, r FROM t ORDER BY u";
    const DataTable table = db.ExecuteQuery(sql);
    std::size_t row = 0;
    db.Open().ForEachRow(sql, [&](const SQLiter::RowCursor& cursor) {
        // In a lambda this leaves only the lambda, but it still keeps the index below in range.
        ASSERT_LT(row, table.rows.size());
        for (const std::string_view column : {"i", "s", "n", "big", "r", "missing"}) {
            EXPECT_EQ(cursor.GetInt(column), table.rows[row].GetInt(column)) << row << column;
            EXPECT_EQ(cursor.GetText(column), table.rows[row].GetText(column)) << row << column;
        }
        ++row;
    });
    EXPECT_EQ(row, 2u);
    EXPECT_EQ(FailureOf([&] { db.Open().ForEachRow("SELECT nothing", [](const auto&) {}); }),
              SqliteException::NOT_EXECUTED);
}

// A kept connection serves the next request as a fresh one would: it sees what others wrote
// meanwhile, and one given back inside a transaction is closed, not handed on with it.
TEST_F(SQLiteDatabaseTest, KeptConnectionsSeeOtherWritersAndNeverCarryATransaction) {
    SQLiteDatabase db(file(), false);
    db.KeepConnections();
    const auto count = [&db] {
        return db.Open().ExecuteQuery("SELECT count(*) AS c FROM t").rows.at(0).GetInt("c");
    };
    // The first count gives its connection back at the end of the statement; the second must see
    // the row written by another connection in between.
    EXPECT_EQ(count(), 2);
    ExecuteSql(file(), "INSERT INTO t (u) VALUES (3);");
    EXPECT_EQ(count(), 3);
    {
        const SQLiter::SQLiteConnection left = db.Open();
        left.ExecuteNonQuery("BEGIN");
        left.ExecuteNonQuery("INSERT INTO t (u) VALUES (4)");
    }  // given back uncommitted: rolled back as it closes
    // Had the connection come back with its open transaction, this row would join it, stay
    // uncommitted and not be seen by the separate read below.
    db.Open().ExecuteNonQuery("INSERT INTO t (u) VALUES (5)");
    EXPECT_EQ(test_support::QueryRows(file(), "SELECT u FROM t WHERE u > 3"),
              (test_support::SqlRows{{"5"}}));
}

TEST_F(SQLiteDatabaseTest, QueryWithoutRowsGivesAnEmptyTableWithItsColumns) {
    const DataTable table =
        SQLiteDatabase(file(), false).ExecuteQuery("SELECT i, s FROM t WHERE i = 0");
    EXPECT_EQ(table.columns, (std::vector<std::string>{"i", "s"}));
    EXPECT_TRUE(table.rows.empty());
}

TEST_F(SQLiteDatabaseTest, FailuresRaiseTheTwoMessagesAndLogTheSqliteError) {
    const SQLiteDatabase db(file(), false);
    // Creating the object for a missing file doesn't fail; the error comes with the first request.
    const SQLiteDatabase missing(folder.path() / "none.sqlite", false);
    const struct {
        const char* name;
        std::function<void()> run;
        std::string_view message;
    } cases[] = {
        {"missing file query", [&] { missing.ExecuteQuery("SELECT 1"); },
         SqliteException::NOT_OPEN},
        {"missing file statement", [&] { missing.ExecuteNonQuery("PRAGMA synchronous=NORMAL"); },
         SqliteException::NOT_OPEN},
        {"bad SQL", [&] { db.ExecuteQuery("SELECT nothing FROM nowhere"); },
         SqliteException::NOT_EXECUTED},
        {"empty SQL", [&] { db.ExecuteQuery("  "); }, SqliteException::NOT_EXECUTED},
        {"statement that fails", [&] { db.ExecuteNonQuery("INSERT INTO t (u) VALUES (1)"); },
         SqliteException::NOT_EXECUTED},
        {"statement that returns rows", [&] { db.ExecuteNonQuery("SELECT * FROM t"); },
         SqliteException::NOT_EXECUTED},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that exactly one error line belongs to it.
        engine::ScopedLogCapture log;
        EXPECT_EQ(FailureOf(c.run), c.message) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    }
    // A failed open must not leave an empty new file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "none.sqlite"));
}

TEST_F(SQLiteDatabaseTest, FileThatIsNotADatabaseCannotBeQueried) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // query. SQLite looks at the content only when it is first read, hence the failure to execute
    // rather than to open.
    std::ofstream(file(), std::ios::trunc) << "this is not a database, just text\n";
    engine::ScopedLogCapture log;
    EXPECT_EQ(FailureOf([&] { SQLiteDatabase(file(), false).ExecuteQuery("SELECT * FROM t"); }),
              SqliteException::NOT_EXECUTED);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a database"));
}

TEST_F(SQLiteDatabaseTest, DebugSwitchLogsEverySqlText) {
    engine::ScopedLogCapture log;
    SQLiteDatabase(file(), true).ExecuteQuery("SELECT i FROM t");
    SQLiteDatabase(file(), false).ExecuteQuery("SELECT s FROM t");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "SELECT i FROM t"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "SELECT s FROM t"));
}

}  // namespace
