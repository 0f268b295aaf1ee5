// The outland animals over the sample tables, against a loopback game server: the table rules (talent levels,
// the top level, the lines an animal speaks), what animal lists and favour changes do to the store, the acquire
// and training rules, skins, the training requests with their gate and effects, and the adventure portal's
// prices, tasks, summons and shows.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Game/Item/GoodsManager.h"
#include "Game/Outland/OutlandConfigs.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/OutlandAnimal/AnimalCommand.h"
#include "Game/OutlandAnimal/AnimalProxy.h"
#include "Game/OutlandAnimal/AnimalSkinProxy.h"
#include "Game/OutlandAnimal/OutlandGate.h"
#include "Game/OutlandAnimal/WarcraftCityProxy.h"
#include "Game/OutlandAnimal/ui/WarcraftCityUIScene.h"
#include "Game/Player/tests/PlayerFixture.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

using namespace playertest;
using ProtoMessage::MsgAnimalFavorabilityChangedResult;
using ProtoMessage::MsgAnimalInfoResult;

// An animal's config id is also the id of its favour item, so these constants go both into animal
// records and into favour counts.
constexpr int32_t kTansy = 1001, kGarron = 1002, kWren = 1003, kPip = 1005;

// The optional members come last, so a case writes just the leading ones: {"A1", kTansy, 7, 20} is
// level 7 with exp 20, no acquire reward taken and skin 0. Reordering the members would silently
// change what those braces mean.
struct AnimalRecord {
    const char* aid;
    int32_t cid, level, exp = 0;
    bool reward = false;
    int32_t skin = 0;
};

// Builds one message for two uses: handed straight to the store, or set as the server's reply to a
// feed or acquire request. Records keep their order and repeated aids are not merged, which the
// in-place update case relies on.
MsgAnimalInfoResult animals(std::initializer_list<AnimalRecord> records) {
    MsgAnimalInfoResult result;
    result.set_result_code(1);
    for (const auto& r : records) {
        auto* info = result.add_animal_infos();
        info->set_aid(r.aid);
        info->set_cid(r.cid);
        info->set_level(r.level);
        info->set_exp(r.exp);
        info->set_if_get_acquire_reward(r.reward);
        // Skin 0 means the record names none; the store then settles on the animal's default,
        // 10011 for Tansy.
        info->set_skin_cid(r.skin);
    }
    return result;
}

// Counts are the amounts now held, not increments: 29 followed by 30 leaves 30. Ids in the second
// list travel in the message's separate field for deleted favours.
MsgAnimalFavorabilityChangedResult favours(std::initializer_list<std::pair<int32_t, int32_t>> counts,
                                           std::initializer_list<int32_t> deleted = {}) {
    MsgAnimalFavorabilityChangedResult result;
    result.set_result_code(1);
    for (auto [id, count] : counts) {
        auto* info = result.add_favor_infos();
        info->set_cfg_id(id);
        info->set_count(count);
    }
    for (int32_t id : deleted) result.add_deleted_animal_favor_cfg_id(id);
    return result;
}

// Counts the global bus's events of the given codes, with their arguments.
struct Events : engine::Object {
    // Kept in order of arrival, so a case can read the argument of the first event as
    // seen[0].second.
    std::vector<std::pair<ObserverCode, engine::Any>> seen;
    // The handlers hold a pointer to this recorder, so it must stay where it is while attached.
    // The code is captured by value because the loop variable is gone by the time an event fires.
    void listen(std::initializer_list<ObserverCode> codes) {
        for (ObserverCode code : codes)
            Observer::getInstance().attach(
                code, {this, [this, code](const engine::Any& arg) { seen.emplace_back(code, arg); }}, false);
    }
    int count(ObserverCode code) const {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(), [code](auto& e) { return e.first == code; }));
    }
};

