#pragma once
// Per-level progress: unlocked or not, best result, how often started and won. Everything lives
// in the preference store (one integer per key, "{n}_level..." with n = 1..10, missing = 0);
// the manager itself holds no progress. Every write is flushed at once. One long-lived
// instance placed with the first scenes (GetInstance); a later copy removes itself.

#include <cstdint>
#include <string>
#include <vector>

#include "core/KSVGameState.h"
#include "core/LevelType.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace Kestrova {

class LevelAchievementManager : public engine::Component,
                                public engine::SingleInstance<LevelAchievementManager> {
public:
    using LevelType = Kestrova::LevelType;
    using AnswersNumber = KSVGameState::AnswersNumber;

    LevelAchievementManager();

    bool LevelIsUnlocked(LevelType level) const;
    void UnlockLevel(LevelType level);
    void LockLevel(LevelType level);

    static std::string GetLevelKey(LevelType level);
    static std::string GetLevelBestCorrectAnswersKey(LevelType level);
    static std::string GetLevelBestInCorrectAnswersKey(LevelType level);
    static std::string GetLevelBestWithoutAnswersKey(LevelType level);
    static std::string GetLevelBestPointsKey(LevelType level);
    static std::string GetLevelLaunchKey(LevelType level);
    static std::string GetLevelWonKey(LevelType level);

    // Unlocked levels in ascending order. Unlocks level 1 first, every time.
    std::vector<LevelType> GetUnlockedLevelList();
    // First-start state: only level 1 unlocked, every best result and counter 0.
    void ResetUnlockedLevelList();

    void SetLevelBestAnswers(LevelType level, const AnswersNumber& answers);
    AnswersNumber GetLevelBestAnswers(LevelType level) const;
    void SetLevelBestPoints(LevelType level, std::int32_t value);
    std::int32_t GetLevelBestPoints(LevelType level) const;

    void IncrementLevelLauncher(LevelType level);
    std::int32_t GetLevelLauncher(LevelType level) const;
    void ResetLevelLauncher(LevelType level);
    void IncrementWonLevel(LevelType level);
    std::int32_t GetWonLevel(LevelType level) const;
    void ResetWonLevel(LevelType level);
    void ResetLevelBestStats(LevelType level);

    // Merges a finished level game: best points and best answers are decided independently,
    // each only on a strictly better value.
    void UpdateLevelBestStats(const KSVGameState& gameState);
    // The level bookkeeping of a level game's game over (result already set): a clear win
    // unlocks the next level (when there is one and it is still locked) and counts as won;
    // then, whatever the result, the best results are merged. Free games are left alone.
    void UpdateLevelGameOver(const KSVGameState& gameState);

    // The next level when it is unlocked, else LEVEL_UNDEFINED.
    LevelType GetNextUnlockedLevel(LevelType level) const;
    // The next level, or LEVEL_UNDEFINED after LEVEL_10.
    static LevelType GetNextLevel(LevelType level);

    // Number of levels (10) and every LevelType value in declared order, LEVEL_UNDEFINED first.
    const std::int32_t levelNumber = LEVEL_COUNT;
    const std::vector<LevelType> tableLevels;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Kestrova
