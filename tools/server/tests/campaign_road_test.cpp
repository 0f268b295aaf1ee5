// The new account's road through the campaign, played by the figures of the sample world's road table through the
// world's own rules: at each stage the account takes what the table says it can have by then (the camp task's hero
// experience, the idle minutes, the fast fights, Sela on the third place, the first boss's sword and helm), spends
// its hero experience on levels, and its lineup must reach what the boss asks, which then falls, paying its row.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DungeonProtocol.pb.h"
#include "StandinControl.h"
#include "StandinServer.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMainHero = "8000000000";
constexpr const char* kSela = "8000000002";
constexpr int kThingMoney = 1;
constexpr int kThingExp = 2;
constexpr int kGems = 2;

// The road table's rows, each by its header's names (comment lines left out).
std::vector<std::map<std::string, std::string>> roadRows() {
    std::ifstream in(corvala_source_path("content/standin/replies/campaign_road.csv"));
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    }
    return rows;
}

int64_t number(const std::map<std::string, std::string>& row, const std::string& column) {
    auto found = row.find(column);
    return found == row.end() || found->second.empty() ? 0 : std::stoll(found->second);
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
    const auto rows = roadRows();
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(done("lobby/out/get_user_info_new"));
    ASSERT_TRUE(done("lobby/out/get_task_reward", {{"task_id", "100401"}})) << "the camp task's hero experience";
    int64_t idled = 0;
    int64_t fast_fights = 0;
    for (const auto& row : rows) {
        const int64_t stage = number(row, "stage");
        SCOPED_TRACE("stage " + std::to_string(stage));
        ASSERT_EQ(held("dungeon.max"), stage) << "the road's rows follow the stages";
        idle(number(row, "idle_minutes") - idled);
        idled = number(row, "idle_minutes");
        for (; fast_fights < number(row, "fast_fights"); ++fast_fights) EXPECT_TRUE(done("lobby/out/start_fast_fight"));
        if (number(row, "places") >= 3 && held(std::string("hero.") + kSela + ".cid") == 0) {
            EXPECT_TRUE(done("lobby/out/summon_request", {{"place_id", "1"}, {"summon_count", "1"}}));
            EXPECT_TRUE(done("lobby/out/add_array_position", {{"hid", kSela}, {"position", "-1"}}));
        }
        // The sword and helm the first boss drops.
        if (stage > 1 && held("armor.main_dressed") == 0)
            EXPECT_TRUE(done("lobby/out/auto_dress_armor",
                             {{"hero_id", kMainHero}, {"armor_id_list", "N0000000001|N0000000002"}}));
        levelUp();
        EXPECT_EQ(static_cast<int64_t>(lineup().size()), number(row, "places"));
        const int64_t power = lineupPower();
        EXPECT_GE(power, number(row, "strength")) << "the boss is out of reach: the lineup holds " << power;

        const int64_t gems = held("1:2");
        ProtoMessage::MsgLobbyStartBossFightResult fight;
        const std::string body = post("lobby/out/start_boss_fight");
        ASSERT_FALSE(body.empty());
        ASSERT_TRUE(fight.ParseFromString(body.substr(1)));
        EXPECT_TRUE(fight.battle_report().report().is_attack_win());
        auto paid = [&fight](int type, int id) {
            int64_t count = 0;
            for (const auto& thing : fight.battle_rewards())
                if (thing.thing_type() == type && thing.thing_id() == id) count += thing.count();
            return count;
        };
        EXPECT_EQ(paid(kThingMoney, 1), number(row, "coins"));
        EXPECT_EQ(paid(kThingExp, 0), number(row, "first_exp"));
        EXPECT_EQ(paid(kThingMoney, kGems), number(row, "first_gems"));
        EXPECT_EQ(held("1:2"), gems + number(row, "first_gems"));
    }
    // The campaign complete, its last boss beaten again pays as a replay: the coins, neither experience nor gems.
    const auto& last = rows.back();
    EXPECT_EQ(number(last, "last"), 1);
    EXPECT_EQ(held("dungeon.cleared"), 1);
    EXPECT_EQ(held("dungeon.max"), number(last, "stage"));
    const int64_t gems = held("1:2");
    const int64_t exp = held("user.exp");
    const int64_t level = held("level");
    ProtoMessage::MsgLobbyStartBossFightResult replay;
    ASSERT_TRUE(replay.ParseFromString(post("lobby/out/start_boss_fight").substr(1)));
    EXPECT_TRUE(replay.battle_report().report().is_attack_win());
    EXPECT_TRUE(replay.cur_max_dungeon_id_boss_win());
    ASSERT_EQ(replay.battle_rewards_size(), 1);
    EXPECT_EQ(replay.battle_rewards(0).thing_type(), kThingMoney);
    EXPECT_EQ(replay.battle_rewards(0).count(), number(last, "coins"));
    EXPECT_EQ(held("1:2"), gems);
    EXPECT_EQ(held("user.exp"), exp);
    EXPECT_EQ(held("level"), level);
    EXPECT_EQ(held("dungeon.max"), number(last, "stage"));
}

// The sample player's bosses pay their experience and gems up to the last; beaten again, the last pays its coins.
TEST_F(CampaignRoad, TheSamplePlayersLastBossBeatenAgainPaysAsAReplay) {
    auto fight = [this] {
        ProtoMessage::MsgLobbyStartBossFightResult result;
        EXPECT_TRUE(result.ParseFromString(post("lobby/out/start_boss_fight", {}, "7").substr(1)));
        EXPECT_TRUE(result.battle_report().report().is_attack_win());
        return result;
    };
    ASSERT_EQ(held("dungeon.max", "7"), 5);
    for (int stage = 5; stage <= 9; ++stage) {
        const int64_t gems = held("1:2", "7");
        EXPECT_EQ(fight().battle_rewards_size(), 3) << "stage " << stage;
        EXPECT_EQ(held("1:2", "7"), gems + 20) << "stage " << stage;
    }
    EXPECT_EQ(held("dungeon.cleared", "7"), 1);
    const int64_t gems = held("1:2", "7");
    const int64_t coins = held("1:1", "7");
    const int64_t exp = held("user.exp", "7");
    const auto replay = fight();
    ASSERT_EQ(replay.battle_rewards_size(), 1);
    EXPECT_EQ(replay.battle_rewards(0).count(), 500);
    EXPECT_EQ(held("1:2", "7"), gems);
    EXPECT_EQ(held("1:1", "7"), coins + 500);
    EXPECT_EQ(held("user.exp", "7"), exp);
}

}  // namespace
}  // namespace standin
