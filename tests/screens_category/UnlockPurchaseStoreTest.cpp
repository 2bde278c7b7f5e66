// A purchase reaches the preference file at once and whole: the store file is replaced exactly
// once between the tap and the end of the purchase, and that one version already holds both
// the unlocked level and the spent diamonds, so a kill at any moment after the tap leaves
// either the old store or the bought level with its price paid. The file is read back by a
// store object of its own, with no save made by the test.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "CategoryScreenPaths.h"
#include "core/GameEventListener.h"
#include "core/GameEvents.h"
#include "core/KSVEventManager.h"
#include "core/KSVGameState.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace Kestrova {
namespace {

using namespace category_paths;
using testing::Screens;

constexpr std::string_view DIAMONDS_KEY = KSVGameState::HEALTH_DIAMOND_NUMBER_PREF;

// Counts how often a file of a folder is replaced (renamed into place), as the store's atomic
// save does once per write of the file.
class ReplacementWatch {
public:
    explicit ReplacementWatch(const std::filesystem::path& file)
        : name_(file.filename().string()), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) {
            inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_TO);
        }
    }
    ~ReplacementWatch() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    ReplacementWatch(const ReplacementWatch&) = delete;
    ReplacementWatch& operator=(const ReplacementWatch&) = delete;

    bool watching() const { return fd_ >= 0; }
    // Replacements since the last call.
    int Take() {
        int count = 0;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (;;) {
            const ssize_t length = read(fd_, buffer.data(), buffer.size());
            if (length <= 0) {
                return count;
            }
            for (ssize_t at = 0; at < length;) {
                inotify_event event{};
                std::memcpy(&event, buffer.data() + at, sizeof event);
                const char* eventName = buffer.data() + at + sizeof(inotify_event);
                if ((event.mask & IN_MOVED_TO) != 0 && event.len > 0 && name_ == eventName) {
                    ++count;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
    }

private:
    std::string name_;
    int fd_;
};

// What a store of its own reads from the file.
struct OnDisk {
    int diamonds;
    int level2;
};

OnDisk Read(const std::filesystem::path& file) {
    const engine::PreferenceStore fresh(file);
    return {fresh.GetInt(DIAMONDS_KEY, -1), fresh.GetInt("2_level", -1)};
}

// The game's store on a file for the test's span; the built-in one afterwards.
struct FileStore {
    test_support::TempFolder folder;
    engine::PreferenceStore store{folder.path() / engine::PreferenceStore::DEFAULT_FILE_NAME};
    ~FileStore() { engine::PlayerPrefs::Use(nullptr); }
};

TEST(UnlockPurchaseStore, ThePurchaseIsOneWriteOfTheFileHoldingBothHalves) {
    FileStore file;
    testing::ScreensSetup setup = CategoryFirst();
    setup.prepareStore = [&file] {
        engine::PlayerPrefs::Use(&file.store);
        engine::PlayerPrefs::SetInt(DIAMONDS_KEY, 82);
        engine::PlayerPrefs::Save();
    };
    Screens screens(setup);
    ASSERT_NE(screens.driver, nullptr);
    const std::filesystem::path path = file.store.path();
    ASSERT_TRUE(screens.driver->Tap(UnlockButton(2)));
    ASSERT_TRUE(screens.driver->IsVisible(DIALOG));

    ReplacementWatch watch(path);
    ASSERT_TRUE(watch.watching());
    // Right after the purchase, before the list is rebuilt: what the file held then.
    std::optional<int> writesByThePurchase;
    std::optional<OnDisk> afterThePurchase;
    GameEventListener balanceChanged([&] {
        writesByThePurchase = watch.Take();
        afterThePurchase = Read(path);
    });
    KSVEventManager::StartListening(GameEvents::REFRESH_DIAMONDS_DISPLAYING, balanceChanged);

    ASSERT_TRUE(screens.driver->Tap(YES_BUTTON));
    ASSERT_TRUE(writesByThePurchase.has_value());
    EXPECT_EQ(*writesByThePurchase, 1);
    EXPECT_EQ(afterThePurchase->diamonds, 0);
    EXPECT_EQ(afterThePurchase->level2, 1);

    const OnDisk afterTheTap = Read(path);
    EXPECT_EQ(afterTheTap.diamonds, 0);
    EXPECT_EQ(afterTheTap.level2, 1);
    KSVEventManager::StopListening(GameEvents::REFRESH_DIAMONDS_DISPLAYING, balanceChanged);
}

}  // namespace
}  // namespace Kestrova
