/*
 * Forwards each preference call to the store that one atomic pointer names at that moment, or to a
 * process-wide fallback while the pointer is null. The pointer is read anew for each call, so
 * calls before and after Use() can reach different stores, and no values are carried from one to
 * the other.
 */
#include "engine/platform/PlayerPrefs.h"

#include <atomic>

#include "engine/platform/PreferenceStore.h"

namespace engine {

namespace {

// Not owned. The atomic covers only the swap: a call that already loaded the old pointer goes on
// using that store after Use() returns.
std::atomic<PreferenceStore*> installed{nullptr};

// Built at the first call that needs it. Its values survive a Use(&other) followed by
// Use(nullptr).
PreferenceStore& BuiltIn() {
    static PreferenceStore inMemory;
    return inMemory;
}

}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) {
    installed.store(store);
}

PreferenceStore& PlayerPrefs::store() {
    PreferenceStore* current = installed.load();
    return current != nullptr ? *current : BuiltIn();
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    store().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    store().DeleteAll();
}

bool PlayerPrefs::Save() {
    return store().Save();
}

}  // namespace engine
