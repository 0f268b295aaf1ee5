// The golden-apple holder: the wire records as they arrive, what each reply stores and fires and in which order,
// the throttled lists, the red dots it keeps, and the season's time plan.

#include "AppleKit.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleUtils.h"
#include "Game/Item/GoodsManager.h"
#include "GoodsProtocol.pb.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "protocol/GameUtils.h"

namespace {
using namespace appletest;
namespace Dots = Tavrel::RedDotNodes;
using M = GuildAppleManager;

MsgGuildAppleLoginResult login(int32_t step, bool can_sign_up, bool with_member) {
    MsgGuildAppleLoginResult r;
    r.set_pre_season(3);
    r.set_if_can_sign_up(can_sign_up);
    *r.mutable_info()->mutable_season_info() = season(step);
    *r.mutable_info()->mutable_guild_info() = dawnguard();
    if (with_member) r.mutable_info()->mutable_member_info()->set_uid("7");
    *r.add_pk_list() = pk("k12", 111, 12, "g-1001", "g-2", 2, "g-1001");
    *r.add_pk_list() = pk("k11", 1111, 11, "g-1001", "g-3", 2, "g-1001");
    *r.add_pk_list() = pk("final", 0, 15, "", "");
    return r;
}

void own(int cfg_id, int count) {
    google::protobuf::RepeatedPtrField<MsgCoreGoodsInfo> list;
    auto* g = list.Add();
    g->set_cfg_id(cfg_id);
    g->set_count(count);
    GoodsManager::getInstance().onGoodsList(list);
}

class AppleState : public AppleTest {};

TEST_F(AppleState, TheSchemaHoldsItsTwentyTwoMessagesInOrderWithTheirGapsAndTypes) {
    const auto* file = MsgGuildAppleLoginResult::descriptor()->file();
    const char* names[] = {"MsgGuildAppleLoginResult",
                           "MsgGuildAppleInfo",
                           "MsgGuildAppleSeasonInfo",
                           "MsgGuildAppleGuildInfo",
                           "MsgGuildAppleMemberInfo",
                           "MsgGuildAppleMemberHeroInfo",
                           "MsgGuildAppleUserBaseInfo",
                           "MsgGuildAppleMobaiInfo",
                           "MsgGuildAppleChampionInfo",
                           "MsgGuildAppleMemberInfoList",
                           "MsgGuildAppleQualifyingRankInfoList",
                           "MsgGuildAppleSupportInfo",
                           "MsgGuildApplePKInfoList",
                           "MsgGuildAppleLineupInfo",
                           "MsgGuildApplePKInfo",
                           "MsgGuildAppleResult",
                           "MsgGuildAppleBattleGuild",
                           "MsgGuildAppleBattleMember",
                           "MsgGuildAppleBattleHero",
                           "MsgGuildAppleBattleReport",
                           "MsgGuildAppleBattleRound",
                           "MsgGuildAppleBattleRoundHero"};
    ASSERT_EQ(file->message_type_count(), 22);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(file->message_type(i)->name(), names[i]) << i;
    EXPECT_EQ(file->enum_type_count(), 0);

    // The login's match list is field 5 (4 is not defined) and a hero's owner is field 11 (key byte 0x5A).
    EXPECT_EQ(MsgGuildAppleLoginResult::descriptor()->FindFieldByName("pk_list")->number(), 5);
    EXPECT_EQ(MsgGuildAppleLoginResult::descriptor()->FindFieldByNumber(4), nullptr);
    MsgGuildAppleMemberHeroInfo h;
    h.mutable_user_base_info();
    EXPECT_EQ(h.SerializeAsString(), std::string("\x5A\x00", 2));
    MsgGuildApplePKInfo timed;
    timed.set_battle_time(5);
    EXPECT_EQ(timed.SerializeAsString(), std::string("\x80\x01\x05", 3));
    // The level is a text in a member record and a number in the two others.
    using FD = google::protobuf::FieldDescriptor;
    EXPECT_EQ(MsgGuildAppleMemberInfo::descriptor()->FindFieldByName("user_level")->type(), FD::TYPE_STRING);
    EXPECT_EQ(MsgGuildAppleUserBaseInfo::descriptor()->FindFieldByName("user_level")->type(), FD::TYPE_INT32);
    EXPECT_EQ(MsgGuildAppleBattleMember::descriptor()->FindFieldByName("user_level")->type(), FD::TYPE_INT32);
    EXPECT_EQ(MsgGuildAppleSupportInfo::descriptor()->FindFieldByName("reward_sended")->type(), FD::TYPE_INT32);

    // A field the schema does not know survives a decode and an encode.
    const std::string unknown("\x20\x07", 2);  // field 4, varint 7
    MsgGuildAppleLoginResult kept;
    ASSERT_TRUE(kept.ParseFromString(unknown));
    EXPECT_EQ(kept.SerializeAsString(), unknown);
    // A negative int32 comes as ten bytes and reads back.
    MsgGuildAppleSeasonInfo negative;
    negative.set_next_round_time(-5);
    EXPECT_EQ(negative.SerializeAsString().size(), 11u);
    MsgGuildAppleSeasonInfo read;
    ASSERT_TRUE(read.ParseFromString(negative.SerializeAsString()));
    EXPECT_EQ(read.next_round_time(), -5);
}

TEST_F(AppleState, ALoginReachesTheHolderAndAMissingMemberMeansNotSignedUp) {
    apple().Initialize();
    server->reply("lobby/out/guild_apple_login_info", login(0, true, false));
    apple().RequestLogin();
    settle();
    ASSERT_TRUE(apple().season);
    EXPECT_EQ(apple().pre_season, 3);
    EXPECT_EQ(apple().guild->gid(), "g-1001");
    EXPECT_FALSE(apple().HasSignUp());
    EXPECT_TRUE(apple().CanSignUp());
    // The flag is stored before the info tells of the season, so the sign-up dot is on at once.
    EXPECT_TRUE(dotShown(Dots::GUILD_APPLE_SIGN_UP));
    // Outside the qualifying step the login's matches are the knockout's, filed by bracket number; the
    // record without a number is the final.
    EXPECT_EQ(apple().pk_maps.size(), 3u);
    EXPECT_EQ(apple().pk_maps.at(0).pk_id(), "final");
    EXPECT_EQ(apple().pk_maps.at(1111).pk_id(), "k11");
    // The map keeps them by round, as they came, and the match list shows them so.
    std::vector<int32_t> order;
    for (const auto& [no, match] : apple().pk_maps) order.push_back(no);
    EXPECT_EQ(order, (std::vector<int32_t>{1111, 111, 0}));
    EXPECT_TRUE(apple().qualifying_pk_list.empty());

    server->reply("lobby/out/guild_apple_login_info", login(1, false, true));
    apple().RequestLogin();
    settle();
    EXPECT_TRUE(apple().HasSignUp());
    EXPECT_FALSE(dotShown(Dots::GUILD_APPLE_SIGN_UP));
    // In the qualifying step they are the qualifying matches, by round; the knockout is left as it was.
    ASSERT_EQ(apple().qualifying_pk_list.size(), 3u);
    EXPECT_EQ(apple().qualifying_pk_list[0].pk_id(), "k11");
    EXPECT_EQ(apple().pk_maps.size(), 3u);

    // A failed login shows nothing and changes nothing.
    server->refuse("lobby/out/guild_apple_login_info", 4);
    apple().RequestLogin();
    settle();
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(apple().HasSignUp());
}

TEST_F(AppleState, AnAbsentRecordAndAnEmptyOneDiffer) {
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(2);
    info.mutable_member_info();  // present and empty: signed up
    apple().applyInfo(info);
    EXPECT_TRUE(apple().HasSignUp());
    EXPECT_FALSE(apple().guild);
    // An info without a season drops the season, the guild and the entry, keeps the rest and tells nobody.
    apple().support_gid = "g-5";
    apple().last_mobai_time = 100;
    listen({M::UPDATE_GUILD_APPLE_INFO});
    apple().applyInfo(MsgGuildAppleInfo{});
    EXPECT_FALSE(apple().season);
    EXPECT_FALSE(apple().HasSignUp());
    EXPECT_EQ(apple().support_gid, "g-5");
    EXPECT_EQ(apple().last_mobai_time, 100);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(apple().CanSignUp() || apple().CanSupport() || apple().CanMobai());
}

TEST_F(AppleState, RepliesFireTheirCodesInOrderAroundWhatTheyStore) {
    listen({M::UPDATE_GUILD_APPLE_INFO, M::UPDATE_GUILD_APPLE_SIGN_UP, M::UPDATE_GUILD_APPLE_LINE_INFO,
            M::UPDATE_GUILD_APPLE_SET_HERO, M::UPDATE_GUILD_APPLE_USE_GOODS, M::UPDATE_GUILD_APPLE_PK_LIST_ALL,
            M::UPDATE_GUILD_APPLE_PK_SET_ZHAN_SHU, M::UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST,
            M::UPDATE_GUILD_APPLE_SUPPORT});
    bool stored_when_signed = true;
    apple().observer.attach(
        M::UPDATE_GUILD_APPLE_SIGN_UP,
        {this, [&stored_when_signed](const engine::Any&) { stored_when_signed = apple().HasSignUp(); }}, false);
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(0);
    *info.mutable_member_info()->add_hero_list() = hero(1001, 0);
    server->reply("lobby/out/guild_apple_sign_up", info);
    apple().RequestSignUp("1001|1002");
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/guild_apple_sign_up")[0], "team"), "1001|1002");
    EXPECT_FALSE(stored_when_signed);
    EXPECT_TRUE(apple().HasSignUp());

    MsgGuildAppleLineupInfo lineup;
    lineup.set_round(13);
    *lineup.mutable_member_info()->add_hero_list() = hero(1001, 13);
    server->reply("lobby/out/guild_apple_set_hero", lineup);
    server->reply("lobby/out/guild_apple_use_goods", lineup);
    // Each reply is taken before the next request: two requests in flight may be answered in either order.
    apple().RequestSetHero(13, 1001);
    settle();
    apple().RequestUseGoods(13, 3000070);
    settle();
    const auto sent = server->requests("lobby/out/guild_apple_use_goods");
    EXPECT_EQ(field(sent[0], "round"), "13");
    EXPECT_EQ(field(sent[0], "goods_id"), "3000070");
    ASSERT_TRUE(apple().heroOfRound(13));

    MsgGuildApplePKInfoList all;
    *all.add_pk_list() = pk("q2", 0, 2, "g-1001", "g-4");
    *all.add_pk_list() = pk("k11", 11, 13, "g-1001", "g-2");
    *all.add_pk_list() = pk("q1", 0, 1, "g-1001", "g-3");
    server->reply("lobby/out/guild_apple_set_pk_zhan_shu", all);
    apple().ReqeustSetPKZhanShu("k11", 2);
    settle();
    const auto zs = server->requests("lobby/out/guild_apple_set_pk_zhan_shu");
    EXPECT_EQ(field(zs[0], "pk_id"), "k11");
    EXPECT_EQ(field(zs[0], "zhanshu_id"), "2");

    MsgGuildAppleQualifyingRankInfoList rank;
    *rank.add_guild_list() = dawnguard();
    server->reply("lobby/out/guild_apple_support", rank);
    apple().RequestSupport("g-1001");
    settle();
    EXPECT_EQ(apple().support_gid, "g-1001");

    EXPECT_EQ(fired, (std::vector<int>{M::UPDATE_GUILD_APPLE_SIGN_UP, M::UPDATE_GUILD_APPLE_INFO,
                                       M::UPDATE_GUILD_APPLE_SET_HERO, M::UPDATE_GUILD_APPLE_LINE_INFO,
                                       M::UPDATE_GUILD_APPLE_LINE_INFO, M::UPDATE_GUILD_APPLE_USE_GOODS,
                                       M::UPDATE_GUILD_APPLE_PK_SET_ZHAN_SHU, M::UPDATE_GUILD_APPLE_PK_LIST_ALL,
                                       M::UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST, M::UPDATE_GUILD_APPLE_SUPPORT}));
    // The tactics reply splits the matches at round 11, each part by round.
    ASSERT_EQ(apple().qualifying_pk_list.size(), 2u);
    EXPECT_EQ(apple().qualifying_pk_list[0].pk_id(), "q1");
    EXPECT_EQ(apple().pk_maps.at(11).pk_id(), "k11");
}

TEST_F(AppleState, ThrottledListsAnswerFromWhatIsStoredWhileItIsRecent) {
    listen({M::UPDATE_GUILD_APPLE_QUALIFYING_PK_LIST, M::UPDATE_GUILD_APPLE_CHAMPION_INFO,
            M::UPDATE_GUILD_APPLE_QUALIFYING_RANK_LIST});
    MsgGuildApplePKInfoList list;
    *list.add_pk_list() = pk("q1", 0, 1, "g-1001", "g-3");
    server->reply("lobby/out/guild_apple_get_qualifying_pk_list", list);
    apple().RequestQualifyingPKList();
    settle();
    apple().RequestQualifyingPKList();  // within a minute: the code at once, nothing sent
    EXPECT_EQ(server->requests("lobby/out/guild_apple_get_qualifying_pk_list").size(), 1u);
    EXPECT_EQ(fired.size(), 2u);
    // Once the scene has been hidden the stamps are gone and the next one asks again.
    apple().ClearReuqestTime();
    apple().RequestQualifyingPKList();
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_apple_get_qualifying_pk_list").size(), 2u);

    // A ranking without guilds is asked again within its five minutes.
    server->reply("lobby/out/guild_apple_get_qualifying_rank", MsgGuildAppleQualifyingRankInfoList{});
    apple().RequestQualifyingRank();
    settle();
    apple().RequestQualifyingRank();
    settle();
    EXPECT_EQ(server->requests("lobby/out/guild_apple_get_qualifying_rank").size(), 2u);

    // The last season's champion, once fetched, answers this season's request within two minutes.
    MsgGuildAppleChampionInfo last;
    last.set_zone(2);
    server->reply("lobby/out/guild_apple_last_champion", last);
    apple().RequestChampion();  // stamps, sends
    settle();
    apple().RequestPreChampion(3);
    settle();
    EXPECT_EQ(field(server->requests("lobby/out/guild_apple_last_champion")[0], "season"), "3");
    apple().RequestChampion();
    EXPECT_EQ(server->requests("lobby/out/guild_apple_get_champion").size(), 1u);
    EXPECT_EQ(apple().champion_info->zone(), 2);
}

TEST_F(AppleState, CutOrRefusedRepliesKeepTheOldRecords) {
    MsgGuildApplePKInfoList list;
    *list.add_pk_list() = pk("k1", 1111, 11, "g-1001", "g-3");
    *list.add_pk_list() = pk("k2", 1112, 11, "g-4", "g-5");
    server->reply("lobby/out/guild_apple_get_pk_list_all", list);
    apple().RequestPKListAll();
    settle();
    ASSERT_EQ(apple().pk_maps.size(), 2u);
    std::string body = replybytes::success(list);
    {
        std::lock_guard guard(server->lock);
        server->replies["lobby/out/guild_apple_get_pk_list_all"] = {200, body.substr(0, body.size() - 7)};
    }
    listen({M::UPDATE_GUILD_APPLE_PK_LIST_ALL});
    apple().RequestPKListAll();
    settle();
    EXPECT_EQ(apple().pk_maps.size(), 2u);
    EXPECT_TRUE(fired.empty());
    server->refuse("lobby/out/guild_apple_mobai", 203);
    apple().last_mobai_time = 77;
    apple().RequestMobai();
    settle();
    EXPECT_EQ(apple().last_mobai_time, 77);
}

TEST_F(AppleState, RoundDotsCarryTheRoundToTheMatchCardsNode) {
    apple().Initialize();
    own(3000070, 2);
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(4);  // day 3, 20:20: the last 32 and 16 fought, 13 to 15 open
    *info.mutable_guild_info() = dawnguard();
    auto* m = info.mutable_member_info();
    *m->add_hero_list() = hero(1001, 13);
    *m->add_hero_list() = hero(1002, 14, 3000070);
    apple().qualifying_pk_list = {pk("q1", 0, 1, "g-1001", "g-3")};
    apple().pk_maps[11] = pk("k13", 11, 13, "g-1001", "g-2");
    apple().applyInfo(info);
    // 13: a hero sent, no goods yet; 14: hero and goods; 15: no match known yet, no hero.
    auto& dots = Tavrel::RedDotManager::instance();
    for (int round : {13, 14, 15, 1})
        dots.SetCustomStateCheck(Dots::GUILD_APPLE_PAIQIAN, std::to_string(round),
                                 [](const std::string&, const std::string& sub, const std::vector<std::string>& r) {
                                     return std::find(r.begin(), r.end(), sub) != r.end();
                                 });
    for (int round : {13, 14, 15, 1}) dots.TriggerCustomStateCheck(Dots::GUILD_APPLE_PAIQIAN, std::to_string(round));
    EXPECT_TRUE(dotShown(Dots::GUILD_APPLE_PAIQIAN, "13"));   // the goods still to use
    EXPECT_FALSE(dotShown(Dots::GUILD_APPLE_PAIQIAN, "14"));  // all done
    EXPECT_TRUE(dotShown(Dots::GUILD_APPLE_PAIQIAN, "15"));   // a hero still to send, no match known yet
    EXPECT_FALSE(dotShown(Dots::GUILD_APPLE_PAIQIAN, "1"));   // the qualifying window has closed
    EXPECT_TRUE(dotShown(Dots::GUILD_APPLE_SCHEDULE));
    // Once the goods are gone and the match of 13 has begun, 13 has nothing left to do.
    own(3000070, 0);
    apple().pk_maps[11].set_status(1);
    apple().observer.update(M::UPDATE_GUILD_APPLE_PK_LIST);
    dots.TriggerCustomStateCheck(Dots::GUILD_APPLE_PAIQIAN, "13");
    EXPECT_FALSE(dotShown(Dots::GUILD_APPLE_PAIQIAN, "13"));
    EXPECT_TRUE(dotShown(Dots::GUILD_APPLE_PAIQIAN, "15"));
}

TEST_F(AppleState, WorshipAndSupportAreOfferedOnlyWhereTheyMayBeUsed) {
    MsgGuildAppleInfo info;
    *info.mutable_season_info() = season(7);
    apple().applyInfo(info);
    EXPECT_TRUE(apple().CanMobai());  // no guild entry stored
    apple().last_mobai_time = now();
    EXPECT_FALSE(apple().CanMobai());
    apple().last_mobai_time = now() - kDay;
    apple().guild = std::make_shared<MsgGuildAppleGuildInfo>(dawnguard(0, 1));
    EXPECT_FALSE(apple().CanMobai());  // the champion's own members never

    *info.mutable_season_info() = season(1);
    apple().applyInfo(info);
    EXPECT_TRUE(apple().CanSupport());
    info.mutable_season_info()->set_next_round(1);
    apple().applyInfo(info);
    EXPECT_FALSE(apple().CanSupport());
}

TEST_F(AppleState, TheTimePlanOpensAfterDayTwoAndClosesEachRoundBeforeItsFight) {
    const int32_t S = 1'700'000'000, D = kDay, H = 3600, Mi = 60;
    struct Case {
        int32_t round, at;
        bool open;
    };
    const Case cases[] = {
        {1, S + 2 * D, false},
        {1, S + 2 * D + 1, true},
        {10, S + 2 * D + 19 * H + 30 * Mi, false},
        {10, S + 2 * D + 19 * H + 30 * Mi - 1, true},
        {11, S + 3 * D + 18 * H - 1, true},
        {11, S + 3 * D + 18 * H, false},
        {12, S + 3 * D + 20 * H + 10 * Mi - 1, true},
        {12, S + 3 * D + 20 * H + 10 * Mi, false},
        {15, S + 3 * D + 20 * H + 55 * Mi, false},
        {0, S + 2 * D + 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuildAppleUtils::CanCelueAt(S, c.round, c.at), c.open) << c.round << " " << c.at - S;
    EXPECT_EQ(GuildAppleUtils::GetRoundTime(S, 12) - GuildAppleUtils::GetRoundTime(S, 11), 15 * Mi);
    EXPECT_EQ(GuildAppleUtils::GetRoundTime(S, 3), S + 2 * D + 20 * H + 10 * Mi);
    EXPECT_EQ(GuildAppleUtils::GetNumberByStep(1), 0);
    EXPECT_EQ(GuildAppleUtils::GetNumberByStep(2), 32);
    EXPECT_EQ(GuildAppleUtils::GetNumberByStep(6), 2);
    EXPECT_EQ(GuildAppleUtils::GetNumberByStep(7), 0);
    EXPECT_EQ(GuildAppleUtils::GetPKTitle(3), "Round 3");
    EXPECT_EQ(GuildAppleUtils::GetPKTitle(0), "Round 0");
    EXPECT_EQ(GuildAppleUtils::GetPKTitle(15), Lang::get("决赛"));
    EXPECT_EQ(GuildAppleUtils::GetPKTitle(16), "");
    EXPECT_EQ(GuildAppleUtils::Top32Places(2122)->second, 23);
}

TEST_F(AppleState, AReportUnpacksFromItsThreeLayersAndAnythingElseGivesNone) {
    MsgGuildAppleBattleReport report;
    report.mutable_attacker()->set_guild_name("Dawnguard");
    report.set_result(1);
    auto* round = report.add_round_list();
    round->mutable_attacker_hero()->set_entry_id(1);
    round->mutable_defender_hero()->set_entry_id(1);
    const std::string bytes = report.SerializeAsString();
    const std::string packed =
        ServerShared::GameUtils::CompressString(Tavrel::base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    auto back = GuildAppleUtils::DecodeReport(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SerializeAsString(), bytes);
    EXPECT_FALSE(GuildAppleUtils::DecodeReport(""));
    EXPECT_FALSE(GuildAppleUtils::DecodeReport("not base64!"));
    EXPECT_FALSE(GuildAppleUtils::DecodeReport("aGVsbG8="));  // Base64, not gzip
    // An empty inner message is a report with nothing to play.
    auto empty = GuildAppleUtils::DecodeReport(ServerShared::GameUtils::CompressString(""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->round_list_size(), 0);
    EXPECT_FALSE(empty->has_attacker());
}

TEST_F(AppleState, AMatchWithoutAReportSaysWhyAndOpensNothing) {
    struct Case {
        std::string att, def;
        int32_t reason;
        const char* toast;
    };
    const Case cases[] = {{"g-1", "g-2", 1, "一方无派遣，有派遣方胜"},
                          {"g-1", "", 0, "轮空"},
                          {"g-1", "g-2", 0, "双方均无派遣，先攻者胜"}};
    for (const auto& c : cases) {
        auto p = pk("x", 1, 11, c.att, c.def, 2, "g-1");
        p.set_winner_reason(c.reason);
        EXPECT_FALSE(GuildAppleUtils::PlayReport(&p));
        EXPECT_EQ(lastToast(), Lang::get(c.toast));
    }
    EXPECT_FALSE(GuildAppleUtils::PlayReport(nullptr));
    EXPECT_EQ(lastToast(), Lang::get("战斗不存在"));
}

TEST_F(AppleState, DevInfoRefreshesTheInfoInsteadOfPosting) {
    std::vector<std::string> alerted;
    Prompt::observeToasts([&alerted](const std::string& text) { alerted.push_back(text); });
    GuildAppleManager::Dev("info", "");
    settle();
    EXPECT_TRUE(server->requests("lobby/out/guild_apple_dev").empty());
    EXPECT_EQ(server->requests("lobby/out/guild_apple_get_info").size(), 1u);
    GuildAppleManager::Dev("next", "2");
    settle();
    const auto sent = server->requests("lobby/out/guild_apple_dev");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0], "cmd"), "next");
    EXPECT_EQ(field(sent[0], "param"), "2");
    // The developer's answer is the plain word, not a text of the game.
    ASSERT_FALSE(alerted.empty());
    EXPECT_EQ(alerted.back(), "success");
    Prompt::observeToasts({});
}

}  // namespace
