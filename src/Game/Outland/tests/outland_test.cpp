// The outland's holders against the sample tables and a loopback game server: what a building holds on the
// server clock, the workers' set, the replies that are ignored, the visit replies that may land after the player
// moved on, the speed-up window, the entrance bits, and the texts of the count-downs.

#include <gtest/gtest.h>

#include "Game/Outland/OutlandBuilding.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandVisitProxy.h"
#include "Game/Outland/ui/OutlandBuildingDialogs.h"
#include "Game/Outland/ui/OutlandEntranceUIDialog.h"
#include "Game/Outland/ui/OutlandMainUIScene.h"
#include "Game/Outland/ui/OutlandVisitDialogs.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/text/ButtonEx.h"
#include "framework/ui/text/Lang.h"

namespace {

using playertest::frames;
using playertest::settle;
// The fixture pins the server clock here, so the tests below can write times as offsets, such as
// kNow - 600 for ten minutes ago.
constexpr int32_t kNow = 1800000000;

// Builds the record a server reply would carry. Both time fields get the same settled moment, and
// the default animals text stands for three empty worker slots.
ProtoMessage::MsgOutlandResBuildingInfo building(int32_t id, int32_t level, int32_t tmp, int32_t settled,
                                                 std::string animals = "0|0|0") {
    ProtoMessage::MsgOutlandResBuildingInfo msg;
    msg.set_building_id(id);
    msg.set_level(level);
    msg.set_tmp_collection(tmp);
    msg.set_last_tmp_collection_time(settled);
    msg.set_last_collect_time(settled);
    msg.set_animals(std::move(animals));
    return msg;
}

// Wraps a record in the reply shape of the building requests. Code 1 is success; a test passes
// another code to check that the record inside is then left out of the holder.
ProtoMessage::MsgBuildingChangeResult changed(const ProtoMessage::MsgOutlandResBuildingInfo& info, uint32_t code = 1) {
    ProtoMessage::MsgBuildingChangeResult result;
    result.set_result_code(code);
    *result.mutable_res_building_info() = info;
    return result;
}

// A window that opens at liked_at and lasts the given seconds, so speedUp(kNow - 900, 20, 600)
// ended 300 seconds ago.
ProtoMessage::MsgOutlandVisitInfo speedUp(int32_t liked_at, int32_t percent, int32_t seconds) {
    ProtoMessage::MsgOutlandVisitInfo info;
    info.set_last_be_liked_time(liked_at);
    info.set_res_speed_up(percent);
    info.set_res_speed_up_time(seconds);
    return info;
}

// The references point at singletons that live on between tests, while the events counter belongs
// to the fixture and starts at 0 for each test.
class Outland : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The clock has to be set before a test body runs, because production, speed-up and
        // entrance results all depend on the distance between now and a stored time.
        Tavrel::TimeUtil::onServerTime({kNow, 0, 0, 0});
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Outland/ui"});
        buildings.observer.attach(OutlandBuildingProxy::UPDATE_BUILDING_INFO,
                                  {&buildings, [this](const engine::Any&) { ++events; }}, false);
    }
    OutlandBuildingProxy& buildings = OutlandBuildingProxy::getInstance();
    OutlandVisitProxy& visits = OutlandVisitProxy::getInstance();
    // Counts how often the building holder announces a change, which separates replies that
    // refresh open dialogs from those that stay silent.
    int events = 0;
};

