/*
 * Keeps one mark per person in the preference store and turns a list of persons into the list of
 * those marked. Writes go through FlushedPrefs under the id key, while a check accepts a mark
 * under either key. The overloads without an argument fetch the list from the quiz database and
 * pass it to those that take one, which skip null entries.
 */
#include "progress/GalleryAchievementManager.h"

#include "database/SQLDatabaseManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "progress/FlushedPrefs.h"

namespace Kestrova {

namespace {

constexpr std::string_view SUFFIX = "_achievement";

// A missing key reads as 0, and a value other than 1, such as 2, counts as no mark.
bool HoldsOne(const std::string& key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

const std::vector<KSVPersonPtr>& DatabasePeople() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<KSVPersonPtr> NONE;
    const SQLiter::SQLDatabaseManager* database = SQLiter::SQLDatabaseManager::GetInstance();
    if (database == nullptr) {
        engine::Debug::LogWarning(
            "GalleryAchievementManager: no quiz database manager, the gallery list is empty");
        return NONE;
    }
    return database->allPeopleList;
}

}  // namespace

std::string GalleryAchievementManager::GetIDPersonGalleryKey(const KSVPerson& person) {
    return std::to_string(person.id) + std::string(SUFFIX);
}

// The name is part of the key: id 7 with name X gives "7_X_achievement", so a person whose name
// changes no longer finds the older mark.
std::string GalleryAchievementManager::GetPersonGalleryKey(const KSVPerson& person) {
    return std::to_string(person.id) + "_" + person.name + std::string(SUFFIX);
}

bool GalleryAchievementManager::PersonIsUnlocked(const KSVPerson& person) const {
    return HoldsOne(GetPersonGalleryKey(person)) || HoldsOne(GetIDPersonGalleryKey(person));
}

void GalleryAchievementManager::UnlockPerson(const KSVPerson& person) {
    FlushedPrefs::SetInt(GetIDPersonGalleryKey(person), 1);
}

void GalleryAchievementManager::LockPerson(const KSVPerson& person) {
    FlushedPrefs::SetInt(GetIDPersonGalleryKey(person), 0);
}

std::vector<KSVPersonPtr> GalleryAchievementManager::GetUnlockedPeopleList() const {
    return GetUnlockedPeopleList(DatabasePeople());
}

void GalleryAchievementManager::ResetUnlockedPeopleList() {
    ResetUnlockedPeopleList(DatabasePeople());
}

std::vector<KSVPersonPtr> GalleryAchievementManager::GetUnlockedPeopleList(
    const std::vector<KSVPersonPtr>& allPeopleList) const {
    std::vector<KSVPersonPtr> unlocked;
    for (const KSVPersonPtr& person : allPeopleList) {
        if (person && PersonIsUnlocked(*person)) {
            unlocked.push_back(person);
        }
    }
    return unlocked;
}

// Each person costs a flush of its own unless the caller holds a PreferenceBatch.
void GalleryAchievementManager::ResetUnlockedPeopleList(
    const std::vector<KSVPersonPtr>& allPeopleList) {
    for (const KSVPersonPtr& person : allPeopleList) {
        if (person) {
            LockPerson(*person);
        }
    }
}

void GalleryAchievementManager::Awake() {
    ClaimSingleInstance(*this);
}

void GalleryAchievementManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

}  // namespace Kestrova
