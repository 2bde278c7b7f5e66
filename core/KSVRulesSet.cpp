/*
 * Fills a rule set by one of two paths. The settings path copies the four game rules from the
 * settings object and marks a free game; the level path takes them from a constant table, one row
 * per level. Both public level overloads meet in InitWithLevelOrPrefs, which hands over to the
 * settings path when the level has no row. Either path sets all seven fields, so an object can be
 * filled again without keeping anything from an earlier game.
 */
#include "core/KSVRulesSet.h"

#include <array>

#include "core/PrefsManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"

namespace Kestrova {

namespace {

using PrefsValues::AnswersNumber;
using PrefsValues::QuestionsNumber;
using PrefsValues::QuestionsType;
using PrefsValues::Timer;

// The table rows are initialised by position, so a member added or moved here needs the same
// change in each row.
struct LevelRules {
    Timer timer;
    QuestionsNumber questionsNumber;
    AnswersNumber answersNumber;
    QuestionsType questionType;
};

// Rules of LEVEL_1..LEVEL_10. Levels 4 and 5 share their rules and differ only in the database
// category they draw from.
constexpr std::array<LevelRules, LEVEL_COUNT> LEVEL_TABLE = {{
    {Timer::NINETY_SECONDS, QuestionsNumber::FIVE, AnswersNumber::FOUR, QuestionsType::MIXED},
    {Timer::SIXTY_SECONDS, QuestionsNumber::FIVE, AnswersNumber::SIX, QuestionsType::MIXED},
    {Timer::SIXTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR, QuestionsType::MIXED},
    {Timer::THIRTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR, QuestionsType::MIXED},
    {Timer::THIRTY_SECONDS, QuestionsNumber::TEN, AnswersNumber::FOUR, QuestionsType::MIXED},
    {Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN, AnswersNumber::FOUR, QuestionsType::MIXED},
    {Timer::THIRTY_SECONDS, QuestionsNumber::FIFTEEN, AnswersNumber::SIX, QuestionsType::MIXED},
    {Timer::THIRTY_SECONDS, QuestionsNumber::TWENTY, AnswersNumber::SIX, QuestionsType::MIXED},
    {Timer::TEN_SECONDS, QuestionsNumber::TWENTY, AnswersNumber::SIX, QuestionsType::MIXED},
    {Timer::TEN_SECONDS, QuestionsNumber::THIRTY_FIVE, AnswersNumber::SIX, QuestionsType::MIXED},
}};

}  // namespace

void KSVRulesSet::InitWithPrefs(GameMode mode) {
    InitWithPrefs(mode, PrefsManager::Instance());
}

void KSVRulesSet::InitWithPrefs(GameMode mode, const PrefsManager& prefs) {
    gameMode = mode;
    gameType = GameType::NORMAL_FREE_GAME;
    level = LevelType::LEVEL_UNDEFINED;
    // The getters return the values in memory, so a setting that was changed but not yet saved
    // already counts.
    timer = prefs.Timer();
    questionsNumber = prefs.QuestionsNumber();
    answersNumber = prefs.AnswersNumber();
    questionType = prefs.QuestionType();
}

void KSVRulesSet::InitWithLevel(GameMode mode, LevelType newLevel) {
    InitWithLevelOrPrefs(mode, newLevel, nullptr);
}

void KSVRulesSet::InitWithLevel(GameMode mode, LevelType newLevel, const PrefsManager& prefs) {
    InitWithLevelOrPrefs(mode, newLevel, &prefs);
}

std::string KSVRulesSet::ToString() const {
    return engine::Format(
        "gameMode: {0}, gameType: {1}, level: {2}, timer: {3}, questionsNumber: {4}, "
        "answersNumber: {5}, questionType: {6}",
        gameMode, gameType, level, timer, questionsNumber, answersNumber, questionType);
}

void KSVRulesSet::InitWithLevelOrPrefs(GameMode mode, LevelType newLevel,
                                       const PrefsManager* prefs) {
    gameMode = mode;
    // Provisional: for a number outside the table the fallback below overwrites type and level, so
    // the rejected number is not kept.
    gameType = GameType::LEVEL_GAME;
    level = newLevel;
    const auto number = static_cast<int>(newLevel);
    // LEVEL_UNDEFINED is 0 and takes this branch too.
    if (number < 1 || number > LEVEL_COUNT) {
        engine::Debug::LogWarning("KSVRulesSet: initWithLevel: smth went wrong");
        // The settings store is only looked up (and created if need be) on this path.
        if (prefs != nullptr) {
            InitWithPrefs(mode, *prefs);
        } else {
            InitWithPrefs(mode);
        }
        return;
    }
    // The check above keeps the index within 0..9. LEVEL_3, for example, reads row 2: sixty
    // seconds, ten questions, four answers.
    const LevelRules& rules = LEVEL_TABLE[static_cast<std::size_t>(number - 1)];
    timer = rules.timer;
    questionsNumber = rules.questionsNumber;
    answersNumber = rules.answersNumber;
    questionType = rules.questionType;
}

}  // namespace Kestrova
