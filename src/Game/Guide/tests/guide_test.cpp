#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guide/GuideManagerAgent.h"
#include "Game/Guide/GuideReportPacker.h"
#include "Game/Guide/GuideUpdateProxy.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "Game/Story/ui/StoryDialogUIDialog.h"
#include "Game/Summon/SummonRecord.h"
#include "UserProtocol.pb.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/tests/TestContent.h"
#include "framework/core/LocalData.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::SpecialTriggerType;
using ServerShared::SubsequentGuide;

namespace {

TEST(GuideReport, TwoHeroesBeatTheBossInOneRound) {
    auto report = GuideReportPacker::PackFirstBattleReport();
    auto again = GuideReportPacker::PackFirstBattleReport();
    EXPECT_NE(&report, &again);
    EXPECT_EQ(report.SerializeAsString(), again.SerializeAsString());
    ASSERT_EQ(report.entity_attack_size(), 2);
    ASSERT_EQ(report.entity_defend_size(), 1);
    EXPECT_TRUE(report.report().is_attack_win());
    ASSERT_EQ(report.report().rounds_size(), 1);
    const auto& steps = report.report().rounds(0).steps();
    ASSERT_EQ(steps.size(), 3);
    std::map<int, int> lost;
    for (const auto& step : steps)
        for (const auto& effect : step.skill_effects())
            for (const auto& result : effect.results()) lost[result.entity_idx()] -= result.damage();
    EXPECT_EQ(lost[10], report.entity_defend(0).attr_all().attr_fight(0).attr_value());  // all 22000
    EXPECT_EQ(lost[10], 22000);
    EXPECT_EQ(lost[1], 420);
    EXPECT_EQ(lost[2], 394);
    EXPECT_FLOAT_EQ(steps[1].skill_effects(0).results(2).clientplaydelay(), 0.2f);
}

ProtoMessage::MsgLobbyUserInfoResult userInfo(int step, std::int64_t bits) {
    ProtoMessage::MsgLobbyUserInfoResult reply;
    reply.mutable_user_info()->set_newbie_guide_step(step);
    reply.mutable_user_info()->set_subseq_guide_status(bits);
    return reply;
}

TEST(GuideProgress, PrologueStepsBecomeTheFirstStepAfterIt) {
    auto* guide = GuideManager::Instance();
    ASSERT_NE(guide, nullptr);
    for (auto [sent, taken] : {std::pair{0, 3000}, {1000, 3000}, {2999, 3000}, {3000, 3000}, {5000, 5000}}) {
        guide->onUserInfoResult(userInfo(sent, 0));
        EXPECT_EQ(guide->newbie_guide_step, taken) << sent;
        EXPECT_EQ(guide->CurrentNewbieGuideStep(), taken) << sent;
    }
    guide->SetCurrentNewbieGuideStep(65535);
    EXPECT_TRUE(GuideManager::IsDuringNewbieGuide());
    guide->SetCurrentNewbieGuideStep(65536);
    EXPECT_FALSE(GuideManager::IsDuringNewbieGuide());
}

// The tree starts only once the whole user data is in: every holder has its part and the record has announced
// it, so that its first run sees the campaign, the bag and the heroes as the reply left them.
TEST(GuideProgress, TheTreeStartsOnceTheWholeUserDataIsIn) {
    auto* guide = GuideManager::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(guide->isLoaded());
    User::in_create_guide = false;
    engine::Object watcher;
    std::optional<bool> loaded_when_announced;
    User::observer.attach(User::OBSERVER_DATA_INIT,
                          {&watcher, [&](const engine::Any&) { loaded_when_announced = guide->isLoaded(); }}, false);
    User::_onGetUserInfo(userInfo(65536, 0));
    EXPECT_EQ(loaded_when_announced, std::optional<bool>(false));
    EXPECT_TRUE(guide->isLoaded());
}

// Guide bits go up to 39, past 32 bits.
TEST(GuideProgress, SubsequentGuideBitsAreSixtyFourBitWide) {
    auto* guide = GuideManager::Instance();
    std::int64_t all = (std::int64_t{1} << 40) - 1;
    guide->onUserInfoResult(userInfo(65536, all));
    EXPECT_TRUE(guide->IsAllSubseqGuideCompleted());
    EXPECT_TRUE(guide->IsSubseqGuideCompleted(SubsequentGuide::ArmorIllusion));
    guide->onUserInfoResult(userInfo(65536, all & ~(std::int64_t{1} << 39)));
    EXPECT_FALSE(guide->IsAllSubseqGuideCompleted());
    EXPECT_FALSE(guide->IsSubseqGuideCompleted(SubsequentGuide::ArmorIllusion));
    EXPECT_TRUE(guide->IsSubseqGuideCompleted(SubsequentGuide::OutlandVisit));
    guide->onUserInfoResult(userInfo(65536, 0));
    guide->SaveSubGuideStep(SubsequentGuide::Task);
    EXPECT_EQ(guide->subseq_guide_status, 32);
    guide->SaveSubGuideStep(SubsequentGuide::OutlandEntranceOpen);
    EXPECT_TRUE(guide->IsSubseqGuideCompleted(SubsequentGuide::OutlandEntranceOpen));
}

class GuideAgentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        agent = GuideManager::Instance()->agent();
        ASSERT_NE(agent, nullptr);
    }
    void load(const std::string& body) {
        ASSERT_TRUE(agent->loadTreeText("T", "<Tree name=\"T\">" + body + "</Tree>"));
    }
    std::int64_t tmp() { return engine::bt::asInt(agent->property("tmp")); }
    GuideManagerAgent* agent = nullptr;
};

