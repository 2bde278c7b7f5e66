/*
 * Keeps typed values in a map behind one mutex and decides when they go to disk. Setters and
 * deletes change only the map and raise `unsaved`; SaveLocked() encodes the whole map and lowers
 * the flag only after a successful write, so a later Save() tries a failed one again. Save() and
 * EndBatch() both end in SaveLocked(), and the batch depth decides which of them writes. The mutex
 * is not recursive, so code that holds it must not call a public method that locks.
 */
#include "engine/platform/PreferenceStore.h"

#include <array>

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/detail/FileIo.h"

namespace engine {

namespace {

// The order must match the alternatives of detail::PreferenceValue, because Get() picks the stored
// kind's name with the variant's index().
constexpr std::array<std::string_view, 3> KIND_NAMES{"an integer", "a float", "a text"};

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : file(std::move(file)) {
    // `file` here is the moved-from parameter, while Load() works on the member of the same name.
    Load();
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue, std::string_view kindName) const {
    std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    // Kinds must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a", 1.5f) logs
    // a warning and returns 1.5.
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    Debug::LogWarning(Format("PreferenceStore: key \"{0}\" holds {1}, not {2}; the default is used",
                             key, KIND_NAMES[found->second.index()], kindName));
    return defaultValue;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get<std::int32_t>(key, defaultValue, KIND_NAMES[0]);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue, KIND_NAMES[1]);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue), KIND_NAMES[2]);
}

void PreferenceStore::Set(std::string_view key, detail::PreferenceValue value) {
    std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if (found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
    // Raised even when the new value equals the old one, so the next Save() still writes.
    unsaved = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.find(key) != values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if (found != values.end()) {
        values.erase(found);
        unsaved = true;
    }
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex);
    // Must be worked out before clear() empties the map; the left side keeps an earlier unsaved
    // change alive when the map is already empty.
    unsaved = unsaved || !values.empty();
    values.clear();
}

std::vector<std::string> PreferenceStore::keys() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& entry : values) {
        out.push_back(entry.first);
    }
    return out;
}

bool PreferenceStore::Save() {
    std::lock_guard lock(mutex);
    if (batchDepth > 0) {
        savePending = true;
        return true;
    }
    return SaveLocked();
}

void PreferenceStore::BeginBatch() {
    std::lock_guard lock(mutex);
    ++batchDepth;
}

bool PreferenceStore::EndBatch() {
    std::lock_guard lock(mutex);
    // An unmatched call leaves the depth at 0. At -1, the next BeginBatch() would only reach 0 and
    // its saves would not be deferred.
    if (batchDepth == 0) {
        Debug::LogWarning("PreferenceStore: EndBatch() without a batch");
        return true;
    }
    if (--batchDepth > 0 || !savePending) {
        return true;
    }
    // Cleared even if the save then fails; `unsaved` stays set, so a later Save() still writes.
    savePending = false;
    return SaveLocked();
}

bool PreferenceStore::progressLost() const {
    std::lock_guard lock(mutex);
    return lost;
}

// The caller holds the mutex, so other threads' reads and writes wait until the file work is done.
bool PreferenceStore::SaveLocked() {
    // Nothing changed since the last load or save: the file already holds these values, and a
    // durable write costs two fsyncs.
    if (file.empty() || !unsaved) {
        return true;
    }
    // Must come before the write, which replaces the file that this step keeps.
    KeepPrevious();
    std::string error;
    if (!detail::WriteFileAtomically(file, detail::EncodePreferences(values), error)) {
        Debug::LogError(
            Format("PreferenceStore: could not save \"{0}\" ({1}); the values stay in memory",
                   file.string(), error));
        return false;
    }
    unsaved = false;
    platform::PersistFiles();
    return true;
}

}  // namespace engine
