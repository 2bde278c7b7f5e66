#include "engine/platform/PreferenceBatch.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

PreferenceBatch::PreferenceBatch() : PreferenceBatch(PlayerPrefs::store()) {}

PreferenceBatch::PreferenceBatch(PreferenceStore& store) : store_(store) {
    store_.BeginBatch();
}

PreferenceBatch::~PreferenceBatch() {
    store_.EndBatch();  // a failed save is logged by the store and the values stay in memory
}

}  // namespace engine
