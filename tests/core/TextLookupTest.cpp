/*
 * Checks how display texts are found: through an installed lookup function, or from the caller's
 * default text when there is none. The lookup is shared by the whole process, and YesNoMethods
 * reads it on each translation, so installing or resetting it shows at once in the next result.
 * The last test does both on a second thread while the first one reads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/PrefsValuesMethods.h"
#include "core/TextLookup.h"

namespace Kestrova {
namespace {

using PrefsValues::YesNoValue;

class TextLookupTest : public ::testing::Test {
protected:
    // Without this reset a lookup installed by one test would still answer in the next, which
    // expects the defaults.
    void TearDown() override { TextLookup::Reset(); }
};

TEST_F(TextLookupTest, DefaultsUntilALookupIsInstalled) {
    EXPECT_FALSE(TextLookup::IsInstalled());
    EXPECT_EQ(TextLookup::GetLangStringWithDefault("on", "On"), "On");
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(YesNoValue::YES), "On");
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(YesNoValue::NO), "Off");
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(static_cast<YesNoValue>(2)), "undefined");
}

TEST_F(TextLookupTest, InstalledLookupAnswersByKeyAndResetRestoresDefaults) {
    // Translates a single key and hands back the default for others, which is why NO still reads
    // "Off" below.
    TextLookup::Install([](std::string_view key, std::string_view defaultText) {
        if (key == "on") {
            return std::string("Wł.");
        }
        return std::string(defaultText);
    });
    EXPECT_TRUE(TextLookup::IsInstalled());
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(YesNoValue::YES), "Wł.");
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(YesNoValue::NO), "Off");
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(static_cast<YesNoValue>(-1)), "undefined")
        << "no lookup for a value outside the enumeration";

    TextLookup::Reset();
    EXPECT_EQ(YesNoMethods::GetTranslatedValue(YesNoValue::YES), "On");
}

TEST_F(TextLookupTest, InstallingAnEmptyFunctionRemovesTheLookup) {
    TextLookup::Install([](std::string_view, std::string_view) { return std::string("x"); });
    TextLookup::Install(nullptr);
    EXPECT_FALSE(TextLookup::IsInstalled());
    EXPECT_EQ(TextLookup::GetLangStringWithDefault("on", "On"), "On");
}

// The installed text and the default are both "On", so whichever state a read meets, the answer
// must be the same. Another result would mean a lookup was seen half replaced.
TEST_F(TextLookupTest, LookupsStayWholeWhileAnotherThreadReinstalls) {
    std::atomic<bool> stop{false};
    std::thread installer([&stop] {
        for (int i = 0; i < 2000 && !stop; ++i) {
            TextLookup::Install(
                [](std::string_view, std::string_view) { return std::string("On"); });
            TextLookup::Reset();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(YesNoMethods::GetTranslatedValue(YesNoValue::YES), "On");
    }
    stop = true;
    installer.join();
}

}  // namespace
}  // namespace Kestrova
