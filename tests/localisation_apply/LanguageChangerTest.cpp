/*
 * Tests how LanguageChanger steps through its table of languages and tells other objects about a
 * change. A manager is created first because the changer takes its starting index from it.
 * SwitchLanguage checks the index, sets the language and sends OnLanguageChange with the
 * language's name to objects found by name, tag or component type. Receiver components write what
 * they hear into one shared list, so both the addressees and the order of delivery can be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "localisation/LabelAdjuster.h"
#include "localisation/LanguageChanger.h"
#include "tests/localisation/LanguageManagerFixture.h"

using engine::LogLevel;
using Kestrova::GameLanguages;

namespace {

// Records what reaches it: "name:argument", or "name:" for its handler without argument.
class Receiver : public engine::Component {
public:
    // The list is held by reference, so every receiver appends to the same one in order of
    // delivery. The flag plain registers the handler form that takes no argument.
    explicit Receiver(std::vector<std::string>& heard, bool plain = false) {
        if (plain) {
            RegisterMessage("OnLanguageChange", std::function<void()>([this, &heard] {
                                heard.push_back(gameObject().name() + ":");
                            }));
        } else {
            RegisterMessage("OnLanguageChange",
                            std::function<void(const std::string&)>([this, &heard](const auto& a) {
                                heard.push_back(gameObject().name() + ":" + a);
                            }));
        }
    }
};

// Has no handler; it exists only to be found by its type name.
class OtherReceiver : public engine::Component {};

class LanguageChangerTest : public LanguageManagerFixture {
protected:
    void SetUp() override {
        LanguageManagerFixture::SetUp();
        // Only English is written, since these tests check indices and messages and not translated
        // texts.
        WriteLanguage("en", R"(<string name="lang_abbr">EN</string>)");
    }

    LanguageChanger& Changer(GameLanguages start) {
        CreateManager([start](LanguageManager& m) {
            m.langFromPrefs = false;
            m.gameLanguage = start;
        });
        auto& changer = engine::GameObject::Create("Changer").AddComponent<LanguageChanger>();
        // This frame runs the changer's Start, which fills the table and reads the manager's
        // language.
        runtime.Step(0.f);
        return changer;
    }

    std::vector<std::string> heard;
};

TEST_F(LanguageChangerTest, StartsAtTheManagersLanguageAndStepsAround) {
    // The table has 15 names, so stepping wraps between 14 and 0: forward from CHINESE (14) gives
    // 0, backward from AUTO (0) gives 14. POLISH is 2, so one step back is 1.
    const struct {
        GameLanguages start;
        bool forward;
        int expected;
        const char* name;
    } cases[] = {
        {GameLanguages::CHINESE, true, 0, "AUTO"},
        {GameLanguages::AUTO, false, 14, "CHINESE"},
        {GameLanguages::AUTO, true, 1, "ENGLISH"},
        {GameLanguages::POLISH, false, 1, "ENGLISH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.start)) + (c.forward ? " forward" : " backward"));
        LanguageChanger& changer = Changer(c.start);
        ASSERT_EQ(changer.tableLanguages.size(), 15u);
        EXPECT_EQ(changer.tableLanguages.front(), "AUTO");
        EXPECT_EQ(changer.tableLanguages.back(), "CHINESE");
        // The index into the table equals the enum's number, so the two must keep the same order.
        EXPECT_EQ(changer.currentLanguageNr, static_cast<int>(c.start));
        log.Clear();
        c.forward ? changer.ForwardLanguage() : changer.BackwardLanguage();
        EXPECT_EQ(changer.currentLanguageNr, c.expected);
        EXPECT_TRUE(log.Contains(LogLevel::Info,
                                 std::string("LangaugeChanger: Changing language to ") + c.name));
        // Back again.
        c.forward ? changer.BackwardLanguage() : changer.ForwardLanguage();
        EXPECT_EQ(changer.currentLanguageNr, static_cast<int>(c.start));
        // Both objects must go before the next case; a manager left alive would stay in charge
        // with the old language.
        engine::Destroy(changer.gameObject());
        engine::Destroy(LanguageManager::Instance()->gameObject());
        runtime.Step(0.f);
    }
}

TEST_F(LanguageChangerTest, SwitchLanguageOutsideTheTableDoesNothing) {
    LanguageChanger& changer = Changer(GameLanguages::POLISH);
    engine::GameObject::Create("Screen").AddComponent<Receiver>(heard);
    changer.onLangChangeObjects = {"Screen"};
    log.Clear();
    // These are one below the first index, one past the last, and far outside.
    for (const int index : {-1, 15, 1000}) {
        changer.SwitchLanguage(index);
    }
    // With no names there is nothing to wrap around, and even index 0 is out of range.
    changer.tableLanguages.clear();
    changer.ForwardLanguage();
    changer.BackwardLanguage();
    changer.SwitchLanguage(0);
    EXPECT_EQ(changer.currentLanguageNr, 2);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LanguageChangerTest, MessageReachesTheAddressedActiveObjects) {
    LanguageChanger& changer = Changer(GameLanguages::ENGLISH);
    engine::GameObject& screen = engine::GameObject::Create("Screen");
    screen.SetTag("Translated");
    screen.AddComponent<Receiver>(heard);
    // One message must reach both handler forms, so this object is heard twice, once with the
    // argument and once without.
    screen.AddComponent<Receiver>(heard, true);
    engine::GameObject& child = screen.CreateChild("Panel");  // messages are not broadcast
    child.AddComponent<Receiver>(heard);
    child.SetTag("Translated");
    // It shares the name Screen, which shows that every active object of that name is addressed,
    // not just the first.
    engine::GameObject& other = engine::GameObject::Create("Screen");
    other.AddComponent<OtherReceiver>();
    other.AddComponent<Kestrova::Utils::LabelAdjuster>();
    other.AddComponent<Receiver>(heard);
    engine::GameObject& hidden = engine::GameObject::Create("Screen");
    hidden.AddComponent<Receiver>(heard);
    // An inactive object must stay silent although its name matches.
    hidden.SetActive(false);

    // Empty and unknown names are passed over without stopping the rest. A component matches by
    // short name or by full name, written with dots or with colons. A partly qualified name does
    // not match, so the last row's three names give two messages. Component matches nothing, so a
    // base class does not stand for its derived types.
    const struct {
        ObjAdressType type;
        std::vector<std::string> objects;
        std::vector<std::string> expected;
    } cases[] = {
        {ObjAdressType::objName, {"Screen"}, {"Screen:POLISH", "Screen:", "Screen:POLISH"}},
        {ObjAdressType::objName, {"", "Nobody", "Panel"}, {"Panel:POLISH"}},
        {ObjAdressType::objTag, {"Translated"}, {"Screen:POLISH", "Screen:", "Panel:POLISH"}},
        {ObjAdressType::compName, {"OtherReceiver"}, {"Screen:POLISH"}},
        {ObjAdressType::compName, {"LanguageChanger", "Component"}, {}},
        {ObjAdressType::compName, {"(anonymous namespace)::OtherReceiver"}, {"Screen:POLISH"}},
        {ObjAdressType::compName,
         {"Kestrova.Utils.LabelAdjuster", "Kestrova::Utils::LabelAdjuster", "Utils.LabelAdjuster"},
         {"Screen:POLISH", "Screen:POLISH"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.type)) + " " + c.objects.back());
        heard.clear();
        changer.onLangChangeObjects = c.objects;
        changer.objAdressType = c.type;
        // The language is already 2 from the second case on, and the message is still sent each
        // time.
        changer.SwitchLanguage(2);
        EXPECT_EQ(heard, c.expected);
    }
    heard.clear();
    // Without a method name no message goes out, but the switch to 3 still happens.
    changer.onLangChangeMethodName.clear();
    changer.objAdressType = ObjAdressType::objName;
    changer.onLangChangeObjects = {"Screen"};
    changer.SwitchLanguage(3);
    EXPECT_EQ(changer.currentLanguageNr, 3);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