// The coin mine at level 2 makes 90 a minute and holds at most 4000.
TEST_F(Outland, ABuildingHoldsWhatItsRateMadeSinceTheSettlementUpToItsCap) {
    // settled_ago counts back from kNow, so a negative value puts the settlement in the future, as
    // when the local clock lags behind the server's.
    struct Case {
        const char* what;
        int32_t tmp, settled_ago;
        ProtoMessage::MsgOutlandVisitInfo visit;
        int32_t held;
    };
    // Held is the settled amount plus rate times elapsed time, cut at the cap: 100 + 10 minutes *
    // 90 = 1000, and 3900 + 100 * 90 would be 12900 but stops at 4000. A speed-up adds its percent
    // just for the part of its window that overlaps the making. In the last row the window ends
    // 300 seconds ago, so half of the 900 gets 20% more: 900 + 90 = 990.
    const Case cases[] = {
        {"ten minutes without a speed-up", 100, 600, {}, 1000},
        {"right after the settlement nothing is made yet", 100, 0, {}, 100},
        {"a clock behind the server's makes nothing", 100, -30, {}, 100},
        {"what it held is capped too", 5000, 0, {}, 4000},
        {"the cap stops the making", 3900, 6000, {}, 4000},
        {"a speed-up that ended before the settlement adds nothing", 0, 600, speedUp(kNow - 7200, 20, 3600), 900},
        {"a speed-up lasting past now adds its whole percent", 0, 600, speedUp(kNow - 60, 20, 3600), 1080},
        {"a speed-up ending halfway adds half of it", 0, 600, speedUp(kNow - 900, 20, 600), 990},
    };
    for (const auto& c : cases) {
        // A fresh record per case keeps one row's amounts and times from leaking into the next.
        OutlandResBuildingInfo record;
        record.CopyFrom(building(1, 2, c.tmp, kNow - c.settled_ago));
        EXPECT_EQ(buildings.CalculateRes(&record, &c.visit), c.held) << c.what;
    }
    OutlandResBuildingInfo beyond;
    // Level 9 is past the table, so even the 50 already settled is not reported.
    beyond.CopyFrom(building(1, 9, 50, kNow - 600));
    EXPECT_EQ(buildings.CalculateRes(&beyond), 0) << "a level without a row holds nothing";
}

// Follows one set of working animals through the full list, a swap, a removal and a collect-all.
// The steps build on each other, so their order matters.
TEST_F(Outland, WorkersJoinAndLeaveTheWorkingSetWithTheReplies) {
    // Building 2 sends a single entry without separators, which must be read as a worker just like
    // an entry in the three-part text.
    ProtoMessage::MsgOutlandBuildingInfoResult all;
    all.set_result_code(1);
    *all.add_res_building_infos() = building(1, 2, 0, kNow, "1001|0|0");
    *all.add_res_building_infos() = building(2, 1, 0, kNow, "1002");
    server.reply("lobby/out/get_outland_building_info", all);
    OutlandBuildingCommand::RequestAllResBuildingInfo();
    settle();
    EXPECT_TRUE(buildings.IsAnimalWorking(1001));
    EXPECT_TRUE(buildings.IsAnimalWorking(1002));
    // Levels 2 and 1 add up to 3.
    EXPECT_EQ(buildings.GetSelfOutlandLevel(), 3);
    EXPECT_EQ(events, 0) << "the login list fires nothing";

    // The pointer is taken before the swap to prove that a reply updates the record where it
    // stands. The building dialog's slots and the worker picker keep such raw pointers while they
    // are open.
    OutlandResBuildingInfo* mine = buildings.GetOutlandResBuilidingInfo(1);
    server.reply("lobby/out/change_building_worker", changed(building(1, 2, 0, kNow, "1003|0|0")));
    // The last argument names the worker who held the slot until now, here 1001, whom the set must
    // let go when the reply succeeds.
    OutlandBuildingCommand::RequestResBuildingChangeWorker(1, 1, 1003, "1001");
    settle();
    auto sent = server.requests("lobby/out/change_building_worker");
    ASSERT_EQ(sent.size(), 1u);
    auto fields = playertest::form(sent[0].body);
    // Compares just the last three form fields, the ones that belong to this request, and leaves
    // whatever comes before them out of the check.
    EXPECT_EQ(std::vector(fields.end() - 3, fields.end()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"building_id", "1"}, {"slot", "1"}, {"animal_cid", "1003"}}));
    EXPECT_FALSE(buildings.IsAnimalWorking(1001));
    EXPECT_TRUE(buildings.IsAnimalWorking(1003));
    EXPECT_EQ(buildings.GetOutlandResBuilidingInfo(1), mine) << "the record is changed in place";
    EXPECT_EQ(mine->animals, "1003|0|0");
    EXPECT_EQ(events, 1);

    // An animal id of 0 asks for the slot to be emptied, and the reply then carries 0 in its
    // place.
    server.reply("lobby/out/change_building_worker", changed(building(1, 2, 0, kNow, "0|0|0")));
    OutlandBuildingCommand::RequestResBuildingChangeWorker(1, 1, 0, "1003");
    settle();
    EXPECT_FALSE(buildings.IsAnimalWorking(1003)) << "a worker taken out leaves the set";

    // The reply lists building 1 alone. Animal 1002 worked in building 2, so its absence
    // afterwards shows that the set is not merged with the former one.
    ProtoMessage::MsgOutlandBuildingInfoResult collected;
    collected.set_result_code(1);
    *collected.add_res_building_infos() = building(1, 2, 0, kNow, "0|0|0");
    server.reply("lobby/out/outland_building_collect_all", collected);
    OutlandBuildingCommand::RequestResBuildingCollectAll();
    settle();
    EXPECT_FALSE(buildings.IsAnimalWorking(1002)) << "collect-all rebuilds the set from its reply alone";
    // Two worker changes and one collect-all make three announcements; the first list added none.
    EXPECT_EQ(events, 3);
}

