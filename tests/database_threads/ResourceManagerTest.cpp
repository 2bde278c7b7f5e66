/*
 * Tests the preparation of web addresses and the lookup of pictures, mainly through what they
 * return and what they log. Addresses go through a table of cases: a missing scheme is added
 * first, then the part after the last slash is percent-encoded if it holds non-ASCII characters.
 * The picture tests point the application's assets folder at a temporary one and write small files
 * there under the paths the lookup expects. The last test covers the single instance that outlives
 * a later copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "database/KSVStringExtension.h"
#include "database/ResourceManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScopedLogCapture.h"
#include "tests/database/DatabaseTestSupport.h"
#include "tests/support/QuotedText.h"

namespace Kestrova {
namespace {

using engine::LogLevel;

// One stored address, the address that must be opened and the log lines that go with it:
// schemeAdded stands for one info line, pageEncoded for one warning.
struct WebsiteCase {
    const char* name;
    const char* stored;
    const char* opened;
    bool schemeAdded;
    bool pageEncoded;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing parameter with it
// instead of dumping the struct's bytes.
void PrintTo(const WebsiteCase& c, std::ostream* os) {
    *os << c.name << ": " << test_support::Quoted(c.stored);
}

class ValidateWebsiteTest : public ::testing::TestWithParam<WebsiteCase> {
protected:
    engine::ScopedLogCapture log;
};

TEST_P(ValidateWebsiteTest, GivesAnOpenableAddressWithOnlyItsLastPartEncoded) {
    const WebsiteCase& c = GetParam();
    EXPECT_EQ(ResourceManager::ValidateWebsite(c.stored), c.opened);
    // A missing scheme is normal data: an info line, never an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Info), c.schemeAdded ? 1 : 0);
    if (c.schemeAdded) {
        // The completed address comes first and the stored one after it. In cases that are encoded
        // as well, this line still shows the page unencoded, so the scheme is added and logged
        // before the encoding.
        EXPECT_EQ(log.lines()[0].text, "https://" + std::string(c.stored) + ", " + c.stored);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, "Wikipage: Org page: "), c.pageEncoded ? 1 : 0);
}

// Percent-encoding works on UTF-8 bytes: ł is C5 82 and becomes %C5%82. One non-ASCII character
// makes the whole last part go through it, so the comma of the Russian page turns into %2C and the
// space and brackets of the German one into %20, %28 and %29, while an ASCII page is left alone.
// Only the last part decides, which is why the non-ASCII host stays as it is. A scheme counts only
// at the start, so a page named https still gets one added.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ValidateWebsiteTest,
    ::testing::Values(
        WebsiteCase{"AsciiWithoutScheme", "en.wikipedia.org/wiki/Albert_Einstein",
                    "https://en.wikipedia.org/wiki/Albert_Einstein", true, false},
        WebsiteCase{"AlreadyHttps", "https://en.wikipedia.org/wiki/Marie_Curie",
                    "https://en.wikipedia.org/wiki/Marie_Curie", false, false},
        WebsiteCase{"OnlyHttpKeptAsStored", "http://en.wikipedia.org/wiki/Marie_Curie",
                    "http://en.wikipedia.org/wiki/Marie_Curie", false, false},
        WebsiteCase{"HttpsOnlyInsideThePage", "en.wikipedia.org/wiki/https",
                    "https://en.wikipedia.org/wiki/https", true, false},
        WebsiteCase{"Empty", "", "https://", true, false},
        WebsiteCase{"Polish", "pl.wikipedia.org/wiki/Maria_Skłodowska-Curie",
                    "https://pl.wikipedia.org/wiki/Maria_Sk%C5%82odowska-Curie", true, true},
        WebsiteCase{"PolishHttpsCity", "https://pl.wikipedia.org/wiki/Łódź",
                    "https://pl.wikipedia.org/wiki/%C5%81%C3%B3d%C5%BA", false, true},
        WebsiteCase{"Russian", "https://ru.wikipedia.org/wiki/Пушкин,_Александр_Сергеевич",
                    "https://ru.wikipedia.org/wiki/"
                    "%D0%9F%D1%83%D1%88%D0%BA%D0%B8%D0%BD%2C_%D0%90%D0%BB%D0%B5%D0%BA%D1%81%D0%B0"
                    "%D0%BD%D0%B4%D1%80_%D0%A1%D0%B5%D1%80%D0%B3%D0%B5%D0%B5%D0%B2%D0%B8%D1%87",
                    false, true},
        WebsiteCase{"Chinese", "https://zh.wikipedia.org/wiki/孔子",
                    "https://zh.wikipedia.org/wiki/%E5%AD%94%E5%AD%90", false, true},
        WebsiteCase{"Japanese", "ja.wikipedia.org/wiki/織田信長",
                    "https://ja.wikipedia.org/wiki/%E7%B9%94%E7%94%B0%E4%BF%A1%E9%95%B7", true,
                    true},
        WebsiteCase{"ReservedCharactersBesideNonAscii",
                    "https://de.wikipedia.org/wiki/Gödel (Logiker)",
                    "https://de.wikipedia.org/wiki/G%C3%B6del%20%28Logiker%29", false, true},
        WebsiteCase{"NonAsciiHostAsciiPage", "https://zażółć.example/wiki/Page",
                    "https://zażółć.example/wiki/Page", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Each answered question validates its person's page again; the log notes an address once.
TEST(ValidateWebsite, NotesAnAddressWithoutSchemeOnceHoweverOftenItIsOpened) {
    engine::ScopedLogCapture log;
    // The two addresses alternate, so remembering just the last one would note each of them three
    // times instead of once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ResourceManager::ValidateWebsite("en.wikipedia.org/wiki/Noted_Once"),
                  "https://en.wikipedia.org/wiki/Noted_Once");
        EXPECT_EQ(ResourceManager::ValidateWebsite("en.wikipedia.org/wiki/Noted_Too"),
                  "https://en.wikipedia.org/wiki/Noted_Too");
    }
    EXPECT_EQ(log.Count(LogLevel::Info, "Noted_Once"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Noted_Too"), 1);
}

TEST(ConvertWebsiteStringToAscii, KeepsUnreservedCharactersAndLogsBothAddresses) {
    engine::ScopedLogCapture log;
    const std::string page = "https://tr.wikipedia.org/wiki/Ünal~1.0";
    // Takes the address, its last part and the position of the slash before it. Ü is C3 9C in
    // UTF-8; the tilde, the dot and the digits are unreserved and stay.
    EXPECT_EQ(ResourceManager::ConvertWebsiteStringToAscii(page, "Ünal~1.0", page.rfind('/')),
              "https://tr.wikipedia.org/wiki/%C3%9Cnal~1.0");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "Wikipage: Org page: https://tr.wikipedia.org/wiki/Ünal~1.0, \nNew page: "
              "https://tr.wikipedia.org/wiki/%C3%9Cnal~1.0");
}

TEST(KSVStringExtension, ContainsNonAsciiCharsOnlyForCodesFrom128On) {
    struct Case {
        const char* text;
        bool nonAscii;
    };
    // The border lies between 127 and 128: 7F is the last ASCII code, and C2 80 is the UTF-8 form
    // of code 128, the first that counts.
    for (const Case& c : {Case{"", false}, Case{"Albert_Einstein", false}, Case{"\x7f~", false},
                          Case{"é", true}, Case{"Skłodowska", true}, Case{"Пушкин", true},
                          Case{"孔子", true}, Case{"\xc2\x80", true}}) {
        EXPECT_EQ(KSVStringExtension::ContainsNonAsciiChars(c.text), c.nonAscii) << c.text;
    }
}

// Pictures packaged in a temporary assets folder.
class ResourceManagerSpriteTest : public ::testing::Test {
protected:
    // The assets folder is shared by the whole application, so TearDown sets it back to an empty
    // path and later tests don't look in this one.
    void SetUp() override { engine::Application::SetAssetsFolder(folder.path()); }
    void TearDown() override { engine::Application::SetAssetsFolder({}); }

    void Package(const std::string& relativePath) {
        const std::filesystem::path file = folder.path() / relativePath;
        // An output stream doesn't create folders, so they are made first. The content is no real
        // picture, which is enough because the lookup goes by the file's name.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "picture";
    }

    SQLiter::testing::TempFolder folder;
    engine::ScopedLogCapture log;
};

TEST_F(ResourceManagerSpriteTest, PortraitIsFoundByImageNameWithAnyPictureExtension) {
    Package("Game/Tessarin/310x310/einstein.png");
    Package("Game/Tessarin/310x310/curie.jpg");
    for (const char* name : {"einstein", "curie"}) {
        const KSVPerson person(7, "Person",
                               std::make_shared<const KSVPerson::KSVImage>(name, "author", "source",
                                                                           "licence", "link"),
                               "", "male", true);
        const engine::Sprite sprite = ResourceManager::GetPersonSprite(person);
        EXPECT_EQ(sprite.kind, engine::Sprite::Kind::Picture) << name;
        EXPECT_EQ(sprite.path.stem(), name);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourceManagerSpriteTest, MissingPortraitGivesNoPictureAndExactlyOneWarning) {
    const KSVPerson missing(17, "Nobody",
                            std::make_shared<const KSVPerson::KSVImage>("nobody", "", "", "", ""),
                            "", "male", true);
    EXPECT_TRUE(ResourceManager::GetPersonSprite(missing).IsEmpty());
    // A person with no image at all ends the same way as one whose file is missing, and the
    // warning leaves the name empty.
    const KSVPerson withoutImage(3, "No image", nullptr, "", "male", false);
    EXPECT_TRUE(ResourceManager::GetPersonSprite(withoutImage).IsEmpty());

    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, "Sprite is null: image: nobody, id: 17");
    EXPECT_EQ(log.lines()[1].text, "Sprite is null: image: , id: 3");
}

TEST_F(ResourceManagerSpriteTest, MoreGamesLogoIsFoundOrWarnsWithTheGamesName) {
    Package("MoreGames/word_quiz_logo.png");
    EXPECT_FALSE(ResourceManager::GetMoreGamesSprite("word_quiz_logo", "Word Quiz").IsEmpty());
    EXPECT_TRUE(ResourceManager::GetMoreGamesSprite("gone_logo", "Gone Game").IsEmpty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Sprite is null: image: Gone Game");
}

TEST(ResourceManager, FirstInstanceSurvivesAndALaterCopyDestroysItself) {
    engine::Runtime runtime;
    ResourceManager& first =
        engine::GameObject::Create("ResourceManager").AddComponent<ResourceManager>();
    engine::GameObject::Create("ResourceManager").AddComponent<ResourceManager>();
    // One frame is run before the checks, so that the later copy is gone by the time objects are
    // searched for.
    runtime.Step(0.016f);
    EXPECT_EQ(ResourceManager::GetInstance(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<ResourceManager>().size(), 1u);
    EXPECT_EQ(first.gameObject().scene()->name(), "DontDestroyOnLoad");
}

}  // namespace
}  // namespace Kestrova