// A waiting action answers 3 until its trigger has run the tree, then 2; other triggers are dropped.
TEST_F(GuideAgentTest, ATreeWaitingForATriggerRunsOnlyForThatOne) {
    agent->Trigger(SpecialTriggerType::NONE);  // no tree yet: nothing happens
    load(R"xml(<Sequence>
      <Invert><Action call="setWatingSpecialTrigger(SpecialTriggerType::BOSS_FIGHT_FINISH)" status="true"/></Invert>
      <Assign property="tmp" value="7"/>
    </Sequence>)xml");
    agent->Trigger(SpecialTriggerType::NONE);
    EXPECT_EQ(agent->status(), GuideManagerAgent::kStatusRunning);
    EXPECT_EQ(agent->waitingTrigger(), SpecialTriggerType::BOSS_FIGHT_FINISH);
    agent->Trigger(SpecialTriggerType::SHOW_DIALOG);
    EXPECT_EQ(tmp(), 0);
    agent->Trigger(SpecialTriggerType::BOSS_FIGHT_FINISH);
    EXPECT_EQ(tmp(), 7);
    EXPECT_EQ(agent->waitingTrigger(), SpecialTriggerType::NONE);
}

// An action that throws must not leave the tree marked as executing, or the guide would never run again.
TEST_F(GuideAgentTest, AThrowingActionLeavesTheTreeFreeToRunAgain) {
    int runs = 0;
    agent->registerMethod("boom", [&runs](std::span<const engine::bt::Value>) -> engine::bt::Value {
        ++runs;
        throw std::runtime_error("boom");
    });
    load(R"xml(<Action call="boom()"/>)xml");
    agent->Trigger(SpecialTriggerType::NONE);
    EXPECT_FALSE(agent->isExecuting());
    agent->Trigger(SpecialTriggerType::NONE);
    EXPECT_EQ(runs, 2);
}