// The sample talents: 1001 boosts the coin mine by 10% at level 12, 1002 the spar quarry, 1003 the fusion works.
void ownAnimals(std::initializer_list<int32_t> cids) {
    // Goes through the same sync a server reply would use, so the animals' talent values come from
    // the production code and not from the test.
    ProtoMessage::MsgAnimalInfoResult owned;
    owned.set_result_code(1);
    for (int32_t cid : cids) {
        auto* animal = owned.add_animal_infos();
        animal->set_aid("a" + std::to_string(cid));
        animal->set_cid(cid);
        // Level 12 is where the sample talent of 1001 reaches the 10% the tests below count on.
        animal->set_level(12);
    }
    AnimalProxy::getInstance().SyncAnimals(&owned);
}

// Being placed in a slot is not enough: the talent's building must also match the record's
// building.
TEST_F(Outland, OnlyWorkersWhoseTalentNamesTheBuildingSpeedItUp) {
    ownAnimals({1001, 1002});
    OutlandResBuildingInfo mine;
    // 1002 sits in the coin mine but its talent names the spar quarry, so only 1001 counts: 90 a
    // minute plus 10% is 99, and ten minutes make 990.
    mine.CopyFrom(building(1, 2, 0, kNow - 600, "1001|1002|0"));
    EXPECT_EQ(mine._CalculateAnimalAdd(), 10);
    EXPECT_FLOAT_EQ(mine.GetCurProductSpeed(0), 99);
    EXPECT_EQ(buildings.CalculateRes(&mine), 990);
    mine.animals = "1003|0|0";
    EXPECT_EQ(mine._CalculateAnimalAdd(), 0) << "an animal the player does not own adds nothing";
}

// The picker keeps choices to itself while it is open. Closing it is what sends, so each half of
// this test closes it and then looks at the requests.
TEST_F(Outland, ThePickerSendsOneChangeWhenItClosesAndNoneWithoutOne) {
    ownAnimals({1001, 1002, 1003});
    // Level 4 opens three slots, so slot 1 is open for certain. The record is put in directly,
    // without a server reply.
    buildings.UpdateResBuildingInfo(building(1, 4, 0, kNow, "1001|0|0"));
    OutlandResBuildingInfo* mine = buildings.GetOutlandResBuilidingInfo(1);
    auto& popups = Tavrel::PopUpManager::instance();
    auto* picker = open<ResBuildingWorkerUIDialog>();
    ASSERT_TRUE(picker);
    picker->SetInfo(1, mine);
    EXPECT_EQ(picker->working_animal_cid(), 1001);
    popups.RemovePopUp(picker);
    settle();
    EXPECT_TRUE(server.requests("lobby/out/change_building_worker").empty()) << "nothing changed";

    // Closing made the picker drop its record, so it has to be given the slot and the record
    // again.
    picker = open<ResBuildingWorkerUIDialog>();
    picker->SetInfo(1, mine);
    // Of two choices in a row only the last may reach the server; 1002 is merely passed through.
    picker->Choose(1002);
    picker->Choose(1003);
    // The reply must be queued before the pop-up is removed, since the removal itself triggers the
    // request.
    server.reply("lobby/out/change_building_worker", changed(building(1, 4, 0, kNow, "1003|0|0")));
    popups.RemovePopUp(picker);
    settle();
    auto sent = server.requests("lobby/out/change_building_worker");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(playertest::form(sent[0].body).back(), (std::pair<std::string, std::string>{"animal_cid", "1003"}));
    EXPECT_FALSE(buildings.IsAnimalWorking(1001)) << "the slot's first worker is freed";
    EXPECT_TRUE(buildings.IsAnimalWorking(1003));
}

