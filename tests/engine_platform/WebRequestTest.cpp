/*
 * Sends addresses to WebRequest::Get and checks the Response: local files come back byte for byte
 * with no error, while other schemes, unusable paths and malformed escapes give ok false, no data
 * and a reason.
 */
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(WebRequestTest, FileAddressesReturnTheWholeFile) {
    test_support::TempFolder folder;
    // The explicit length of 23 keeps the bytes after the embedded NUL, which a plain C string
    // would lose.
    const std::string bytes("SQLite format 3\0\x01\x02 rest", 23);
    const auto file = folder.Write("quiz database.sqlite", bytes);
    // The file name has a real space, so the request succeeds only if %20 is decoded before the
    // file is opened.
    const std::string encoded = folder.path().string() + "/quiz%20database.sqlite";

    // An empty host and localhost both stand for this machine.
    for (const std::string& url : {"file://" + encoded, "file://localhost" + encoded}) {
        const WebRequest::Response response = WebRequest::Get(url);
        EXPECT_TRUE(response.ok) << url << ": " << response.error;
        EXPECT_EQ(response.data, bytes);
        EXPECT_TRUE(response.error.empty());
    }
}

TEST(WebRequestTest, EveryOtherRequestFailsWithAReason) {
    test_support::TempFolder folder;
    struct Case {
        std::string url;
        std::string reason;
    };
    // In the last two rows, zz is not hexadecimal, while %00 is but would put a NUL into the path;
    // both give the same reason.
    const Case cases[] = {
        {"https://example.org/db.sqlite", "\"https\" addresses are not supported"},
        {"http://example.org", "\"http\" addresses are not supported"},
        {"jar:file:///app.apk!/assets/db", "\"jar\" addresses are not supported"},
        {"file://" + folder.path().string() + "/missing.sqlite", "cannot open"},
        {"file://" + folder.path().string(), "not a regular file"},
        {"file://otherhost/db.sqlite", "does not name a local file"},
        {"file:///bad%zzescape", "bad % escape"},
        {"file:///nul%00byte", "bad % escape"},
    };
    for (const Case& testCase : cases) {
        const WebRequest::Response response = WebRequest::Get(testCase.url);
        EXPECT_FALSE(response.ok) << testCase.url;
        EXPECT_TRUE(response.data.empty());
        EXPECT_NE(response.error.find(testCase.reason), std::string::npos)
            << testCase.url << " gave: " << response.error;
    }
}

}  // namespace
}  // namespace engine
