/*
 * Checks line breaking and UTF-8 decoding without a font, using made-up glyph widths. Text goes
 * through the decoder, becomes glyphs of fixed width, and the spans that come back are turned into
 * strings again, so a case can state its expected lines as plain text. Line widths and malformed
 * bytes have tests of their own, because the string comparison does not show them.
 */
#include "engine/render/detail/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/detail/Utf8.h"
#include "tests/support/QuotedText.h"

namespace engine::detail {
namespace {

// Every character is 10 px wide, so widths below are characters x 10.
std::vector<BreakGlyph> Glyphs(std::string_view utf8) {
    std::vector<BreakGlyph> glyphs;
    for (const CodePoint& cp : DecodeUtf8(utf8)) {
        // A newline gets no width, so it cannot push a line over the limit.
        glyphs.push_back({cp.value, cp.value == U'\n' ? 0.f : 10.f});
    }
    return glyphs;
}

// Glyphs and code points come from the same decoding, one for one, so a span's glyph indices also
// pick out the bytes to copy from the text.
std::vector<std::string> Lines(std::string_view utf8, float maxWidth, bool wrap = true) {
    const auto cps = DecodeUtf8(utf8);
    const auto glyphs = Glyphs(utf8);
    std::vector<std::string> out;
    for (const LineSpan& span : BreakLines(glyphs, maxWidth, wrap)) {
        std::string line;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            line += std::string(utf8.substr(cps[i].byteOffset, cps[i].byteLength));
        }
        out.push_back(line + (span.brokeWord ? "|" : ""));
    }
    return out;
}

struct BreakCase {
    const char* name;
    const char* text;
    float maxWidth;
    bool wrap;
    std::vector<std::string> expected;  // a trailing "|" marks a word broken between characters
};

// GoogleTest finds this overload by argument type and prints it for a failing case.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name << ": " << test_support::Quoted(c.text) << " in " << c.maxWidth
        << (c.wrap ? "" : ", no wrap");
}

class LineBreakerTest : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerTest, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(Lines(c.text, c.maxWidth, c.wrap), c.expected);
}

// With 10 px a character, 30 px holds three. In ClosingMarkNotAtLineStart the first three
// characters would fit, but the full stop would then start line two, so the third moves down with
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerTest,
    testing::Values(
        BreakCase{"Empty", "", 100.f, true, {}},
        BreakCase{"FitsOnOneLine", "one two", 70.f, true, {"one two"}},
        BreakCase{"WrapsAtSpaceAndDropsIt", "one two three", 70.f, true, {"one two", "three"}},
        BreakCase{"SpacesHangAtLineEnd", "abc     def", 30.f, true, {"abc", "def"}},
        BreakCase{"NewlineAlwaysBreaks", "a\nb\n", 100.f, true, {"a", "b", ""}},
        BreakCase{
            "NoWrapOnlyNewlines", "one two three\nfour", 30.f, false, {"one two three", "four"}},
        BreakCase{"LongWordBrokenAsLastResort", "ab abcdefgh", 40.f, true, {"ab", "abcd|", "efgh"}},
        BreakCase{"CjkBreaksBetweenCharacters",
                  "日本語のテキスト",
                  30.f,
                  true,
                  {"日本語", "のテキ", "スト"}},
        BreakCase{
            "ClosingMarkNotAtLineStart", "日本語。漢字", 30.f, true, {"日本", "語。漢", "字"}},
        BreakCase{"OpeningMarkNotAtLineEnd", "日本「語」", 30.f, true, {"日本", "「語」"}},
        BreakCase{"LatinAfterCjkMayBreak", "漢字abc", 30.f, true, {"漢字", "abc"}},
        BreakCase{
            "HangulKeepsWords", "다람쥐 헌 쳇바퀴에", 40.f, true, {"다람쥐", "헌", "쳇바퀴에"}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// The two spaces would take the first line to 40 px, past the 35 px limit; they hang instead, and
// both lines measure 20 px.
TEST(LineBreakerWidthTest, LineWidthExcludesTrailingSpaces) {
    const auto glyphs = Glyphs("ab  cd");
    const auto lines = BreakLines(glyphs, 35.f, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 20.f);
    EXPECT_FLOAT_EQ(lines[1].width, 20.f);
}

// The byte C3 wants a continuation but meets a bracket, which survives as its own character. The
// cut sequence E2 82 gives one replacement per byte, hence five in all.
TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    const std::string text = "a\xC3(\xE2\x82";
    const auto cps = DecodeUtf8(text);
    ASSERT_EQ(cps.size(), 5u);
    EXPECT_EQ(cps[0].value, U'a');
    EXPECT_EQ(cps[1].value, REPLACEMENT_CHARACTER);
    EXPECT_EQ(cps[2].value, U'(');
    EXPECT_EQ(cps[3].value, REPLACEMENT_CHARACTER);
    EXPECT_EQ(cps[4].value, REPLACEMENT_CHARACTER);
    const auto good = DecodeUtf8("ł日😀");
    ASSERT_EQ(good.size(), 3u);
    EXPECT_EQ(good[0].value, U'ł');
    EXPECT_EQ(good[1].value, U'日');
    EXPECT_EQ(good[2].value, U'😀');
    // Two bytes for the first letter and three for the second put the emoji at byte 5.
    EXPECT_EQ(good[2].byteOffset, 5u);
}

}  // namespace
}  // namespace engine::detail
