// The player record: common fields, the user-data load and its failures, sync blocks, balances, the level
// span and the profile change requests.

#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/UserLevelConfig.h"
#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "PlayerFixture.h"
#include "platform/ChargeManager.h"
#include "platform/CommentGuideUIDialog.h"

using namespace playertest;
using Fields = std::vector<std::pair<std::string, std::string>>;

namespace {

// Flattens a form into pairs of text, in order, so it can be compared with a literal. Numbers
// become their text: {"A", 1} gives "1".
Fields fieldsOf(const Tavrel::HttpForm& form) {
    Fields out;
    for (const auto& [name, value] : form) out.emplace_back(name, value.text());
    return out;
}

// Counts the events of the record's bus, by code, in order.
struct Events : engine::Object {
    std::vector<int> seen;
    // Attaches one handler per code. The handler notes the code it captured, since the event's
    // argument does not carry it, so seen shows the order across all the codes listened to.
    void listen(std::initializer_list<int> codes) {
        for (int code : codes)
            User::observer.attach(code, {this, [this, code](const engine::Any&) { seen.push_back(code); }}, false);
    }
};

// Makes a block for either counter, experience or VIP experience. The VIP cases pass level 0.
ProtoMessage::MsgUserSyncExp expBlock(int64_t index, int64_t exp, int32_t level) {
    ProtoMessage::MsgUserSyncExp block;
    block.set_sync_index(index);
    block.set_exp(exp);
    block.set_level(level);
    return block;
}

}  // namespace

TEST(UserFields, CommonFieldsComeFirstThenTheCallersInOrder) {
    User::pid = "p1";
    User::uid = "7";
    User::token = "tok";
    EXPECT_EQ(fieldsOf(User::packHttpParam()), (Fields{{"pid", "p1"}, {"uid", "7"}, {"token", "tok"}}));
    EXPECT_EQ(fieldsOf(User::packHttpParam({{"A", 1}, {"B", "X"}})),
              (Fields{{"pid", "p1"}, {"uid", "7"}, {"token", "tok"}, {"A", "1"}, {"B", "X"}}));
}

TEST_F(PlayerTest, UserDataLoadSendsItsFormAndAppliesTheReply) {
    // Set before the load starts; otherwise the server would answer with a bare success code and
    // no player.
    server.reply("lobby/out/get_user_info_new", sampleUser());
    int continued = 0;
    struct Owner : engine::Object {
    } owner;
    User::initialize({&owner, [&continued] { ++continued; }});
    settle();
    auto sent = server.requests("lobby/out/get_user_info_new");
    ASSERT_EQ(sent.size(), 1u);
    auto fields = form(sent[0].body);
    // The three common fields, then the two the load adds itself: language and package_name.
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0].first, "pid");
    EXPECT_EQ(fields[1].first, "uid");
    EXPECT_EQ(fields[2].first, "token");
    EXPECT_EQ(fields[3].first, "language");
    EXPECT_EQ(fields[4].first, "package_name");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(User::name, "Alden");
    EXPECT_EQ(User::level, 12);
    EXPECT_EQ(User::gold, 15300);
    EXPECT_EQ(User::vip_level(), 2);
    // The sample reply names no lobby figure, and the record still ends up with hero 1000.
    EXPECT_EQ(User::lobby_show_hero, "1000.png");
    EXPECT_EQ(User::lobby_show_hero_cid(), 1000);
    // Level 12 spans 100 + 12 * 50 in the sample table.
    EXPECT_EQ(User::level_up_need_exp, 700);
    EXPECT_TRUE(FaceFrameManager::getInstance().RedPoint());
    // A successful load also stores the player's id and name in the preferences, outside the
    // record.
    EXPECT_EQ(engine::PlayerPrefs::getString(User::KEY_LAST_USER_ID), "7");
    EXPECT_EQ(engine::PlayerPrefs::getString(User::KEY_LAST_USER_NAME), "Alden");
}

