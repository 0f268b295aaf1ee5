// The gem table's upgrade questions, the gem store's update rules and the slot red-dot rule, over a small table.

#include <gtest/gtest.h>

#include "Game/Gem/GemConfig.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/GemRedDotManager.h"
#include "Game/Gem/HeroGemCommand.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/tests/ItemTables.h"
#include "Game/Player/User.h"
#include "HeroProtocol.pb.h"
#include "UserProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"

namespace {

// Two types of three levels, each level made of 3 of the one below for 100 coin, and a type of one level.
constexpr const char* kGemTable =
    "cfg_id,name,short,type,level,j1,j2,j3,etype,attr,coin,gid,count,quality,icon,desc\n"
    "101,RUBY1,R,1,1,1,0,0,1|2|4,2:3:10|2:4:10,0,0,0,2,r.png,D\n"
    "102,RUBY2,R,1,2,1,0,0,1,2:3:20|2:4:20,100,101,3,3,r.png,D\n"
    "103,RUBY3,R,1,3,1,0,0,1,2:3:40|2:4:40,100,102,3,4,r.png,D\n"
    "201,SAPH1,S,2,1,0,1,1,1,2:1:50,0,0,0,2,s.png,D\n"
    "202,SAPH2,S,2,2,0,1,1, 10 |x||7,2:1:100|1:2:5,100,201,3,3,s.png,D\n"
    "203,SAPH3,S,2,3,0,1,1,1,2:1:200,100,202,3,4,s.png,D\n"
    "301,ONYX,O,3,1,0,0,1,,2:5:7|bad,0,0,0,2,o.png,D\n";

// Builds a gem reply with the stacks in the given order and unfiltered, so a test can feed unknown
// ids and zero counts to the store.
ProtoMessage::MsgCoreGemInfoResult gems(std::vector<std::pair<int, int>> stacks) {
    ProtoMessage::MsgCoreGemInfoResult result;
    result.set_result_code(1);
    for (auto [id, count] : stacks) {
        auto* info = result.add_gem_infos();
        info->set_cfg_id(id);
        info->set_count(count);
    }
    return result;
}

// Reads through GetGems, so a comparison checks the ascending order as well as the ids.
std::vector<int> heldIds() {
    std::vector<int> out;
    for (const auto& gem : GemManager::getInstance().GetGems()) out.push_back(gem->cfg_id);
    return out;
}

// Counts the announcements of the code it is attached to, whatever they carry.
struct Counter : engine::Object {
    int calls = 0;
    void on(const engine::Any&) { ++calls; }
};

// Each test starts with the small table, an open gem feature, an empty store and a counter on
// GEM_CHANGE.
class Gems : public ::testing::Test {
  protected:
    void SetUp() override {
        tables.table("cfg/cfg_gem", kGemTable);
        // The only row opens at level 10 and the user stands at 20, so the level gate is passed
        // until a test lowers the level.
        tables.table("cfg/cfg_level_open", "id,level,desc\n6,10,\n");
        User::level = 20;
        // The store is a shared instance, so stacks left by an earlier test are cleared first.
        auto none = gems({});
        GemManager::getInstance().resetGems(&none.gem_infos());
        // Attached after the reset, whose own GEM_CHANGE would otherwise be counted; every test
        // starts from 0 calls.
        Observer::getInstance().attach(ObserverCode::GEM_CHANGE, {&counter, &Counter::on}, false);
    }
    static GemConfigManager& table() { return GemConfigManager::getInstance(); }
    ItemTables tables;
    Counter counter;
};

TEST_F(Gems, TheTableIndexesTypesAndLevels) {
    // The arguments are type, then level. A level past the top and a type not in the table both
    // give null.
    EXPECT_EQ(table().getConfigByLevel(2, 3)->cfg_id, 203);
    EXPECT_FALSE(table().getConfigByLevel(2, 4));
    EXPECT_FALSE(table().getConfigByLevel(9, 1));
    EXPECT_EQ(table().getConfigNextLevel(101)->cfg_id, 102);
    // 103 is the top of its type and 999 has no row; neither has a next level.
    EXPECT_FALSE(table().getConfigNextLevel(103));
    EXPECT_FALSE(table().getConfigNextLevel(999));
    EXPECT_TRUE(table().isSameGemType(101, 103));
    EXPECT_FALSE(table().isSameGemType(101, 201));
    // A piece of the attribute text that is not three integers is left out.
    EXPECT_EQ(GemConfig::Get(301)->attr_list.size(), 1u);
}

TEST_F(Gems, AttackAttributesReadAsOneLine) {
    // The row holds 2:3:20 and 2:4:20, two attack attributes of equal value, which read as a
    // single + 20.
    EXPECT_EQ(GemConfig::Get(102)->getAttrDesc(), Lang::get("GUILD_FIGHT_ATTACK_BUFF") + " + 20");
    // Unlike attributes are listed one after the other, each followed by a space, hence the blank
    // at the end. The second attribute alone has no such blank, and a row with one attribute gives
    // an empty text.
    EXPECT_EQ(GemConfig::Get(202)->getAttrDesc(), Lang::get("MAX_HP") + " + 100 " + Lang::get("AGILITY") + " + 5 ");
    EXPECT_EQ(GemConfig::Get(202)->getAttr2Desc(), Lang::get("AGILITY") + " + 5");
    EXPECT_EQ(GemConfig::Get(201)->getAttr2Desc(), "");
}

TEST_F(Gems, DescriptionsNameTheArmorPartsTheGemFits) {
    // Parts are named in their order; a piece that is not a number is left out, an unknown number keeps its digits.
    struct Case {
        int cfg_id;
        std::string parts;
    } cases[] = {{101, "Weapon、Helmet、Chest"}, {202, "Shoes、7"}, {301, ""}};
    // The column of 202 is " 10 |x||7": the blanks around 10 do not matter, and the empty piece
    // between the bars is left out like the x.
    for (const Case& c : cases) {
        auto row = GemConfig::Get(c.cfg_id);
        EXPECT_EQ(Utils::getGemPart(row), c.parts) << c.cfg_id;
        // The Fits line stays even when no part is named, as for 301.
        EXPECT_EQ(Utils::getGemDes(row), "Fits:" + c.parts + "\n" + row->getAttrDesc()) << c.cfg_id;
    }
    EXPECT_EQ(Utils::getGemPart(nullptr), "");
    EXPECT_EQ(Utils::getGemDes(nullptr), "");
}

TEST_F(Gems, OneKeyMergePreview) {
    // Worked through for ten of 101: nine make three 102 for 300 coin and one 101 is left, then
    // the three 102 make one 103 for 100, so 400 in all. A single 101 is too few to merge and
    // gives no map, while the top-level 103 gives back its own stack at no cost.
    struct Case {
        int cfg_id;
        int64_t count;
        int64_t coin;
        std::vector<std::pair<int32_t, int64_t>> left;  // empty: no map
    } cases[] = {
        {101, 1, 0, {}},         {101, 3, 100, {{102, 1}}}, {101, 10, 400, {{101, 1}, {103, 1}}},
        {103, 5, 0, {{103, 5}}}, {999, 10, 0, {}},
    };
    for (const auto& c : cases) {
        std::optional<engine::OrderedMap<int32_t, int64_t>> left;
        EXPECT_EQ(table().oneKeyUpgrade(c.cfg_id, c.count, left), c.coin) << c.cfg_id << " x" << c.count;
        ASSERT_EQ(left.has_value(), !c.left.empty()) << c.cfg_id << " x" << c.count;
        if (!left) continue;
        std::vector<std::pair<int32_t, int64_t>> got(left->begin(), left->end());
        EXPECT_EQ(got, c.left) << c.cfg_id << " x" << c.count;
    }
}

TEST_F(Gems, ChainNeedCountsDownToLevelOne) {
    // Starting from -1 shows whether the call writes both results.
    int64_t count = -1, coin = -1;
    // One level-2 gem held: two more make the next, i.e. 6 level-1 gems.
    EXPECT_EQ(table().getCfgIdUpgradeNeed(102, count, coin), 101);
    // The store is empty in this test, so the one gem held is assumed by the call and not counted
    // from the stacks.
    EXPECT_EQ(count, 6);
    EXPECT_EQ(coin, 2 * 100 + 100 * 3);
    // 103 has no next level: the id is 0, and the 6 left in count by the call before must be
    // overwritten.
    EXPECT_EQ(table().getCfgIdUpgradeNeed(103, count, coin), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(Gems, TheStoreHoldsAbsoluteCountsOfKnownGems) {
    auto& store = GemManager::getInstance();
    // Sent out of order and with the unknown 999, which is dropped. The four entries make one
    // announcement.
    auto first = gems({{202, 2}, {101, 4}, {999, 3}, {201, 1}});
    store._updateGems(&first.gem_infos());
    EXPECT_EQ(heldIds(), (std::vector<int>{101, 201, 202}));
    EXPECT_EQ(counter.calls, 1);

    // 201 goes at count 0, 101 moves from 4 to 7 and not to 11, and 202 stays because the reply
    // does not name it.
    auto gone = gems({{201, 0}, {777, 0}, {101, 7}});
    store._updateGems(&gone.gem_infos());
    EXPECT_EQ(heldIds(), (std::vector<int>{101, 202}));
    EXPECT_EQ(store.getGemCount(101), 7);
    EXPECT_EQ(store.getGemCount(201), 0);

    // An entry of count 0 for a gem not held changes nothing, and still announces.
    auto nothing = gems({{888, 0}});
    store._updateGems(&nothing.gem_infos());
    EXPECT_EQ(counter.calls, 3);

    // The sync block also deletes, and announces once more.
    auto sync = gems({{103, 1}});
    sync.add_deleted_gem_cfg_id_list(202);
    store.SyncGems(&sync);
    EXPECT_EQ(heldIds(), (std::vector<int>{101, 103}));
    // Two more than before: one from the update of the changed stacks, one after the deletions.
    EXPECT_EQ(counter.calls, 5);
    // A sync without a gem block does nothing and announces nothing.
    store.SyncGems(nullptr);
    EXPECT_EQ(counter.calls, 5);

    // 101 and 103 are not named and so disappear, unlike in an update; 201 is skipped for its
    // count of 0.
    auto reset = gems({{301, 2}, {201, 0}});
    store.resetGems(&reset.gem_infos());
    EXPECT_EQ(heldIds(), (std::vector<int>{301}));
}

TEST_F(Gems, UsefulGemsFollowTheJobColumns) {
    auto held = gems({{101, 1}, {201, 1}, {301, 1}});
    GemManager::getInstance()._updateGems(&held.gem_infos());
    auto useful = [](int job) {
        std::vector<int> out;
        for (const auto& gem : GemManager::getInstance().getUsefulGems(job)) out.push_back(gem->cfg_id);
        return out;
    };
    // The columns j1, j2 and j3 are 1,0,0 for 101, then 0,1,1 for 201 and 0,0,1 for 301. Jobs 0
    // and 4 have no column of their own and get the same gems as job 3.
    EXPECT_EQ(useful(1), (std::vector<int>{101}));
    EXPECT_EQ(useful(2), (std::vector<int>{201}));
    EXPECT_EQ(useful(3), (std::vector<int>{201, 301}));
    EXPECT_EQ(useful(0), useful(3));
    EXPECT_EQ(useful(4), useful(3));
}

TEST_F(Gems, ASlotIsBetteredByAHigherLevelOrANewType) {
    auto held = gems({{102, 1}, {202, 1}, {203, 1}});
    GemManager::getInstance()._updateGems(&held.gem_infos());
    HeroInfo hero("7000000000");
    hero.job = 2;
    // The text is slot:gem pairs: slot 1 wears 202, slot 2 is open but empty, and slot 3 is
    // absent.
    hero.unpackGemInfo("1:202|2:0");
    auto& dots = GemRedDotManager::getInstance();
    EXPECT_TRUE(dots.ifHasBetterGemToHeroSlot(hero, 1)) << "a level-3 sapphire betters the level-2 one";
    // The only other gem that suits the job is of a type already worn.
    EXPECT_FALSE(dots.ifHasBetterGemToHeroSlot(hero, 2));
    EXPECT_FALSE(dots.ifHasBetterGemToHeroSlot(hero, 3)) << "a slot not opened";
    // Job 1 turns the answers round. Only the ruby 102 suits now: its type is not worn, so it
    // betters the empty slot 2, but it cannot better the sapphire in slot 1, since a filled slot
    // compares only gems of its own type.
    hero.job = 1;
    EXPECT_TRUE(dots.ifHasBetterGemToHeroSlot(hero, 2)) << "a ruby for a job-1 hero";
    EXPECT_FALSE(dots.ifHasBetterGemToHeroSlot(hero, 1));
    // One level below the opening level, so the gate answers before any slot is read.
    User::level = 9;
    EXPECT_FALSE(dots.ifHasBetterGemToHero(hero));
}

TEST_F(Gems, TheChoiceListPutsHigherLevelsFirst) {
    auto held = gems({{101, 2}, {203, 1}, {103, 1}, {201, 4}});
    GemManager::getInstance()._updateGems(&held.gem_infos());
    ProtoMessage::MsgHeroInfoResult heroes;
    auto* info = heroes.add_hero_infos();
    info->set_hid("7000000000");
    info->set_cid(1000);
    info->set_gem_attr("1:202|2:0");
    // The check takes only a slot id and reads the hero from the hero screen's choice, so the hero
    // must be synced and then set as shown.
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    HeroProxy::getInstance().setShowHero(HeroProxy::getInstance().getHero(std::string("7000000000")), false);
    auto check = GemManager::getInstance().CheckGemCanUseInHero(2);
    // The rubies are of a type the hero lacks, so the how-to-get path stays closed.
    EXPECT_FALSE(check.how_to_get_shown);
    EXPECT_EQ(check.used_types, (std::vector<int32_t>{2}));
    std::vector<int> order;
    for (const auto& gem : check.gems) order.push_back(gem->cfg_id);
    // The store's order is 101, 103, 201, 203; the list keeps the types ascending but turns the
    // levels round. The sapphires remain although their type is worn: used_types reports it and
    // does not filter.
    EXPECT_EQ(order, (std::vector<int>{103, 101, 203, 201}));
}

TEST_F(Gems, SlotRepliesRewriteTheHeroThenAnnounce) {
    ProtoMessage::MsgHeroInfoResult heroes;
    auto* info = heroes.add_hero_infos();
    info->set_hid("7000000000");
    info->set_cid(1000);
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    std::vector<std::string> order;
    // One object listens to four codes and writes a word for each into the same list, so the order
    // across codes can be compared.
    struct Recorder : engine::Object {
        std::vector<std::string>* order;
        void gems(const engine::Any&) { order->push_back("gems"); }
        void hero(const engine::Any&) { order->push_back("hero"); }
        void slot(const engine::Any&) { order->push_back("slot"); }
        void set(const engine::Any&) { order->push_back("set"); }
    } recorder;
    recorder.order = &order;
    auto& bus = Observer::getInstance();
    bus.attach(ObserverCode::GEM_CHANGE, {&recorder, &Recorder::gems}, false);
    bus.attach(ObserverCode::UPDATE_HERO_GEM_INFO, {&recorder, &Recorder::hero}, false);
    bus.attach(ObserverCode::ADD_GEM_SLOT, {&recorder, &Recorder::slot}, false);
    bus.attach(ObserverCode::ADD_GEM_TO_SLOT, {&recorder, &Recorder::set}, false);

    ProtoMessage::MsgHeroGemSlotResult reply;
    reply.mutable_hero_info()->set_hid("7000000000");
    reply.mutable_hero_info()->set_gem_attr("1:0|2:0");
    HeroGemProxy::Instance().onAddGemSlot(reply);
    // The reply carries no gems, yet the store still announces, between the slot code and the hero
    // code.
    EXPECT_EQ(order, (std::vector<std::string>{"slot", "gems", "hero"}));
    EXPECT_EQ(HeroProxy::getInstance().getHero(std::string("7000000000"))->dic_gem_slot.size(), 2u);

    order.clear();
    reply.mutable_hero_info()->set_gem_attr("1:101|2:0");
    auto* gem = reply.add_gem_infos();
    gem->set_cfg_id(101);
    gem->set_count(3);
    HeroGemProxy::Instance().onAddGemToSlot(reply);
    EXPECT_EQ(order, (std::vector<std::string>{"gems", "hero", "set"}));
    EXPECT_EQ(GemManager::getInstance().getGemCount(101), 3);

    // A hero the client does not hold: nothing changes, the slot code still fires.
    order.clear();
    // The reply still holds a gem stack, but the missing hero stops the handling before the store
    // is reached.
    reply.mutable_hero_info()->set_hid("7000000099");
    HeroGemProxy::Instance().onAddGemSlot(reply);
    EXPECT_EQ(order, (std::vector<std::string>{"slot"}));

    // The in-slot upgrade replaces the whole store with the reply's gems.
    auto before = gems({{102, 2}, {201, 5}});
    // With 101 held from the earlier reply, the store now has three stacks. The reply still lists
    // only 101, so the other two must vanish.
    GemManager::getInstance()._updateGems(&before.gem_infos());
    reply.mutable_hero_info()->set_hid("7000000000");
    HeroGemProxy::Instance().onUpgradeGemInHeroResult(reply);
    EXPECT_EQ(heldIds(), (std::vector<int>{101}));
}

// The gem store joins the gem and gem-slot codes when it starts: each change posts every hero's slot dots.
TEST_F(Gems, AGemChangePostsTheSlotDotsOfHeroesInTheLineup) {
    tables.table("cfg/hero/cfg_hero_count_in_battle", "level,count\n1,5\n");
    // CheckRedDot walks the slots from 1 up to this value, so it must cover the slot the test
    // looks at.
    Tavrel::CommonGlobalConfig::Instance().GEM_SLOT_COUNT_MAX = 2;
    GemManager::getInstance().initialize();
    ProtoMessage::MsgHeroInfoResult heroes;
    for (const char* hid : {"7000000001", "7000000002"}) {
        auto* info = heroes.add_hero_infos();
        info->set_hid(hid);
        // The tenth character of the hid tells the two heroes apart. They need different cids
        // because the dots are keyed by cid.
        info->set_cid(hid[9] == '1' ? 1001 : 1002);
        // Both heroes wear the same gem, so only the lineup can make their dots differ.
        info->set_gem_attr("1:201|2:0");
    }
    heroes.mutable_hero_infos(0)->set_state(static_cast<int32_t>(ServerShared::HeroState::HERO_STATE_BATTLE));
    heroes.mutable_hero_infos(0)->set_position(1);
    HeroProxy::getInstance().SyncHeros(&heroes, true);
    // Looks under the same keys CheckRedDot posts with, the slot number and the cid as text; a dot
    // is lit while it has a source.
    auto lit = [](const char* cid) {
        return !Tavrel::RedDotManager::instance()
                    .GetReasonsSource(Tavrel::RedDotNodes::HERO__GEM_SLOT, "1", cid)
                    .empty();
    };
    auto held = gems({{203, 1}});
    GemManager::getInstance()._updateGems(&held.gem_infos());
    EXPECT_TRUE(lit("1001")) << "a level-3 sapphire betters the lined-up hero's level-1 one";
    EXPECT_FALSE(lit("1002")) << "not in the lineup";
    auto none = gems({});
    // Emptying the store announces as well, and that check posts false and puts the dot out.
    GemManager::getInstance().resetGems(&none.gem_infos());
    EXPECT_FALSE(lit("1001"));
}

}  // namespace
