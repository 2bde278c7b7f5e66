// The gallery's name order per interface language: ICU's collation for the language, not the
// names' bytes (which put "Ł" after "Z", "Ё" before "А", and Chinese by code point), and among
// equal names the higher id first.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/KSVPerson.h"
#include "engine/platform/ScopedLogCapture.h"
#include "screens/gallery/GalleryNameOrder.h"

namespace Kestrova {
namespace {

struct OrderCase {
    const char* language;
    std::vector<std::string> given;
    std::vector<std::string> sorted;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.language;
}

std::vector<KSVPersonPtr> People(const std::vector<std::string>& names) {
    std::vector<KSVPersonPtr> people;
    for (const std::string& name : names) {
        people.push_back(std::make_shared<const KSVPerson>(static_cast<std::int32_t>(people.size()),
                                                           name, nullptr, "", "male", true));
    }
    return people;
}

std::vector<std::string> Names(const std::vector<KSVPersonPtr>& people) {
    std::vector<std::string> names;
    for (const KSVPersonPtr& person : people) {
        names.push_back(person->name);
    }
    return names;
}

class GalleryNameOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GalleryNameOrderTest, SortsAsTheLanguageDoes) {
    const OrderCase& c = GetParam();
    std::vector<KSVPersonPtr> people = People(c.given);
    GalleryNameOrder(c.language).Sort(people);
    EXPECT_EQ(Names(people), c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GalleryNameOrderTest,
    ::testing::Values(
        // Polish: Ł right after L, Ś after S, Ż after Ź after Z.
        OrderCase{"pl",
                  {"Żeromski", "Łukasiewicz", "Lem", "Mickiewicz", "Śniadecki", "Sienkiewicz",
                   "Zamoyski", "Źrebiec"},
                  {"Lem", "Łukasiewicz", "Mickiewicz", "Sienkiewicz", "Śniadecki", "Zamoyski",
                   "Źrebiec", "Żeromski"}},
        // Russian: Ё goes with Е (its code point lies before А).
        OrderCase{"ru",
                  {"Ёлкин", "Жуков", "Александр", "Дмитрий", "Евгений", "Юрий"},
                  {"Александр", "Дмитрий", "Евгений", "Ёлкин", "Жуков", "Юрий"}},
        // Japanese: the kana order (a, ka, sa ...), hiragana and katakana together, ヴ as ウ.
        OrderCase{"ja",
                  {"ナポレオン", "カント", "ヴィヴァルディ", "あべ", "シェイクスピア", "いのう"},
                  {"あべ", "いのう", "ヴィヴァルディ", "カント", "シェイクスピア", "ナポレオン"}},
        // Simplified Chinese: by pinyin - ai, kong, li, mao, sun.
        OrderCase{"zh-rCN",
                  {"孙中山", "毛泽东", "孔子", "爱因斯坦", "李白"},
                  {"爱因斯坦", "孔子", "李白", "毛泽东", "孙中山"}},
        // Korean: by the jamo of each syllable (ga, na, da, ...), spaces before syllables.
        OrderCase{"ko",
                  {"히포크라테스", "뉴턴", "다윈", "가우디", "나폴레옹", "세종 대왕", "세종대왕"},
                  {"가우디", "나폴레옹", "뉴턴", "다윈", "세종 대왕", "세종대왕", "히포크라테스"}},
        // Swedish puts Å, Ä, Ö after Z; German sorts Ä with A and Ö with O.
        OrderCase{"sv",
                  {"Ödman", "Zorn", "Åkesson", "Andersson", "Ärlig"},
                  {"Andersson", "Zorn", "Åkesson", "Ärlig", "Ödman"}},
        OrderCase{"de",
                  {"Zweig", "Öhler", "Adler", "Ärmel", "Ost"},
                  {"Adler", "Ärmel", "Öhler", "Ost", "Zweig"}},
        // English: capitals do not come first ("van" with the v's).
        OrderCase{"en",
                  {"Voltaire", "van Gogh", "da Vinci", "Darwin"},
                  {"da Vinci", "Darwin", "van Gogh", "Voltaire"}}),
    [](const auto& info) {
        std::string name = info.param.language;
        std::erase(name, '-');
        return name;
    });

TEST(GalleryNameOrder, EqualNamesListTheHigherIdFirstAndOtherwiseKeepTheirOrder) {
    std::vector<KSVPersonPtr> people;
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{
             {4, "Twin"}, {9, "Alpha"}, {7, "Twin"}, {12, "Twin"}, {2, "Alpha"}}) {
        people.push_back(std::make_shared<const KSVPerson>(id, name, nullptr, "", "male", true));
    }
    GalleryNameOrder("en").Sort(people);
    std::vector<int> ids;
    for (const KSVPersonPtr& person : people) {
        ids.push_back(person->id);
    }
    EXPECT_EQ(ids, (std::vector<int>{9, 2, 12, 7, 4}));
}

TEST(GalleryNameOrder, AnUnknownLanguageSortsByTheRootOrderAndAbsentPersonsGoLast) {
    engine::ScopedLogCapture log;
    std::vector<KSVPersonPtr> people = People({"beta", "Alpha", "gamma"});
    people.insert(people.begin() + 1, nullptr);
    GalleryNameOrder("xx-rYY").Sort(people);
    ASSERT_EQ(people.size(), 4u);
    EXPECT_EQ(people[3], nullptr);
    people.pop_back();
    EXPECT_EQ(Names(people), (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(GalleryNameOrder::IcuLocaleName("zh-rCN"), "zh_CN");
}

}  // namespace
}  // namespace Kestrova