TEST_F(PlayerTest, TheUserDataBringsTheStoresProductList) {
    auto reply = sampleUser();
    auto* product = reply.mutable_product_info()->add_products();
    product->set_cfg_id(102);
    product->set_product_id("corvala.gold.300");
    // Checks that product 102 is unknown beforehand, so that finding it later can be credited to
    // the reply.
    EXPECT_FALSE(ChargeManager::getInstance().getChargeConfig(102));
    User::_onGetUserInfo(reply);
    auto known = ChargeManager::getInstance().getChargeConfig(102);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->product_id(), "corvala.gold.300");
}

TEST_F(PlayerTest, FirstLoadSetsTheLevelQuietlyAndALaterOneAnnouncesIt) {
    Events events;
    events.listen({User::OBSERVER_LEVEL_CHANGE, User::OBSERVER_DATA_INIT});
    loginSample();
    EXPECT_EQ(events.seen, (std::vector<int>{User::OBSERVER_DATA_INIT}));
    auto again = sampleUser();
    again.mutable_user_info()->set_level(13);
    events.seen.clear();
    User::_onGetUserInfo(again);
    // The level went from 12 to 13, and its event comes before the one for the finished load.
    EXPECT_EQ(events.seen, (std::vector<int>{User::OBSERVER_LEVEL_CHANGE, User::OBSERVER_DATA_INIT}));
}

TEST_F(PlayerTest, ReplyWithoutMoneyKeepsEveryBalance) {
    loginSample();
    auto again = sampleUser();
    // Removes the whole money block. That differs from a block that is there with a field unset,
    // which sets that balance to 0.
    again.mutable_user_info()->clear_money_info();
    User::_onGetUserInfo(again);
    EXPECT_EQ(User::coin, 25000);
    EXPECT_EQ(User::gold, 15300);
}

TEST_F(PlayerTest, TransportErrorRetriesAfterTheWaitAndARefusalEndsSilently) {
    // Answers with HTTP 500, a transport error, which the load tries again after a wait. A refusal
    // is an HTTP 200 and ends it.
    server.fail("lobby/out/get_user_info_new");
    User::loadData(true);
    settle();
    ASSERT_EQ(server.requests("lobby/out/get_user_info_new").size(), 1u);
    // The sample wait is 3 seconds of game time.
    frames(60);
    settle();
    EXPECT_EQ(server.requests("lobby/out/get_user_info_new").size(), 1u);
    // 150 more frames make 3.5 seconds in all, past the wait, so the second request has gone out.
    frames(150);
    settle();
    EXPECT_EQ(server.requests("lobby/out/get_user_info_new").size(), 2u);

    server.refuse("lobby/out/get_user_info_new", 5);
    // The second attempt failed too and is waiting. 200 frames, 3.3 seconds, let the next one go
    // out and meet the refusal.
    frames(200);
    settle();
    size_t after_refusal = server.requests("lobby/out/get_user_info_new").size();
    // Over six seconds, room for two more waits: an unchanged count shows that the refusal ended
    // the retries.
    frames(400);
    settle();
    EXPECT_EQ(server.requests("lobby/out/get_user_info_new").size(), after_refusal);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(User::get_user_info_suc);
}

TEST_F(PlayerTest, ARefusedLoginLoadTellsTheLoginOnceAndALaterLoadDoesNot) {
    int refused = 0;
    engine::Object owner;
    server.refuse("lobby/out/get_user_info_new", 4);
    // The first callback continues the login, the second hears of its refusal.
    User::initialize({&owner, [] {}}, {&owner, [&] { ++refused; }});
    settle();
    // Longer than the retry wait, so a refused login load that tried again would show up as a
    // second request.
    frames(200);
    settle();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(server.requests("lobby/out/get_user_info_new").size(), 1u);
    // The heartbeat's reload is no login: its refusal stays silent.
    User::loadData(false);
    settle();
    EXPECT_EQ(refused, 1);
}

// A login load answered at its defaults holds no player: the login is told, as of a refusal.
TEST_F(PlayerTest, ALoginLoadWithoutThePlayerTellsTheLoginAsARefusalDoes) {
    int refused = 0, continued = 0;
    engine::Object owner;
    // The reply arrives as a success but holds an empty message, without a user_info, so the load
    // cannot count as done.
    server.reply("lobby/out/get_user_info_new", ProtoMessage::MsgLobbyUserInfoResult());
    User::initialize({&owner, [&] { ++continued; }}, {&owner, [&] { ++refused; }});
    settle();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(User::get_user_info_suc);
}

