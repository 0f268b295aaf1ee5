// The campaign's road, played through the world's own rules by the figures the stand-in starts every account with
// (campaign_road.STAGE.COLUMN): at each stage the new account takes what the road says it can have by then (the idle
// minutes, the fast fights, Sela on the third place) and no more than the road has paid and the time it has taken
// allow, with the camp task's hero experience and the first boss's sword and helm, spends its hero experience on
// levels, and its lineup must reach what the boss asks, which then falls, paying its row; the sample player's bosses
// are the same road's.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Account.h"
#include "DungeonProtocol.pb.h"
#include "StandinControl.h"
#include "StandinServer.h"

namespace standin {
namespace {

constexpr const char* kMainHero = "8000000000";
constexpr const char* kSela = "8000000002";
constexpr int kThingMoney = 1;
constexpr int kThingExp = 2;
constexpr int kGems = 2;

// The road is played in the new account's first half hour: by no boss has its idle chest gathered more.
constexpr int64_t kRoadMinutes = 30;

// The level the game's NPC table gives an NPC: the level a campaign stage's page shows for its boss.
int64_t npcTableLevel(int64_t npc) {
    std::ifstream table(corvala_source_path("src/Game/Battle/content/tables/cfg/cfg_npc.csv"));
    std::string line;
    std::getline(table, line);
    auto cells = [](const std::string& row) {
        std::vector<std::string> out;
        std::stringstream in(row);
        for (std::string cell; std::getline(in, cell, ',');) out.push_back(cell);
        return out;
    };
    const auto header = cells(line);
    const auto column = std::find(header.begin(), header.end(), "level") - header.begin();
    while (std::getline(table, line)) {
        const auto row = cells(line);
        if (!row.empty() && row[0] == std::to_string(npc) && column < static_cast<std::ptrdiff_t>(row.size()))
            return std::stoll(row[column]);
    }
    ADD_FAILURE() << "no row for NPC " << npc;
    return 0;
}

class CampaignRoad : public testing::Test {
  protected:
    void SetUp() override {
        StandinOptions options;
        options.replyFolders.push_back(corvala_source_path("content/standin/replies"));
        options.clockStart = kTestClockStart;
        server_ = std::make_unique<StandinServer>(std::move(options));
        server_->start();
        client_ = std::make_unique<httplib::Client>(server_->baseUrl());
        control_ = std::make_unique<StandinControl>(server_->baseUrl());
    }
    void TearDown() override {
        if (server_) server_->stop();
    }