// Cases mostly push messages straight into the store and use the server just where a request is
// the point. The server is a member, so it exists before SetUp runs and records what the derived
// fixture asks for there.
class Animals : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The dots are loaded before the store starts; the favour case later reads the map dot
        // that the store's changes switch on and off.
        Tavrel::RedDotManager::instance().Load();
        store().Initialize();
    }
    static AnimalProxy& store() { return AnimalProxy::getInstance(); }
    static void syncAnimals(const MsgAnimalInfoResult& m) { store().SyncAnimals(&m); }
    static void syncFavours(const MsgAnimalFavorabilityChangedResult& m) { store().SyncAniamlFavors(&m); }
    // Goes through the same entry as a goods list from the server, so a count of 0 can state
    // outright that none are held.
    static void hold(int goods_id, int count) {
        google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
        auto* goods = list.Add();
        goods->set_cfg_id(goods_id);
        goods->set_count(count);
        GoodsManager::getInstance().onGoodsList(list);
    }
    Server server;
};

TEST_F(Animals, TablesGiveTalentLevelsTheTopLevelAndTheLinesOfEachState) {
    EXPECT_EQ(OutlandAnimalLevelConfig::MaxLevel(), 50);
    auto talent = OutlandAnimalTalentConfig::Get(kTansy);  // 1:5, 10:10, 20:15, 30:20, 40:25
    ASSERT_TRUE(talent);
    using Pair = std::pair<int32_t, int32_t>;
    // The pair is the step reached, counted from 1, and that step's value. Level 9 is still on the
    // first step (1, 5), level 10 reaches the second (2, 10), and 45 stays on the fifth, which
    // began at 40. Level 0 lies below the first threshold and gives zeros.
    for (auto [level, expected] : {std::pair{0, Pair{0, 0}}, {9, Pair{1, 5}}, {10, Pair{2, 10}}, {45, Pair{5, 25}}})
        EXPECT_EQ(talent->GetTalentValue(level), expected) << "level " << level;
    // The argument is a step number, not an animal level: the table has five steps, so 5 still
    // names one and 6 lies past the end.
    EXPECT_FALSE(talent->IfMaxLevel(5));
    EXPECT_TRUE(talent->IfMaxLevel(6));

    // Garron speaks while not befriended and once owned, but has nothing for a player holding his favour.
    auto& lines = OutlandAnimalDialogueConfigManager::getInstance();
    // The line depends on what the store holds at the moment of the call, so the same question
    // gets three answers as favour and then ownership arrive.
    EXPECT_EQ(lines.GetRandomDialogueBycid(kGarron), "ANIMAL_LINE_1002_1");
    syncFavours(favours({{kGarron, 3}}));
    EXPECT_EQ(lines.GetRandomDialogueBycid(kGarron), "");
    syncAnimals(animals({{"A2", kGarron, 3}}));
    EXPECT_EQ(lines.GetRandomDialogueBycid(kGarron), "ANIMAL_LINE_1002_3");
    // An id without rows yields an empty string rather than a failure.
    EXPECT_EQ(lines.GetRandomDialogueBycid(9999), "");
}

TEST_F(Animals, AnimalListsUpdateOneRecordInPlaceUnderBothKeys) {
    Events events;
    events.listen({ObserverCode::UPDATE_ANIMAL_INFO});
    // The same aid twice in one list: each record fires its own event, but both land in one stored
    // animal, and the later one decides its values.
    syncAnimals(animals({{"A1", kTansy, 3}, {"A1", kTansy, 7, 20}}));
    EXPECT_EQ(events.count(ObserverCode::UPDATE_ANIMAL_INFO), 2);
    AnimalInfoPtr tansy = store().GetAnimal(kTansy);
    ASSERT_TRUE(tansy);
    EXPECT_EQ(tansy->level, 7);
    // Level 7 lies between the talent thresholds 1 and 10, so the first step's 5 applies.
    EXPECT_EQ(tansy->talent_attr_value, 5);
    // The lookups by config id and by aid must give the same object, not equal copies, or an
    // update through one key would be missed through the other.
    EXPECT_EQ(store().GetAnimal(std::string("A1")), tansy);

    // A later record with another config id changes the record but keeps its first entry.
    syncAnimals(animals({{"A1", kGarron, 12}}));
    EXPECT_EQ(store().GetAnimal(kTansy), tansy);
    EXPECT_EQ(tansy->cid, kGarron);
    EXPECT_FALSE(store().GetAnimal(kGarron));

    // A null list is accepted and leaves the store as it was; the count below would show any
    // change.
    store().SyncAnimals(nullptr);
    syncAnimals(animals({{"A3", kWren, 2}}));
    // Two animals, A1 and A3: changing A1's config id added no entry. The list keeps the order of
    // arrival, so Wren is last.
    ASSERT_EQ(store().GetAnimalCount(), 2);
    EXPECT_EQ(store().GetAnimalList().back()->cid, kWren);
}

