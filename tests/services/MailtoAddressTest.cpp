// The mailto: address of the desktop's mail: subject and body percent-encoded whole, so that
// nothing in them can end the address, add a field or reach the opener as syntax.
#include <gtest/gtest.h>

#include "services/device/DesktopPlatformHelper.h"

namespace Kestrova {
namespace {

// The name is both the label in failure messages and the ending of the test's own name, so it has
// to be unique and made of letters and digits.
struct MailCase {
    const char* name;
    const char* subject;
    const char* body;
    const char* address;
};

// GoogleTest finds this function by the argument's type and prints the case by its name instead of
// by the bytes of four pointers.
void PrintTo(const MailCase& c, std::ostream* os) {
    *os << c.name;
}

class MailtoAddress : public ::testing::TestWithParam<MailCase> {};

// The receiver's address goes in as it is, while subject and body are encoded byte by byte in
// UTF-8: "Ł" is two bytes and becomes %C5%81. Letters, digits, '.', '-' and '~' stay readable. An
// empty text still leaves its field in the address.
TEST_P(MailtoAddress, EncodesSubjectAndBodyWhole) {
    const MailCase& c = GetParam();
    EXPECT_EQ(DesktopPlatformHelper::MailtoAddress("support@bramwit.example", c.subject, c.body),
              c.address);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MailtoAddress,
    ::testing::Values(
        MailCase{"Plain", "Kestrova", "Hello",
                 "mailto:support@bramwit.example?subject=Kestrova&body=Hello"},
        MailCase{"SpacesAndLineBreaks", "Kestrova 1.0.0", "a b\r\nc",
                 "mailto:support@bramwit.example?subject=Kestrova%201.0.0&body=a%20b%0D%0Ac"},
        MailCase{"FieldSyntax", "x&cc=spy@example.org", "y?bcc=z#frag=1",
                 "mailto:support@bramwit.example?subject=x%26cc%3Dspy%40example.org&body=y%3Fbcc%"
                 "3Dz%23frag%3D1"},
        MailCase{"ShellSyntax", "$(rm -rf ~)", "`id`;'q'\"",
                 "mailto:support@bramwit.example?subject=%24%28rm%20-rf%20~%29&body=%60id%60%3B%"
                 "27q%27%22"},
        MailCase{"NonAscii", "Łódź", "ゲーム",
                 "mailto:support@bramwit.example?subject=%C5%81%C3%B3d%C5%BA&body=%E3%82%B2%E3%83%"
                 "BC%E3%83%A0"},
        MailCase{"Empty", "", "", "mailto:support@bramwit.example?subject=&body="}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kestrova