    std::string post(const std::string& path, FormFields fields = {}, const std::string& uid = "8") {
        fields.insert(fields.begin(), {"uid", uid});
        auto result = client_->Post(("/" + path).c_str(), encodeForm(fields), "application/x-www-form-urlencoded");
        EXPECT_TRUE(result && result->status == 200) << path;
        return result ? result->body : std::string();
    }
    // Whether the call was answered with success (code 1).
    bool done(const std::string& path, FormFields fields = {}) {
        const std::string body = post(path, std::move(fields));
        return !body.empty() && body.front() == '\x01';
    }
    int64_t held(const std::string& name, const std::string& uid = "8") {
        auto values = control_->account(uid, {name});
        auto found = values.find(name);
        return found == values.end() ? 0 : found->second;
    }
    // A figure of the road's row of that stage, as the stand-in gives it to the account (0 where the row has none).
    int64_t road(int64_t stage, const std::string& column, const std::string& uid = "8") {
        return held("campaign_road." + std::to_string(stage) + "." + column, uid);
    }
    // The stages of the road, from the first to the one its row names the last.
    std::vector<int64_t> stages() {
        std::vector<int64_t> all;
        for (int64_t stage = 1; road(stage, "strength") > 0; ++stage) {
            all.push_back(stage);
            if (road(stage, "last") != 0) break;
        }
        return all;
    }
    ProtoMessage::MsgLobbyStartBossFightResult fight(const std::string& uid = "8") {
        ProtoMessage::MsgLobbyStartBossFightResult result;
        const std::string body = post("lobby/out/start_boss_fight", {}, uid);
        EXPECT_TRUE(!body.empty() && result.ParseFromString(body.substr(1))) << "the boss fight's answer";
        return result;
    }
    static int64_t paid(const ProtoMessage::MsgLobbyStartBossFightResult& fight, int type, int id) {
        int64_t count = 0;
        for (const auto& thing : fight.battle_rewards())
            if (thing.thing_type() == type && thing.thing_id() == id) count += thing.count();
        return count;
    }
    // The heroes on the lineup's places and their fight values added up, as the account keeps them.
    std::vector<std::string> lineup() {
        std::vector<std::string> heroes;
        for (int place = 1; place <= 7; ++place)
            if (int64_t hid = held("lineup." + std::to_string(place)); hid != 0) heroes.push_back(std::to_string(hid));
        return heroes;
    }
    int64_t lineupPower() {
        int64_t power = 0;
        for (const auto& hid : lineup()) power += held("hero." + hid + ".fight_value");
        return power;
    }
    // Spends the hero experience held on levels of the lineup's heroes, the cheapest level first, as far as it goes.
    void levelUp() {
        for (bool levelled = true; levelled;) {
            levelled = false;
            std::string cheapest;
            int64_t lowest = 0;
            for (const auto& hid : lineup()) {
                const int64_t level = held("hero." + hid + ".level");
                if (cheapest.empty() || level < lowest) cheapest = hid, lowest = level;
            }
            if (!cheapest.empty()) levelled = done("lobby/out/hero_level_up", {{"hid", cheapest}, {"level_add", "1"}});
        }
    }
    // Moves the clock on by that many minutes and takes what the idle chest gathered meanwhile.
    void idle(int64_t minutes) {
        if (minutes <= 0) return;
        server_->setClockOffset(server_->clockOffset() + minutes * 60);
        EXPECT_TRUE(done("lobby/out/get_dungeon_reward")) << minutes << " idle minutes";
    }