// Without a user-info reply the lobby entry is tried again each second, four times, then a restart is asked for.
TEST_F(GuideAgentTest, WithoutAUserTheLobbyEntryRetriesFourTimesThenAsksForARestart) {
    uitest::setUp();
    std::vector<std::string> halts;
    Prompt::setServerHaltPresenter(
        [&halts](const std::string& text, const std::string&, Prompt::Action) { halts.push_back(text); });
    User::get_user_info_suc = false;
    agent->initLobby();
    uitest::frames(60 * 3 + 30);
    EXPECT_TRUE(halts.empty()) << "still retrying";
    uitest::frames(60 * 2);
    EXPECT_EQ(User::create_net_error, 4);
    EXPECT_EQ(halts.size(), 1u);
    EXPECT_FALSE(Tavrel::NetWaitingUI::getInstance().IsShow()) << "the retries' wait is over with the alert";
    Prompt::setServerHaltPresenter({});
    uitest::frames(60 * 11);  // lets the waiting indicator's timers run out
}

// A transport failure during the newbie guide reloads the guide's data and restarts its tree; after the newbie
// guide it is left to the usual handling.
TEST_F(GuideAgentTest, ATransportFailureDuringTheNewbieGuideRestartsTheTree) {
    int runs = 0;
    agent->registerMethod("count", [&runs](std::span<const engine::bt::Value>) -> engine::bt::Value {
        ++runs;
        return {};
    });
    load(R"xml(<Sequence><Action call="count()"/>
      <Action call="setWatingSpecialTrigger(SpecialTriggerType::BOSS_FIGHT_FINISH)" status="true"/></Sequence>)xml");
    agent->Trigger(SpecialTriggerType::NONE);
    ASSERT_EQ(runs, 1);
    agent->needReloadData = false;
    GuideManager::Instance()->SetCurrentNewbieGuideStep(4000);
    EXPECT_FALSE(GuideManager::onHttpFail(ServerShared::ResultCode{0}, "lost"));
    EXPECT_TRUE(agent->needReloadData);
    agent->Trigger(SpecialTriggerType::NONE);
    EXPECT_EQ(runs, 2) << "the tree runs again from its root";

    agent->needReloadData = false;
    GuideManager::Instance()->SetCurrentNewbieGuideStep(GuideManager::kNewbieGuideEnd);
    GuideManager::onHttpFail(ServerShared::ResultCode{0}, "lost");
    EXPECT_FALSE(agent->needReloadData);
}

// A guide award may open the summon reveal: the heroes owned before the claim are recorded, so that the reveal
// turns those into fragments. Without blocking the claim goes out and the tree goes on at once.
TEST_F(GuideAgentTest, AGuideAwardRecordsTheHeroesOwnedBeforeIt) {
    testcontent::Content content;
    content.text("Assets/GameRes/Dat/cfg/hero/cfg_hero.csv",
                 shotkit::readText(shotkit::inSource("src/Game/Hero/content/tables/cfg/hero/cfg_hero.csv")));
    content.write();
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    ProtoMessage::MsgHeroInfoResult owned;
    auto* hero = owned.add_hero_infos();
    hero->set_hid("7000000001");
    hero->set_cid(1001);
    HeroProxy::getInstance().SyncHeros(&owned, false);
    SummonRecord::HASH_SET_HCID_HAVE.clear();
    EXPECT_EQ(agent->getNewbieGuideAward(1, false, false), GuideManagerAgent::kStatusDone);
    EXPECT_EQ(SummonRecord::HASH_SET_HCID_HAVE, std::set<int32_t>{1001});
}

