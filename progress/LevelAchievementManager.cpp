/*
 * Keeps the progress of each level as integers in the preference store, found through keys built
 * from the level number and a suffix. Reads go straight to PlayerPrefs, and writes go through
 * FlushedPrefs. At the end of a level game UpdateLevelGameOver settles the unlock and the win
 * count, then hands the game to UpdateLevelBestStats. The unlocked list and the reset both walk
 * tableLevels and pass over LEVEL_UNDEFINED.
 */
#include "progress/LevelAchievementManager.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "progress/FlushedPrefs.h"

namespace Kestrova {

namespace {

using engine::PlayerPrefs;

// Counts from 0 to LEVEL_COUNT inclusive, so ten levels give eleven entries with LEVEL_UNDEFINED
// (0) in front. This and Next both need the enum values to be consecutive.
std::vector<LevelType> AllLevelValues() {
    std::vector<LevelType> levels;
    for (std::int32_t n = 0; n <= LEVEL_COUNT; ++n) {
        levels.push_back(static_cast<LevelType>(n));
    }
    return levels;
}

// "{n}{suffix}" with the level as a plain decimal number.
std::string LevelKey(LevelType level, std::string_view suffix) {
    return std::to_string(static_cast<std::int32_t>(level)) + std::string(suffix);
}

// There is no range check here: the level after LEVEL_10 comes out as 11, and the callers have to
// deal with that.
LevelType Next(LevelType level) {
    return static_cast<LevelType>(static_cast<std::int32_t>(level) + 1);
}

}  // namespace

LevelAchievementManager::LevelAchievementManager() : tableLevels(AllLevelValues()) {}

bool LevelAchievementManager::LevelIsUnlocked(LevelType level) const {
    return PlayerPrefs::GetInt(GetLevelKey(level), 0) == 1;
}

void LevelAchievementManager::UnlockLevel(LevelType level) {
    engine::Debug::Log(engine::Format("UnlockLevel: {0}", static_cast<std::int32_t>(level)));
    FlushedPrefs::SetInt(GetLevelKey(level), 1);
}

void LevelAchievementManager::LockLevel(LevelType level) {
    engine::Debug::Log(engine::Format("LockLevel: {0}", static_cast<std::int32_t>(level)));
    FlushedPrefs::SetInt(GetLevelKey(level), 0);
}

// These keys are the storage format: level 3 gives "3_level", "3_level_won" and so on. Changing a
// suffix leaves progress already stored unread.
std::string LevelAchievementManager::GetLevelKey(LevelType level) {
    return LevelKey(level, "_level");
}
std::string LevelAchievementManager::GetLevelBestCorrectAnswersKey(LevelType level) {
    return LevelKey(level, "_level_best_correct_answers");
}
std::string LevelAchievementManager::GetLevelBestInCorrectAnswersKey(LevelType level) {
    return LevelKey(level, "_level_best_incorrect_answers");
}
std::string LevelAchievementManager::GetLevelBestWithoutAnswersKey(LevelType level) {
    return LevelKey(level, "_level_best_without_answers");
}
std::string LevelAchievementManager::GetLevelBestPointsKey(LevelType level) {
    return LevelKey(level, "_level_best_points");
}
std::string LevelAchievementManager::GetLevelLaunchKey(LevelType level) {
    return LevelKey(level, "_level_launcher");
}
std::string LevelAchievementManager::GetLevelWonKey(LevelType level) {
    return LevelKey(level, "_level_won");
}

std::vector<LevelType> LevelAchievementManager::GetUnlockedLevelList() {
    std::vector<LevelType> unlocked;
    for (const LevelType level : tableLevels) {
        if (level == LevelType::LEVEL_UNDEFINED) {
            continue;
        }
        // Done before the test below, so an empty store still yields a list with LEVEL_1 in it.
        if (level == LevelType::LEVEL_1) {
            UnlockLevel(level);
        }
        if (LevelIsUnlocked(level)) {
            unlocked.push_back(level);
        }
    }
    return unlocked;
}

// Each level takes seven writes (its lock state, four best values, starts and wins), so ten levels
// make 70 flushes unless the caller holds a PreferenceBatch.
void LevelAchievementManager::ResetUnlockedLevelList() {
    for (const LevelType level : tableLevels) {
        if (level == LevelType::LEVEL_UNDEFINED) {
            continue;
        }
        if (level == LevelType::LEVEL_1) {
            UnlockLevel(level);
        } else {
            LockLevel(level);
        }
        ResetLevelBestStats(level);
        ResetLevelLauncher(level);
        ResetWonLevel(level);
    }
}

// Overwrites without comparing; UpdateLevelBestStats decides beforehand whether the game is
// better. The three counts are written as a set so that they describe the same game.
void LevelAchievementManager::SetLevelBestAnswers(LevelType level, const AnswersNumber& answers) {
    FlushedPrefs::SetInt(GetLevelBestCorrectAnswersKey(level), answers.correctAnswers);
    FlushedPrefs::SetInt(GetLevelBestInCorrectAnswersKey(level), answers.incorrectAnswers);
    FlushedPrefs::SetInt(GetLevelBestWithoutAnswersKey(level), answers.withoutAnswers);
}

LevelAchievementManager::AnswersNumber LevelAchievementManager::GetLevelBestAnswers(
    LevelType level) const {
    AnswersNumber answers;
    answers.correctAnswers = PlayerPrefs::GetInt(GetLevelBestCorrectAnswersKey(level), 0);
    answers.incorrectAnswers = PlayerPrefs::GetInt(GetLevelBestInCorrectAnswersKey(level), 0);
    answers.withoutAnswers = PlayerPrefs::GetInt(GetLevelBestWithoutAnswersKey(level), 0);
    return answers;
}

void LevelAchievementManager::SetLevelBestPoints(LevelType level, std::int32_t value) {
    FlushedPrefs::SetInt(GetLevelBestPointsKey(level), value);
}

std::int32_t LevelAchievementManager::GetLevelBestPoints(LevelType level) const {
    return PlayerPrefs::GetInt(GetLevelBestPointsKey(level), 0);
}

// A start has to be counted before its win, because ProgressConsistency reports a level whose wins
// exceed its starts.
void LevelAchievementManager::IncrementLevelLauncher(LevelType level) {
    FlushedPrefs::AddInt(GetLevelLaunchKey(level), 1);
}

std::int32_t LevelAchievementManager::GetLevelLauncher(LevelType level) const {
    return PlayerPrefs::GetInt(GetLevelLaunchKey(level), 0);
}

// Zeroing the starts while wins stay stored breaks that same rule, so the two counters belong
// together in a reset, as in ResetUnlockedLevelList.
void LevelAchievementManager::ResetLevelLauncher(LevelType level) {
    FlushedPrefs::SetInt(GetLevelLaunchKey(level), 0);
}

void LevelAchievementManager::IncrementWonLevel(LevelType level) {
    FlushedPrefs::AddInt(GetLevelWonKey(level), 1);
}

std::int32_t LevelAchievementManager::GetWonLevel(LevelType level) const {
    return PlayerPrefs::GetInt(GetLevelWonKey(level), 0);
}

void LevelAchievementManager::ResetWonLevel(LevelType level) {
    FlushedPrefs::SetInt(GetLevelWonKey(level), 0);
}

void LevelAchievementManager::ResetLevelBestStats(LevelType level) {
    FlushedPrefs::SetInt(GetLevelBestCorrectAnswersKey(level), 0);
    FlushedPrefs::SetInt(GetLevelBestInCorrectAnswersKey(level), 0);
    FlushedPrefs::SetInt(GetLevelBestWithoutAnswersKey(level), 0);
    FlushedPrefs::SetInt(GetLevelBestPointsKey(level), 0);
}

// Points and answers may end up coming from different games. With a stored best of 300 points and
// 12 correct, a game of 350 points and 10 correct raises the points to 350 and leaves the answers
// at 12. Equal values write nothing.
void LevelAchievementManager::UpdateLevelBestStats(const KSVGameState& gameState) {
    const LevelType level = gameState.rulesSet.level;
    const AnswersNumber game = gameState.GetUserAnswersCorrectnessNumber();
    const AnswersNumber best = GetLevelBestAnswers(level);
    const std::int32_t bestPoints = GetLevelBestPoints(level);
    if (gameState.pointsWithBonuses > bestPoints) {
        SetLevelBestPoints(level, gameState.pointsWithBonuses);
    }
    // Only more correct answers count as better; fewer wrong ones on a tie do not.
    if (game.correctAnswers > best.correctAnswers) {
        SetLevelBestAnswers(level, game);
    }
}

// A clear win on level 3 sets "4_level" to 1 if it was not set and adds 1 to "3_level_won". A
// normal win or a loss touches neither and goes straight to the best results. These are several
// separate writes, so a caller that needs them kept together has to hold a PreferenceBatch.
void LevelAchievementManager::UpdateLevelGameOver(const KSVGameState& gameState) {
    const LevelType level = gameState.rulesSet.level;
    if (gameState.rulesSet.gameType != GameType::LEVEL_GAME) {
        return;
    }
    if (gameState.result == KSVGameState::ResultState::STATE_WINNER_WITH_ALL_ANSWERS) {
        const LevelType next = GetNextLevel(level);
        // A next level already bought or won into gets no second unlock (and no log line).
        if (next != LevelType::LEVEL_UNDEFINED && !LevelIsUnlocked(next)) {
            UnlockLevel(next);
        }
        // LEVEL_UNDEFINED is number 0, and without this test a win would be counted under
        // "0_level_won", a key that neither the reset nor the consistency check visits.
        if (level != LevelType::LEVEL_UNDEFINED) {
            IncrementWonLevel(level);
        }
    }
    UpdateLevelBestStats(gameState);
}

// Unlike GetNextLevel this has no upper bound. For LEVEL_10 it looks up "11_level", which the
// list, the reset and the game-over step here do not write, so it reads as 0 and the answer is
// LEVEL_UNDEFINED.
LevelType LevelAchievementManager::GetNextUnlockedLevel(LevelType level) const {
    const LevelType next = Next(level);
    return LevelIsUnlocked(next) ? next : LevelType::LEVEL_UNDEFINED;
}

// LEVEL_9 gives 10, which is within LEVEL_COUNT; LEVEL_10 gives 11, which is not, and becomes
// LEVEL_UNDEFINED. Passing LEVEL_UNDEFINED itself gives LEVEL_1.
LevelType LevelAchievementManager::GetNextLevel(LevelType level) {
    const LevelType next = Next(level);
    return static_cast<std::int32_t>(next) <= LEVEL_COUNT ? next : LevelType::LEVEL_UNDEFINED;
}

void LevelAchievementManager::Awake() {
    ClaimSingleInstance(*this);
}

void LevelAchievementManager::OnDestroy() {
    ReleaseSingleInstance(*this);
}

}  // namespace Kestrova
