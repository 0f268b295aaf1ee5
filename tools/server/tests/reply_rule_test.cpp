#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "ReplyRule.h"
#include "standin_test.pb.h"

namespace standin {
namespace {

const RenderContext kContext{1'000'000, "http://127.0.0.1:5000", 5001, 5002, 5003};

struct Expansion {
    const char* text;
    const char* expanded;
};

void expectExpanded(std::initializer_list<Expansion> cases, const RenderContext& context) {
    for (const auto& c : cases) EXPECT_EQ(expandTokens(c.text, context), c.expanded) << c.text;
}

// Reading `text` fails with an error that holds `error` (its file and line first).
void expectReadError(const char* text, const char* error, const SharedBlocks* shared = nullptr) {
    SCOPED_TRACE(text);
    try {
        parseRuleFile(text, "f", shared);
        ADD_FAILURE() << "no error";
    } catch (const ReplyError& e) {
        EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
    }
}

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
        // A message sent as the Base64 text of its bytes.
        {"base64 MsgStandinItem { id: 7 }", bytes({1, 4}) + "CAc="},
        {"base64 MsgStandinItem { id: $(3 + 4) name: \"a\" }", bytes({1, 8}) + "CAcSAWE="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(renderReplyBody(parseRule(c.rule, "t"), kContext), c.body);
    }
}

TEST(ReplyRule, TokensAreRelativeToTheRenderTime) {
    expectExpanded(
        {
            {"t: $now", "t: 1000000"},
            {"t: $now+3600", "t: 1003600"},
            {"t: $now-2d", "t: 827200"},
            {"t: $now+90s,", "t: 1000090,"},
            {"t: $now_ms+1h", "t: 1003600000"},
            {"a: \"$base/patch/1.zip\"", "a: \"http://127.0.0.1:5000/patch/1.zip\""},
            {"price: \"$$4.99 or $5\"", "price: \"$4.99 or $5\""},
            {"port: $tcp_port port: $kcp_port port: $legacy_port", "port: 5001 port: 5002 port: 5003"},
        },
        kContext);
    EXPECT_THROW(expandTokens("t: $tomorrow", kContext), ReplyError);
}

TEST(ReplyRule, CalendarTokensAreTodayInUtc) {
    struct Day {
        int64_t now;
        const char* expanded;  // year-month, day of month, days in the month
    };
    const Day days[] = {
        {1798761599, "202612 31 31"},  // the last second of a year
        {1798761600, "202701 1 31"},   // the first of the next
        {1777507201, "202604 30 30"},  // a thirty-day month's end
        {1803859199, "202702 28 28"},  // February of a common year
        {1835438400, "202802 29 29"},  // of a leap year, on its leap day
        {950601600, "200002 15 29"},   // a century that is a leap year
        {4105123200, "210002 1 28"},   // and one that is not
        {0, "197001 1 31"},
    };
    for (const auto& day : days) {
        RenderContext context = kContext;
        context.nowSeconds = day.now;
        EXPECT_EQ(expandTokens("$year_month $day_of_month $days_in_month", context), day.expanded) << day.now;
    }
    // Today's bit of a month's bit set, and the days before it.
    RenderContext context = kContext;
    context.nowSeconds = 1798761600 + 4 * 86400;  // the fifth of January
    expectExpanded({{"$(bit($day_of_month)) $(bit(1)) $(bit($day_of_month) - 1) $($day_of_month - 1)", "16 1 15 4"}},
                   context);
    // A date takes no offset of its own, and a bit has a place from 1.
    for (const char* text : {"d: $day_of_month-1", "$(bit(0))", "$(bit(64))", "$(bit(1, 2))"})
        EXPECT_THROW(expandTokens(text, context), ReplyError) << text;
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

TEST(ReplyRule, AnAccountSelectorExpandsTheTokensOfItsName) {
    RuleFile file = parseRuleFile(
        "#! reply ${hero.$form_hid.level}<10 ok\n"
        "#! reply ${hero.${pick}.star}>=5 ok\n"
        "#! reply ${hero.$form_hid.star:-3}=3 ok\n"
        "#! reply $(${hero.$form_hid.star:-3} = 3) ok\n",
        "levels.txtpb");
    ASSERT_EQ(file.rules.size(), 4u);
    const std::map<std::string, int64_t, std::less<>> held = {
        {"hero.7001.level", 3}, {"hero.7002.level", 40}, {"pick", 7002}, {"hero.7002.star", 5}};
    const AccountLookup account = [&](std::string_view name) -> std::optional<int64_t> {
        auto found = held.find(name);
        return found == held.end() ? std::nullopt : std::optional<int64_t>(found->second);
    };
    const ReplyRule& byForm = file.rules[0];
    EXPECT_TRUE(byForm.matches(1, {{"hid", "7001"}}, account));
    EXPECT_FALSE(byForm.matches(1, {{"hid", "7002"}}, account));
    // A value the account does not hold (a hero not held, a field not sent) reads 0, as it does in a reply; a
    // field that makes no name, or a call without an account: the rule does not hold.
    EXPECT_TRUE(byForm.matches(1, {{"hid", "9"}}, account));
    EXPECT_TRUE(byForm.matches(1, {}, account));
    EXPECT_FALSE(byForm.matches(1, {{"hid", "7001 x"}}, account));
    EXPECT_FALSE(byForm.matches(1, {{"hid", "7001"}}));
    EXPECT_TRUE(file.rules[1].matches(1, {}, account));
    // ${NAME:-DEFAULT} takes its default only where the account holds no such value, in both kinds of selector.
    for (const ReplyRule* rule : {&file.rules[2], &file.rules[3]}) {
        EXPECT_TRUE(rule->matches(1, {{"hid", "9"}}, account));
        EXPECT_FALSE(rule->matches(1, {{"hid", "7002"}}, account));
        EXPECT_FALSE(rule->matches(1, {{"hid", "7002"}}));
    }
}

TEST(ReplyRule, AnExpressionSelectorHoldsWhenItIsNotZero) {
    // The lineup's fight values against a need that grows with the stage; a place held by nobody counts 0.
    RuleFile file = parseRuleFile(
        "#! reply $(${hero.${lineup.1}.fight_value} + ${hero.${lineup.2}.fight_value} >= 5000 + 300 * (${stage} - 4)) "
        "ok\n"
        "#! reply $($form_count * 2) ok\n"
        "#! reply $($now - ${claimed} >= 1m) ok\n",
        "power.txtpb");
    ASSERT_EQ(file.rules.size(), 3u);
    std::map<std::string, int64_t, std::less<>> held = {{"lineup.1", 7001},
                                                        {"lineup.2", 7002},
                                                        {"hero.7001.fight_value", 2000},
                                                        {"hero.7002.fight_value", 3000},
                                                        {"stage", 4}};
    const AccountLookup account = [&](std::string_view name) -> std::optional<int64_t> {
        auto found = held.find(name);
        return found == held.end() ? std::nullopt : std::optional<int64_t>(found->second);
    };
    const ReplyRule& power = file.rules[0];
    EXPECT_TRUE(power.matches(1, {}, account));
    held["stage"] = 5;
    EXPECT_FALSE(power.matches(1, {}, account));
    held["lineup.2"] = 0;
    held["stage"] = 1;
    EXPECT_FALSE(power.matches(1, {}, account));
    // Without an account it does not hold; the fields count as they are sent.
    EXPECT_FALSE(power.matches(1, {}));
    EXPECT_TRUE(file.rules[1].matches(1, {{"count", "1"}}, account));
    EXPECT_FALSE(file.rules[1].matches(1, {}, account));
    // $now is the stand-in's clock, given with the call.
    held["claimed"] = 1'000'000;
    EXPECT_TRUE(file.rules[2].matches(1, {}, account, 1'000'060));
    EXPECT_FALSE(file.rules[2].matches(1, {}, account, 1'000'059));
    EXPECT_THROW(parseRuleFile("#! reply $(1)x ok\n", "f"), ReplyError);
    EXPECT_THROW(parseRuleFile("#! reply $(${a} +) ok\n", "f"), ReplyError);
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
    for (const auto& c : cases) expectReadError(c.text, c.error);
}

TEST(ReplySharedBlocks, MistakesNameTheLineOfTheBlockAndOfItsUse) {
    SharedBlocks blocks;
    parseSharedFile(
        "# x\n#! define pay COINS\n#! gain 1:1:$COINS\n#! define loop\n#! use loop\n"
        "#! define bad\n#! move n many\n",
        "s.rules", blocks);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks["pay"].params, std::vector<std::string>{"COINS"});
    const std::pair<const char*, const char*> cases[] = {
        {"#! reply ok\n#! use nothing\n", "f:2: no shared block named nothing"},
        {"#! reply ok\n#! use pay\n", "f:2: pay takes 1 value(s), not 0"},
        {"#! reply ok\n#! use pay 1 2\n", "f:2: pay takes 1 value(s), not 2"},
        {"#! use pay 1\n", "f:1: '#! use' follows its reply"},
        {"#! reply ok\n#! use loop\n", "without end"},
        {"#! reply ok\n\n#! use bad\n", "s.rules:7: not a whole number: many (used at f:3)"},
        {"#! reply ok\n#! use pay x\n", "s.rules:3: "},
    };
    for (const auto& [text, error] : cases) expectReadError(text, error, &blocks);
    RuleFile good = parseRuleFile("#! reply ok\n#! use pay 30\n#! move n 1\n", "f", &blocks);
    ASSERT_EQ(good.rules[0].effects.size(), 2u);
    EXPECT_EQ(good.rules[0].effects[0].things.at(0).count, 30);
    EXPECT_EQ(good.rules[0].effects[0].file, "s.rules");
    const char* const kBadFiles[] = {
        "#! move n 1\n",                            // outside a block
        "text\n#! define a\n",                      // text before the first block
        "#! define a\n#! move n 1\n#! define a\n",  // the same name twice
        "#! define a lower\n",                      // a value not in capitals
        "#! define\n",                              // no name
    };
    for (const char* text : kBadFiles) {
        SharedBlocks none;
        EXPECT_THROW(parseSharedFile(text, "s.rules", none), ReplyError) << text;
    }
    SharedBlocks withReply;
    parseSharedFile("#! define r\n#! reply ok\n", "s.rules", withReply);
    EXPECT_THROW(parseRuleFile("#! reply ok\n#! use r\n", "f", &withReply), ReplyError);
}

// A table's cells start the accounts' values by table, row key and column: numbers as counters, the rest as texts,
// an empty cell nothing; a mistake names its line.
TEST(ReplyTables, CellsStartValuesByRowAndColumn) {
    const auto starts =
        parseTableFile("# the road\nstage,strength,reward\n\n1,4000,1:1:200|1:2:10\n2,,x\n", "r.csv", "road");
    std::map<std::string, std::string> read;
    for (const auto& start : starts)
        read[start.name] = start.text ? "text " + *start.text : std::to_string(start.value);
    EXPECT_EQ(read,
              (std::map<std::string, std::string>{
                  {"road.1.strength", "4000"}, {"road.1.reward", "text 1:1:200|1:2:10"}, {"road.2.reward", "text x"}}));
    const std::pair<const char*, const char*> cases[] = {
        {"stage,a\n1,2\n1,3\n", "r.csv:3: a second row keyed 1"},
        {"stage,a\n1,2,3\n", "r.csv:2: more cells than the table has columns (2)"},
        {"stage,a b\n", "r.csv:1: a column's name"},
        {"stage\n", "r.csv:1: a table has its key column"},
        {"stage,a\n\"1\",2\n", "r.csv:2: a table's cells are not quoted"},
    };
    for (const auto& [text, error] : cases) {
        try {
            parseTableFile(text, "r.csv", "t");
            ADD_FAILURE() << text << ": no error";
        } catch (const ReplyError& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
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

namespace standin {
namespace {

// Account values and texts as a reply reads them.
RenderContext accountContext(const FormFields* fields) {
    RenderContext context = kContext;
    context.fields = fields;
    static const AccountValues values{{"store", 4000},
                                      {"held", 100},
                                      {"rate", 90},
                                      {"settled", 999'400},
                                      {"hero.7001.fight_value", 18200},
                                      {"zero", 0},
                                      {"big", std::numeric_limits<int64_t>::max()}};
    static const AccountTexts texts{{"team", "7001||7003"}, {"name", "Ann \"the\" Bold"}};
    context.accountValue = [](std::string_view name) -> std::optional<int64_t> {
        auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<int64_t>(found->second);
    };
    context.accountText = [](std::string_view name) -> std::optional<std::string> {
        auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    return context;
}

TEST(ReplyExpressions, ArithmeticOverTheAccountTheFormAndTheClock) {
    const FormFields fields{{"count", "3"}, {"hid", "7001"}, {"word", "many"}};
    const RenderContext context = accountContext(&fields);
    expectExpanded(
        {
            {"$(1 + 2 * 3)", "7"},
            {"$((1 + 2) * 3)", "9"},
            {"$(7 / 2) $(-7 / 2) $(-7 % 2)", "3 -4 1"},  // quotients round down
            {"$(2h + 1m - 30s)", "7230"},
            // Rate a minute times the minutes since the last collection, added to the stock and capped at the store:
            // 100 + 90 * 600 s / 60 s, under 4000.
            {"$(min(${store}, ${held} + ${rate} * ($now - ${settled}) / 1m))", "1000"},
            {"$(min(${store}, ${held} + ${rate} * ($now - ${settled} + 2h) / 1m))", "4000"},
            {"$(max(${missing:-5}, 1, $form_count))", "5"},
            {"$($now-${settled})", "600"},  // an operand's $now takes no offset: this is a difference
            {"$(${hero.$form_hid.fight_value} / 2)", "9100"},
            {"$(if(${held} >= 100, 1, 2)) $(if(${held} != 100, 1, 2)) $(3 < 2)", "1 2 0"},
            {"$(${zero} | 2) $(3 & 2) $(3 - (3 & 2))", "2 2 1"},
            {"$(${missing} + $form_absent)", "0"},
            {"t: $now+1m, n: \"${name}\"", "t: 1000060, n: \"Ann \\\"the\\\" Bold\""},
            // Periods that follow one another: the one under way now (1000000), its end, and one from the future.
            {"$(period(400000, 100000)) $(period(400000, 100000) + 100000)", "1000000 1100000"},
            {"$(period(999999, 1d)) $(period(1000001, 1d)) $(period(2000000, 1h))", "999999 913601 999200"},
            // The whole part of a square root, exact at and beside squares, also where a double rounds.
            {"$(sqrt(0)) $(sqrt(1)) $(sqrt(50)) $(sqrt(48)) $(sqrt(49))", "0 1 7 6 7"},
            {"$(sqrt(${big}))", "3037000499"},
            {"$(sqrt(999999999999999999))", "999999999"},
        },
        context);

    // Mistakes are errors at run time, never a crash or a wrapped number.
    const char* const kRunErrors[] = {
        "$(${held} / ${zero})",
        "$(${held} % (${store} - 4000))",
        "$(${big} + 1)",
        "$(${big} * 2)",
        "$(-${big} - 2)",
        "$($form_word + 1)",
        "$(1 +)",
        "$(sqrt(-1))",
        "$(sqrt(1, 2))",
        "$(root(4))",
        "$(min(1, 2)",
        "$(if(1, 2))",
        "$(2x)",
        "$(${team})",
        "$(period(1, 0))",
        "$(period(1))",
    };
    for (const char* text : kRunErrors) EXPECT_THROW(expandTokens(text, context), ReplyError) << text;
}

TEST(ReplyBlocks, ABlockIsWrittenOnceForEachElementOfAList) {
    const FormFields fields{{"hids", "7001|7002"}, {"team", "a|b|c"}};
    const RenderContext context = accountContext(&fields);
    struct Case {
        const char* body;
        const char* expanded;
    };
    const Case cases[] = {
        // A list the account keeps: the empty place is left out but counted.
        {"#! each ${team}\nh { hid: \"$item\" pos: $index }\n#! end",
         "\nh { hid: \"7001\" pos: 1 }\nh { hid: \"7003\" pos: 3 }\n"},
        // A list from the form, and an account value keyed by the element.
        {"#! each $form_hids\nh { fv: ${hero.${item}.fight_value} }\n#! end", "\nh { fv: 18200 }\nh { fv: 0 }\n"},
        // Nested: the inner block's element shadows the outer's.
        {"#! each 1|2\n#! each $form_team\n$item$index\n#! end\n#! end", "\n\na1\nb2\nc3\n\n\na1\nb2\nc3\n\n"},
        {"#! each ${nothing}\nnever\n#! end\nafter", "\n\nafter"},
        // Only the elements for which the condition holds; they keep their places.
        {"#! each 10|20|30 if $($item != 20)\n$index:$item\n#! end", "\n1:10\n3:30\n"},
        // Ordered by a figure, the highest first, $index the place in that order: the account's figures...
        {"#! each rate|held|store by ${${item}}\n$index:$item\n#! end", "\n1:store\n2:held\n3:rate\n"},
        // ...elements of the same figure in the list's order...
        {"#! each 1|2|3|4 by $(if($item = 3, 20, 10))\n$index:$item\n#! end", "\n1:3\n2:1\n3:2\n4:4\n"},
        // ...and one element's rank among all, after those of as much, the others ordered but not written.
        {"#! each 1|2|3|4 by $(if($item = 4, 20, 10 * $item)) if $($item = 4)\n$index\n#! end", "\n3\n"},
        // A block nested in an ordered one reads the element's rank as $rank.
        {"#! each 5|9 by $item\n#! each $item if $($item = 5)\nown $rank\n#! end\n#! end", "\n\n\n\nown 2\n\n"},
        // An element's comma-separated parts: one by its number, a default for one it lacks, the rest as a list.
        {"#! each 7,8,9|4,5\n${item[1]}:${item[3]:-none}\n#! each ${item[2-]}\n-$item\n#! end\n#! end",
         "\n7:9\n\n-8\n-9\n\n4:none\n\n-5\n\n"},
        {"#! each 6\n[${item[2]}][${item[2-]}][${item[1-]}]\n#! end", "\n[][][6]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Payload text;
        text.text = std::string("\n") + c.body;
        text.file = "f";
        EXPECT_EQ(renderPayload(text, context).substr(1), c.expanded);
    }
    // The message built from a block, with its index as a field.
    RuleFile file = parseRuleFile(
        "#! reply MsgStandinList\n"
        "#! each ${team}\n"
        "items { id: $index name: \"$item\" }\n"
        "#! end\n"
        "server_time: $now\n",
        "f");
    ProtoMessage::MsgStandinList list;
    ASSERT_TRUE(list.ParseFromString(renderReplyBody(file.rules[0], context).substr(1)));
    ASSERT_EQ(list.items_size(), 2);
    EXPECT_EQ(list.items(1).id(), 3);
    EXPECT_EQ(list.items(1).name(), "7003");
    EXPECT_EQ(list.server_time(), 1'000'000);
}

// A report that a message carries as text is written as a message of its own, packed as the game keeps a fight,
// once in a shared block that every reply carrying it inserts.
TEST(ReplyBlocks, APackedBlockIsAMessageInTheFormTheGameKeepsAFight) {
    const FormFields fields{{"hids", "7001|7002"}};
    const RenderContext context = accountContext(&fields);
    SharedBlocks blocks;
    parseSharedFile(
        "#! define report ID\n"
        "address:\n"
        "#! pack MsgStandinList\n"
        "server_time: $ID\n"
        "#! each $form_hids\n"
        "items { id: $index name: \"${hero.${item}.fight_value}\" }\n"
        "#! end\n"
        "#! end\n"
        "#! define bad\n"
        "#! move n 1\n",
        "s.rules", blocks);
    RuleFile file = parseRuleFile("#! reply MsgStandinList\nserver_time: $now\n#! insert report 9\nitems { id: 2 }\n",
                                  "f", &blocks);
    ProtoMessage::MsgStandinList list;
    ASSERT_TRUE(list.ParseFromString(renderReplyBody(file.rules[0], context).substr(1)));
    EXPECT_EQ(list.server_time(), 1'000'000);
    ASSERT_EQ(list.items_size(), 1);
    ProtoMessage::MsgStandinList report;
    report.set_server_time(9);
    report.add_items()->set_id(1);
    report.mutable_items(0)->set_name("18200");
    report.add_items()->set_id(2);
    report.mutable_items(1)->set_name("0");
    EXPECT_EQ(list.address(), storedReportText(report.SerializeAsString()));
    const std::pair<const char*, const char*> cases[] = {
        {"#! reply MsgStandinList\naddress:\n#! pack MsgStandinItem\nid: 1\n", "f:3: '#! pack' without its '#! end'"},
        {"#! reply MsgStandinList\naddress:\n#! pack\n#! end\n", "f:3: '#! pack' names the message type"},
        {"#! reply MsgStandinList\naddress:\n#! pack MsgNothing\n#! end\n", "unknown message type MsgNothing"},
        {"#! reply MsgStandinList\naddress:\n#! pack MsgStandinItem\nid: x\n#! end\n", "f:4:"},
        {"#! reply MsgStandinList\n#! insert nothing\n", "f:2: no shared block named nothing"},
        {"#! reply MsgStandinList\n#! insert report\n", "f:2: report takes 1 value(s), not 0"},
        {"#! reply MsgStandinList\n#! insert bad\n", "s.rules:10: an inserted block holds message text"},
    };
    for (const auto& [text, error] : cases) expectReadError(text, error, &blocks);
}

TEST(ReplyBlocks, MistakesShowWhenTheFileIsReadWithFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"#! reply MsgStandinList\n#! each ${team}\nitems { id: 1 }\n", "f:2: '#! each' without its '#! end'"},
        {"#! reply MsgStandinList\nitems { id: 1 }\n#! end\n", "f:3: '#! end' without its '#! each'"},
        {"#! reply MsgStandinList\n#! each\n#! end\n", "f:2: '#! each' needs the list"},
        {"#! reply MsgStandinList\n#! each a|b when 1\n#! end\n", "f:2: '#! each LIST' is followed by nothing"},
        {"#! reply MsgStandinList\n#! each a|b by\n#! end\n", "f:2: '#! each LIST by' needs the figure"},
        {"#! reply MsgStandinList\n#! each a|b by $(1) when 1\n#! end\n", "f:2: '#! each LIST' is followed by"},
        {"#! reply MsgStandinList\n#! each a|b by $item\n#! end\n", "f:2: not a whole number: a"},
        {"#! reply MsgStandinList\n#! each a|b if $(1 +)\n#! end\n", "f:2: in $(1 +)"},
        // A mistake inside a block shows although the account that fills it is not there yet.
        {"#! reply MsgStandinList\n#! each ${team}\n\nitems { idd: $index }\n#! end\n", "f:4:"},
        {"#! reply MsgStandinList\n#! each ${team}\nitems { id: $(1 / 0) }\n#! end\n", "f:3: in $(1 / 0): a quotient"},
        {"#! reply MsgStandinList\nitems { id: $item }\n", "f:2: $item is known only inside '#! each'"},
        {"#! reply MsgStandinList\n#! each 1|2\nitems { id: $rank }\n#! end\n", "f:3: $rank is known only inside"},
        {"#! reply MsgStandinList\nitems { id: $(min(1 2)) }\n", "f:2: in $(min(1 2))"},
        {"#! reply MsgStandinList\nitems { id: ${hero.a/b.x} }\n", "f:2: an account value's name"},
        {"#! each ${team}\n#! end\n", "f:1: '#! each' outside a message"},
        {"#! reply ok\n#! move n 1\n#! each ${team}\n#! end\n", "f:3: text after '#! move'"},
        {"#! reply ok\n#! set n \"open\n", "f:2: unclosed quote"},
        {"#! start n \"open\n", "f:1: unclosed quote"},
    };
    for (const auto& c : cases) expectReadError(c.text, c.error);
    // An unknown value reads 0 while a file is checked, so a quotient by one is no mistake then.
    EXPECT_NO_THROW(parseRuleFile("#! reply MsgStandinItem { id: $(100 / ${rate}) }\n#! set x $(1 / ${y})\n", "f"));
}

}  // namespace
}  // namespace standin