TEST_F(PlayerTest, StaleExperienceAndVipBlocksAreDropped) {
    loginSample();
    struct Case {
        ProtoMessage::MsgUserSyncExp block;
        int64_t exp_after;
        int32_t level_after;
        int64_t index_after;
    };
    auto first = expBlock(10, 200, 12);
    // Sets the starting point for the cases: index 10, 200 experience, level 12.
    User::SyncExpData(&first);
    std::vector<Case> cases = {
        {expBlock(5, 300, 12), 200, 12, 10},   // lower index, same level: ignored
        {expBlock(10, 250, 12), 250, 12, 10},  // equal index: applied
        {expBlock(4, 20, 13), 20, 13, 4},      // lower index, other level: applied, index goes down
    };
    // The cases build on one another, so their order matters: the third is judged against index 10
    // and level 12 as the second left them.
    for (auto& c : cases) {
        User::SyncExpData(&c.block);
        EXPECT_EQ(User::exp_at_cur_level, c.exp_after);
        EXPECT_EQ(User::level, c.level_after);
        EXPECT_EQ(User::_sync_index_exp, c.index_after);
    }
    auto vip = expBlock(10, 1000, 0);
    User::SyncVipExpData(&vip);
    // For VIP experience a lower index is dropped when its value is lower too, 900 against 1000.
    // The next block has the same low index but a higher value, 1200, and is applied.
    auto lower = expBlock(5, 900, 0);
    User::SyncVipExpData(&lower);
    EXPECT_EQ(User::vip_exp, 1000);
    auto higher = expBlock(5, 1200, 0);
    User::SyncVipExpData(&higher);
    EXPECT_EQ(User::vip_exp, 1200);
    ProtoMessage::MsgUserVipExpChanged push;
    push.set_vip_exp(10);
    // This push carries no index and is taken as it is, even down from 1200 to 10.
    User::onVipExpChanged(push);
    EXPECT_EQ(User::vip_exp, 10);
}

TEST_F(PlayerTest, SyncPushRedrawsBalancesAndAnEmptyBlockChangesNothing) {
    loginSample();
    Events events;
    events.listen({User::OBSERVER_MONEY_CHANGE, User::OBSERVER_EXP_CHANGE, User::OBSERVER_LEVEL_CHANGE});
    ProtoMessage::MsgUserSyncData empty;
    User::onSyncPush(empty);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(User::coin, 25000);
    ProtoMessage::MsgUserSyncData data;
    // The money block replaces both balances: gold is not set in it, so it reads as 0 and the old
    // 15300 is lost.
    data.mutable_money()->set_coin(99);
    *data.mutable_exp() = expBlock(1, 5, 13);
    User::onSyncPush(data);
    EXPECT_EQ(User::coin, 99);
    EXPECT_EQ(User::gold, 0);
    EXPECT_EQ(User::level, 13);
    // The events come as level, experience, money, whatever order the message was filled in.
    EXPECT_EQ(events.seen,
              (std::vector<int>{User::OBSERVER_LEVEL_CHANGE, User::OBSERVER_EXP_CHANGE, User::OBSERVER_MONEY_CHANGE}));
}

TEST_F(PlayerTest, MoneyKindsAndTheHighestLevel) {
    loginSample();
    EXPECT_EQ(User::getMoney(ServerShared::MoneyType::GOLD), 15300);
    // A kind without a balance reads as 0, and so cannot pay even 1, as the next line shows for
    // kind 0.
    EXPECT_EQ(User::getMoney(11), 0);
    EXPECT_FALSE(User::CheckMoneyEnough(0, 1));
    // Kind 1 is the coins, and a price equal to the balance can be paid.
    EXPECT_TRUE(User::CheckMoneyEnough(1, 25000));
    User::level = 60;
    User::UpdateExp(5);
    // The table has no further level after 60, so the span is 0.
    EXPECT_EQ(User::level_up_need_exp, 0);
    User::level = 0;
    User::UpdateExp(5);
    // A level below 1 is raised to 1.
    EXPECT_EQ(User::level, 1);
}

