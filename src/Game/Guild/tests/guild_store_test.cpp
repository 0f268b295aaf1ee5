// The guild holder: what replies and pushes store, the red dots it keeps, and the members panel's order.

#include "CommonProtocol.pb.h"
#include "Game/Common/GateUtils.h"
#include "Game/Guild/GuildCommand.h"
#include "Game/Guild/GuildConfigs.h"
#include "GuildKit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
using namespace guildtest;
using namespace ProtoMessage;
namespace Dots = Tavrel::RedDotNodes;

GuildProxy& proxy() { return GuildProxy::getInstance(); }

std::vector<std::string> uids(const std::vector<GuildProxy::Member_t>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m->uid());
    return out;
}

class GuildStore : public GuildTest, public engine::Object {};

TEST_F(GuildStore, ALoadWithoutGuildForgetsTheOldGuildAndItsRedDots) {
    proxy().initialize();
    proxy().onLoadReply(myGuild());
    ASSERT_TRUE(proxy().IfInGuild());
    EXPECT_TRUE(dotShown(Dots::MAIN_MENU__GUILD));  // not signed in today
    int failed = 0;
    proxy().OnLoadGuildFai.add({this, [&failed] {
                                    // The holder has forgotten the guild before the screens hear of it.
                                    EXPECT_FALSE(GuildProxy::getInstance().IfInGuild());
                                    ++failed;
                                }});
    proxy().onLoadReply(MsgMyGuildModelResult());
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(proxy().Guild());
    EXPECT_FALSE(proxy().myGuildId());
    EXPECT_FALSE(dotShown(Dots::MAIN_MENU__GUILD));
    // A present but empty guild record is a guild.
    MsgMyGuildModelResult empty;
    empty.mutable_guild_model();
    proxy().onLoadReply(empty);
    EXPECT_TRUE(proxy().Guild());
    EXPECT_EQ(proxy().Guild()->gid(), "");
}

// The guild gate asks for a guild record, not for its id: a present but empty record passes, and only a player
// without any record hears that they are in no guild.
TEST_F(GuildStore, TheGuildGatePassesWithAnyGuildRecordAndToastsWithoutOne) {
    proxy().initialize();
    MsgMyGuildModelResult empty;
    empty.mutable_guild_model();
    struct Case {
        const char* name;
        MsgMyGuildModelResult reply;
        bool passes;
    } cases[] = {
        {"a guild", myGuild(), true},
        {"an empty guild record", empty, true},
        {"no guild", MsgMyGuildModelResult(), false},
    };
    for (const Case& c : cases) {
        proxy().onLoadReply(c.reply);
        const size_t before = toasts().size();
        EXPECT_EQ(Utils::CheckInGuildAndPrompt(), c.passes) << c.name;
        if (c.passes) {
            EXPECT_EQ(toasts().size(), before) << c.name;
        } else {
            ASSERT_EQ(toasts().size(), before + 1) << c.name;
            EXPECT_EQ(toasts().back(), Lang::get("GUILD_MEMBER_LEAVE")) << c.name;
        }
    }
}

TEST_F(GuildStore, TheKickOutPushLeavesThePlayerWithoutGuildOnlyForCodeOne) {
    proxy().initialize();
    proxy().onLoadReply(myGuild());
    int kicked = 0;
    proxy().OnNotifyBeKickOut.add({this, [&kicked] { ++kicked; }});
    MsgResultCodeOnly refused;
    refused.set_result_code(212);
    proxy().onBeKickOut(base64Of(refused));
    EXPECT_EQ(kicked, 0);
    EXPECT_TRUE(proxy().IfInGuild());
    EXPECT_EQ(toasts().back(), Lang::get("GUILD_MEMBER_BE_REMOVED"));
    proxy().onBeKickOut("not base64!");
    EXPECT_TRUE(proxy().IfInGuild());
    MsgResultCodeOnly removed;
    removed.set_result_code(1);
    proxy().onBeKickOut(base64Of(removed));
    EXPECT_EQ(kicked, 1);
    EXPECT_FALSE(proxy().IfInGuild());
    EXPECT_FALSE(dotShown(Dots::MAIN_MENU__GUILD));
}

