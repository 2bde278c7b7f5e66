/*
 * Pins the tables that turn stored enum numbers into game values, names, Roman numerals and
 * prices. Most tests feed raw integers through a cast so that numbers beyond the last enumerator
 * are covered as well. Because these integers are the saved format, a failure after reordering an
 * enum means that existing stores would be read differently.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/GameLanguages.h"
#include "core/GameMode.h"
#include "core/GameType.h"
#include "core/LevelType.h"
#include "core/LevelValuesMethods.h"
#include "core/PrefsValues.h"
#include "core/PrefsValuesMethods.h"
#include "engine/platform/Format.h"

namespace Kestrova {
namespace {

using namespace PrefsValues;

template <typename E>
E Stored(std::int32_t number) {
    return static_cast<E>(number);
}

TEST(PrefsValuesTest, ConvertersMapEveryValueAndZeroOutsideTheEnumeration) {
    // One stored number goes through all three converters, so a row can be valid for one and out
    // of range for another: 4 means 50 questions, but has no timer or answer count and gives 0 for
    // both.
    struct Case {
        std::int32_t stored;
        float seconds;
        std::int32_t questions;
        std::int32_t answers;
    };
    const Case cases[] = {
        {0, 10.f, 10, 4}, {1, 30.f, 15, 6}, {2, 60.f, 20, 0}, {3, 90.f, 35, 0},
        {4, 0.f, 50, 0},  {5, 0.f, 5, 0},   {6, 0.f, 0, 0},   {-1, 0.f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Exact float comparison works because the expected seconds are whole numbers.
        EXPECT_EQ(TimerMethods::GetGameValue(Stored<Timer>(c.stored)), c.seconds);
        EXPECT_EQ(QuestionsNumberMethods::GetGameValue(Stored<QuestionsNumber>(c.stored)),
                  c.questions);
        EXPECT_EQ(AnswerNumberMethods::GetGameValue(Stored<AnswersNumber>(c.stored)), c.answers);
    }
}

// The numbering does not follow size: FIVE is stored as 5, after FIFTY as 4. Comparing stored
// numbers therefore does not compare question counts.
TEST(PrefsValuesTest, FiveIsTheLastQuestionsNumber) {
    EXPECT_EQ(static_cast<int>(QuestionsNumber::FIVE), 5);
    EXPECT_EQ(QuestionsNumberMethods::GetGameValue(QuestionsNumber::FIVE), 5);
    EXPECT_EQ(QuestionsNumberMethods::GetGameValue(QuestionsNumber::FIFTY), 50);
}

TEST(PrefsValuesTest, EnumerationsFormatByName) {
    EXPECT_EQ(
        engine::Format("{0} {1} {2} {3} {4}", YesNoValue::YES, Timer::NINETY_SECONDS,
                       QuestionsNumber::THIRTY_FIVE, AnswersNumber::SIX, QuestionsType::IMAGES),
        "YES NINETY_SECONDS THIRTY_FIVE SIX IMAGES");
    EXPECT_EQ(engine::Format("{0} {1} {2}", GameMode::HOT_SEAT, GameType::LEVEL_GAME,
                             LevelType::LEVEL_10),
              "HOT_SEAT LEVEL_GAME LEVEL_10");
    // Both numbers lie one past the last enumerator, and the name is then empty rather than an
    // error.
    EXPECT_EQ(ToString(Stored<Timer>(4)), "");
    EXPECT_EQ(ToString(Stored<LevelType>(11)), "");
}

TEST(GameLanguagesTest, NamesRunInValueOrderAndParseBack) {
    EXPECT_EQ(ToString(GameLanguages::AUTO), "AUTO");
    EXPECT_EQ(ToString(GameLanguages::JAPANESE), "JAPANESE");
    EXPECT_EQ(ToString(GameLanguages::CHINESE), "CHINESE");
    // The count is one past the last language, so it must have no name.
    EXPECT_EQ(ToString(Stored<GameLanguages>(GAME_LANGUAGES_COUNT)), "");
    for (std::int32_t i = 0; i < GAME_LANGUAGES_COUNT; ++i) {
        const auto language = Stored<GameLanguages>(i);
        EXPECT_EQ(GameLanguagesFromName(ToString(language)), language);
    }
    EXPECT_EQ(GameLanguagesFromName("polish"), std::nullopt) << "names match exactly";
    // An unnamed value prints as empty text, and that text must not parse back into a language.
    EXPECT_EQ(GameLanguagesFromName(""), std::nullopt);
}

TEST(LevelValuesMethodsTest, RomanValueCategoryAndPricePerLevel) {
    struct Case {
        std::int32_t level;
        std::string_view roman;
        bool byCategory;
        std::int32_t price;
    };
    // The price is the level times a rate that grows with the level: 3 * 45 = 135, 8 * 81 = 648,
    // 10 * 90 = 900. Levels past the table keep the rate of 90, negative ones use 41, and 0 has
    // its own price of 4500.
    const Case cases[] = {
        {-2, "", false, -82},  {-1, "", false, -41},  {0, "", false, 4500},   {1, "I", true, 41},
        {2, "II", true, 82},   {3, "III", true, 135}, {4, "IV", true, 252},   {5, "V", true, 360},
        {6, "VI", true, 432},  {7, "VII", true, 567}, {8, "VIII", true, 648}, {9, "IX", false, 810},
        {10, "X", false, 900}, {11, "", false, 990},  {12, "", false, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto level = Stored<LevelType>(c.level);
        EXPECT_EQ(LevelValuesMethods::GetLevelRomanValue(level), c.roman);
        EXPECT_EQ(LevelValuesMethods::LevelIsChoosenByCategoryID(level), c.byCategory);
        EXPECT_EQ(LevelValuesMethods::GetLevelUnlockingPrice(level), c.price);
    }
}

// The multiplication would leave the 32-bit range at both ends, so the result must stop at the
// limit with its sign kept.
TEST(LevelValuesMethodsTest, HugeStoredLevelPriceDoesNotWrap) {
    EXPECT_EQ(LevelValuesMethods::GetLevelUnlockingPrice(Stored<LevelType>(INT32_MAX)), INT32_MAX);
    EXPECT_EQ(LevelValuesMethods::GetLevelUnlockingPrice(Stored<LevelType>(INT32_MIN)), INT32_MIN);
}

}  // namespace
}  // namespace Kestrova
