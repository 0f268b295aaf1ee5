// What the bag's buttons send, against a loopback game server: the chest use and its refusal, the custom box's
// share-out, the shard exchange with its question, and the bag capacities and the armor sale.

#include <string>

#include "BagScreens.h"
#include "BlendProtocol.pb.h"
#include "DebrisProtocol.pb.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ui/CustomBoxUIDialog.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "Game/Item/ui/DialogBagGoodsInfo.h"
#include "engine/net/tests/LoopbackHttpServer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/HttpService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/tests/PushTestKit.h"
#include "framework/net/tests/RecordingHost.h"
#include "framework/net/tests/ReplyBytes.h"
#include "framework/ui/PopUpManager.h"

namespace {

using replybytes::varint;

// A form field of a posted body, decoded.
std::string field(const std::string& body, const std::string& name) {
    // Looks the field up in a form body of name=value pairs joined by '&'. A field that was sent
    // empty gives "" while one that was not sent gives "<absent>", so a check against "" also
    // proves that the field was there.
    std::string key = name + "=";
    // The first hit may be the tail of a longer name. Looking for "id" in "cfg_id=5&id=7" hits at
    // 4, after a '_', so the search goes on to 9, which follows a '&'.
    std::size_t at = body.find(key);
    while (at != std::string::npos && at != 0 && body[at - 1] != '&') at = body.find(key, at + 1);
    if (at == std::string::npos) return "<absent>";
    // The last field has no '&' after it, so its value runs to the end of the body.
    std::size_t end = body.find('&', at);
    std::string raw =
        body.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // An escape needs both of its digits inside the value: "%7C" turns into a bar, while a
        // cut-off "%7" at the end is copied as it stands. Two characters that are not hex digits
        // would make std::stoi throw.
        if (raw[i] == '%' && i + 2 < raw.size()) {
            out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            // Together with the loop's own step this passes the percent sign and its two digits.
            i += 2;
        } else {
            out += raw[i] == '+' ? ' ' : raw[i];
        }
    }
    return out;
}

// Points the game service at a loopback server, so a test can press a button, let the traffic
// settle and then read what was posted. Replies come from answer(), while goods pushes are handed
// straight to GoodsManager by goodsChange().
class BagRequests : public BagShots {
  protected:
    void SetUp() override {
        BagShots::SetUp();
        // A skip inside the base SetUp only returns from that function, so it has to be asked for
        // here before the rest is set up.
        if (IsSkipped()) return;
        GameService::SetHostAddress(server.url("/"));
        // Every test starts with replies of a bare 1, the code the tests use for an accepted
        // request.
        answer(varint(1));
    }
    // Holds for all later requests until the next call, so it must run before the press it is
    // meant for. A refusal also goes out with HTTP status 200; only the code in the body tells it
    // apart. The responder keeps its own copy of the body.
    void answer(std::string body) {
        server.setResponder([body](const auto&) { return loopback::LoopbackHttpServer::Reply{200, body}; });
    }
    // A failed assertion in here ends only this helper; the test that called it runs on.
    void settle() { ASSERT_TRUE(pushkit::settle(3)); }
    // Matches any part of the path, so callers pass it with its folders: "lobby/out/debris_sell"
    // does not match a post to "lobby/out/god_debris_sell", though a bare "debris_sell" would.
    std::vector<loopback::LoopbackHttpServer::Seen> posts(const std::string& path) {
        std::vector<loopback::LoopbackHttpServer::Seen> found;
        for (const auto& seen : server.seen())
            if (seen.path.find(path) != std::string::npos) found.push_back(seen);
        return found;
    }
    // A missing root and a missing node both end in the same failure, which names the button
    // looked for.
    static void press(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? root->findDeep(name) : nullptr;
        ASSERT_TRUE(node) << name;
        node->getComponent<engine::Button>()->press();
    }
    static void goodsChange(int cfg_id, int count) {
        ProtoMessage::MsgCoreGoodsChangedResult change;
        change.set_result_code(1);
        // A count above 0 is sent as the new total, not as a difference. Zero goes into the list
        // of deleted kinds instead, so goodsChange(20001, 0) takes the stack away.
        if (count > 0) {
            auto* info = change.add_goods_infos();
            info->set_cfg_id(cfg_id);
            info->set_count(count);
        } else {
            change.add_deleted_goods_cfg_id_list(cfg_id);
        }
        Tavrel::NetData packet;
        packet.writeString(Tavrel::NetUtil::parseToHttpStr(change));
        GoodsManager::getInstance()._onGoodsChange(packet);
    }

