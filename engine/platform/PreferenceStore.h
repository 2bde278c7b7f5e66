#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/detail/PreferenceCodec.h"

namespace engine {

// Key-value store of 32-bit integers, floats and UTF-8 texts, backed by one file.
// Writes stay in memory until Save(), which replaces the file atomically (temporary file, fsync,
// rename, fsync of the folder): after a crash at any moment the file holds the previous or the
// new save, never a mix. A plain file was chosen over an SQLite transaction because the store is
// small, written whole, and needs no queries. Each save keeps the file it replaces as
// "<name>.previous" (a second name of the same bytes, so keeping it costs no copy).
// A damaged or unreadable file found on load is set aside as "<name>.damaged-<time>" and logged
// as an error; the previous copy is loaded in its place, and only when that is damaged or missing
// too does the store start empty (then progressLost() tells so). A missing file with a previous
// copy beside it (set aside in an earlier run that saved nothing since) loads that copy.
// Between BeginBatch() and the matching EndBatch() every Save() is deferred to one save at the
// end, so a group of writes reaches the file together or not at all.
// Reading a key of another kind gives the default with a warning. Thread-safe.
class PreferenceStore {
public:
    static constexpr std::string_view DEFAULT_FILE_NAME = "preferences.kvs";
    static constexpr std::string_view PREVIOUS_SUFFIX = ".previous";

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
    // Inside a batch it only notes that a save is wanted and returns true.
    bool Save();

    // Batches nest; the outermost EndBatch() saves when a Save() was asked for inside, and
    // returns what that save returned (true when none was needed).
    void BeginBatch();
    bool EndBatch();

    // True when a store file existed but neither it nor its previous copy could be read, so
    // the saved values were lost on load.
    bool progressLost() const;

    const std::filesystem::path& path() const { return file; }
    std::filesystem::path previousPath() const;

private:
    template <class T>
    T Get(std::string_view key, T defaultValue, std::string_view kindName) const;
    void Set(std::string_view key, detail::PreferenceValue value);
    bool SaveLocked();
    void Load();
    // The decoded file, or nullopt with the reason it cannot be used.
    std::optional<detail::PreferenceMap> Read(const std::filesystem::path& from,
                                              std::string& reason) const;
    // Renames a damaged file out of the way; the new name, or empty when that failed (logged).
    std::filesystem::path SetAside(const std::filesystem::path& damaged);
    // SetAside() and what became of the file, for the log line.
    std::string SetAsideText(const std::filesystem::path& damaged);
    void KeepPrevious();

    mutable std::mutex mutex;
    std::filesystem::path file;
    detail::PreferenceMap values;
    bool unsaved = false;  // a value changed since the file was last read or written
    int batchDepth = 0;
    bool savePending = false;  // a Save() was asked for inside the open batch
    bool lost = false;
};

}  // namespace engine
