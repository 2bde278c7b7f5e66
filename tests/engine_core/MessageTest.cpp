/*
 * Checks which handlers a named message reaches and in what form its argument arrives. Listener
 * components register several handlers under one name and log their object's name with whatever
 * they received; a table then performs one send each on a root that has an active and an inactive
 * child. A last test lets one broadcast switch a child on and checks that the next one reaches it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace {

using engine::GameObject;

// Registers one handler of each kind under "Ping" and records what reached it.
class Listener : public engine::Component {
public:
    explicit Listener(std::vector<std::string>& log) : log_(log) {
        // This handler runs whatever argument was sent, so a send with an argument leaves two
        // lines: this one first, then the one of the matching type.
        RegisterMessage("Ping", [this] { log_.push_back(gameObject().name() + ":plain"); });
        RegisterMessage("Ping", [this](bool v) {
            log_.push_back(gameObject().name() + ":bool=" + (v ? "true" : "false"));
        });
        RegisterMessage("Ping", [this](const std::string& v) {
            log_.push_back(gameObject().name() + ":text=" + v);
        });
    }

private:
    std::vector<std::string>& log_;
};

struct MessageCase {
    const char* name;
    std::function<void(GameObject&)> send;
    std::vector<std::string> expected;
};

class MessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageTest, ReachesHandlersOfMatchingKind) {
    std::vector<std::string> log;
    engine::Runtime runtime;
    GameObject& root = GameObject::Create("root");
    root.AddComponent<Listener>(log);
    GameObject& child = root.CreateChild("child");
    child.AddComponent<Listener>(log);
    // The hidden child gets a listener too, so its absence from the expected logs is due to its
    // being inactive and not to a lack of handlers.
    root.CreateChild("hidden").AddComponent<Listener>(log);
    root.FindChild("hidden")->SetActive(false);
    GetParam().send(root);
    EXPECT_THAT(log, testing::ElementsAreArray(GetParam().expected));
}

// SendLiteralIsText guards an overload trap: C++ prefers converting a string literal to bool over
// building a std::string, yet the literal must reach the text handler and not the bool one.
const MessageCase kMessageCases[] = {
    {"SendNoArgument", [](GameObject& o) { o.SendMessage("Ping"); }, {"root:plain"}},
    {"SendBool",
     [](GameObject& o) { o.SendMessage("Ping", true); },
     {"root:plain", "root:bool=true"}},
    {"SendLiteralIsText",
     [](GameObject& o) { o.SendMessage("Ping", "POLISH"); },
     {"root:plain", "root:text=POLISH"}},
    {"BroadcastSkipsInactive",
     [](GameObject& o) { o.BroadcastMessage("Ping", false); },
     {"root:plain", "root:bool=false", "child:plain", "child:bool=false"}},
    {"UnknownNameIsIgnored", [](GameObject& o) { o.BroadcastMessage("Pong"); }, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MessageTest, testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A receiver that shows its children, as screens do when they are switched on.
class ShowChildren : public engine::Component {
public:
    ShowChildren() {
        RegisterMessage("Show", [this](bool active) {
            // Only direct children are switched; the count is read again on each pass.
            for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
                gameObject().GetChild(i).SetActive(active);
            }
        });
    }
};

TEST(MessageBroadcast, ReachesChildrenActivatedOnTheWay) {
    std::vector<std::string> log;
    engine::Runtime runtime;
    GameObject& root = GameObject::Create("root");
    root.AddComponent<ShowChildren>();
    GameObject& content = root.CreateChild("content");
    content.AddComponent<Listener>(log);
    content.SetActive(false);
    // The handler on root activates content during this broadcast. Content listens only to "Ping",
    // so the log stays empty until the next call.
    root.BroadcastMessage("Show", true);
    root.BroadcastMessage("Ping");
    EXPECT_TRUE(content.activeSelf());
    // Root has no Listener here, so content's line is the only one.
    EXPECT_THAT(log, testing::ElementsAre("content:plain"));
}

}  // namespace