    RecordingHost host;
    loopback::LoopbackHttpServer server;
};

TEST_F(BagRequests, AChestUseWaitsForTheGoodsPushAndARefusalLeavesTheCount) {
    Tavrel::PopUpOptions options;
    options.param = GoodsManager::getInstance().getGoodsInfo(20001);
    Tavrel::PopUpManager::instance().AddPopUp<DialogBagGoodsInfo>(options);
    auto* detail = Tavrel::UIManager::instance().GetUI<DialogBagGoodsInfo>();
    ASSERT_TRUE(detail);
    // Any code other than 1 stands for a refusal here. It has to be in place before the press, as
    // the request is answered while settling.
    answer(varint(36) + varint(5) + "20001");
    press(detail->node(), "Button_use_10");
    settle();
    auto sent = posts("lobby/out/use_goods");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0].body, "cfg_id"), "20001");
    EXPECT_EQ(field(sent[0].body, "count"), "10") << "ten at a time: a bronze chest is not one of the bulk goods";
    EXPECT_EQ(field(sent[0].body, "addition"), "");
    EXPECT_EQ(field(sent[0].body, "params"), "");
    EXPECT_FALSE(host.toasts.empty()) << "the refusal is told";
    // Ten were asked for out of 15. Had the client taken them off by itself, 5 would be left.
    EXPECT_EQ(GoodsManager::getInstance().getGoodsCount(20001), 15);
    EXPECT_TRUE(Tavrel::PopUpManager::instance().IsShow(detail));

    // The same press again, now accepted: the count still must not move until goodsChange() plays
    // the push.
    answer(varint(1));
    press(detail->node(), "Button_use_10");
    settle();
    EXPECT_EQ(GoodsManager::getInstance().getGoodsCount(20001), 15) << "only the goods push changes the count";
    goodsChange(20001, 0);
    frames();
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(detail)) << "none left: the detail closes";
}

TEST_F(BagRequests, ACustomBoxSendsTheShareOutInTheOrderOfFirstChange) {
    auto* box = Tavrel::UIManager::instance().LoadUI<CustomBoxUIDialog>();
    ASSERT_TRUE(box);
    // The box learns its goods before it is shown; the rows pressed below are built from them.
    box->SetGoodsInfo(GoodsManager::getInstance().getGoodsInfo(40001));
    Tavrel::PopUpManager::instance().AddPopUp(box);
    ASSERT_EQ(box->rows().size(), 4u);
    // Traced: row 1 goes to 1, row 0 to 1, row 1 to 2, which uses up the three boxes. The minus on
    // row 3 leaves it at 0 but enters it in the order, and the plus on row 2 is turned down and
    // leaves no trace. That gives 1:2, 0:1, 3:0.
    box->rows()[1]->_OnClickButton_Add();
    box->rows()[0]->_OnClickButton_Add();
    box->rows()[1]->_OnClickButton_Add();
    box->rows()[3]->_OnClickButton_Del();
    box->rows()[2]->_OnClickButton_Add();
    EXPECT_EQ(box->chooseCount(), 3) << "three boxes held: the fourth plus does nothing";
    press(box->node(), "Button_use");
    settle();
    auto sent = posts("lobby/out/use_goods");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0].body, "count"), "3");
    EXPECT_EQ(field(sent[0].body, "addition"), "1:2|0:1|3:0") << "a minus at 0 still counts as a change";
    // One box is left after the push, so the dialog still has goods to show and its rows can be
    // read.
    goodsChange(40001, 1);
    frames();
    EXPECT_EQ(box->chooseCount(), 0);
    EXPECT_EQ(box->rows()[1]->count(), 0) << "a goods change resets the rows";
}

