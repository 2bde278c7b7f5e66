// The challenge link: what one carries reads back whole, any game of up to fifty questions
// fits a chat message, and a link that was cut or has any one character changed is refused.
#include <gtest/gtest.h>

#include <string>

#include "core/ChallengeLink.h"

namespace Kestrova {
namespace {

using PrefsValues::AnswersNumber;
using PrefsValues::QuestionsNumber;
using PrefsValues::QuestionsType;
using PrefsValues::Timer;

// A seeded game lists no questions in asked; its ten marks alone tell how many there were. The
// seed has its highest bit set, so a link that kept it as a smaller or signed number would not
// read back equal.
Challenge Daily() {
    Challenge c;
    c.draw = Challenge::Draw::SEEDED;
    c.seed = 0xCBF29CE484222325ull;
    c.points = 412;
    c.marks = {true, false, true, true, false, true, true, true, false, true};
    return c;
}

// The longest game: fifty questions, ids up to the thousands.
Challenge LongFreeGame() {
    Challenge c;
    c.draw = Challenge::Draw::LISTED;
    c.seed = 42;
    c.timer = Timer::NINETY_SECONDS;
    c.questions = QuestionsNumber::FIFTY;
    c.answers = AnswersNumber::SIX;
    c.questionType = QuestionsType::IMAGES;
    c.points = 9876;
    // Ids run from 1000 to 1000 + 37 * 49 = 2813. Every third question, from the first, is by
    // image, and every fourth is marked wrong, so the two patterns do not coincide. asked and
    // marks must stay equally long, or no link is made.
    for (std::int32_t i = 0; i < 50; ++i) {
        c.asked.push_back({1000 + 37 * i, i % 3 == 0
                                              ? KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG
                                              : KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT});
        c.marks.push_back(i % 4 != 0);
    }
    return c;
}

TEST(ChallengeLink, WhatALinkCarriesReadsBackWholeAndFitsAChatMessage) {
    for (const Challenge& challenge : {Daily(), LongFreeGame()}) {
        const std::optional<std::string> link = ChallengeLink::Make(challenge);
        ASSERT_TRUE(link);
        EXPECT_LE(link->size(), ChallengeLink::MAX_LINK_LENGTH) << *link;
        // rfind with position 0 tries only the start of the text, so this asks whether the link
        // begins with the address.
        EXPECT_EQ(link->rfind(ChallengeLink::AddressBase(), 0), 0u) << *link;
        EXPECT_EQ(ChallengeLink::Read(*link), challenge);
        // The code alone, and the link pasted with spaces or a line break around it.
        EXPECT_EQ(ChallengeLink::Read(*ChallengeLink::Encode(challenge)), challenge);
        EXPECT_EQ(ChallengeLink::Read("  " + *link + "\n"), challenge);
    }
}

TEST(ChallengeLink, TheWebPagesAddressCarriesTheSameCode) {
    // The address base is shared by the whole process. It is put back right after the link is
    // made, before any ASSERT can leave the test early, and an empty string restores
    // DEFAULT_ADDRESS.
    ChallengeLink::SetAddressBase("https://example.org/kestrova/");
    const std::optional<std::string> link = ChallengeLink::Make(Daily());
    ChallengeLink::SetAddressBase({});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->rfind("https://example.org/kestrova/#challenge=", 0), 0u) << *link;
    // The default address is in force again here, so Read has to accept a link made under another
    // one.
    EXPECT_EQ(ChallengeLink::Read(*link), Daily()) << "read whatever the address";
    EXPECT_EQ(ChallengeLink::AddressBase(), ChallengeLink::DEFAULT_ADDRESS);
}

TEST(ChallengeLink, AnyOneCharacterChangedIsRefused) {
    for (const Challenge& challenge : {Daily(), LongFreeGame()}) {
        const std::string code = *ChallengeLink::Encode(challenge);
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (const char other : {'A', 'z', '0', '-', '_', 'Q'}) {
                // Writing the same character again would leave the code intact, and an intact code
                // must be read.
                if (code[at] == other) {
                    continue;
                }
                std::string edited = code;
                edited[at] = other;
                std::string why;
                // The refusal must also give a reason through the second argument; why is new for
                // each edit, so an earlier reason cannot satisfy the check.
                EXPECT_FALSE(ChallengeLink::Read(edited, &why)) << at << " " << other;
                EXPECT_FALSE(why.empty());
            }
        }
    }
}

TEST(ChallengeLink, ACutOrForeignLinkIsRefused) {
    const std::string link = *ChallengeLink::Make(LongFreeGame());
    const std::string code = *ChallengeLink::Encode(LongFreeGame());
    // Cuts at the end, in the middle and at the front, characters added to a whole link or code,
    // an address with no code after it, a foreign page and empty text.
    const std::string refused[] = {
        link.substr(0, link.size() - 1),
        link.substr(0, link.size() - 4),
        link.substr(0, link.size() / 2),
        link + "A",
        std::string(ChallengeLink::AddressBase()),
        ChallengeLink::AddressBase() + std::string(ChallengeLink::FRAGMENT),
        "https://example.org/page",
        "",
        code.substr(1),
        code + "!",
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(ChallengeLink::Read(text)) << text;
    }
}

TEST(ChallengeLink, AGameThatCannotBeWrittenGivesNoLink) {
    // The number of marks is the number of questions, so clearing them leaves a game of none.
    Challenge noQuestions = Daily();
    noQuestions.marks.clear();
    EXPECT_FALSE(ChallengeLink::Make(noQuestions));
    Challenge mismatched = LongFreeGame();
    // Leaves 49 questions against 50 marks.
    mismatched.asked.pop_back();
    EXPECT_FALSE(ChallengeLink::Make(mismatched));
    // The same game gives a link under the default address in the tests above, so here only the
    // base of 180 characters can push it past the limit.
    ChallengeLink::SetAddressBase(std::string(180, 'x'));
    EXPECT_FALSE(ChallengeLink::Make(LongFreeGame())) << "over the length of a chat message";
    // Without this the long base would stay for later tests in the same process.
    ChallengeLink::SetAddressBase({});
}

}  // namespace
}  // namespace Kestrova
