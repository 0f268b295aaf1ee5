#include <gtest/gtest.h>

#include "ReplyRule.h"
#include "standin_test.pb.h"

namespace standin {
namespace {

const RenderContext kContext{1'000'000, "http://127.0.0.1:5000", 5001, 5002, 5003};

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(ReplyRule, BodiesFollowTheReplyFormat) {
    struct Case {
        const char* rule;
        std::string body;
    };
    const Case cases[] = {
        {"ok", bytes({1})},
        {"fail 17 \"cooling down\"", bytes({17, 12}) + "cooling down"},
        {"fail 300", bytes({0xAC, 0x02, 0})},
        {"int32 4", bytes({1, 4})},
        // Negative numbers are ten-byte varints, sign-extended to 64 bits.
        {"int32 -1", bytes({1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"uint32 300", bytes({1, 0xAC, 0x02})},
        {"bool true", bytes({1, 1})},
        {"bool 0", bytes({1, 0})},
        {"string \"ord-7\"", bytes({1, 5}) + "ord-7"},
        {"string ord 7", bytes({1, 5}) + "ord 7"},
        {"int64 $now+1m", bytes({1, 0xFC, 0x84, 0x3D})},
        {"MsgStandinItem { }", bytes({1})},
        {"MsgStandinItem { id: 7 }", bytes({1, 0x08, 7})},
        {"ProtoMessage.MsgStandinItem id: 7", bytes({1, 0x08, 7})},
        {"google.protobuf.Int32Value { value: 3 }", bytes({1, 0x08, 3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(renderReplyBody(parseRule(c.rule, "t"), kContext), c.body);
    }
}

TEST(ReplyRule, TokensAreRelativeToTheRenderTime) {
    struct Case {
        const char* text;
        const char* expanded;
    };
    const Case cases[] = {
        {"t: $now", "t: 1000000"},
        {"t: $now+3600", "t: 1003600"},
        {"t: $now-2d", "t: 827200"},
        {"t: $now+90s,", "t: 1000090,"},
        {"t: $now_ms+1h", "t: 1003600000"},
        {"a: \"$base/patch/1.zip\"", "a: \"http://127.0.0.1:5000/patch/1.zip\""},
        {"price: \"$$4.99 or $5\"", "price: \"$4.99 or $5\""},
        {"port: $tcp_port port: $kcp_port port: $legacy_port", "port: 5001 port: 5002 port: 5003"},
    };
    for (const auto& c : cases) EXPECT_EQ(expandTokens(c.text, kContext), c.expanded) << c.text;
    EXPECT_THROW(expandTokens("t: $tomorrow", kContext), ReplyError);
}

TEST(ReplyRule, FormTokensRelayWhatWasSentAndCannotLeaveTheirString) {
    const FormFields fields{{"message", "Hi \"all\" \\o/\nbye"}, {"chat_type", "4"}};
    RenderContext context = kContext;
    context.fields = &fields;
    EXPECT_EQ(expandTokens("m: \"$form_message\" t: $form_chat_type", context),
              "m: \"Hi \\\"all\\\" \\\\o/\\x0abye\" t: 4");
    // A field that was not sent, and a file that is only checked, relay nothing.
    EXPECT_EQ(expandTokens("m: \"$form_absent\"", context), "m: \"\"");
    EXPECT_EQ(expandTokens("m: \"$form_message\"", kContext), "m: \"\"");
    // The relayed text parses back to what was sent.
    auto built = buildMessage(parseMessageSpec("MsgStandinItem { name: \"$form_message\" }", "t"), context);
    ProtoMessage::MsgStandinItem item;
    ASSERT_TRUE(item.ParseFromString(built->SerializeAsString()));
    EXPECT_EQ(item.name(), "Hi \"all\" \\o/\nbye");
}

TEST(ReplyRule, MessageBodiesSpanLinesAndKeepTheirTokens) {
    RuleFile file = parseRuleFile(
        "# the mail list\n"
        "#! path /lobby/out/fetch_list\n"
        "#! reply @2+ kind=3 note=\"a b\" MsgStandinList\n"
        "items { id: 7 name: \"Hi\" expire_time: $now+1h }\n"
        "address: \"$base/\"\n"
        "#! push uid=9 100022 MsgStandinItem { id: 1 }\n"
        "#! reply MsgStandinList {\n"
        "  server_time: $now\n"
        "}\n",
        "mail.txtpb");
    ASSERT_EQ(file.path, "lobby/out/fetch_list");
    ASSERT_EQ(file.rules.size(), 2u);
    const ReplyRule& first = file.rules[0];
    EXPECT_EQ(first.origin, "mail.txtpb:3");
    const FormFields sent = {{"uid", "1"}, {"kind", "3"}, {"note", "a b"}};
    EXPECT_TRUE(first.matches(2, sent));
    EXPECT_TRUE(first.matches(5, sent));
    EXPECT_FALSE(first.matches(1, sent));
    EXPECT_FALSE(first.matches(2, {{"kind", "4"}, {"note", "a b"}}));
    EXPECT_FALSE(first.matches(2, {{"kind", "3"}}));
    EXPECT_FALSE(first.matches(2, {}));
    ASSERT_EQ(first.pushes.size(), 1u);
    EXPECT_EQ(first.pushes[0].uid, "9");
    EXPECT_EQ(first.pushes[0].code, 100022);

    ProtoMessage::MsgStandinList list;
    ASSERT_TRUE(list.ParseFromString(renderReplyBody(first, kContext).substr(1)));
    EXPECT_EQ(list.items(0).expire_time(), 1'003'600);
    EXPECT_EQ(list.items(0).name(), "Hi");
    EXPECT_EQ(list.address(), "http://127.0.0.1:5000/");
    ASSERT_TRUE(list.ParseFromString(renderReplyBody(file.rules[1], kContext).substr(1)));
    EXPECT_EQ(list.server_time(), 1'000'000);
    EXPECT_TRUE(file.rules[1].matches(1, {}));

    EXPECT_EQ(renderPushPayload(first.pushes[0].payload, kContext), "CAE=");
}

TEST(ReplyRule, MistakesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"items { id: 1 }\n", "f:1: text before the first '#! reply' line"},
        {"#! reply\n", "f:1: a reply needs an answer"},
        {"#! reply MsgNothing\n", "f:1: unknown message type MsgNothing"},
        {"#! reply ok\n\n#! reply MsgStandinItem\n  id: 1\n  nme: \"x\"\n", "f:5:"},
        {"#! reply MsgStandinItem\nid: $later\n", "f:2: unknown token $later"},
        {"#! reply ok\nid: 1\n", "f:2: only a message reply has lines below it"},
        {"#! reply @0 ok\n", "f:1: bad call number @0"},
        {"#! reply @3-2 ok\n", "f:1: bad call number @3-2"},
        {"#! reply int32 5000000000\n", "f:1: out of the 32-bit range"},
        {"#! reply bool maybe\n", "f:1: not true or false"},
        {"#! reply fail\n", "f:1: fail needs a result code"},
        {"#! reply fail NO_SUCH_CODE\n", "f:1: a result code must be a number"},
        {"#! push 5 MsgStandinItem\n", "f:1: a push follows the reply it belongs to"},
        {"#! reply ok\n#! push MsgStandinItem\n", "f:2: a push needs its push code first"},
        {"#! reply ok\n#! path a/b\n", "f:2: '#! path' comes once"},
        {"#! answer ok\n", "f:1: unknown directive '#! answer'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseRuleFile(c.text, "f");
            ADD_FAILURE() << "no error";
        } catch (const ReplyError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(ReplyRule, FormsRoundTrip) {
    FormFields fields = {{"uid", "12"}, {"mail_ids", "7|8|"}, {"text", "a b&c=d+é"}, {"empty", ""}};
    EXPECT_EQ(parseForm(encodeForm(fields)), fields);
    EXPECT_EQ(parseForm("a=1+2&b=%zz&&c"), (FormFields{{"a", "1 2"}, {"b", "%zz"}, {"c", ""}}));
}

TEST(ReplyRule, Base64OfEveryTailLength) {
    EXPECT_EQ(base64Encode(""), "");
    EXPECT_EQ(base64Encode("f"), "Zg==");
    EXPECT_EQ(base64Encode("fo"), "Zm8=");
    EXPECT_EQ(base64Encode("foo"), "Zm9v");
    EXPECT_EQ(base64Encode("\xff\xfe\xfd\xfc"), "//79/A==");
}

}  // namespace
}  // namespace standin
