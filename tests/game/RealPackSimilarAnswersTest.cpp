// "Similar persons" on the game's own database: a free game's wrong answers are of the asked
// person's sex and, where the pack has enough of it, of the same look as the asked portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "GameScreenTestSupport.h"
#include "core/PrefsManager.h"
#include "tests/support/SqliteFile.h"

namespace Kestrova {
namespace {

using testing::GamePlayer;
using testing::QuizDatabase;

struct PackTraits {
    std::string sex;   // gender_id
    std::string look;  // look_id, "NULL" when unknown
};

TEST(RealPackSimilarAnswers, WrongAnswersOfTheSexAndTheLookOfTheAskedPortrait) {
    if (const std::string missing = testing::GameAssets::MissingPortraitPack(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    engine::Random::InitState(29);
    std::map<std::int32_t, PackTraits> traits;
    std::map<std::string, int> sexes;  // sex -> persons in play
    std::map<std::string, int> looks;  // sex and look -> persons in play
    for (const auto& row : test_support::QueryRows(
             testing::GameAssets::BuiltAssets() / "quizdatabase.sqlite",
             "SELECT id, gender_id, look_id FROM person WHERE activePerson = 1")) {
        traits[std::stoi(row.at(0))] = {row.at(1), row.at(2)};
        ++sexes[row.at(1)];
        ++looks[row.at(1) + row.at(2)];
    }
    ASSERT_GT(looks.size(), 4u) << "the pack's portraits have no looks";

    GamePlayer player(QuizDatabase::Real);
    testing::StoreSettings({.questions = PrefsValues::QuestionsNumber::FIFTY,
                            .answers = PrefsValues::AnswersNumber::SIX,
                            .type = PrefsValues::QuestionsType::MIXED});
    engine::PlayerPrefs::SetInt(PrefsManager::KEY_ANSWER_CHOICES,
                                static_cast<int>(PrefsValues::AnswerChoices::SIMILAR_PERSONS));
    ASSERT_TRUE(player.Start(GameStart::Request::Free()));
    ASSERT_TRUE(player.state().quizList.has_value());
    ASSERT_EQ(player.state().quizList->size(), 50u);
    int sameLook = 0;
    for (const KSVQuizEntry& entry : *player.state().quizList) {
        // The board may have put the answers in their shown order already.
        const auto correct = std::find_if(entry.peopleList.begin(), entry.peopleList.end(),
                                          [](const KSVPersonPtr& p) { return p->isCorrectAnswer; });
        ASSERT_NE(correct, entry.peopleList.end());
        const std::int32_t askedId = (*correct)->id;
        const PackTraits& asked = traits.at(askedId);
        const auto wrong = static_cast<int>(entry.peopleList.size()) - 1;
        const bool enoughOfSex = sexes[asked.sex] - 1 >= wrong;
        const bool enoughOfLook =
            asked.look != "NULL" && looks[asked.sex + asked.look] - 1 >= wrong;
        for (const KSVPersonPtr& other : entry.peopleList) {
            if (other->id == askedId) {
                continue;
            }
            if (enoughOfSex) {
                EXPECT_EQ(traits.at(other->id).sex, asked.sex)
                    << other->id << " next to " << askedId;
            }
            if (enoughOfLook) {
                EXPECT_EQ(traits.at(other->id).look, asked.look)
                    << other->id << " next to " << askedId;
            }
        }
        sameLook += enoughOfLook ? 1 : 0;
    }
    EXPECT_GT(sameLook, 0) << "no question asked a portrait of known look";
}

}  // namespace
}  // namespace Kestrova
