#pragma once
// Test support for the core: a fresh engine runtime and an empty file-backed preference store
// per test, and snapshots of what a store holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/KSVGameState.h"
#include "core/KSVPerson.h"
#include "core/KSVQuizEntry.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"

namespace Kestrova::testing {

using StoreSnapshot = std::map<std::string, std::int32_t>;

inline StoreSnapshot SnapshotOf(const engine::PreferenceStore& store) {
    StoreSnapshot snapshot;
    for (const std::string& key : store.keys()) {
        snapshot[key] = store.GetInt(key);
    }
    return snapshot;
}

// A question as the database draws it: the correct person first, then the wrong answers.
inline KSVQuizEntry MakeEntry(std::int32_t firstId, std::int32_t answers) {
    KSVQuizEntry entry;
    for (std::int32_t i = 0; i < answers; ++i) {
        entry.peopleList.push_back(std::make_shared<const KSVPerson>(
            firstId + i, "Person " + std::to_string(firstId + i), nullptr, "", "male", i == 0));
    }
    return entry;
}

inline QuizList MakeQuizList(std::int32_t length, std::int32_t answers) {
    QuizList list;
    for (std::int32_t q = 0; q < length; ++q) {
        list.push_back(MakeEntry(q * 100, answers));
    }
    return list;
}

// Stand-ins for the answer controls of the board: distinct addresses, never dereferenced.
inline engine::Toggle* FakeToggle(std::size_t index) {
    static char slots[16];
    return reinterpret_cast<engine::Toggle*>(&slots[index]);
}

// The board's map for an entry: control i stands for person i.
inline KSVGameState::AnswerControlMap MapOf(const KSVQuizEntry& entry) {
    KSVGameState::AnswerControlMap map;
    for (std::size_t i = 0; i < entry.peopleList.size(); ++i) {
        map[FakeToggle(i)] = entry.peopleList[i];
    }
    return map;
}

// Every test gets a runtime and its own store file, installed behind PlayerPrefs.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("kestrova-core-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ReopenStore();
    }

    void TearDown() override {
        runtime.reset();
        engine::PlayerPrefs::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Stores the values and flushes them, as an earlier run of the game would have.
    void StoreOnDisk(const StoreSnapshot& values) {
        for (const auto& [key, value] : values) {
            store->SetInt(key, value);
        }
        ASSERT_TRUE(store->Save());
        ReopenStore();
    }

    // What a fresh start would find in the file.
    StoreSnapshot OnDisk() const { return SnapshotOf(engine::PreferenceStore(storePath())); }
    StoreSnapshot InMemory() const { return SnapshotOf(*store); }

    std::filesystem::path storePath() const { return folder / "preferences.kvs"; }

    std::filesystem::path folder;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();

private:
    void ReopenStore() {
        engine::PlayerPrefs::Use(nullptr);
        store = std::make_unique<engine::PreferenceStore>(storePath());
        engine::PlayerPrefs::Use(store.get());
    }
};

}  // namespace Kestrova::testing