// Clearing the last stage of a map fires the map switch once, with the stage's stories and the guide of the map
// being entered, and the progress is kept on the device under the user id.
TEST_F(GuideAgentTest, ANewlyClearedStageFiresTheMapSwitchOnce) {
    testcontent::Content content;
    content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_dungeon.csv",
                 "dungeon_id,boss_monster_npc_id,normal_monster_npc_id_list,armor_drop_rate_when_offline_fight,"
                 "bg_path,name,map_id\n1,9003,9001,10,bg,N,1\n2,9003,9001,10,bg,N,1\n3,9003,9001,10,bg,N,2\n");
    content.text("Assets/GameRes/Dat/cfg/dungeon/cfg_dungeon_map.csv",
                 "dungeon_map_id,name,bg_path,switch_opr_guide_id,need_swipe_guide\n1,M,bg,7,0\n2,M,bg,8,1\n");
    content.text("Assets/GameRes/Dat/cfg/guide/cfg_story_trigger.csv", "dungeon_id,begin,end\n2,31,32\n");
    content.write();
    Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
    uitest::setUp();
    Tavrel::LocalData::getInstance().clearData();
    User::uid = "55";
    int fired = 0;
    agent->registerMethod("switched", [&fired](std::span<const engine::bt::Value>) -> engine::bt::Value {
        ++fired;
        return {};
    });
    load(R"xml(<Action call="setWatingSpecialTrigger(SpecialTriggerType::BOSS_FIGHT_FINISH)" status="true"/>
      <Event name="SwitchingMap" bind="tmp,,"><Action call="switched()"/></Event>)xml");
    agent->Trigger(SpecialTriggerType::NONE);
    auto* guide = GuideManager::Instance();
    DungeonManager::getInstance().set_cur_max_dungeon_id(3);
    guide->StartChapterSwitchGuideIfNeeded();
    uitest::frames(2);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(tmp(), 31) << "the cleared stage's first story";
    EXPECT_EQ(guide->SwitchingDungeonId, 3);
    EXPECT_EQ(guide->SwitchingMapId, 2) << "the map of the stage reached";
    EXPECT_EQ(guide->switch_opr_guide_id, 8);
    EXPECT_TRUE(guide->switchNeedsSwipeGuide);
    EXPECT_EQ(Tavrel::LocalData::getInstance().getInt("55SwitchGuideProgress"), 2);
    guide->StartChapterSwitchGuideIfNeeded();
    uitest::frames(2);
    EXPECT_EQ(fired, 1) << "once per cleared stage";
}

// The growth hints on the camp, below level 10, once the highest stage's boss has been fought today: a boss lost
// there points at the heroes' pages (or at the day's fast fight while none is made), and a stage not yet fought at
// its boss. The campaign's last boss beaten leaves that stage the highest and fought, with no boss left: no hint.
TEST_F(GuideAgentTest, NoGrowthHintOnceTheCampaignsLastBossIsBeaten) {
    std::ifstream in(std::filesystem::path(CORVALA_SOURCE_DIR) /
                     "src/Game/Guide/content/assets/GameRes/BehaviorTrees/GuideGrowth.xml");
    std::stringstream xml;
    xml << in.rdbuf();
    ASSERT_FALSE(xml.str().empty());
    struct Case {
        bool fought_today, boss_beaten;
        int fast_fights;
        int hint;  // 0: none
    } cases[] = {
        {true, false, 1, 2007},                        // lost at the highest stage: the heroes' pages
        {true, false, 0, 2009},                        // lost, the day's fast fight not made: the fast fight
        {false, false, 1, 2006},                       // a stage whose boss waits
        {true, true, 1, 0},                            // the last boss beaten today
        {true, true, 0, 0},      {false, true, 1, 0},  // the last boss beaten on an earlier day
    };
    using engine::bt::Value;
    using Args = std::span<const Value>;
    for (const Case& c : cases) {
        std::vector<int> shown;
        agent->registerMethod("ifSubsequenceGuideFinish", [](Args) -> Value { return true; });
        agent->registerMethod("getUserLevel", [](Args) -> Value { return std::int64_t{9}; });
        agent->registerMethod("getPopUpTplCount", [](Args) -> Value { return std::int64_t{0}; });
        agent->registerMethod("getMaxReachedDungeonId", [](Args) -> Value { return std::int64_t{9}; });
        agent->registerMethod("ifTargetUIActive", [](Args) -> Value { return true; });
        agent->registerMethod("ifTargetSceneIsShow",
                              [](Args a) -> Value { return std::get<std::string>(a[0]) == "DungeonUIScene"; });
        agent->registerMethod("ifHadFoughtMaxDungeonBossTody", [&c](Args) -> Value { return c.fought_today; });
        agent->registerMethod("getFastFightCountTody", [&c](Args) -> Value { return std::int64_t{c.fast_fights}; });
        agent->registerMethod("StopCurrentOprGuide", [](Args) -> Value { return {}; });
        agent->registerMethod("startOperationGuide", [&shown](Args a) -> Value {
            shown.push_back(static_cast<int>(std::get<std::int64_t>(a[0])));
            return std::int64_t{GuideManagerAgent::kStatusRunning};
        });
        DungeonManager::getInstance().set_cur_max_dungeon_id_boss_win(c.boss_beaten);
        agent->setProperty("test", std::int64_t{0});
        ASSERT_TRUE(agent->loadTreeText("GuideGrowth", xml.str()));
        agent->Trigger(SpecialTriggerType::NONE);
        std::vector<int> expected;
        if (c.hint) expected.push_back(c.hint);
        EXPECT_EQ(shown, expected) << "fought today " << c.fought_today << ", beaten " << c.boss_beaten
                                   << ", fast fights " << c.fast_fights;
    }
}

