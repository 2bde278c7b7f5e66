#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/detail/PreferenceCodec.h"

namespace engine {

// Key-value store of 32-bit integers, floats and UTF-8 texts, backed by one file.
// Writes stay in memory until Save(), which replaces the file atomically (temporary file, fsync,
// rename, fsync of the folder): after a crash at any moment the file holds the previous or the
// new save, never a mix. A plain file was chosen over an SQLite transaction because the store is
// small, written whole, and needs no queries. A damaged or unreadable file found on load is set
// aside as "<name>.damaged-<time>", logged as an error, and the store starts empty.
// Reading a key of another kind gives the default with a warning. Thread-safe.
class PreferenceStore {
public:
    static constexpr std::string_view DEFAULT_FILE_NAME = "preferences.kvs";

    // A store in memory only; Save() keeps nothing and succeeds.
    PreferenceStore();
    // Loads `file` now (a missing file is an empty store; the folder must exist to save).
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key, in the store's stable (sorted) order.
    std::vector<std::string> keys() const;

    // Writes every value to the file when anything changed since the last load or save. On
    // failure logs an error, returns false and keeps the values in memory (a later Save() may
    // succeed).
    bool Save();

    const std::filesystem::path& path() const { return file; }

private:
    template <class T>
    T Get(std::string_view key, T defaultValue, std::string_view kindName) const;
    void Set(std::string_view key, detail::PreferenceValue value);
    void Load();
    void SetAside(const std::string& reason);

    mutable std::mutex mutex;
    std::filesystem::path file;
    detail::PreferenceMap values;
    bool unsaved = false;  // a value changed since the file was last read or written
};

}  // namespace engine