TEST_F(BagRequests, AnExchangeOfShardsAHeroStillNeedsAsksFirst) {
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
    auto* dialog = Tavrel::UIManager::instance().GetUI<DebrisSellUIDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->rows().empty()) << "the filter is on and no hero is at its highest awakening";
    // With the filter off the stacks of heroes below their highest awakening are listed, so the
    // rows looked up next exist.
    dialog->node()->findDeep("Toggle_awake_max")->getComponent<engine::Toggle>()->setIsOn(false);
    for (const char* row : {"ItemDebrisSellUITpl_1002", "ItemDebrisSellUITpl_1001"})
        dialog->node()->findDeep(row)->findDeep("Toggle_select")->getComponent<engine::Toggle>()->setIsOn(true);
    // The sum covers both ticked stacks.
    EXPECT_EQ(dialog->node()->findDeep("Text_star_stone")->getComponent<engine::Text>()->text(), "2060");
    press(dialog->node(), "Button_sell");
    settle();
    // Settling first matters: a request sent by mistake would have reached the server by now.
    EXPECT_TRUE(posts("lobby/out/debris_sell").empty()) << "shards a hero still needs are not sold unasked";
    EXPECT_TRUE(Tavrel::PopUpManager::instance().IsShow(dialog)) << "the dialog waits for the answer";
}

// The god shards come from the heroes' growth, which hands the shards its store: the exchange lists and prices
// them, asks first for a hero not at its highest god awakening, and sells them through the growth's own request.
TEST_F(BagRequests, TheExchangeListsAndSellsTheGodShardsOfTheGrowthsStore) {
    ProtoMessage::MsgGodDebrisChangedResult gods;
    auto* info = gods.add_god_debris_infos();
    info->set_cfg_id(1002);
    info->set_count(3);
    // The store is filled before the dialog opens, so the god shards are there when it builds its
    // rows.
    HeroGodAwakeProxy::getInstance().SyncData(&gods);
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
    auto* dialog = Tavrel::UIManager::instance().GetUI<DebrisSellUIDialog>();
    ASSERT_TRUE(dialog);
    dialog->node()->findDeep("Toggle_awake_max")->getComponent<engine::Toggle>()->setIsOn(false);
    engine::Node* row = dialog->node()->findDeep("ItemGodDebrisSellUITpl_1002");
    ASSERT_TRUE(row) << "the growth's god shards are listed";
    row->findDeep("Toggle_select")->getComponent<engine::Toggle>()->setIsOn(true);
    EXPECT_EQ(dialog->node()->findDeep("Text_star_stone")->getComponent<engine::Text>()->text(), "300");
    press(dialog->node(), "Button_sell");
    settle();
    EXPECT_TRUE(posts("lobby/out/god_debris_sell").empty()) << "a hero not at its highest god awakening asks first";
    // One kind that is not held turns down the whole list, even though 1002 is in the store.
    EXPECT_FALSE(sellGodShards({1002, 1007})) << "a stack not held sends nothing";
    settle();
    EXPECT_TRUE(posts("lobby/out/god_debris_sell").empty());
    // Calling the sale directly passes by the dialog's question, so this time the request goes
    // out.
    EXPECT_TRUE(sellGodShards({1002}));
    settle();
    auto sent = posts("lobby/out/god_debris_sell");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0].body, "debris_ids"), "1002");
    // God shards have a request of their own and leave the ordinary shard sale untouched.
    EXPECT_TRUE(posts("lobby/out/debris_sell").empty());
}

TEST_F(BagRequests, AnExchangeWithNothingTickedSendsNothingAndCloses) {
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
    auto* dialog = Tavrel::UIManager::instance().GetUI<DebrisSellUIDialog>();
    ASSERT_TRUE(dialog);
    // The filter is left on and nothing is ticked, so there is neither a sale nor a question to
    // wait for.
    press(dialog->node(), "Button_sell");
    settle();
    EXPECT_TRUE(posts("lobby/out/debris_sell").empty());
    EXPECT_FALSE(Tavrel::PopUpManager::instance().IsShow(dialog));
}

