// The server's function switches: version numbers, rule parsing, and the open and hidden answers.

#include <gtest/gtest.h>

#include "Game/Common/FunctionProxy.h"
#include "VersionProtocol.pb.h"

namespace {

// The defaults leave the server type and the parameters empty, so a switch made from two arguments
// is ruled by its control text alone.
ProtoMessage::MsgFunctionControlModel model(std::string name, std::string control, std::string server_type = "",
                                            std::string params = "") {
    ProtoMessage::MsgFunctionControlModel m;
    m.set_name(std::move(name));
    m.set_control_str(std::move(control));
    m.set_server_type(std::move(server_type));
    m.set_func_params(std::move(params));
    return m;
}

TEST(FunctionSwitch, VersionNumbersFromDigitText) {
    struct Case {
        const char* text;
        std::int64_t number;
    } cases[] = {{"1.0.17", 10017000000},
                 {"1.20", 12000000000},
                 {"1.2.3.4", 102034},
                 {"1.0.17.0", 100170},
                 {"1", 10000000000},
                 {"1.100.2", 110002000000},
                 {"", 0},
                 {"1.x.2", 0},
                 {"1.0.17.a", 0}};
    for (const auto& c : cases) EXPECT_EQ(FunctionProxy::ConvertVersionStrToInt64(c.text), c.number) << c.text;
}

TEST(FunctionSwitch, RulesCloseAndHideByVersion) {
    auto& proxy = FunctionProxy::Instance();
    // A rule reads as comparison, action, version. Comparison 1 matches a client below the version
    // and 3 an equal one; action 1 closes, action 2 also hides. Several rules are joined by "|".
    proxy.SetInfo(std::vector{model("shop", "1:1:1.0.20"), model("pk", "1:2:1.0.20"), model("chat", "2:1:1.0.20"),
                              model("guild", "3:1:1.0.17"), model("mail", "4:1:1.0.20|1:1:0")});
    // The proxy is shared by all the cases, so this check needs to run before any of them has set
    // a client version.
    EXPECT_TRUE(proxy.IsFunctionOpen("shop")) << "open while the client version is unknown";
    proxy.SetClientVersion("1.0.17");
    struct Case {
        const char* name;
        bool open, hidden;
    } cases[] = {{"shop", false, false},  {"pk", false, true},   {"chat", true, false},
                 {"guild", false, false}, {"mail", true, false}, {"friend", true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(proxy.IsFunctionOpen(c.name), c.open) << c.name;
        EXPECT_EQ(proxy.IsFunctionHide(c.name), c.hidden) << c.name;
    }
    proxy.SetClientVersion("1.0.17.0");
    EXPECT_TRUE(proxy.IsFunctionOpen("guild")) << "a four-part version is a different number";
}

TEST(FunctionSwitch, ParametersNarrowASwitch) {
    auto& proxy = FunctionProxy::Instance();
    proxy.SetClientVersion("1.0.17");
    // Listed parameters limit the closing to "a" and "b", though asking without a parameter is
    // refused too. A switch that lists none closes just the plain question, so "bag" with "x" is
    // open.
    proxy.SetInfo(std::vector{model("shop", "1:1:2.0", "", "a|b"), model("bag", "1:1:2.0")});
    EXPECT_FALSE(proxy.IsFunctionOpen("shop", "a"));
    EXPECT_FALSE(proxy.IsFunctionOpen("shop"));
    EXPECT_TRUE(proxy.IsFunctionOpen("shop", "c"));
    EXPECT_FALSE(proxy.IsFunctionOpen("bag"));
    EXPECT_TRUE(proxy.IsFunctionOpen("bag", "x"));
}

TEST(FunctionSwitch, ServerTypeZeroClosesAndHidesWithoutAVersionReply) {
    auto& proxy = FunctionProxy::Instance();
    proxy.SetClientVersion("1.0.17");
    // The control text is empty, so the 0 among the server types is what closes and hides.
    proxy.SetInfo(std::vector{model("shop", "", "0|3")});
    EXPECT_FALSE(proxy.IsFunctionOpen("shop"));
    EXPECT_TRUE(proxy.IsFunctionHide("shop"));
}

TEST(FunctionSwitch, MalformedRuleEndsTheUpdateKeepingEarlierSwitches) {
    auto& proxy = FunctionProxy::Instance();
    proxy.SetClientVersion("1.0.17");
    // "1:2" lacks its version field. The switches "pk" and "chat" are not stored, and a name
    // without a switch is open.
    proxy.SetInfo(std::vector{model("shop", "1:1:2.0"), model("pk", "1:2"), model("chat", "1:1:2.0")});
    EXPECT_FALSE(proxy.IsFunctionOpen("shop"));
    EXPECT_TRUE(proxy.IsFunctionOpen("pk"));
    EXPECT_TRUE(proxy.IsFunctionOpen("chat"));
    // A server type that is no number ends the update as well, before "guild" is stored.
    proxy.SetInfo(std::vector{model("guild", "1:1:2.0", "x")});
    EXPECT_TRUE(proxy.IsFunctionOpen("shop")) << "each update replaces the whole list";
    EXPECT_TRUE(proxy.IsFunctionOpen("guild"));
}

}  // namespace