TEST_F(GuildStore, ThePositionPushWritesTheOwnRecordAndTheListEntry) {
    int told = 0;
    proxy().OnGetMemberListSuc.add({this, [&told] { ++told; }});
    MsgGuildPositionChangeResult change;
    change.set_postion(1);
    proxy().onMemberPostionChange(base64Of(change));  // no own record: nothing
    EXPECT_EQ(told, 0);
    proxy().onLoadReply(myGuild(0));
    proxy().onMemberPostionChange(base64Of(change));  // no member list: only the own record
    EXPECT_EQ(proxy().Self()->postion(), 1);
    EXPECT_EQ(told, 0);
    proxy().SetMemmers({member("7", 0, 1, 1), member("8", 0, 1, 1)});
    change.set_postion(2);
    proxy().onMemberPostionChange(base64Of(change));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(proxy().GetMember("7")->postion(), 2);
    EXPECT_TRUE(proxy().IsLeader());
    proxy().onMemberPostionChange("@@@");  // spoilt: nothing changes
    EXPECT_EQ(proxy().Self()->postion(), 2);
}

TEST_F(GuildStore, AGuildWithRankZeroKeepsTheRankItReplaces) {
    proxy().onLoadReply(myGuild());
    auto next = myGuild().guild_model();
    next.set_rank(0);
    proxy().SetGuild(next);
    EXPECT_EQ(proxy().Guild()->rank(), 2);
    next.set_rank(5);
    proxy().SetGuild(next);
    EXPECT_EQ(proxy().Guild()->rank(), 5);
    for (auto [logo, id] : std::vector<std::pair<const char*, int>>{{"", 0}, {"7", 7}, {"x7", 0}, {"7 ", 0}}) {
        next.set_logo(logo);
        proxy().SetGuild(next);
        EXPECT_EQ(proxy().Logo(), id) << logo;
    }
}

TEST_F(GuildStore, TheDungeonOpensAgainOnlyMoreThanADayAfterItWasOpened) {
    const int32_t now = Tavrel::TimeUtil::now();
    auto reply = myGuild(1, now);
    reply.mutable_guild_model()->set_honor(GuildCommonConfig::Instance().dungeon_open_honor_cost);
    reply.mutable_guild_model()->set_dungeon_open_time(now - 86400);
    proxy().onLoadReply(reply);
    EXPECT_FALSE(proxy().IsGuildDungeonNeedOpen());
    EXPECT_FALSE(proxy().GuildDungeonOpenRedDot());
    reply.mutable_guild_model()->set_dungeon_open_time(now - 86401);
    proxy().onLoadReply(reply);
    EXPECT_TRUE(proxy().IsGuildDungeonNeedOpen());
    EXPECT_TRUE(proxy().GuildDungeonOpenRedDot());
    proxy().onLoadReply(myGuild(0, now));  // an ordinary member may not open it
    EXPECT_FALSE(proxy().GuildDungeonOpenRedDot());
}

TEST_F(GuildStore, MembersSortOwnEntryFirstThenOfficersThenMembers) {
    proxy().SetMemmers({member("a", 0, 50, 10, true, 3), member("b", 0, 50, 10, true, 5), member("7", 0, 1, 1),
                        member("L", 2, 100, 5), member("V", 1, 200, 5), member("c", 0, 90, 10, false, 9),
                        member("7", 1, 1, 1)});
    struct Case {
        const char* col;
        const char* order;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        // Outside the three columns: stored order within each group; only the first own entry moves.
        {"", "desc", {"7", "L", "V", "7", "a", "b", "c"}},
        // Equal contribution and presence: fight value, then level.
        {"contribution", "desc", {"7", "V", "L", "7", "b", "a", "c"}},
        // The vice leader with more fight value before the leader.
        {"fight_value", "desc", {"7", "V", "L", "7", "c", "b", "a"}},
        {"fight_value", "asc", {"7", "7", "L", "V", "b", "a", "c"}},
        // Online first; all officers offline since 0, so contribution, then fight value.
        {"status", "desc", {"7", "V", "L", "7", "b", "a", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uids(proxy().GetMemberListSortBy(c.col, c.order)), c.want) << c.col << c.order;
    // Officers equal in every key: leader first.
    proxy().SetMemmers({member("V", 1, 100, 5), member("L", 2, 100, 5)});
    EXPECT_EQ(uids(proxy().GetMemberListSortBy("fight_value", "desc")), (std::vector<std::string>{"L", "V"}));
    proxy().Clear();
    EXPECT_TRUE(proxy().GetMemberListSortBy("status", "desc").empty());
    EXPECT_FALSE(proxy().hasMembers());
}

TEST_F(GuildStore, TheLevelTableReadsTheLastRowBeyondIt) {
    auto& levels = GuildLevelConfigManager::Instance();
    EXPECT_EQ(levels.max_level, 5);
    EXPECT_EQ(levels.GetLevelNeedExp(2), 1000);
    EXPECT_EQ(levels.GetLevelNeedExp(9), 10000);
}

}  // namespace