TEST_F(BagRequests, ASaleNamesTheKindsInTheirOrderAndTheStacksGoAtOnce) {
    // The larger id comes first on purpose: a sorted list would send 1001|1002.
    DebrisCommand::requestDebrisSell({1002, 1001});
    settle();
    auto sent = posts("lobby/out/debris_sell");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0].body, "debris_ids"), "1002|1001");
    // No push is played here. Unlike goods, sold shards leave the store once the sale is accepted.
    EXPECT_FALSE(DebrisProxy::getInstance().getDebrisInfo(1002));
    EXPECT_FALSE(DebrisProxy::getInstance().getDebrisInfo(1001));
    EXPECT_TRUE(DebrisProxy::getInstance().getDebrisInfo(1003));
}

}  // namespace

namespace {

// Counts the notices it hears. It derives from engine::Object so that it can be named as the owner
// of its callbacks.
struct Heard : engine::Object {
    int bag_info = 0, full_dot = 0, actions = 0;
    void onInfo(const engine::Any&) { ++bag_info; }
    void onFullDot(const engine::Any&) { ++full_dot; }
};

TEST_F(BagRequests, CapacitiesFollowTheBagInfoAndAnArmorSaleSyncsAndTells) {
    auto& bag = BagProxy::getInstance();
    EXPECT_EQ(bag.GetArmorCapacity(), 0);
    EXPECT_TRUE(bag.IfArmorFull()) << "no room before the first bag info";
    // Attached before the first request, so the counts below cover everything the replies set off.
    Heard heard;
    Observer::getInstance().attach(ObserverCode::BAG_INFO, {&heard, &Heard::onInfo}, false);
    Observer::getInstance().attach(ObserverCode::BAG_FULLDOT_UPDATE, {&heard, &Heard::onFullDot}, false);

    ProtoMessage::MsgBagInfoResult info;
    info.set_result_code(1);
    info.mutable_bag_info()->set_armor_capacity(3);
    info.mutable_bag_info()->set_relic_capacity(40);
    info.mutable_bag_info()->set_dress_capacity(20);
    // The body is the result code followed by the bytes of the message.
    answer(varint(1) + info.SerializeAsString());
    BagCommand::AddArmorCapacity();
    settle();
    EXPECT_EQ(bag.GetArmorCapacity(), 3);
    EXPECT_EQ(bag.GetRelicCapacity(), 40);
    EXPECT_EQ(bag.GetDressCapacity(), 20);
    EXPECT_FALSE(bag.IfArmorFull());
    EXPECT_EQ(heard.bag_info, 1);
    EXPECT_EQ(heard.full_dot, 1);

    // Three armors fit a capacity of three: the action runs without a question.
    bag.CheckArmorDrop(3, {&heard, [&heard] { ++heard.actions; }}, {});
    // No frame or settling lies between the call and this check, so the action has to run inside
    // CheckArmorDrop itself.
    EXPECT_EQ(heard.actions, 1);

    // A sale whose reply lists nothing new shows no reward dialog but still tells.
    ProtoMessage::MsgRewardAndSyncResult sold;
    // A message with no field set serializes to no bytes, so this body is the code 1 alone.
    answer(varint(1) + sold.SerializeAsString());
    // The ids go out just as given, with the closing bar that the armor sale rows put after each
    // id.
    BagCommand::SellArmors("a1|a2|");
    settle();
    auto sent = posts("lobby/out/sell_armors");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(field(sent[0].body, "armor_ids"), "a1|a2|");
    // The sale raises the full-dot notice once more, while the bag info notice stays at 1.
    EXPECT_EQ(heard.full_dot, 2);
    EXPECT_FALSE(Tavrel::UIManager::instance().peekUI("RewardUIDialog"));

    // A refused purchase keeps the capacities.
    answer(varint(33) + varint(0));
    // The refusal must neither touch the stored capacities nor raise the bag info notice again.
    BagCommand::AddArmorCapacity();
    settle();
    EXPECT_EQ(bag.GetArmorCapacity(), 3);
    EXPECT_EQ(heard.bag_info, 1);
}

}  // namespace
