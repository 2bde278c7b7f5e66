#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

// Static facade over the game's PreferenceStore. Until Use() installs one (the app installs the
// file in the data folder), a built-in in-memory store answers, which is what tests get.
class PlayerPrefs {
public:
    // nullptr goes back to the built-in in-memory store. The store must outlive its use here.
    static void Use(PreferenceStore* store);
    static PreferenceStore& store();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes the store (inside a PreferenceBatch the flush waits for the batch's end).
    static bool Save();
};

}  // namespace engine