// Covers two kinds of failure: a reply that arrives with a code other than 1, and a request the
// server refuses outright.
TEST_F(Outland, ABuildingReplyOrRefusalThatIsNotASuccessChangesNothing) {
    buildings.UpdateResBuildingInfo(building(3, 1, 10, kNow));
    // The failed reply still carries a level 2 record with nothing held, so applying it by mistake
    // would show in both the level and the amount checked below.
    server.reply("lobby/out/outland_building_upgrade", changed(building(3, 2, 0, kNow), 2213));
    OutlandBuildingCommand::RequestResBuildingUpgrade(3);
    settle();
    server.refuse("lobby/out/outland_building_collect", 4);
    OutlandBuildingCommand::RequestResBuildingCollect(3);
    settle();
    EXPECT_EQ(buildings.GetOutlandResBuilidingInfo(3)->level, 1);
    EXPECT_EQ(buildings.GetOutlandResBuilidingInfo(3)->tmp_collection, 10);
    // Also shows that putting a record in through UpdateResBuildingInfo does not count as an
    // announced change.
    EXPECT_EQ(events, 0);
}

// The answer is the lowest level whose row opens at least that many slots. The locked slot in the
// building dialog prints this number.
TEST_F(Outland, WorkerSlotsOpenAtTheFirstLevelOfTheirCount) {
    auto& table = OutlandBuildingConfigManager::Instance();
    // The coin mine opens one slot from level 1, two at level 3 and three at level 4.
    EXPECT_EQ(table.GetBuildingWorkerUnlockLevel(1, 1), 1);
    EXPECT_EQ(table.GetBuildingWorkerUnlockLevel(1, 2), 3);
    EXPECT_EQ(table.GetBuildingWorkerUnlockLevel(1, 3), 4);
    // The fusion works opens two slots at levels 2 and 3: the first row counts.
    EXPECT_EQ(table.GetBuildingWorkerUnlockLevel(3, 2), 2);
    // Callers have to treat 0 as "never opens", not as a level.
    EXPECT_EQ(table.GetBuildingWorkerUnlockLevel(3, 4), 0) << "no row opens a fourth slot";
    EXPECT_FALSE(table.GetConfig(1, 5)) << "past the top level there is no row";
}

// The coin mine's level 3 asks for coins and spar although level 2 itself names no second cost.
TEST_F(Outland, TheBuildingDialogShowsTheCostsOfTheLevelItPaysFor) {
    loginSample();
    buildings.UpdateResBuildingInfo(building(1, 2, 0, kNow));
    auto* dialog = open<OutlandResBuildingInfoUIDialog>();
    ASSERT_TRUE(dialog);
    // The dialog was opened without a parameter, so the building id is handed over here. It must
    // be an int32_t, the type the dialog asks the parameter for.
    dialog->OnShowDialog(int32_t{1});
    frames(2);
    // The group for the second cost is visible only if the dialog reads the costs from the row of
    // level 3, the level being bought, instead of the current one.
    engine::Node* second = dialog->node()->findDeep("Consume_2");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->activeSelf());
    // A whole rate is written without decimals, and a period of 60 seconds reads as per minute.
    EXPECT_EQ(bound<engine::Text>(dialog, "Text_res_speed")->text(), "90 / " + Lang::get("TIME_UNIT_MIN_OUTLAND"));
    EXPECT_FALSE(dialog->can_upgrade()) << "the player holds no spar";
    click(dialog, "Button_ok");
    EXPECT_TRUE(server.requests("lobby/out/outland_building_upgrade").empty());
    frames(2);
    EXPECT_EQ(playertest::toasts().back(), Lang::get("升级资源不足"));
}

