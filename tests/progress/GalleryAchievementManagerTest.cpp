/*
 * Checks which stored keys make a person count as unlocked in the gallery, and what unlocking,
 * locking and resetting leave on disk. A test puts its starting keys down with StoreOnDisk, calls
 * the manager, and compares the whole store through OnDisk, so an unexpected extra key fails too.
 * The table cases list, reset and list again with one manager. The last test passes no list, which
 * makes the manager take its persons from the database manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ProgressTestSupport.h"
#include "database/SQLDatabaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/LogLevel.h"
#include "engine/platform/ScopedLogCapture.h"
#include "progress/GalleryAchievementManager.h"

namespace Kestrova {
namespace {

using testing::StoreSnapshot;

class GalleryAchievementManagerTest : public testing::CoreFixture {
protected:
    // Creates the component at the first call, so a test can fill the store before the manager
    // exists; later calls in the same test get the same component.
    GalleryAchievementManager& Manager() {
        if (manager == nullptr) {
            manager = &engine::GameObject::Create("GalleryAchievementManager")
                           .AddComponent<GalleryAchievementManager>();
        }
        return *manager;
    }

    // The database's list of all persons.
    const std::vector<KSVPersonPtr> allPeople = {
        std::make_shared<const KSVPerson>(1, "Ada Lovelace", nullptr, "", "male", false),
        std::make_shared<const KSVPerson>(2, "Alan Turing", nullptr, "", "male", false),
        std::make_shared<const KSVPerson>(3, "Marie Curie", nullptr, "", "male", false),
    };

    GalleryAchievementManager* manager = nullptr;
};

// Two key forms exist for one person, by id alone and by id with name. The name goes in as it
// stands, with its space.
TEST_F(GalleryAchievementManagerTest, KeysOfAPerson) {
    EXPECT_EQ(GalleryAchievementManager::GetIDPersonGalleryKey(*allPeople[0]), "1_achievement");
    EXPECT_EQ(GalleryAchievementManager::GetPersonGalleryKey(*allPeople[0]),
              "1_Ada Lovelace_achievement");
}

struct GalleryCase {
    const char* name;
    StoreSnapshot before;
    std::vector<std::int32_t> unlockedIds;
    StoreSnapshot afterReset;
    std::vector<std::int32_t> unlockedAfterReset;
};

void PrintTo(const GalleryCase& c, std::ostream* os) {
    *os << c.name;
}

class GalleryListTest : public GalleryAchievementManagerTest,
                        public ::testing::WithParamInterface<GalleryCase> {};

// Keeps the order of the list, so comparing ids checks the order as well as the members.
std::vector<std::int32_t> IdsOf(const std::vector<KSVPersonPtr>& people) {
    std::vector<std::int32_t> ids;
    for (const KSVPersonPtr& person : people) {
        ids.push_back(person->id);
    }
    return ids;
}

TEST_P(GalleryListTest, ListsAndResets) {
    const GalleryCase& c = GetParam();
    StoreOnDisk(c.before);
    EXPECT_EQ(IdsOf(Manager().GetUnlockedPeopleList(allPeople)), c.unlockedIds);
    Manager().ResetUnlockedPeopleList(allPeople);
    EXPECT_EQ(OnDisk(), c.afterReset);
    // Asks the same manager again, so an answer remembered from before the reset would show up
    // here.
    EXPECT_EQ(IdsOf(Manager().GetUnlockedPeopleList(allPeople)), c.unlockedAfterReset);
}

// A reset writes an explicit 0 for each person in the list, even where no key was stored before,
// rather than removing keys.
const StoreSnapshot ALL_LOCKED = {{"1_achievement", 0}, {"2_achievement", 0}, {"3_achievement", 0}};

// Only a value of exactly 1 unlocks: id 2 with value 2 stays out, and the result {1, 3} follows
// the list of persons, not the order of the keys. In the last case the name key with a space
// matches, the one with an underscore inside the name does not. The reset writes id keys alone, so
// person 2 is still unlocked afterwards through the name key.
INSTANTIATE_TEST_SUITE_P(
    Cases, GalleryListTest,
    ::testing::Values(
        GalleryCase{"FreshStore", {}, {}, ALL_LOCKED, {}},
        GalleryCase{"IdKeysInDatabaseOrder",
                    {{"3_achievement", 1}, {"1_achievement", 1}, {"2_achievement", 2}},
                    {1, 3},
                    ALL_LOCKED,
                    {}},
        GalleryCase{"NameFormKeyCountsAndSurvivesTheReset",
                    {{"2_Alan Turing_achievement", 1}, {"3_Marie_Curie_achievement", 1}},
                    {2},
                    {{"1_achievement", 0},
                     {"2_achievement", 0},
                     {"3_achievement", 0},
                     {"2_Alan Turing_achievement", 1},
                     {"3_Marie_Curie_achievement", 1}},
                    {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryAchievementManagerTest, UnlockAndLockWriteTheIdKey) {
    const KSVPerson& ada = *allPeople[0];
    EXPECT_FALSE(Manager().PersonIsUnlocked(ada));
    Manager().UnlockPerson(ada);
    EXPECT_TRUE(Manager().PersonIsUnlocked(ada));
    EXPECT_EQ(OnDisk(), (StoreSnapshot{{"1_achievement", 1}}));
    Manager().LockPerson(ada);
    EXPECT_FALSE(Manager().PersonIsUnlocked(ada));
    EXPECT_EQ(OnDisk(), (StoreSnapshot{{"1_achievement", 0}}));
}

// The given list decides which keys are looked at, so with no persons the stored 1 is neither
// reported nor reset.
TEST_F(GalleryAchievementManagerTest, EmptyDatabaseListGivesAnEmptyGallery) {
    StoreOnDisk({{"1_achievement", 1}});
    EXPECT_TRUE(Manager().GetUnlockedPeopleList({}).empty());
    Manager().ResetUnlockedPeopleList({});
    EXPECT_EQ(OnDisk(), (StoreSnapshot{{"1_achievement", 1}}));
}

TEST_F(GalleryAchievementManagerTest, DefaultListIsTheDatabaseManagersListOfAllPersons) {
    StoreOnDisk({{"2_achievement", 1}});
    {
        engine::ScopedLogCapture log;
        EXPECT_TRUE(Manager().GetUnlockedPeopleList().empty()) << "no database manager";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no quiz database manager"), 1);
    }

    // The data folder is static and shared by the whole test process, so it is kept here and put
    // back at the end for the tests that follow.
    const auto dataFolder = engine::Application::dataFolder();
    engine::Application::SetDataFolder(folder);
    engine::ScopedLogCapture quiet;  // no packaged database here: the manager logs and goes on
    auto& database = engine::GameObject::Create("SQLDatabaseManager")
                         .AddComponent<SQLiter::SQLDatabaseManager>();
    // Filled by hand after the component is added, since there is no database to read the persons
    // from.
    database.allPeopleList = allPeople;
    EXPECT_EQ(IdsOf(Manager().GetUnlockedPeopleList()), std::vector<std::int32_t>{2});
    Manager().ResetUnlockedPeopleList();
    StoreSnapshot gallery = OnDisk();
    gallery.erase("savedDBAtAppVersionKey");  // the database manager's own key
    EXPECT_EQ(gallery, ALL_LOCKED);
    engine::Application::SetDataFolder(dataFolder);
}

}  // namespace
}  // namespace Kestrova
