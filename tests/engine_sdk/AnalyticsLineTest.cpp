// The analytics log's lines: texts escaped so that every line is valid JSON and reads back to
// the same event, and lines that are not ours refused with a reason.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdk/AnalyticsLine.h"

namespace engine::sdk {
namespace {

TEST(AnalyticsLine, WritesOneObjectWithNameParametersAndTime) {
    const AnalyticsEvent event{
        "unlockLevelForDiamonds", {{"level", 3}}, "2024-01-31T23:59:59.123Z"};
    EXPECT_EQ(AnalyticsLine::Format(event),
              R"({"name":"unlockLevelForDiamonds","parameters":{"level":3},)"
              R"("time":"2024-01-31T23:59:59.123Z"})");
}

TEST(AnalyticsLine, EscapesTextsAndReadsThemBack) {
    struct Case {
        const char* name;
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain", "Mill Board", R"("Mill Board")"},
        {"quote and backslash", R"(say "hi" \o/)", R"("say \"hi\" \\o/")"},
        {"line breaks and tab", "a\nb\rc\td", R"("a\nb\rc\td")"},
        {"other control characters", std::string("x\x01y\x1f", 4) + "\x7f",
         R"("x\u0001y\u001f\u007f")"},
        {"nul inside", std::string("a\0b", 3), R"("a\u0000b")"},
        {"UTF-8 kept as it is", "日本語 Ünïcödé 🎲", "\"日本語 Ünïcödé 🎲\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnalyticsLine::Quote(c.text), c.quoted);
        const AnalyticsEvent event{c.text, {{c.text, c.text}, {"n", -7}}, "t"};
        std::string error;
        const auto back = AnalyticsLine::Parse(AnalyticsLine::Format(event), error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(*back, event);
    }
}

TEST(AnalyticsLine, BytesThatAreNotUtf8BecomeTheReplacementCharacter) {
    // A cut sequence, a stray continuation byte, an overlong form and an encoded surrogate.
    EXPECT_EQ(AnalyticsLine::Quote("a\xE6\x97"), "\"a\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(AnalyticsLine::Quote("\x80"), "\"\xEF\xBF\xBD\"");
    EXPECT_EQ(AnalyticsLine::Quote("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(AnalyticsLine::Quote("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    std::string error;
    EXPECT_TRUE(AnalyticsLine::Parse(
        AnalyticsLine::Format({"\xFF", {{"p", std::string("\xC3")}}, "t"}), error));
}

TEST(AnalyticsLine, ReadsEscapesAndSpacesOtherWritersUse) {
    std::string error;
    const auto event = AnalyticsLine::Parse(
        R"( { "time" : "t", "parameters" : { "p" : "\u00e9\ud83c\udfb2\/" }, "name" : "n" } )",
        error);
    ASSERT_TRUE(event.has_value()) << error;
    EXPECT_EQ(event->name, "n");
    EXPECT_EQ(std::get<std::string>(event->parameters.at(0).second), "é🎲/");
}

TEST(AnalyticsLine, RefusesLinesThatAreNotEvents) {
    const char* lines[] = {
        "",
        "not json",
        R"({"name":"n","parameters":{},"time":"t")",                 // cut off
        R"({"name":"n","parameters":{}})",                           // no time
        R"({"name":"n","parameters":{},"time":"t","x":1})",          // a key of another writer
        R"({"name":"n","name":"m","parameters":{},"time":"t"})",     // repeated
        R"({"name":3,"parameters":{},"time":"t"})",                  // a name that is no text
        R"({"name":"n","parameters":{"p":1.5},"time":"t"})",         // not an integer
        R"({"name":"n","parameters":{"p":2147483648},"time":"t"})",  // past 32 bits
        R"({"name":"n","parameters":{"p":01},"time":"t"})",          // a leading zero
        R"({"name":"n","parameters":{"p":true},"time":"t"})",
        R"({"name":"n","parameters":{"p":1,"p":2},"time":"t"})",
        R"({"name":"a\qb","parameters":{},"time":"t"})",         // unknown escape
        R"({"name":"\ud800","parameters":{},"time":"t"})",       // lone surrogate
        "{\"name\":\"a\tb\",\"parameters\":{},\"time\":\"t\"}",  // raw control character
        R"({"name":"n","parameters":{},"time":"t"} x)",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::string error;
        EXPECT_FALSE(AnalyticsLine::Parse(line, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace engine::sdk