// The dialog's own refusals, with coins and spar enough for any upgrade: none reaches the server.
TEST_F(Outland, TheBuildingDialogRefusesTheTopLevelAndAMissingPrerequisiteWithoutSending) {
    auto user = sampleUser();
    // Spar is raised so that the cost check passes. The click handler tests costs before the
    // prerequisite, so a shortage would hide the message this test is after.
    user.mutable_user_info()->mutable_money_info()->set_outland_spar(500);
    User::_onGetUserInfo(user);
    // The coin mine stays at level 2, one short of what the spar quarry's next level demands.
    buildings.UpdateResBuildingInfo(building(1, 2, 0, kNow));
    struct Case {
        const char* what;
        int32_t building_id, level;
        const char* toast;
    };
    // The two rows stop at different checks of the same handler: the first has no next level at
    // all, the second has one and can pay for it but lacks the other building's level.
    const Case cases[] = {
        {"the top level", 4, 4, "This building is at its highest level."},
        {"the spar quarry's level 3 waits for the coin mine's", 2, 2, "Needs Coin Mine at level 3 first."},
    };
    for (const Case& c : cases) {
        buildings.UpdateResBuildingInfo(building(c.building_id, c.level, 0, kNow));
        auto* dialog = open<OutlandResBuildingInfoUIDialog>();
        ASSERT_TRUE(dialog);
        dialog->OnShowDialog(c.building_id);
        frames(2);
        click(dialog, "Button_ok");
        frames(2);
        EXPECT_EQ(playertest::toasts().back(), c.toast) << c.what;
        // Each case opens its own dialog, so the former one is closed first and its last drawn
        // state cannot decide the next case.
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
        frames(2);
    }
    EXPECT_TRUE(server.requests("lobby/out/outland_building_upgrade").empty());
}

TEST_F(Outland, ALikeThatLandsAfterThePlayerMovedOnStillCountsButLeavesTheShownOutland) {
    // The player is now looking at Cyra's outland, uid 104, while the first like goes to 101.
    ProtoMessage::MsgOtherOutlandInfoResult other;
    other.mutable_player_info()->set_uid("104");
    other.mutable_player_info()->set_name("Cyra");
    visits.last_other_outland = std::make_unique<OtherOutlandInfo>(other);
    ProtoMessage::MsgOutlandLikeOtherResult liked;
    *liked.mutable_self_visit_info() = speedUp(kNow - 10, 20, 60);
    *liked.mutable_other_visit_info() = speedUp(kNow, 20, 3600);
    // The same reply serves both likes below. What differs is whether the liked uid is the one on
    // show.
    server.reply("lobby/out/outland_like_other", liked);
    int refreshed = 0;
    engine::Object listener;  // the holder outlives the test; the test's listener goes with it
    visits.observer().attach(OutlandVisitProxy::DATA_REFRESH, {&listener, [&](const engine::Any&) { ++refreshed; }},
                             false);

    OutlandVisitCommand::RequestLikeOtherOutland("101");
    settle();
    EXPECT_TRUE(visits.players_be_liked_today.contains("101"));
    ASSERT_TRUE(visits.SelfVisitInfo());
    // The player's own window is taken over from the reply whichever outland is on screen.
    EXPECT_EQ(visits.SelfVisitInfo()->last_be_liked_time(), kNow - 10);
    EXPECT_EQ(visits.last_other_outland->msg_visit_info.res_speed_up(), 0) << "Cyra's outland keeps its own state";
    EXPECT_EQ(refreshed, 1);

    // Now the liked uid matches the shown outland, so the other side's window from the reply is
    // written into it.
    OutlandVisitCommand::RequestLikeOtherOutland("104");
    settle();
    EXPECT_EQ(visits.last_other_outland->msg_visit_info.last_be_liked_time(), kNow);
    // Both likes count against the daily limit, including the one for an outland no longer shown.
    EXPECT_EQ(visits.LikeCountRemain(), Tavrel::CommonGlobalConfig::Instance().OUTLAND_DAILY_LIKE_LIMIT - 2);
}

// Init both asks at once and starts listening for the day change, so the request count goes from
// one to two.
TEST_F(Outland, TheOwnVisitStateIsAskedForAtLoginAndAgainAtEachDayChange) {
    visits.Init();
    settle();
    EXPECT_EQ(server.requests("lobby/out/get_outland_visit_info").size(), 1u);
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);
    settle();
    EXPECT_EQ(server.requests("lobby/out/get_outland_visit_info").size(), 2u);
}

