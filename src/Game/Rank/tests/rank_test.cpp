// The rank holder: what each reply keeps, the caps and throttle of the requests, the tower kinds sharing one list,
// the default own entry of the activity rankings, and shared records outliving a release.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroFixture.h"
#include "Game/Player/User.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankRows.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"

using ProtoMessage::MsgRankGetTopInfoResult;
using ProtoMessage::MsgRankInfoAll;

namespace {

// Runs the rank holder against replies built by hand and passed straight to
// `_onRankTopInfoResult`, with a known player as the owner of the own records.
class Ranks : public herotest::HeroWorld {
  protected:
    void SetUp() override {
        herotest::HeroWorld::SetUp();
        uitest::setUp();
        // Above the counts requested in these tests, so the cap leaves 5 and 7 as they are.
        Tavrel::CommonGlobalConfig::Instance().RANK_TOP_SHOW_MAX = 100;
        User::uid = "7";
        User::name = "Sample";
        // Differs from the 20 that `user` gives by default, so a level of 12 in a record can only
        // have come from the player.
        User::level = 12;
        User::face = "me.png";
    }
    // Looks the holder up on each call, so no reference to a released one is kept.
    RankProxy& ranks() { return RankProxy::getInstance(); }

    // Fills the user info only; each test adds the part that carries the rank, or leaves it out on
    // purpose.
    static MsgRankInfoAll user(const std::string& uid, const std::string& name, int level = 20) {
        MsgRankInfoAll row;
        auto* info = row.mutable_user_info();
        info->set_user_id(uid);
        info->set_name(name);
        info->set_level(level);
        return row;
    }
    // Rows get user ids from 100 and ranks from 1. The own entry has level 0, rank 9 and layer 21,
    // values a new record would not show for rank and layer. All tower kinds use the same message
    // part, so only the reply's type tells them apart.
    static MsgRankGetTopInfoResult towerReply(RankType type, int rows) {
        MsgRankGetTopInfoResult reply;
        reply.set_rank_type(static_cast<int32_t>(type));
        for (int i = 0; i < rows; ++i) {
            MsgRankInfoAll row = user(std::to_string(100 + i), "P");
            row.mutable_sky_tower_layer_info()->set_rank(i + 1);
            *reply.add_rank_infos() = row;
        }
        MsgRankInfoAll self = user("7", "Sample", 0);
        self.mutable_sky_tower_layer_info()->set_rank(9);
        self.mutable_sky_tower_layer_info()->set_tower_layer(21);
        *reply.mutable_self_info() = self;
        return reply;
    }
};

// Counts the codes fired on the global bus.
struct Codes : engine::Object {
    // Keeps firing order and repeats, so comparing it with a single code also proves that the code
    // fired once.
    std::vector<ObserverCode> seen;
    void listen(ObserverCode code) {
        Observer::getInstance().attach(code, {this, [this, code](const engine::Any&) { seen.push_back(code); }}, false);
    }
};

TEST_F(Ranks, AReplyKeepsTheServersOrderAndRefillsTheOwnRecordInPlace) {
    Codes codes;
    codes.listen(ObserverCode::RANK_FIGHT_VALUE);
    // Taken before the reply, so the pointer comparison below can tell a refill from a
    // replacement.
    auto own = ranks().rank_fight_value_self;
    MsgRankGetTopInfoResult reply;
    reply.set_rank_type(1);
    // Ranks 3, 1, 2 are out of order on purpose: sorting by rank would put user 10 first instead
    // of 30.
    for (auto [uid, rank] : {std::pair{"30", 3}, {"10", 1}, {"20", 2}}) {
        MsgRankInfoAll row = user(uid, "P" + std::string(uid));
        row.mutable_battle_fight_value_info()->set_rank(rank);
        *reply.add_rank_infos() = row;
    }
    // Level 0 makes the reply handler put in the player's level, 12.
    MsgRankInfoAll self = user("7", "Sample", 0);
    self.mutable_battle_fight_value_info()->set_rank(23);
    *reply.mutable_self_info() = self;
    RankCommand::_onRankTopInfoResult(reply);

    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(ranks().GetRankInfoCount(RankType::BATTLE_FIGHT_VALUE), 3);
    EXPECT_EQ(ranks().lst_fight_value[0]->user_id, "30");
    EXPECT_EQ(ranks().FirstUidOfFightValue(), "30");
    EXPECT_EQ(ranks().rank_fight_value_self, own) << "refilled in place";
    EXPECT_EQ(own->rank, 23);
    EXPECT_EQ(own->level, 12) << "a level of 0 shows the player's level";
    // The message sets neither an introduction nor a face, so this and the avatar check show the
    // values used when they are missing.
    EXPECT_EQ(own->introduction, Lang::get("USER_INTRODUCTION_DEFAULT"));
    EXPECT_EQ(own->user_avatar, "1001.png");
    EXPECT_EQ(codes.seen, std::vector<ObserverCode>{ObserverCode::RANK_FIGHT_VALUE});
}

TEST_F(Ranks, AMessageWithoutAPartLeavesItsFieldsAsTheyWere) {
    RankFightValueInfo record;
    MsgRankInfoAll first = user("5", "Nadia", 31);
    first.mutable_battle_fight_value_info()->set_rank(4);
    first.mutable_battle_fight_value_info()->set_battle_fight_value(900);
    record.unpackRankInfo(first);
    // This message has neither user info nor a fight value part, so the four values below must
    // survive from the first one.
    record.unpackRankInfo(MsgRankInfoAll{});
    EXPECT_EQ(record.user_name, "Nadia");
    EXPECT_EQ(record.level, 31);
    EXPECT_EQ(record.rank, 4);
    EXPECT_EQ(record.battle_fight_value, 900);
}

TEST_F(Ranks, AHeroRowNamesTheMainHeroAfterItsOwnerAndOthersByTheirPrivateName) {
    struct Case {
        int cfg;
        const char* private_name;
        // Hero 1000 takes the owner's name even though it has a private one. Hero 1001 shows its
        // private name, or `Lia` when that is empty, and 4242 without a private name ends up with
        // an empty one.
        std::string expected;
    } cases[] = {{1000, "Brave", "Owner"}, {1001, "Sparrow", "Sparrow"}, {1001, "", "Lia"}, {4242, "", ""}};
    for (const Case& c : cases) {
        MsgRankInfoAll row = user("9", "Owner");
        auto* hero = row.add_hero_fight_value_info();
        hero->set_hero_cfg_id(c.cfg);
        hero->set_hero_private_name(c.private_name);
        hero->set_rank(2);
        RankHeroInfo record;
        record.unpackRankInfo(row);
        EXPECT_EQ(record.hero_name, c.expected) << c.cfg << " " << c.private_name;
        EXPECT_EQ(record.rank, 2);
    }
}

TEST_F(Ranks, TheFourTowersShareOneListHeldForOneKind) {
    RankCommand::_onRankTopInfoResult(towerReply(RankType::SKY_TOWER_LAYER, 100));
    // The plain count ignores the tower kind; only `HeldRowsFor` tells the kinds apart.
    EXPECT_EQ(ranks().GetRankInfoCount(RankType::SOLDIER_TOWER_LAYER), 100);
    EXPECT_EQ(ranks().HeldRowsFor(RankType::SKY_TOWER_LAYER), 100);
    EXPECT_EQ(ranks().HeldRowsFor(RankType::SOLDIER_TOWER_LAYER), 0) << "rows of another kind ask again";
    // The 6 wizard rows replace the 100 earlier ones rather than joining them, and the held kind
    // changes with them.
    RankCommand::_onRankTopInfoResult(towerReply(RankType::WIZARD_TOWER_LAYER, 6));
    EXPECT_EQ(ranks().sky_tower_rank_type, RankType::WIZARD_TOWER_LAYER);
    EXPECT_EQ(ranks().HeldRowsFor(RankType::WIZARD_TOWER_LAYER), 6);
    EXPECT_EQ(ranks().rank_sky_tower_self->tower_layer, 21);
}

TEST_F(Ranks, AZoneReplyWithoutOwnEntryShowsThePlayerAtTheDefaultRank) {
    struct Case {
        RankType type;
        int32_t rank;
    } cases[] = {{RankType::ZONE_ACTIVITY_HOT_WISH_SCORE, 99999},
                 {RankType::ZONE_CHALLENGE_BOSS_DAMAGE_VALUE, 0},
                 {RankType::ZONE_ACTIVITY_HOLIDAY_SUMMON_SCORE_BY_DROP, 99999},
                 {RankType::ZONE_ACTIVITY_HOLIDAY_COPY_SUMMON_SCORE_BY_DROP, 99999}};
    for (const Case& c : cases) {
        // With neither rows nor an own entry in the reply, `store` has to build the own entry from
        // the player's data.
        MsgRankGetTopInfoResult reply;
        reply.set_rank_type(static_cast<int32_t>(c.type));
        RankCommand::_onRankTopInfoResult(reply);
    }
    EXPECT_EQ(ranks().rank_activity_hot_wish_score_self->rank, 99999);
    EXPECT_EQ(ranks().rank_activity_hot_wish_score_self->score, 0);
    EXPECT_EQ(ranks().rank_activity_hot_wish_score_self->user_name, "Sample");
    EXPECT_EQ(ranks().rank_activity_hot_wish_score_self->level, 12);
    // A new record's rank is 0 too, so the avatar check below is what shows that the default entry
    // reached this record.
    EXPECT_EQ(ranks().rank_challenge_boss_damage_info_self->rank, 0);
    EXPECT_EQ(ranks().rank_challenge_boss_damage_info_self->user_avatar, "me.png");
    EXPECT_EQ(ranks().rank_drop_summon_info_self->rank, 99999);
    EXPECT_EQ(ranks().rank_drop_summon_info_self_copy->rank, 99999);
}

TEST_F(Ranks, TheHolidayScoreCountsOnlyForTheCurrentActivity) {
    // The holiday activity is still to come: the current id is 0.
    auto& own = *ranks().rank_drop_summon_info_self;
    MsgRankInfoAll row;
    auto* zone = row.add_rpt_zone_rank_info();
    // 1003 is the zone type this record looks for; an entry of another type would not fill it.
    zone->set_rank_zone_type(1003);
    zone->set_cfg_id(5);
    zone->set_value(120);
    zone->set_rank(8);
    own.unpackRankInfo(row);
    // The record holds activity 5 while the current id is 0, so the stored 120 is hidden. The rank
    // has no such test and reads 8.
    EXPECT_EQ(own.score(), 0) << "an earlier activity's score";
    EXPECT_EQ(own.rank, 8);
    // The activities differ, so the score starts again at 30 instead of growing to 150. The record
    // then belongs to the current activity, and the second call adds up to 60.
    own.AddScore(30);
    EXPECT_EQ(own.score(), 30);
    own.AddScore(30);
    EXPECT_EQ(own.score(), 60);
}

TEST_F(Ranks, AnUnforcedZoneRepeatWithinTenSecondsWithAFullListIsNotSent) {
    MsgRankGetTopInfoResult reply;
    reply.set_rank_type(1001);
    // Five rows held: a count of 5 means a full list in the cases below, and 7 does not.
    for (int i = 0; i < 5; ++i) *reply.add_rank_infos() = user(std::to_string(i), "P");
    RankCommand::_onRankTopInfoResult(reply);
    const int32_t now = Tavrel::TimeUtil::now();
    struct Case {
        int32_t last_sent;
        int32_t count;
        bool force;
        bool sent;
    } cases[] = {
        {now - 5, 5, false, false},  // recent and full
        {now - 11, 5, false, true},  // too long ago
        {now - 5, 5, true, true},    // forced
        {now - 5, 7, false, true},   // another count
    };
    for (const Case& c : cases) {
        // Set anew for each case, because a request that goes out overwrites it.
        RankCommand::_request_rank_zone_top_info_time = c.last_sent;
        RankCommand::RequestRankZoneTopInfo(RankType::ZONE_ACTIVITY_HOT_WISH_SCORE, c.count, 3, c.force);
        // The send time stands in for the request: it is written only once the throttle has let
        // the call through, and the old values lie 5 or 11 seconds back, so a new one always
        // differs.
        EXPECT_EQ(RankCommand::_request_rank_zone_top_info_time != c.last_sent, c.sent)
            << c.count << (c.force ? " forced" : "");
    }
}

TEST_F(Ranks, ARecordHeldByAScreenOutlivesTheReleaseAndTheTimestampStays) {
    RankCommand::_onRankTopInfoResult(towerReply(RankType::SKY_TOWER_LAYER, 3));
    // A second owner of the first row, as a screen would be; it keeps the row alive once the list
    // is gone.
    std::shared_ptr<RankSkyTowerLayerInfo> kept = RankProxy::getInstance().lst_sky_tower_layer_info.front();
    RankCommand::_request_rank_zone_top_info_time = 1234;
    RankCommand::ReleaseRankProxy();
    // Asks a new holder, made by this call after the release, which starts with empty lists.
    EXPECT_EQ(RankProxy::getInstance().GetRankInfoCount(RankType::SKY_TOWER_LAYER), 0);
    EXPECT_EQ(kept->rank, 1);
    EXPECT_EQ(RankCommand::_request_rank_zone_top_info_time, 1234);
}

TEST_F(Ranks, ATypeWithoutAListIsIgnored) {
    Codes codes;
    codes.listen(ObserverCode::RANK_FIGHT_VALUE);
    MsgRankGetTopInfoResult reply;
    // 1004 is a named rank type, but no list belongs to it, so the handler drops the reply with
    // its row.
    reply.set_rank_type(1004);
    *reply.add_rank_infos() = user("1", "P");
    RankCommand::_onRankTopInfoResult(reply);
    // Types 5 to 7 are left out because they count the same list as 3.
    for (int type : {1, 2, 3, 4, 1001, 1002, 1003, 1004, 1005, 1006})
        EXPECT_EQ(ranks().GetRankInfoCount(static_cast<RankType>(type)), 0) << type;
    EXPECT_TRUE(codes.seen.empty());
}

// The limit is six UTF-16 units, not bytes or characters. The third name takes 18 bytes but six
// units and stays whole. A four-byte character counts as two units: in the fourth name `ab` and
// two of them make exactly six, so only `xy` is cut. In the last, one would cover units six and
// seven, so it is dropped whole and five letters remain.
TEST(RankNames, TheFirstSixCountUtf16Units) {
    struct Case {
        const char* name;
        const char* cut;
    } cases[] = {{"Aurelianus", "Aureli..."},
                 {"Mira", "Mira"},
                 {"\xE5\xA4\xA9\xE4\xBD\xBF\xE4\xB9\x8B\xE5\x88\x83\xE5\x9C\xA3\xE5\x85\x89",
                  "\xE5\xA4\xA9\xE4\xBD\xBF\xE4\xB9\x8B\xE5\x88\x83\xE5\x9C\xA3\xE5\x85\x89"},
                 {"ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80xy", "ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80..."},
                 {"abcde\xF0\x9F\x98\x80", "abcde..."}};
    for (const Case& c : cases) EXPECT_EQ(RankRows::FirstSix(c.name), c.cut) << c.name;
}

}  // namespace