TEST(StoryText, TypingCountsCharactersWithMarkupAndPlaceholdersAreFilled) {
    // Twelve characters, markup included; the accented letter is one character, not two bytes.
    EXPECT_FLOAT_EQ(StoryDialogUIDialog::typingSeconds("<b>héllo</b>"), 12 * 0.03f);
    EXPECT_FLOAT_EQ(StoryDialogUIDialog::typingSeconds(std::string(100, 'a')), 3.f);
    EXPECT_EQ(StoryDialogUIDialog::withLineBreaks("one\\ntwo"), "one\ntwo");
    EXPECT_EQ(StoryDialogUIDialog::figureName("hero_knight"), "hero_knight");
    // Without a main hero the placeholder stays, and the loader shows its fallback figure.
    EXPECT_EQ(StoryDialogUIDialog::figureName("{user_main_hero}"), "{user_main_hero}");
}

ProtoMessage::MsgGuideUpdateConfig notice(const std::string& version, int open, std::int64_t from, std::int64_t to) {
    ProtoMessage::MsgGuideUpdateConfig config;
    config.set_version_id(version);
    config.set_is_open(open);
    config.set_open_time(from);
    config.set_end_time(to);
    return config;
}

TEST(UpdateNotice, TheNewestOpenNoticeInItsWindowUnlessItsRewardWasReceived) {
    std::int64_t now = Tavrel::TimeUtil::now();
    struct Case {
        std::vector<ProtoMessage::MsgGuideUpdateConfig> configs;
        std::vector<std::pair<std::string, int>> received;
        std::string chosen;  // empty: none
    };
    const Case cases[] = {
        {{notice("1.2.0", 1, now - 10, now + 10), notice("1.10.0", 1, now - 10, now + 10)}, {}, "1.10.0"},
        {{notice("1.3", 1, now - 10, now + 10), notice("1.3.0", 1, now - 10, now + 10)}, {}, "1.3"},
        {{notice("1.2.0", 1, now - 10, now + 10), notice("1.3.0", 1, now - 10, now + 10)}, {{"1.3.0", 1}}, ""},
        {{notice("2.0.0", 2, now - 10, now + 10)}, {}, ""},
        {{notice("1.3", 1, now - 10, now + 10)}, {{"1.3.0", 1}}, "1.3"},
        {{notice("1.0", 1, now, now + 10), notice("2.0", 1, now - 10, now - 1)}, {}, "1.0"},
    };
    for (const auto& c : cases) {
        ProtoMessage::MsgGuideUpdateRewardInfoResult reply;
        for (const auto& config : c.configs) *reply.add_configs() = config;
        for (const auto& [version, got] : c.received) {
            auto* info = reply.add_rewardinfos();
            info->set_version_id(version);
            info->set_isreward(got);
        }
        GuideUpdateProxy::getInstance()._GuideUpdateInfoResult(reply);
        const auto* chosen = GuideUpdateProxy::getInstance().GetMaxVersionConfig();
        EXPECT_EQ(chosen ? chosen->version_id() : "", c.chosen) << reply.ShortDebugString();
    }
}

}  // namespace