// Both windows end exactly at kNow (kNow - 3600 + 3600). The own state already treats that second
// as over, whereas the visited outland still reports its 20%.
TEST_F(Outland, TheOwnSpeedUpEndsAtItsLastSecondWhileAVisitedOneStillShows) {
    ProtoMessage::MsgSelfOutlandVisitInfoResult mine;
    *mine.mutable_visit_info() = speedUp(kNow - 3600, 20, 3600);
    for (int i = 0; i < 7; ++i) mine.add_players_be_liked_today(std::to_string(100 + i));
    visits.UpdateVisitInfo(mine);
    // The pair is seconds left first, percent second. Both fall to 0 together once the window has
    // ended.
    EXPECT_EQ(visits.CurSpeedUpAndTimeRemain(), (std::pair{0, 0}));
    ProtoMessage::MsgOtherOutlandInfoResult other;
    *other.mutable_visit_info() = speedUp(kNow - 3600, 20, 3600);
    EXPECT_EQ(OtherOutlandInfo(other).GetSpeedUpValue(), 20);
    EXPECT_EQ(visits.LikeCountRemain(), Tavrel::CommonGlobalConfig::Instance().OUTLAND_DAILY_LIKE_LIMIT - 7)
        << "more ids than the limit go below zero";

    *mine.mutable_visit_info() = speedUp(kNow - 100, 20, 3600);
    // An empty list in a later update must clear the ids kept so far; adding to them would leave
    // seven in the set.
    mine.clear_players_be_liked_today();
    visits.UpdateVisitInfo(mine);
    // Liked 100 seconds ago with a window of 3600 leaves 3500.
    EXPECT_EQ(visits.CurSpeedUpAndTimeRemain(), (std::pair{3500, 20}));
    EXPECT_TRUE(visits.players_be_liked_today.empty());
}

TEST_F(Outland, ABeVisitedPushReplacesTheOwnWindowOnlyWhenItSucceeded) {
    loginSample();
    ProtoMessage::MsgOutlandBeVisitedNotify push;
    // The failed push still carries a valid window, so storing it would make the own visit info
    // appear. The player gets a message for the code instead.
    push.set_result_code(2217);
    *push.mutable_visit_info() = speedUp(kNow, 20, 3600);
    visits.OnBeVisited(push);
    EXPECT_FALSE(visits.SelfVisitInfo());
    frames(2);
    EXPECT_EQ(playertest::toasts().back(), Lang::get("OUTLAND_VISIT_LIKE_ALREADY"));
    push.set_result_code(1);
    visits.OnBeVisited(push);
    ASSERT_TRUE(visits.SelfVisitInfo());
    EXPECT_EQ(visits.CurSpeedUpAndTimeRemain(), (std::pair{3600, 20}));
}

// Stage n uses bit n - 1, so four stages make 1 + 2 + 4 + 8 = 15. 31 has all four bits plus one
// more and still does not count, because the comparison is for equality.
TEST_F(Outland, TheEntranceIsReceivedWhenEveryStageBitIsSetAndNoOther) {
    for (auto [status, all] : {std::pair{15, true}, {7, false}, {31, false}, {0, false}}) {
        OutlandEntranceProxy::Instance().reward_status = status;
        EXPECT_EQ(OutlandEntranceProxy::Instance().IsRewardAllRecevied(), all) << status;
    }
    OutlandEntranceProxy::Instance().reward_status = 8;
    // 8 is the fourth bit alone, hence stage 4 and not stage 1.
    EXPECT_TRUE(OutlandEntranceProxy::Instance().IsRewardRecive(4));
    EXPECT_FALSE(OutlandEntranceProxy::Instance().IsRewardRecive(1));
    // The account is exactly one day old, which is the opening moment of stage 2, and the boundary
    // itself counts as open.
    User::create_time = kNow - 86400;
    OutlandEntranceProxy::Instance().reward_status = 1;
    EXPECT_TRUE(OutlandEntranceProxy::Instance().CanRecevieReward()) << "stage 2 opens exactly now";
    // Only stage 2 is marked received here. Stage 1 needs no waiting time, so an account ten
    // seconds old can still collect it.
    OutlandEntranceProxy::Instance().reward_status = 2;
    User::create_time = kNow - 10;
    EXPECT_TRUE(OutlandEntranceProxy::Instance().CanRecevieReward());
    OutlandEntranceProxy::Instance().reward_status = 1;
    EXPECT_FALSE(OutlandEntranceProxy::Instance().CanRecevieReward()) << "only locked stages are left";
}