TEST_F(PlayerTest, LobbyFigureNames) {
    struct Case {
        std::string text;
        int cid;
    };
    // The name may be a hero id or a skin id, with or without ".png": skin 20015 leads to its hero
    // 1001. Text that is no number, and a number that is not in the tables, give 0.
    for (const Case& c :
         std::vector<Case>{{"1000.png", 1000}, {"20015", 1001}, {"abc.png", 0}, {"x", 0}, {"", 0}, {"99999", 0}}) {
        User::lobby_show_hero = c.text;
        EXPECT_EQ(User::lobby_show_hero_cid(), c.cid) << c.text;
    }
}

TEST_F(PlayerTest, ProfileChangesMirrorOnlyAfterSuccess) {
    loginSample();
    User::changeFace(1001);
    settle();
    // The request carries the bare id 1001, while the record keeps the picture's file name made
    // from it.
    EXPECT_EQ(User::face, "hero_1001.png");
    auto sent = form(server.requests("lobby/out/change_face").at(0).body);
    EXPECT_EQ(sent.back(), (std::pair<std::string, std::string>{"hero_cfg_id", "1001"}));

    server.refuse("lobby/out/change_signature", 5);
    User::changeSignature("new words");
    settle();
    // The refused text does not reach the record, so the signature from the login stays.
    EXPECT_EQ(User::signature, "Hello from the sample world");

    User::changeLobbyShowHero(20015);
    settle();
    // A skin is kept as its bare id, without the ".png" a hero's picture has.
    EXPECT_EQ(User::lobby_show_hero, "20015");
    EXPECT_EQ(User::lobby_show_hero_cid(), 1001);
}

TEST_F(PlayerTest, NameWidthIsCheckedBeforeSending) {
    loginSample();
    User::changeName("ABCDEFGHIJKLM");   // 13 units against the sample limit of 12
    User::changeName("一二三四五六七");  // 14 units
    settle();
    EXPECT_TRUE(server.requests("lobby/out/change_name").empty());
    EXPECT_EQ(toasts().size(), 2u);
    // A Chinese character counts as two units, so six of them fill the limit of 12 and are still
    // allowed.
    User::changeName("一二三四五六");  // exactly 12
    settle();
    EXPECT_EQ(server.requests("lobby/out/change_name").size(), 1u);
    EXPECT_EQ(User::name, "一二三四五六");
    EXPECT_TRUE(User::has_change_name);
}

TEST_F(PlayerTest, DeveloperLevelCommandAndStoreComment) {
    loginSample();
    // Zero, a negative number, a word and an empty text all leave the level as it was.
    for (const char* bad : {"0", "-3", "abc", ""}) {
        User::changeLevel(bad);
        EXPECT_EQ(User::level, 12) << bad;
    }
    User::changeLevel("20");
    EXPECT_EQ(User::level, 20);
    auto& store = Tavrel::LocalData::getInstance();
    struct Case {
        std::string before, after;
    };
    // In these cases a new leading 1 is followed by the old text from its colon on, or by all of
    // it when there is no colon. So "0:2" becomes "1:2" and "1" becomes "11".
    for (const Case& c : std::vector<Case>{{"", "1"}, {"0:2", "1:2"}, {"1", "11"}}) {
        store.setString("shop_comment", c.before);
        User::saveComment();
        EXPECT_EQ(store.getString("shop_comment"), c.after);
    }
    // The review pop-up's rate button records through the account; closing it leaves the record.
    store.setString("shop_comment", "0:1|2");
    // The dialog is not opened through the pop-up manager; its button handlers are called
    // directly.
    CommentGuideUIDialog review;
    review._OnClickButton_close();
    EXPECT_EQ(store.getString("shop_comment"), "0:1|2");
    review._OnClickButton_view();
    EXPECT_EQ(store.getString("shop_comment"), "1:1|2");
}