    std::unique_ptr<StandinServer> server_;
    std::unique_ptr<httplib::Client> client_;
    std::unique_ptr<StandinControl> control_;
};

TEST_F(CampaignRoad, EachBossFallsToWhatTheAccountCanHaveByThenAndPaysItsFirstFallOnce) {
    ASSERT_TRUE(done("lobby/out/get_user_info_new"));
    const auto road_stages = stages();
    ASSERT_FALSE(road_stages.empty());
    ASSERT_TRUE(done("lobby/out/get_task_reward", {{"task_id", "100401"}})) << "the camp task's hero experience";
    int64_t idled = 0;
    int64_t fast_fights = 0;
    for (const int64_t stage : road_stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_EQ(held("dungeon.max"), stage) << "the road's rows follow the stages";
        // What the road says the account can have by then, within what the time it has taken gives: its idle
        // chest gathers by the minute, and only while the road is played.
        const int64_t idle_minutes = road(stage, "idle_minutes");
        EXPECT_GE(idle_minutes, idled) << "the idle minutes gathered by a boss never fall";
        EXPECT_LE(idle_minutes, kRoadMinutes) << "more idle minutes than the road's time gives";
        idle(std::min(idle_minutes, kRoadMinutes) - idled);
        idled = std::max(idled, std::min(idle_minutes, kRoadMinutes));
        // A fast fight past the day's free one costs gems, which only the road's bosses have paid.
        for (; fast_fights < road(stage, "fast_fights"); ++fast_fights)
            EXPECT_TRUE(done("lobby/out/start_fast_fight")) << "fast fight " << fast_fights + 1;
        if (road(stage, "places") >= 3 && held(std::string("hero.") + kSela + ".cid") == 0) {
            EXPECT_TRUE(done("lobby/out/summon_request", {{"place_id", "1"}, {"summon_count", "1"}}));
            EXPECT_TRUE(done("lobby/out/add_array_position", {{"hid", kSela}, {"position", "-1"}}));
        }
        // The sword and helm the first boss drops.
        if (stage > 1 && held("armor.main_dressed") == 0)
            EXPECT_TRUE(done("lobby/out/auto_dress_armor",
                             {{"hero_id", kMainHero}, {"armor_id_list", "N0000000001|N0000000002"}}));
        levelUp();
        EXPECT_EQ(static_cast<int64_t>(lineup().size()), road(stage, "places"));
        const int64_t power = lineupPower();
        EXPECT_GE(power, road(stage, "strength")) << "the boss is out of reach: the lineup holds " << power;

        const int64_t gems = held("1:2");
        const auto won = fight();
        EXPECT_TRUE(won.battle_report().report().is_attack_win());
        EXPECT_EQ(paid(won, kThingMoney, 1), road(stage, "coins"));
        EXPECT_EQ(paid(won, kThingExp, 0), road(stage, "first_exp"));
        EXPECT_EQ(paid(won, kThingMoney, kGems), road(stage, "first_gems"));
        EXPECT_EQ(held("1:2"), gems + road(stage, "first_gems"));
    }
    // The campaign complete, its last boss beaten again pays as a replay: the coins, neither experience nor gems.
    const int64_t last = road_stages.back();
    EXPECT_EQ(road(last, "last"), 1);
    EXPECT_EQ(held("dungeon.cleared"), 1);
    EXPECT_EQ(held("dungeon.max"), last);
    const int64_t gems = held("1:2");
    const int64_t exp = held("user.exp");
    const int64_t level = held("level");
    const auto replay = fight();
    EXPECT_TRUE(replay.battle_report().report().is_attack_win());
    EXPECT_TRUE(replay.cur_max_dungeon_id_boss_win());
    ASSERT_EQ(replay.battle_rewards_size(), 1);
    EXPECT_EQ(replay.battle_rewards(0).thing_type(), kThingMoney);
    EXPECT_EQ(replay.battle_rewards(0).count(), road(last, "coins"));
    EXPECT_EQ(held("1:2"), gems);
    EXPECT_EQ(held("user.exp"), exp);
    EXPECT_EQ(held("level"), level);
    EXPECT_EQ(held("dungeon.max"), last);
}

// The sample player's bosses are the road's too: each of his stages' boss is the one its row names, with its row's
// level and hit points, striking with its own normal attack, and pays its row, up to the last; beaten again, the last
// pays its coins.
TEST_F(CampaignRoad, TheSamplePlayersBossesAreTheRoadsAndTheLastBeatenAgainPaysAsAReplay) {
    const std::string sample = "7";
    const int64_t first = held("dungeon.max", sample);
    ASSERT_EQ(first, 5);
    int64_t last = first;
    for (int64_t stage = first; held("dungeon.cleared", sample) == 0; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_GT(road(stage, "strength", sample), 0) << "a stage past the road";
        const int64_t gems = held("1:2", sample);
        const auto won = fight(sample);
        EXPECT_TRUE(won.battle_report().report().is_attack_win());
        const auto& boss = won.battle_report().entity_defend(0);
        EXPECT_EQ(boss.config_id(), road(stage, "boss", sample)) << "the boss the stage's row names";
        EXPECT_EQ(boss.level(), road(stage, "boss_level", sample));
        EXPECT_EQ(boss.level(), npcTableLevel(boss.config_id())) << "the level the stage page shows";
        for (const auto& round : won.battle_report().report().rounds())
            for (const auto& step : round.steps())
                if (step.entity_id_attack() == boss.entity_id())
                    EXPECT_EQ(step.skill_id(), boss.config_id() * 10 + 1) << "the boss strikes with its normal attack";
        EXPECT_EQ(boss.attr_all().attr_fight(0).attr_value(), road(stage, "boss_hp", sample));
        EXPECT_EQ(paid(won, kThingMoney, 1), road(stage, "coins", sample));
        EXPECT_EQ(paid(won, kThingExp, 0), road(stage, "first_exp", sample));
        EXPECT_EQ(held("1:2", sample), gems + road(stage, "first_gems", sample));
        last = stage;
    }
    EXPECT_EQ(road(last, "last", sample), 1);
    const int64_t gems = held("1:2", sample);
    const int64_t coins = held("1:1", sample);
    const int64_t exp = held("user.exp", sample);
    const auto replay = fight(sample);
    ASSERT_EQ(replay.battle_rewards_size(), 1);
    EXPECT_EQ(replay.battle_rewards(0).count(), road(last, "coins", sample));
    EXPECT_EQ(held("1:2", sample), gems);
    EXPECT_EQ(held("1:1", sample), coins + road(last, "coins", sample));
    EXPECT_EQ(held("user.exp", sample), exp);
}

// A lineup short of its stage's strength falls, the boss left with the share of its hit points that the lineup
// falls short by: nearer the strength, nearer the boss comes to falling.
TEST_F(CampaignRoad, ALostFightLeavesTheBossTheShareTheLineupFallsShortBy) {
    ASSERT_TRUE(done("lobby/out/get_user_info_new"));
    const int64_t stage = held("dungeon.max");
    for (const int64_t short_by : {5, 178, 2000}) {
        SCOPED_TRACE("short by " + std::to_string(short_by));
        const int64_t strength = road(stage, "strength");
        const auto heroes = lineup();
        ASSERT_FALSE(heroes.empty());
        // The main hero's fight value set so that the lineup falls short of the stage by that much.
        const int64_t others = lineupPower() - held("hero." + heroes.front() + ".fight_value");
        {
            auto guard = server_->accounts().lock();
            AccountBook::setValue(server_->accounts().account("8"), "hero." + heroes.front() + ".fight_value",
                                  strength - short_by - others);
        }
        const auto lost = fight();
        EXPECT_FALSE(lost.battle_report().report().is_attack_win());
        const int64_t hp = road(stage, "boss_hp");
        int64_t dealt = 0;
        for (const auto& round : lost.battle_report().report().rounds())
            for (const auto& step : round.steps())
                for (const auto& effect : step.skill_effects())
                    for (const auto& result : effect.results())
                        if (result.entity_idx() == 9) dealt -= result.damage();
        EXPECT_EQ(hp - dealt, std::max<int64_t>(1, hp * short_by / strength + (hp * short_by % strength != 0)))
            << "the boss's hit points left";
    }
}

// The new account's idle chest shows a holy core an hour, and gathers and pays one for each whole hour it waited, up
// to its twelve: none in its first hour.
TEST_F(CampaignRoad, TheNewAccountsIdleChestGathersAndPaysTheCoreAnHourItsRateShows) {
    ASSERT_TRUE(done("lobby/out/get_user_info_new"));
    constexpr const char* kCores = "5:10020";
    const struct {
        int64_t minutes;
        int64_t cores;
    } cases[] = {{30, 0}, {150, 2}, {24 * 60, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " idle minutes");
        const int64_t before = held(kCores);
        server_->setClockOffset(server_->clockOffset() + c.minutes * 60);
        ProtoMessage::MsgDungeonOfflineAwardInfo chest;
        const std::string body = post("lobby/out/drop_dungeon_reward");
        ASSERT_TRUE(!body.empty() && chest.ParseFromString(body.substr(1)));
        EXPECT_EQ(chest.info().holy_core_per_hour(), 1);
        const std::string listed = std::string(kCores) + ":" + std::to_string(c.cores);
        EXPECT_EQ(chest.award().find(kCores) != std::string::npos, c.cores > 0) << chest.award();
        if (c.cores > 0) EXPECT_NE(chest.award().find(listed), std::string::npos) << chest.award();
        ASSERT_TRUE(done("lobby/out/get_dungeon_reward"));
        EXPECT_EQ(held(kCores) - before, c.cores);
    }
}

}  // namespace
}  // namespace standin
