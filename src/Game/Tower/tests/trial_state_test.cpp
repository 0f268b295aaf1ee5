// The trial's state over a small stage table: the stage indexes, who counts as fallen, the local refusals with
// their result texts, and the entry's red dot.

#include <gtest/gtest.h>

#include <optional>

#include "Game/Player/User.h"
#include "Game/Tower/TrialCommand.h"
#include "Game/Tower/TrialConfigs.h"
#include "Game/Tower/TrialProxy.h"
#include "framework/assets/tests/LooseTables.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/tests/UITestKit.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

// Each test feeds the proxy through info() and then asks the proxy, the commands or the red dot.
// The commands' refusals are read from the collected toasts.
class Trial : public ::testing::Test {
  protected:
    std::optional<testcontent::LooseTables> tables;
    TrialProxy& trial = TrialProxy::getInstance();
    std::vector<std::string> toasts;

    void SetUp() override {
        uitest::setUp();
        uitest::addPromptTemplates();
        tables.emplace("trial");
        // Difficulty 1 has stages 1, 2 and 19 (a chest at 2); difficulty 2 only stage 1.
        tables->table("cfg/trial/cfg_trial_stage_info",
                      "stage_id,difficulty,stage,type,reward,monster_npc_id_list,desc\n"
                      "119,1,19,1,1:1:10,1|2,D\n101,1,1,1,1:1:10,1|2,D\n102,1,2,2,1:1:20,,D\n201,2,1,1,1:1:30,1,D\n");
        tables->table("cfg/cfg_level_open", "id,level,need_level_desc_lang\n14,10,\n");
        // VIP level 0 has a trial_count of 1, so a single refresh used up is enough to reach the
        // limit.
        tables->table(
            "cfg/cfg_vip",
            "level,vip_exp,fast_fight_buy_count,boss_fight_buy_count,gold_coin_buy_count,shop_mys_adv_item_count,"
            "hero_train_type_open,hero_adventure_count,skip_battle,world_guild_boss_auto_join,sky_stone_buy_count,"
            "trial_count,daily_dungeon_buy_count_arr,guild_dungeon_battle_count,world_boss_count,"
            "warcraft_city_num\n0,0,1,0,2,0,0,1,0,0,0,1,1|1|1,1,1,0\n");
        // Level 30 is above the opening level of 10. Only the red dot test lowers it.
        User::level = 30;
        User::vip_exp = 0;
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    // Removes the observer that captures this fixture before the fixture is destroyed.
    void TearDown() override { Prompt::observeToasts({}); }
    // The refresh argument counts refreshes used, not left. Difficulty 0 stands for no run chosen,
    // and the highest unlocked difficulty is always 2.
    void info(int32_t difficulty, int32_t stage, int32_t refreshes = 0,
              std::vector<std::pair<std::string, int32_t>> entities = {}) {
        ProtoMessage::MsgTrialInfoResult reply;
        auto* run = reply.mutable_trial_info();
        run->set_difficulty(difficulty);
        run->set_difficulty_max(2);
        run->set_stage(stage);
        run->set_refresh_count(refreshes);
        for (auto& [hid, hp] : entities) {
            auto* entity = reply.add_entitys();
            entity->set_hid(hid);
            entity->set_hp_left_permillage(hp);
        }
        trial.onGetTrialInfo(reply);
    }
};

TEST_F(Trial, TheStageTableIsIndexedByDifficultyAndStage) {
    auto& stages = TrialStageInfoConfigManager::getInstance();
    // The result is the highest stage number, 19, and not the number of rows, which is 3. The row
    // of stage 19 comes first in the table, so taking the last row read would give 2.
    EXPECT_EQ(stages.getStageMax(1), 19) << "rows may come in any order";
    // A difficulty without rows gives 0 instead of failing.
    EXPECT_EQ(stages.getStageMax(3), 0);
    EXPECT_FALSE(stages.getConfig(2, 2));
    ASSERT_TRUE(stages.getConfig(1, 2));
    // The chest's row leaves the monster cell blank, which must parse to an empty list and not to
    // one entry.
    EXPECT_TRUE(stages.getConfig(1, 2)->monster_npc_id_list.empty());
}

TEST_F(Trial, AHeroWithoutAStateOrHealthHasFallenAndALaterEntryWins) {
    // One thousandth of health is enough to be alive. For h3 the later -2 replaces 500, and a
    // negative value counts as fallen like zero.
    info(1, 1, 0, {{"h1", 1}, {"h2", 0}, {"h3", 500}, {"h3", -2}});
    EXPECT_FALSE(trial.ifDead("h1"));
    EXPECT_TRUE(trial.ifDead("h2"));
    EXPECT_TRUE(trial.ifDead("h3"));
    // An id the reply did not list is treated as fallen, and so is the empty id of a free slot.
    EXPECT_TRUE(trial.ifDead("nobody"));
    EXPECT_TRUE(trial.ifDead(""));
}

TEST_F(Trial, RefusalsSendNothingAndToastTheirResultTexts) {
    // The run stands at difficulty 1, stage 2, so a fight for stage 3 and a reward for stage 1
    // miss it on either side.
    info(1, 2);
    TrialCommand::selectTrialDifficulty(2);       // a run is under way
    // The lineup is six empty slots, yet the toast names the stage, so the stage is judged before
    // the lineup.
    TrialCommand::requestTrialFight(3, "|||||");  // not the current stage
    TrialCommand::getTrialReward(1);
    // With no run under way the first reason for refusing a difficulty is gone, which leaves the
    // limit of 2 as the only reason to refuse 3.
    info(0, 1);
    TrialCommand::selectTrialDifficulty(3);  // above the highest unlocked
    EXPECT_EQ(toasts,
              (std::vector<std::string>{Lang::get("TRIAL_DIFFICULTY_CANNOT_SELECT"), Lang::get("TRIAL_STAGE_WRONG"),
                                        Lang::get("TRIAL_STAGE_WRONG"), Lang::get("TRIAL_DIFFICULTY_CANNOT_SELECT")}));
    toasts.clear();
    info(1, 1, 1);  // the one refresh of VIP level 0 is used
    TrialCommand::requestTrialRefresh();
    EXPECT_EQ(toasts, std::vector<std::string>{"No refreshes left. A higher VIP level allows more."});
}

TEST_F(Trial, TheRedDotShowsARefreshLeftOrAChestToCollect) {
    const auto dot = Tavrel::RedDotNodes::TRIAL_ENTRANCE;
    info(1, 1, 0);
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(dot)) << "a refresh is left";
    // The one refresh is used and stage 1 is not a chest, so neither reason for the dot holds.
    info(1, 1, 1);
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(dot));
    info(1, 2, 1);
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(dot)) << "the current stage is a chest";
    User::level = 5;
    // Both reasons hold here, a refresh left and a chest at stage 2, and the level check still
    // overrides them.
    info(1, 2, 0);
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(dot)) << "below the trial's level";
}

}  // namespace