TEST_F(Outland, ALockedStageCountsDownAndAnOpenOneLightsItsDotUntilReceived) {
    loginSample();
    // At 86410 seconds old the account has passed the opening of stage 2 by ten seconds and is
    // still waiting for stage 3.
    User::create_time = kNow - 86400 - 10;
    OutlandEntranceProxy::Instance().reward_status = 1;
    auto* gate = open<OutlandEntranceUIDialog>();
    ASSERT_TRUE(gate);
    frames(2);
    // Looks inside one stage's own node because the key names repeat in each stage. A missing node
    // reads as hidden, and so does one under an inactive parent.
    auto stage = [&](int i, const char* key) {
        engine::Node* found = gate->node()->findDeep("Reward_" + std::to_string(i))->findDeep(key);
        return found && found->activeInHierarchy();
    };
    EXPECT_TRUE(stage(1, "Image_open"));
    EXPECT_FALSE(stage(1, "Image_red")) << "received";
    EXPECT_TRUE(stage(2, "Image_red")) << "open and waiting";
    EXPECT_TRUE(stage(2, "Text_complete"));
    EXPECT_TRUE(stage(3, "Image_gray"));
    EXPECT_FALSE(stage(3, "Image_red"));
    auto left = gate->node()->findDeep("Reward_3")->findDeep("Text_time")->getComponent<engine::Text>();
    // Stage 3 opens after 604800 seconds, which leaves 518390, or 5 days 23:59:50.
    EXPECT_EQ(left->text(), OutlandEntranceRewardUITpl::CountDownText(604800 - 86400 - 10));
    click(gate, "Button_enter");
    frames(2);
    // Stage 2 is open but not received, so the gate turns the player away.
    EXPECT_EQ(playertest::toasts().back(), Lang::get("请先领取所有奖励"));
}

// A quick second tap on a friend's visit button is swallowed (it only sounds): the visit is asked for once, and
// a tap after the throttle window asks again.
TEST_F(Outland, AQuickSecondTapOnAFriendsVisitAsksOnce) {
    loginSample();
    // The row is created without a parent, so the test has to destroy it itself at the end.
    engine::Node* row = engine::layout::instantiate("OutlandFriendInfoUITpl", nullptr);
    ASSERT_TRUE(row);
    auto* entry = row->addComponent<OutlandFriendInfoUITpl>();
    ProtoMessage::MsgFriendModel pal;
    pal.mutable_user_info()->set_uid("104");
    pal.mutable_user_info()->set_name("Cyra");
    entry->SetInfo(pal);
    auto* visit = row->getComponent<Tavrel::UIBinder>()->GetUIComponent<Tavrel::ButtonEx>("Button_enter");
    ASSERT_TRUE(visit) << "the visit button throttles";
    const auto asked = [&] { return server.requests("lobby/out/get_other_outland_info").size(); };
    visit->click();
    // Six frames keep the second tap within the throttle window; the 31 frames further down carry
    // the third one past it.
    frames(6);
    visit->click();
    settle();
    EXPECT_EQ(asked(), 1u);
    frames(31);
    visit->click();
    settle();
    EXPECT_EQ(asked(), 2u);
    row->destroy();
}

TEST_F(Outland, CountDownsAndAgesReadWithoutLeadingZeros) {
    // One day, two hours, three minutes and four seconds. The parts after the day are plain
    // numbers, so 3 minutes is 3 and not 03.
    EXPECT_EQ(OutlandEntranceRewardUITpl::CountDownText(86400 + 2 * 3600 + 3 * 60 + 4),
              Lang::format("{0}DAY", 1) + "2:3:4");
    EXPECT_EQ(OutlandBeVisitedLogUIDialog::RemainText(3600 + 5 * 60 + 3), "1:5:3");
    // Zero is the exception that does get two-digit minutes and seconds.
    EXPECT_EQ(OutlandBeVisitedLogUIDialog::RemainText(0), "0:00:00");
    // Less than a minute, or a time in the future, is shown as one minute. The step to the larger
    // unit comes just after the full hour: 3600 is still 60 minutes, 3601 is 1 hour. 90000 seconds
    // are 25 hours and round down to one day.
    for (auto [elapsed, key, n] : {std::tuple{30, "OFFLINE_MINUTES_BEFORE", 1},
                                   {-5, "OFFLINE_MINUTES_BEFORE", 1},
                                   {3600, "OFFLINE_MINUTES_BEFORE", 60},
                                   {3601, "OFFLINE_HOURS_BEFORE", 1},
                                   {90000, "OFFLINE_DAYS_BEFORE", 1}})
        EXPECT_EQ(OutlandBeVisitedLogUITpl::ElapsedText(elapsed), Lang::format(key, n)) << elapsed;
}

}  // namespace
