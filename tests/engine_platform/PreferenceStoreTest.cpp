/*
 * Checks that preferences live in memory until Save puts them in a file, and that a second store
 * opened on that path reads the same values back. The usual route is to fill a store, call Save,
 * build another PreferenceStore on the path and compare. The fixture supplies a temporary folder,
 * a path inside it and a log capture, so tests can also count what was logged. Tests of damage and
 * leftovers write bytes straight into the folder, then open a store, since loading happens in the
 * constructor.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/detail/FileIo.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    // A read that yields no value becomes "<missing>", so a comparison with expected bytes fails
    // with a readable text.
    std::string ReadStoreFile() const {
        std::string error;
        return detail::ReadWholeFile(file, error).value_or("<missing>");
    }
    // Matches by name prefix, so a directory that was moved aside counts as well as a file. The
    // iterator gives no fixed order, hence callers check the size before they use the first entry.
    std::vector<std::filesystem::path> SetAsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.kvs.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Keep `folder` above `file`: members are initialised in declaration order and `file` is built
    // from folder.path().
    test_support::TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.kvs";
    ScopedLogCapture log;
};

// Gives 400 rounds of the bytes 1 to 255, 102,000 bytes in total. They include control characters,
// quotes, line ends and sequences that are not valid UTF-8; the zero byte is left out.
std::string BinaryIshText() {
    std::string text;
    for (int round = 0; round < 400; ++round) {
        for (int byte = 1; byte < 256; ++byte) {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

TEST_F(PreferenceStoreTest, WritesStayInMemoryUntilSave) {
    PreferenceStore store(file);
    store.SetInt("healthDiamondNumber", 30);
    EXPECT_EQ(store.GetInt("healthDiamondNumber"), 30);
    // Neither the constructor nor SetInt creates the file. The second store below therefore lacks
    // the key while the first one already returns 30.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(PreferenceStore(file).HasKey("healthDiamondNumber"));

    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("healthDiamondNumber"), 30);
    // Opening a store whose file does not exist yet is normal and logs nothing.
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PreferenceStoreTest, AwkwardTextsAndKeysRoundTrip) {
    const std::vector<std::string> texts = {
        "",
        "\"quoted\" and 'single'",
        "line one\nline two\r\nline three\n",
        "\ttabbed\t",
        "back\\slash \\n \\\" \\",
        "= ; # [section] key=value",
        "Zażółć gęślą jaźń ĄĘŁŃÓŚŹŻ",
        "中文字符 简体 繁體",
        "😀 emoji and \u00A0 no-break space",
        std::string(100'000, 'x'),
        BinaryIshText(),
    };
    {
        PreferenceStore store(file);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store.SetString("text" + std::to_string(i), texts[i]);
            // The texts serve as part of keys too, so keys need the same care as values. The
            // suffix gives even the empty text a key of its own, "#key".
            store.SetString(texts[i] + "#key", "value of key " + std::to_string(i));
        }
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore reloaded(file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(reloaded.GetString("text" + std::to_string(i)), texts[i]) << "text " << i;
        EXPECT_EQ(reloaded.GetString(texts[i] + "#key"), "value of key " + std::to_string(i));
    }
}

TEST_F(PreferenceStoreTest, NumbersRoundTripExactly) {
    const std::int32_t ints[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    const float floats[] = {0.f,
                            -0.f,
                            1.5f,
                            -1e-30f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    {
        PreferenceStore store(file);
        for (std::size_t i = 0; i < std::size(ints); ++i) {
            store.SetInt("i" + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            store.SetFloat("f" + std::to_string(i), floats[i]);
        }
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore reloaded(file);
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        // The default 42 is none of the stored numbers, so a lost key cannot pass for a kept one,
        // as it could for 0 with a default of 0.
        EXPECT_EQ(reloaded.GetInt("i" + std::to_string(i), 42), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float value = reloaded.GetFloat("f" + std::to_string(i), 42.f);
        EXPECT_EQ(value, floats[i]);
        // -0.f and 0.f compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(value), std::signbit(floats[i]));
    }
}

TEST_F(PreferenceStoreTest, MissingKeyOrOtherKindGivesTheDefault) {
    PreferenceStore store(file);
    store.SetString("name", "Ada");
    store.SetInt("count", 3);
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(log.lines().size(), 0u);

    // A value of another kind is neither converted nor returned: "count" holds 3, yet GetFloat
    // gives the caller's 2.5. Unlike a missing key, this logs a warning.
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("count", "x"), "x");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"name\" holds a text, not an integer"), 1);
    // Two, because GetFloat and GetString each met the integer in "count".
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"count\" holds an integer"), 2);

    // A write replaces the kind along with the value, so the text under "name" is no obstacle.
    store.SetInt("name", 9);
    EXPECT_EQ(store.GetInt("name"), 9);
}

TEST_F(PreferenceStoreTest, DeletionsArePersistedBySave) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("b");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).keys(), (std::vector<std::string>{"a", "c"}));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    // Emptying the store is a change like others and needs its own Save; until then the file still
    // holds "a" and "c".
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(PreferenceStore(file).keys().empty());
}

TEST_F(PreferenceStoreTest, KeyOrderAndFileBytesDoNotDependOnWriteOrder) {
    const std::vector<std::string> names = {"zeta", "alpha", "5_level_won", "10_level_won", "Beta"};
    {
        PreferenceStore store(file);
        for (const std::string& name : names) {
            store.SetInt(name, 1);
        }
        ASSERT_TRUE(store.Save());
    }
    const std::string firstBytes = ReadStoreFile();
    {
        PreferenceStore store(folder.path() / "other.kvs");
        // The same keys go in backwards, so equal bytes show that the file's order comes from the
        // keys and not from the calls.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            store.SetInt(*name, 1);
        }
        ASSERT_TRUE(store.Save());
        std::string error;
        EXPECT_EQ(detail::ReadWholeFile(store.path(), error), firstBytes);
    }
    // Keys sort by their bytes, not as numbers or words: "10" comes before "5" since '1' < '5',
    // and capitals come before small letters.
    const std::vector<std::string> sorted = {"10_level_won", "5_level_won", "Beta", "alpha",
                                             "zeta"};
    EXPECT_EQ(PreferenceStore(file).keys(), sorted);
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
    std::string valid;
    {
        PreferenceStore store(file);
        store.SetInt("healthDiamondNumber", 120);
        store.SetString("savedDBAtAppVersionKey", "1.0.0");
        ASSERT_TRUE(store.Save());
        valid = ReadStoreFile();
    }
    std::string wrongChecksum = valid;
    // Flips one bit three bytes from the end, so the file keeps its size and its beginning.
    wrongChecksum[wrongChecksum.size() - 3] ^= 0x20;
    std::string wrongLength = valid;
    // Byte 12 lies within the 20 bytes that the "header only" case keeps. Raising it by one leaves
    // the file's real size as it was.
    wrongLength[12] = static_cast<char>(wrongLength[12] + 1);
    struct DamageCase {
        const char* name;
        std::string bytes;
    };
    // The last case matters: a file of zero bytes counts as damage and is logged, whereas a file
    // that does not exist silently gives an empty store.
    const DamageCase cases[] = {
        {"garbage", "this is not a preference store at all \x01\x02\xff"},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"header only", valid.substr(0, 20)},
        {"wrong checksum", wrongChecksum},
        {"wrong length", wrongLength},
        {"trailing bytes", valid + "x"},
        {"empty", ""},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        // Copies and log lines of the previous case must go first, or the counts of exactly one
        // below would include them.
        for (const auto& aside : SetAsideFiles()) {
            std::filesystem::remove(aside);
        }
        log.Clear();
        folder.Write("prefs.kvs", damage.bytes);

        PreferenceStore store(file);
        EXPECT_TRUE(store.keys().empty());
        EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "set aside"), 1);
        const auto asides = SetAsideFiles();
        ASSERT_EQ(asides.size(), 1u);
        std::string error;
        // The damaged bytes survive unchanged under the new name, and the old path is vacant: the
        // file is moved, not copied or deleted.
        EXPECT_EQ(detail::ReadWholeFile(asides[0], error), damage.bytes);
        EXPECT_FALSE(std::filesystem::exists(file));

        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
    }
}

TEST_F(PreferenceStoreTest, UnreadableStoreIsSetAsideToo) {
    // A directory at the store's path exists but cannot be read as a file. This works for any
    // user, whereas permission bits would not stop root.
    std::filesystem::create_directory(file);
    PreferenceStore store(file);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot be read"), 1);
    EXPECT_EQ(SetAsideFiles().size(), 1u);
    store.SetInt("a", 1);
    // This Save needs the path to be vacant, because a file cannot replace a directory there.
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, FailedSaveIsLoggedAndKeepsTheValues) {
    // Save does not create the missing folder, which makes it fail here.
    const auto missingFolder = folder.path() / "not yet";
    PreferenceStore store(missingFolder / "prefs.kvs");
    store.SetString("name", "Ada");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error, "could not save"), 1);
    EXPECT_EQ(store.GetString("name"), "Ada");

    std::filesystem::create_directory(missingFolder);
    // No value is written between the two saves, so the failed one must leave the store marked as
    // changed; otherwise this Save would find nothing to do and write no file.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(missingFolder / "prefs.kvs").GetString("name"), "Ada");
}

TEST_F(PreferenceStoreTest, LeftoverTemporaryFileOfACrashIsHarmless) {
    {
        PreferenceStore store(file);
        store.SetInt("kept", 4);
        ASSERT_TRUE(store.Save());
    }
    // Temporary names are per process: a dead process's are cleared, a running one's stay.
    folder.Write("prefs.kvs.tmp", "half written by an older build");
    // The number after the dash is a process id. This one is above Linux's highest possible id,
    // 4194304, so no running process can own the file.
    folder.Write("prefs.kvs.tmp-999999999", "half written by a process that is gone");
    // Process 1 runs as long as the system does, so this file must be left alone.
    folder.Write("prefs.kvs.tmp-1", "being written by a running process");
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("kept"), 4);
    store.SetInt("kept", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("kept"), 5);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.kvs.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.kvs.tmp-999999999"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "prefs.kvs.tmp-1"));
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(PreferenceStoreTest, WritesFromSeveralThreadsDuringSavesAreAllKept) {
    PreferenceStore store(file);
    constexpr int THREADS = 4;
    constexpr int KEYS_PER_THREAD = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < THREADS; ++t) {
        // `t` is captured by value because the loop goes on changing it. `store` can be captured
        // by reference, since the threads are joined before it goes out of scope.
        writers.emplace_back([&store, t] {
            for (int i = 0; i < KEYS_PER_THREAD; ++i) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                store.SetInt(key, i);
                // Threads write separate keys, so the value just written must come back whatever
                // the others do.
                EXPECT_EQ(store.GetInt(key, -1), i);
            }
        });
    }
    // These saves can overlap the writers, and how many keys they catch is left to chance; they
    // need only succeed.
    for (int save = 0; save < 5; ++save) {
        EXPECT_TRUE(store.Save());
    }
    for (auto& writer : writers) {
        writer.join();
    }
    // A write that landed during an earlier save must still count as unsaved now. If a save
    // cleared the changed mark too late, such keys would be absent from the 800 expected below.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).keys().size(),
              static_cast<std::size_t>(THREADS * KEYS_PER_THREAD));
}

// A store built without a path has nowhere to write, and its Save reports success instead of an
// error. Values are still kept in memory.
TEST(PreferenceStoreInMemoryTest, SaveSucceedsWithoutAFile) {
    PreferenceStore store;
    store.SetFloat("volume", 0.5f);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.path().empty());
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A true result from Save means that nothing is left to write, not that the file was touched.
// Foreign bytes put into the file reveal whether a save really wrote.
TEST_F(PreferenceStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    PreferenceStore store(file);
    store.SetInt("timer", 1);
    ASSERT_TRUE(store.Save());
    const std::string saved = ReadStoreFile();

    // Another writer's bytes stay: an unchanged store does not rewrite its file.
    folder.Write("prefs.kvs", "someone else's bytes");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadStoreFile(), "someone else's bytes");

    store.SetInt("timer", 1);  // a write, even of the same value, is saved
    EXPECT_TRUE(store.Save());
    // The rewrite restores the earlier bytes exactly: the store writes from memory and does not
    // look at what the file holds by then.
    EXPECT_EQ(ReadStoreFile(), saved);

    store.DeleteKey("missing");  // deleting nothing changes nothing
    folder.Write("prefs.kvs", "x");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(ReadStoreFile(), "x");
}

}  // namespace
}  // namespace engine