TEST_F(Animals, FavourChangesAndTheAcquireRule) {
    Events events;
    events.listen({ObserverCode::ANIMAL_FAVOR_CHANGE});
    syncFavours(favours({{kWren, 29}, {kPip, 0}}, {1004}));
    // The event goes out once per message, not once per entry: two counts and one deletion make a
    // single event. Deleting 1004, which was never held, does no harm.
    EXPECT_EQ(events.count(ObserverCode::ANIMAL_FAVOR_CHANGE), 1);
    EXPECT_EQ(store().GetAnimalFavorCount(kWren), 29);
    // A count of zero leaves no entry, so callers get an empty pointer instead of a record that
    // says 0.
    EXPECT_FALSE(store().GetAnimalFavorInfo(kPip));
    EXPECT_FALSE(store().IfHaveAnimalCanAcquire(kWren));  // 29 of 30

    syncFavours(favours({{kWren, 30}, {kPip, 25}}));
    EXPECT_TRUE(store().IfHaveAnimalCanAcquire(kWren));  // exactly enough
    // The dot is kept per animal, with the config id as text for its key.
    EXPECT_TRUE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::ANIMAL_MAP_SLOT, "1003"));
    // The check wants all the listed favours: Wren and Pip pass together, while Tansy, of whom
    // nothing is held, makes the second list fail.
    EXPECT_TRUE(store().CheckAnimalFavorHave({kWren, kPip}));
    EXPECT_FALSE(store().CheckAnimalFavorHave({kWren, kTansy}));

    // Owned, the animal cannot be acquired however many favour items are held, and its map dot goes out.
    syncAnimals(animals({{"A3", kWren, 1, 0, true}}));
    EXPECT_FALSE(store().IfHaveAnimalCanAcquire(kWren));
    EXPECT_FALSE(Tavrel::RedDotManager::instance().isShown(Tavrel::RedDotNodes::ANIMAL_MAP_SLOT, "1003"));

    syncFavours(favours({{kWren, 0}}));
    EXPECT_FALSE(store().GetAnimalFavorInfo(kWren));
}

TEST_F(Animals, TrainingNeedsGoodsAndAnAnimalBelowTheTop) {
    // Two owned animals, one below the top level of 50 and one exactly on it, so that the goods
    // and the level can be tested apart.
    syncAnimals(animals({{"A1", kTansy, 12}, {"A2", kGarron, 50}}));
    // Tansy is owned and below the top, so with this count at zero the refusal comes from the
    // goods alone.
    hold(3400001, 0);
    EXPECT_FALSE(store().IfCanTrainAnimal(kTansy));
    hold(3400011, 1);  // a punishment row can be paid when no feed row can
    EXPECT_TRUE(store().IfCanTrainAnimal(kTansy));
    EXPECT_FALSE(store().IfCanTrainAnimal(kGarron));  // top level
    EXPECT_FALSE(store().IfCanTrainAnimal(kWren));    // not owned
}

