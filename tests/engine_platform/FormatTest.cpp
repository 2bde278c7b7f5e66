/*
 * Fixes the text that Format produces from .NET-style composite placeholders, covering numbers,
 * enums, strings and malformed braces. The results are collected in one table and compared in a
 * loop; separate tests cover missing arguments, which must leave the placeholder readable and log
 * a warning.
 */
#include "engine/platform/Format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/platform/ScopedLogCapture.h"

namespace fixture {

// Lives outside namespace engine, so Format has to find its ToString by argument-dependent lookup.
enum class Weather { SUNNY, RAINY };

std::string_view ToString(Weather weather) {
    return weather == Weather::SUNNY ? "SUNNY" : "RAINY";
}

// Has no ToString, so it prints its underlying value, 7.
enum class Unnamed { FIRST = 7 };

}  // namespace fixture

namespace engine {
namespace {

using fixture::Unnamed;
using fixture::Weather;

// Holds finished strings, because the argument types differ from row to row.
struct FormatCase {
    std::string got;
    std::string expected;
};

TEST(FormatTest, ProducesTheCompositeFormatOfEachKindOfArgument) {
    const std::string owned = "owned";
    const char* pointer = "pointer";
    const char* none = nullptr;
    // A pattern sets a minimum of digits: {1:00} turns 7 into 07 but keeps 130. Exact halves round
    // away from zero, so 0.125 gives 0.13 and 2.5 gives 3, while 2.675 is stored slightly below
    // the half and gives 2.67. A result that rounds to zero loses its minus sign. LLONG_MIN is
    // there because its negation does not fit in a long long. Doubled braces become single ones,
    // and a pattern that does not suit the value, such as D2 with 1.5, falls back to the plain
    // form.
    const FormatCase cases[] = {
        {Format("{0}", 42), "42"},
        {Format("{0}:{1:00}", 1, 7), "1:07"},
        {Format("{0}:{1:00}", 0, 130), "0:130"},
        {Format("{0:00}", -7), "-07"},
        {Format("{0:0.00}", 3.14159), "3.14"},
        {Format("{0:0.00}", 2), "2.00"},
        {Format("{0:0.00}", -0.001), "0.00"},
        {Format("{0:0.##}", 1.5f), "1.5"},
        {Format("{0:#.##}", 0.25), ".25"},
        {Format("{0:00}", 7.6f), "08"},
        {Format("{0:#,0}", 1234567), "1,234,567"},
        {Format("{0:F1}", 2.25), "2.3"},
        {Format("{0:0.00}", 0.125), "0.13"},
        {Format("{0:0.00}", 2.675), "2.67"},
        {Format("{0:0}", 2.5), "3"},
        {Format("{0:0.0}", 9.96), "10.0"},
        {Format("{0:D3}", 5u), "005"},
        {Format("{0:N0}", 1234.5), "1,235"},
        {Format("{0:00}", LLONG_MIN), "-9223372036854775808"},
        {Format("{0}", 30.f), "30"},
        {Format("{0}", 1.5f), "1.5"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", -2.5e-7), "-2.5E-07"},
        {Format("{0}", 1e20), "1E+20"},
        {Format("{0}", 123456.0f), "123456"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0}/{1}", Weather::SUNNY, Weather::RAINY), "SUNNY/RAINY"},
        {Format("{0}", Unnamed::FIRST), "7"},
        {Format("{0} {1} {2} {3} {4}", owned, std::string_view("view"), pointer, "literal", 'c'),
         "owned view pointer literal c"},
        {Format("[{0}]", none), "[]"},
        {Format("{0}{0}{0}", "ab"), "ababab"},
        {Format("{1} before {0}", "a", "b"), "b before a"},
        {Format("{{0}} {{{0}}} }}{{", 5), "{0} {5} }{"},
        {Format("[{0,4}|{0,-4}]", 12), "[  12|12  ]"},
        {Format("{0:D2}", 1.5), "1.5"},
        {Format("{0:xyz}", 3), "3"},
        {Format("no placeholders"), "no placeholders"},
        {Format("{ {x} {0 } {-1} { }", 1), "{ {x} {0 } {-1} { }"},
        {Format("dangling {", 1), "dangling {"},
        {Format("lone } brace", 1), "lone } brace"},
        {Format("{0}", static_cast<std::uint8_t>(200)), "200"},
    };
    for (const FormatCase& testCase : cases) {
        EXPECT_EQ(testCase.got, testCase.expected);
    }
}

TEST(FormatTest, MissingArgumentKeepsThePlaceholderAndWarns) {
    ScopedLogCapture log;
    // A missing argument leaves its placeholder as written, including the ":00".
    EXPECT_EQ(Format("{0} and {1} and {2:00}", "one"), "one and {1} and {2:00}");
    EXPECT_EQ(Format("{999999999}"), "{999999999}");
    // Three placeholders lack an argument, yet the two calls log two matching warnings in total.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no argument"), 2);
}

TEST(FormatTest, LogLevelPrintsByName) {
    EXPECT_EQ(Format("{0} {1} {2}", LogLevel::Info, LogLevel::Warning, LogLevel::Error),
              "Info Warning Error");
}

}  // namespace
}  // namespace engine
