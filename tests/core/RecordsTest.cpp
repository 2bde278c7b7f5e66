/*
 * Pins the exact text of the person, image and quiz entry records, along with their defaults and
 * the gender test. Texts nest: an entry prints its persons and a person prints its image, so a
 * change to an inner format also breaks the outer expectations. Separators and trailing spaces are
 * part of what is compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/KSVPerson.h"
#include "core/KSVQuizEntry.h"

namespace Kestrova {
namespace {

using Image = KSVPerson::KSVImage;

TEST(KSVPersonTest, EmptyRecordHasItsDefaultsAndText) {
    const KSVPerson empty;
    EXPECT_EQ(empty.id, -1);
    EXPECT_FALSE(empty.isCorrectAnswer);
    // A record without a portrait is valid; its text leaves the image part empty instead of
    // failing on the null pointer.
    EXPECT_EQ(empty.image, nullptr);
    EXPECT_EQ(empty.ToString(), "id: -1, name: , image: , website: , gender: , isQuestion: False ");
}

TEST(KSVPersonTest, FullRecordTextIncludesTheImageText) {
    auto image = std::make_shared<const Image>("ada_lovelace", "A. Painter", "https://src/1",
                                               "CC BY 4.0", "https://lic/by4");
    const KSVPerson person(7, "Ada Lovelace", image, "en.example.org/wiki/Ada", "female", true);
    // The image text ends with its own separator and the person adds another, which gives the
    // doubled ", , " before website.
    EXPECT_EQ(person.ToString(),
              "id: 7, name: Ada Lovelace, image: imageName: ada_lovelace, author: A. Painter, "
              "sourceLink: https://src/1, licenseName: CC BY 4.0, licenseLink: https://lic/by4, "
              ", website: en.example.org/wiki/Ada, gender: female, isQuestion: True ");
    // Compares pointers, so an equal copy of the image would fail.
    EXPECT_EQ(person.image, image) << "the portrait record is shared, not copied";
}

TEST(KSVPersonTest, EmptyImageTextKeepsItsLastSeparator) {
    EXPECT_EQ(Image().ToString(),
              "imageName: , author: , sourceLink: , licenseName: , licenseLink: , ");
}

TEST(KSVPersonTest, IsMaleIgnoresLetterCase) {
    struct Case {
        const char* gender;
        bool male;
    };
    // The whole word must match: "female" contains "male" but is rejected, and so is "male "
    // because spaces are not trimmed.
    for (const Case& c : {Case{"male", true}, Case{"MALE", true}, Case{"mAlE", true},
                          Case{"", false}, Case{"female", false}, Case{"male ", false}}) {
        const KSVPerson person(1, "n", nullptr, "w", c.gender, false);
        EXPECT_EQ(person.isMale(), c.male) << '"' << c.gender << '"';
    }
}

TEST(KSVQuizEntryTest, EmptyEntryTextIsTheTypeAndOneLineBreak) {
    const KSVQuizEntry entry;
    EXPECT_EQ(entry.typeQuiz, KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT);
    // The line break belongs to the type line, so it is there even with no persons.
    EXPECT_EQ(entry.ToString(), "typeQuiz: CHOOSE_PERSON_BY_TEXT\n");
}

TEST(KSVQuizEntryTest, TextListsPersonsInOrder) {
    KSVQuizEntry entry;
    entry.typeQuiz = KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG;
    entry.peopleList.push_back(
        std::make_shared<const KSVPerson>(1, "A", nullptr, "", "male", true));
    // A default person is listed like the others, with id -1, rather than skipped.
    entry.peopleList.push_back(std::make_shared<const KSVPerson>());
    EXPECT_EQ(entry.ToString(),
              "typeQuiz: CHOOSE_PERSON_BY_IMG\n"
              "person: id: 1, name: A, image: , website: , gender: male, isQuestion: True ,\n"
              "person: id: -1, name: , image: , website: , gender: , isQuestion: False ,\n");
}

TEST(KSVQuizEntryTest, QuizTypeNames) {
    EXPECT_EQ(ToString(KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_TEXT), "CHOOSE_PERSON_BY_TEXT");
    EXPECT_EQ(ToString(KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG), "CHOOSE_PERSON_BY_IMG");
    // The value 2 is one past the last quiz type and gives an empty name.
    EXPECT_EQ(ToString(static_cast<KSVQuizEntry::QuizType>(2)), "");
}

}  // namespace
}  // namespace Kestrova
