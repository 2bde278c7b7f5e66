#pragma once
// Which persons the player has identified: one mark per person in the preference store,
// "{id}_achievement" (written and read) or the older "{id}_{name}_achievement" (read only; a
// mark there counts all the same and is never cleared). Lists are built over the quiz
// database's list of all persons. One long-lived instance placed with the first scenes.

#include <string>
#include <vector>

#include "core/KSVPerson.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace Kestrova {

class GalleryAchievementManager : public engine::Component,
                                  public engine::SingleInstance<GalleryAchievementManager> {
public:
    static std::string GetIDPersonGalleryKey(const KSVPerson& person);
    static std::string GetPersonGalleryKey(const KSVPerson& person);

    // True when either key holds exactly 1 (the id-and-name key is read first).
    bool PersonIsUnlocked(const KSVPerson& person) const;
    // Write 1 / 0 under the id key and flush.
    void UnlockPerson(const KSVPerson& person);
    void LockPerson(const KSVPerson& person);

    // The identified persons of the quiz database's allPeopleList, in its order; the list must
    // be filled first. Without a database manager: logged, empty.
    std::vector<KSVPersonPtr> GetUnlockedPeopleList() const;
    // LockPerson for every person of the database's list (id keys only).
    void ResetUnlockedPeopleList();
    // The same over a given list of all persons.
    std::vector<KSVPersonPtr> GetUnlockedPeopleList(
        const std::vector<KSVPersonPtr>& allPeopleList) const;
    void ResetUnlockedPeopleList(const std::vector<KSVPersonPtr>& allPeopleList);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
