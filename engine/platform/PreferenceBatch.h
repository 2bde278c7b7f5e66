#pragma once

namespace engine {

class PreferenceStore;

// Holds the store's saves while it lives: the Save() calls made meanwhile (also by code that
// flushes each write) become one save when the outermost batch ends, so the group of writes
// reaches the file together or not at all.
class PreferenceBatch {
public:
    // The store PlayerPrefs uses now.
    PreferenceBatch();
    explicit PreferenceBatch(PreferenceStore& store);
    ~PreferenceBatch();
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    PreferenceStore& store_;
};

}  // namespace engine