TEST_F(Animals, SkinsGiveFiguresAndPicturesWithTheirFallbacks) {
    EXPECT_EQ(AnimalProxy::GetAnimalAvatar(kTansy, 10012), "animal_1001_snow.png");
    // Pictures and figures treat an unknown skin differently: a picture falls back to the default
    // skin's, while the figure name comes back empty, so a caller must be ready for that. Skin 0
    // is not unknown and gives the default figure.
    EXPECT_EQ(AnimalProxy::GetAnimalAvatar(kTansy, 777), "animal_1001.png");  // the default skin's
    EXPECT_EQ(AnimalProxy::GetSpineNameByAnimal(kTansy, 777), "");            // no fall-back for a figure
    EXPECT_EQ(AnimalProxy::GetSpineNameByAnimal(kTansy, 0), "animal_1001");
    // An animal missing from the tables still gets a picture, a general one that differs between
    // avatar and entrance image.
    EXPECT_EQ(AnimalProxy::GetAnimalAvatar(9999, 0), "1000.png");
    EXPECT_EQ(AnimalProxy::GetAnimalEntranceImage(9999, 0), "img_shouniang1.png");

    syncAnimals(animals({{"A1", kTansy, 12}}));
    // The record came with skin 0, and the default is written into the stored animal itself, not
    // just worked out by the getter.
    EXPECT_EQ(store().GetAnimalSkinCid(kTansy), 10011);
    EXPECT_EQ(store().GetAnimal(kTansy)->skin_cid, 10011);

    auto& rows = OutlandAnimalSkinUnlockConfigManager::getInstance();
    auto snow = OutlandAnimalSkinUnlockConfig::Get(10012);  // 1:3400021:20 and 2:2:300
    ASSERT_TRUE(snow);
    // A condition is split at its colons: of 1:3400021:20 the middle part is the goods id, and of
    // 2:2:300 the last part is the money. With both present the row counts as having both cost
    // types.
    EXPECT_EQ(snow->goods_id, 3400021);
    EXPECT_EQ(snow->money_count, 300);
    EXPECT_TRUE(rows.IsBothCostType(10012));
    auto night = OutlandAnimalSkinUnlockConfig::Get(10032);  // "3:60001", no second condition
    EXPECT_EQ(night->charge_id, 60001);
    EXPECT_EQ(night->goods_id, 0);
    EXPECT_EQ(night->unlock_cond_type2, AnimalSkinUnlockConditionType::NONE);
    // The way back from a charge id must lead to the same row object that the skin id gives.
    EXPECT_EQ(rows.GetAnimalSkinByChargeId(60001), night);
}

TEST_F(Animals, SkinHolderKeepsOwnedSkinsAndPutsOnOnlyAnOwnedOneNotWorn) {
    AnimalSkinProxy& skins = AnimalSkinProxy::getInstance();
    // Before any skin data has arrived the list of skins not owned is empty, rather than holding
    // the whole table.
    EXPECT_TRUE(skins.GetNotHaveSkinList().empty());
    ProtoMessage::MsgAnimalSkinInfoResult owned;
    owned.add_info_list()->set_skin_cid(10012);
    skins.SyncData(&owned);
    // Tansy wears 10011 here, which decides below which of the put-on requests is sent.
    syncAnimals(animals({{"A1", kTansy, 12, 0, true, 10011}}));

    ProtoMessage::MsgAnimalSkinInfoResult reload;
    reload.add_info_list()->set_skin_cid(10011);
    server.reply("lobby/out/reload_animal_skin_info", reload);
    skins.RequestAnimalSkinInfo();
    settle();
    EXPECT_TRUE(skins.GetSkin(10012));  // a reload that leaves it out keeps it
    // The two are 10012 from the first message and 10011 from the reload, which adds to what is
    // held instead of replacing it.
    EXPECT_EQ(skins.GetHadSkinList().size(), 2u);
    // Not owned: every other row, listed where it is shown.
    EXPECT_EQ(skins.GetNotHaveSkinList().size(), 4u);

    // Three calls, one request: the first two are dropped before anything is sent, so neither gets
    // as far as the server.
    skins.RequestAnimalSkinPutup(10011);  // worn already
    skins.RequestAnimalSkinPutup(10021);  // not owned
    skins.RequestAnimalSkinPutup(10012);
    settle();
    auto sent = server.requests("lobby/out/animal_skin_putup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("skin_cid=10012"), std::string::npos);
}

// ---- requests ----

TEST_F(Animals, FeedingClosesTheGateUntilItsReplyAndPlaysTheLevelUpOnce) {
    syncAnimals(animals({{"A1", kTansy, 12, 90}}));
    std::vector<AnimalCommand::TrainEffect> played;
    engine::Object listener;  // the player stays set after the case; the case's listener goes with it
    AnimalCommand::SetTrainEffectPlayer({&listener, [&played](AnimalCommand::TrainEffect e) { played.push_back(e); }});
    Events events;
    events.listen({ObserverCode::ANIMAL_FEED_UPDATE});
    // The reply has to be in place before the request goes out. It takes Tansy from level 12 to
    // 14, so that one reply spans two levels.
    server.reply("lobby/out/feed_animal", animals({{"A1", kTansy, 14, 10}}));  // two levels at once

    AnimalCommand::RequestFeedAnimal(kTansy, 4);
    // The gate closes within the call itself, before any reply, so a second tap in the same frame
    // already finds it shut.
    EXPECT_FALSE(AnimalCommand::if_train_animal_can_request);
    settle();
    EXPECT_TRUE(AnimalCommand::if_train_animal_can_request);
    // The level-up look comes before the feeding look, and once for the reply, not once for each
    // level gained.
    EXPECT_EQ(played, (std::vector{AnimalCommand::TrainEffect::LevelUp, AnimalCommand::TrainEffect::Feed}));
    ASSERT_EQ(events.count(ObserverCode::ANIMAL_FEED_UPDATE), 1);
    EXPECT_TRUE(events.seen[0].second.get<bool>());
    EXPECT_EQ(store().GetAnimal(kTansy)->level, 14);
    // The body is split into name and value pairs in the order sent; the feed's row id is the last
    // of them.
    auto sent = form(server.requests("lobby/out/feed_animal").at(0).body);
    EXPECT_EQ(sent.back(), (std::pair<std::string, std::string>{"feed_cid", "4"}));

    // A refusal opens the gate again and stores nothing.
    server.refuse("lobby/out/feed_animal", 10);
    AnimalCommand::RequestFeedAnimal(kTansy, 1);
    settle();
    EXPECT_TRUE(AnimalCommand::if_train_animal_can_request);
    EXPECT_EQ(store().GetAnimal(kTansy)->level, 14);
    // The count is still the 1 of the successful feeding, so a refusal does not fire the update
    // event either.
    EXPECT_EQ(events.count(ObserverCode::ANIMAL_FEED_UPDATE), 1);
}

TEST_F(Animals, APunishmentThatWentWellPlaysTheFeedingLookAndFiresItsOwnEvent) {
    syncAnimals(animals({{"A1", kTansy, 12}}));
    std::vector<AnimalCommand::TrainEffect> played;
    engine::Object listener;  // the player stays set after the case; the case's listener goes with it
    AnimalCommand::SetTrainEffectPlayer({&listener, [&played](AnimalCommand::TrainEffect e) { played.push_back(e); }});
    Events events;
    events.listen({ObserverCode::ANIMAL_PUNISHMENT_UPDATE, ObserverCode::ANIMAL_FEED_UPDATE});
    ProtoMessage::MsgPunishmentAnimalResult reply;
    *reply.mutable_animal_result() = animals({{"A1", kTansy, 12, 20}});
    // This flag chooses the look and is passed on as the event's argument: false plays the feeding
    // look and arrives as false. The level stays at 12, so no level-up look is played.
    reply.set_is_punish(false);
    server.reply("lobby/out/punishment_animal", reply);
    AnimalCommand::RequestPunishmentAnimal(kTansy, 1);
    settle();
    EXPECT_EQ(played, (std::vector{AnimalCommand::TrainEffect::Feed}));
    EXPECT_EQ(events.count(ObserverCode::ANIMAL_PUNISHMENT_UPDATE), 1);
    EXPECT_EQ(events.count(ObserverCode::ANIMAL_FEED_UPDATE), 0);
    EXPECT_FALSE(events.seen[0].second.get<bool>());
}

TEST_F(Animals, AnAcquireReplyStoresTheAnimalBeforeItsEventAndARefusalChangesNothing) {
    Events events;
    events.listen({ObserverCode::ANIMAL_ACQUIRE_UPDATE});
    // The order can be seen just from inside a handler: after settle() the animal is stored either
    // way. This second observer therefore looks in the store at the moment the event fires.
    bool stored_first = false;
    Observer::getInstance().attach(ObserverCode::ANIMAL_ACQUIRE_UPDATE,
                                   {&events,
                                    [&stored_first](const engine::Any&) {
                                        stored_first = static_cast<bool>(AnimalProxy::getInstance().GetAnimal(kPip));
                                    }},
                                   false);
    server.refuse("lobby/out/acquire_animal", 8);
    AnimalCommand::RequestAcquireAnimal(kPip);
    settle();
    EXPECT_EQ(events.count(ObserverCode::ANIMAL_ACQUIRE_UPDATE), 0);
    EXPECT_FALSE(store().GetAnimal(kPip));

    // Replaces the refusal set for the same path, so the second request succeeds.
    server.reply("lobby/out/acquire_animal", animals({{"A5", kPip, 1}}));
    AnimalCommand::RequestAcquireAnimal(kPip);
    settle();
    EXPECT_EQ(events.count(ObserverCode::ANIMAL_ACQUIRE_UPDATE), 1);
    EXPECT_TRUE(stored_first);
    // The server has recorded the refused request as well, so the last one is the one to read.
    auto sent = form(server.requests("lobby/out/acquire_animal").back().body);
    EXPECT_EQ(sent.back(), (std::pair<std::string, std::string>{"anim_cfg_id", "1005"}));
}

// ---- the adventure portal ----

class Portal : public Animals {
  protected:
    void SetUp() override {
        Animals::SetUp();
        User::vip_exp = 350;  // VIP 2: two purchases a day
        // Initialize asks for the state at once and settle() lets that exchange finish. Each
        // portal case therefore starts with one info request already on record, which later counts
        // must allow for.
        portal().Initialize();
        settle();
    }
    static WarcraftCityProxy& portal() { return WarcraftCityProxy::getInstance(); }
    // Builds a whole portal reply, used both as direct input to OnGetInfo and as a server answer.
    // Received day tasks are a comma-separated list, with an empty string for none, and each thing
    // is written type:id:count, so 20:1004:3 is three of item 1004 of type 20.
    static ProtoMessage::MsgWarcraftCityInfoResult state(int energy, int bought, int day, int history,
                                                         const std::string& day_ids = "",
                                                         std::initializer_list<std::string> things = {}) {
        ProtoMessage::MsgWarcraftCityInfoResult r;
        r.set_result_code(1);
        auto* info = r.mutable_info();
        info->set_summon_num(energy);
        info->set_buy_num(bought);
        info->set_day_summon_num(day);
        info->set_history_summon_num(history);
        r.mutable_taskinfo()->set_day_task_ids(day_ids);
        for (const auto& t : things) {
            auto* thing = r.add_things();
            int type = 0, id = 0, count = 0;
            std::sscanf(t.c_str(), "%d:%d:%d", &type, &id, &count);
            thing->set_thing_type(type);
            thing->set_thing_id(id);
            thing->set_count(count);
        }
        return r;
    }
};

// The portal's countdown ran out on this clock while the server has not counted the energy yet: its answer is the
// same, and the scene asks again at the next second rather than at every answer, without end.
TEST_F(Portal, ARunOutCountdownTheServerHasNotCountedAsksOnceASecond) {
    addLayouts({sourceDir() / "src/Game/OutlandAnimal/ui", sourceDir() / "src/Game/Item/ui"});
    ASSERT_TRUE(portal().config);
    auto due = state(2, 0, 0, 0);
    // The last recovery is put one full recovery time and five seconds back, so the countdown
    // ended five seconds ago by this clock. The server repeats this same state at each request, so
    // the countdown never restarts.
    due.mutable_info()->set_refresh_time(Tavrel::TimeUtil::now() - portal().config->recover_time - 5);
    server.reply("lobby/out/get_warcraft_city_info", due);
    portal().OnGetInfo(due);
    // Requests made before the scene opened, such as the fixture's own, are subtracted from the
    // final number.
    const size_t before = server.requests("lobby/out/get_warcraft_city_info").size();
    WarcraftCityUIScene::Open();
    for (int i = 0; i < 180; ++i) {  // three seconds, with time for each answer to come
        engine::World::instance().frame();
        // A frame does not wait for the network, so this pause gives an answer the chance to
        // arrive between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const size_t asked = server.requests("lobby/out/get_warcraft_city_info").size() - before;
    EXPECT_GE(asked, 1u) << "a countdown that ran out asks for the energy";
    // One request a second makes about three in this time; up to five leaves room for the opening
    // request and timing. Asking again at each answer would go far beyond that.
    EXPECT_LE(asked, 5u) << "asked at every answer";
    Tavrel::SceneManager::instance().popScene();
    frames(1);
}

TEST_F(Portal, ThePortalOpensOnlyBehindTheOutlandsEntrance) {
    auto& entrance = OutlandEntranceProxy::Instance();
    entrance.reward_status = 0;
    EXPECT_FALSE(OutlandGate::open()) << "an entrance stage's reward still to take";
    User::level = 99;
    // Sets one low bit for each row of the opening table: three rows would give (1 << 3) - 1 = 7,
    // all stages' rewards taken.
    entrance.reward_status = (1 << OutlandOpenConfigManager::Instance().ConfigMap().size()) - 1;
    // Checked first, so that a failure in the entrance's own rule is not mistaken for one in the
    // gate.
    ASSERT_TRUE(entrance.IsOutlandEntranceOpen());
    EXPECT_TRUE(OutlandGate::open());
}

TEST_F(Portal, TheStateIsAskedForAtLoginAndAgainAtEachDayChange) {
    // This one request was sent by the fixture's Initialize.
    EXPECT_EQ(server.requests("lobby/out/get_warcraft_city_info").size(), 1u);
    Observer::getInstance().update(ObserverCode::DAY_CHANGE);
    settle();
    EXPECT_EQ(server.requests("lobby/out/get_warcraft_city_info").size(), 2u);
}

TEST_F(Portal, PurchasesCostTheDaysPricesInOrderAndTheLastBeyondThem) {
    // Prices 10:20:50:100.
    portal().OnGetInfo(state(0, 0, 0, 0));
    EXPECT_EQ(portal().PriceOf(1), 10);
    EXPECT_EQ(portal().PriceOf(0), 0);
    // With one purchase made, pricing starts at the second entry, so three more cost 20 + 50 + 100
    // = 170.
    portal().OnGetInfo(state(0, 1, 0, 0));
    EXPECT_EQ(portal().PriceOf(3), 20 + 50 + 100);
    // Three are already bought: the fourth costs 100 and the fifth, past the end of the list,
    // costs the last price again, 200 together. The VIP allowance of two plays no part in the
    // price.
    portal().OnGetInfo(state(0, 3, 0, 0));
    EXPECT_EQ(portal().PriceOf(2), 200);
}

TEST_F(Portal, TasksReceivedComeAfterTheOpenOnesOfTheirKindAndDayTasksFirst) {
    // Three summons today, twelve in all, and day tasks 1 and 2 already received.
    portal().OnGetInfo(state(1, 0, 3, 12, "1,2"));
    EXPECT_TRUE(portal().IsRewardTask(1));
    EXPECT_TRUE(portal().IsRewardTask(2));
    EXPECT_FALSE(portal().IsRewardTask(3));
    std::vector<int32_t> order;
    for (const auto* t : portal().GetAllTaskConfig()) order.push_back(t->id);
    // Among the day tasks the open 3 moves ahead of the received 1 and 2; tasks 4 and 5 follow
    // because kind is compared before received state.
    EXPECT_EQ(order, (std::vector<int32_t>{3, 1, 2, 4, 5}));
    EXPECT_TRUE(portal().is_can_reward());  // task 4: 12 of 10 in all

    // The new reply replaces the old one completely: the received ids are forgotten, and with no
    // summons counted no task is ready to pay.
    portal().OnGetInfo(state(0, 0, 0, 0, ""));
    EXPECT_FALSE(portal().is_can_reward());
    EXPECT_FALSE(portal().IsRewardTask(1));
}

TEST_F(Portal, ASummonWithoutEnergySendsNothing) {
    // VIP 2 allows two purchases and both are used, so the summon ends in a toast; with one left
    // the purchase dialog would open instead.
    portal().OnGetInfo(state(0, 2, 0, 0));  // both purchases made
    // The caller takes this hold before requesting, so the request must give it back when it sends
    // nothing, or no further summon could start.
    portal().Is_cd = true;
    portal().RequestWarcraftCitySummon(1, 1);
    settle();
    EXPECT_TRUE(server.requests("lobby/out/warcraft_city_summon").empty());
    EXPECT_FALSE(portal().Is_cd);
    EXPECT_EQ(toasts().back(), Lang::get("WARCRAFT_CITY_ENERGY_NOT_ENOUGH"));

    portal().RequestWarcraftCitySummonBuyNum(0);
    settle();
    EXPECT_TRUE(server.requests("lobby/out/warcraft_city_summon_buy_num").empty());
    EXPECT_EQ(toasts().back(), Lang::get("WARCRAFT_CITY_ENERGY_BUY_MAX"));
}

TEST_F(Portal, ASummonReplyThatStartsNoShowReleasesTheSummon) {
    portal().OnGetInfo(state(2, 0, 0, 0));
    // The reply carries no things, so there is no show whose end could release the hold; handling
    // the reply has to do it.
    server.reply("lobby/out/warcraft_city_summon", state(1, 0, 1, 1));
    portal().Is_cd = true;
    portal().RequestWarcraftCitySummon(1, 0);
    settle();
    auto sent = form(server.requests("lobby/out/warcraft_city_summon").at(0).body);
    // The count goes out as given, and 0, which stands for the multiple summon, is not taken as
    // nothing to do.
    EXPECT_EQ(sent.back(), (std::pair<std::string, std::string>{"num", "0"}));
    EXPECT_FALSE(portal().Is_cd);
    EXPECT_FALSE(portal().is_once_summon);

    // A failure toasts the server's text key and releases it too.
    server.refuse("lobby/out/warcraft_city_summon", 17);
    portal().Is_cd = true;
    portal().RequestWarcraftCitySummon(1, 1);
    settle();
    EXPECT_FALSE(portal().Is_cd);
}

TEST_F(Portal, WonItemsWaitForOneShowAndNameTheFirstAnimalsFavour) {
    portal().OnGetInfo(state(1, 0, 0, 0, "", {"5:3400001:2", "20:1004:3", "20:1003:3"}));
    // The first thing won is an ordinary item and is passed over; of the two favour items the
    // earlier, 1004, is named.
    EXPECT_EQ(portal().GetRewardThingId(), 1004);
    EXPECT_TRUE(portal().ShowAnimal());
    EXPECT_FALSE(portal().ShowAnimal());  // one show at a time
    // A scene left during its show ends it: nothing waits and the summon is free again.
    portal().Is_cd = true;
    portal().CancelShow();
    EXPECT_FALSE(portal().Is_showing);
    EXPECT_FALSE(portal().Is_cd);
    // The refusal now has another cause than before: no show is running, but the won items are
    // gone, so there is nothing to start one with.
    EXPECT_FALSE(portal().ShowAnimal());
    EXPECT_EQ(portal().GetRewardThingId(), 0);
}

}  // namespace
