// What the give-things push and the goods push do on screen: a grant only shows, a goods change moves the counts
// and the open bag follows, a refused change only toasts.

#include <string>
#include <vector>

#include "BagScreens.h"
#include "Game/Item/ThingManager.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Summon/TurntableProxy.h"
#include "GoodsProtocol.pb.h"
#include "engine/text/Text.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

template <class Message>
Tavrel::NetData packetOf(const Message& message) {
    Tavrel::NetData packet;
    packet.writeString(Tavrel::NetUtil::parseToHttpStr(message));
    return packet;
}

ProtoMessage::MsgThingArrayGiveUser grant(int notify_type, std::vector<std::pair<int, int>> type_and_id) {
    ProtoMessage::MsgThingArrayGiveUser message;
    message.set_notify_type(notify_type);
    for (auto [type, id] : type_and_id) {
        auto* thing = message.add_things();
        thing->set_thing_type(type);
        thing->set_thing_id(id);
        thing->set_count(3);
    }
    return message;
}

class Pushes : public BagShots {
  protected:
    void SetUp() override {
        BagShots::SetUp();
        if (IsSkipped()) return;
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
    }
    void TearDown() override {
        Prompt::observeToasts({});
        BagShots::TearDown();
    }
    static RewardUIDialog* shownReward() {
        auto* dialog = Tavrel::UIManager::instance().GetUI<RewardUIDialog>();
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog) ? dialog : nullptr;
    }
    static int rewardIcons(RewardUIDialog* dialog) {
        int icons = 0;
        engine::Node* grid = dialog->node()->findDeep("Transform_content");
        for (std::size_t i = 0; grid && i < grid->childCount(); ++i)
            if (grid->child(i)->activeSelf()) ++icons;
        return icons;
    }
    static std::string bagCountText(int cfg_id) {
        auto* bag = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
        engine::Node* icon = bag ? bag->node()->findDeep("Scene_Bag_Goods_" + std::to_string(cfg_id)) : nullptr;
        engine::Node* count = icon ? icon->findDeep("Text_count") : nullptr;
        return count ? count->getComponent<engine::Text>()->text() : "<none>";
    }
    std::vector<std::string> toasts;
};

TEST_F(Pushes, AGrantShowsAndTheGoodsPushMovesTheCount) {
    BagUIDialog::Open("2");
    frames();
    ASSERT_EQ(bagCountText(20001), "15");
    auto& goods = GoodsManager::getInstance();
    // One goods, one coin sum and a kind the client does not show.
    auto given = packetOf(grant(1, {{5, 20001}, {1, 1}, {21, 1}}));
    ThingManager::getInstance()._onThingGiveNotify(given);
    frames();
    auto* reward = shownReward();
    ASSERT_TRUE(reward) << "notify type 1 opens the reward dialog";
    EXPECT_EQ(rewardIcons(reward), 2) << "one icon per item that has a kind";
    EXPECT_EQ(goods.getGoodsCount(20001), 15) << "a grant shows only; counts wait for their own push";

    ProtoMessage::MsgCoreGoodsChangedResult change;
    change.set_result_code(1);
    auto* info = change.add_goods_infos();
    info->set_cfg_id(20001);
    info->set_count(18);
    auto changed = packetOf(change);
    goods._onGoodsChange(changed);
    frames();
    EXPECT_EQ(goods.getGoodsCount(20001), 18);
    EXPECT_EQ(bagCountText(20001), "18") << "the open bag redraws";

    change.set_result_code(35);
    info->set_count(2);
    auto refused = packetOf(change);
    goods._onGoodsChange(refused);
    frames();
    EXPECT_EQ(goods.getGoodsCount(20001), 18) << "a refused change changes nothing";
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Lang::get("GOODS_CAN_NOT_USE"));
}

TEST_F(Pushes, AHeroGrantTakesTheComposeRouteOnlyAlone) {
    auto one_hero = packetOf(grant(4, {{6, 1001}}));
    ThingManager::getInstance()._onThingGiveNotify(one_hero);
    frames();
    EXPECT_FALSE(shownReward()) << "a single hero goes to the compose scene, not the reward dialog";
    auto two_heroes = packetOf(grant(4, {{6, 1001}, {6, 1002}}));
    ThingManager::getInstance()._onThingGiveNotify(two_heroes);
    frames();
    auto* reward = shownReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(rewardIcons(reward), 2);
}

// A caller may name the best item of the first page (the fountain's wish does): that icon alone carries the
// highlight, which leaves with the page.
TEST_F(Pushes, TheNamedBestItemIsHighlighted) {
    ProtoMessage::MsgThingArrayGiveUser message = grant(1, {{1, 1}, {1, 2}, {5, 20001}, {5, 10001}, {7, 1001}});
    ThingManager::ShowThingsInDialog(message.things(), true, "", false, 2);
    frames();
    RewardUIDialog* dialog = shownReward();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->highlightCount(), 1);
    engine::Node* grid = dialog->node()->findDeep("Transform_content");
    ASSERT_TRUE(grid);
    std::vector<engine::Node*> icons;
    for (std::size_t i = 0; i < grid->childCount(); ++i)
        if (grid->child(i)->activeSelf()) icons.push_back(grid->child(i));
    ASSERT_EQ(icons.size(), 5u);
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i]->findDeep("Effect_huang(Clone)") != nullptr || icons[i]->findDeep("Effect_huang") != nullptr,
                  i == 2)
            << "icon " << i;
    // The closing hides the page at once; the dialog itself is let go in a later frame.
    dialog->onBtnCloseClick();
    EXPECT_EQ(dialog->highlightCount(), 0) << "the highlight leaves with its page";
    frames();
}

TEST_F(Pushes, NothingShowsForAnEmptyOrSilentGrant) {
    for (int notify_type : {5, 1}) {
        auto silent = packetOf(grant(notify_type, notify_type == 5 ? std::vector<std::pair<int, int>>{{5, 20001}}
                                                                   : std::vector<std::pair<int, int>>{{22, 1}}));
        ThingManager::getInstance()._onThingGiveNotify(silent);
        frames();
        EXPECT_FALSE(shownReward()) << "notify type " << notify_type;
    }
}

// The features that register with the items' notices: the turntable claims its spins, the fountain plays the
// wishes while its page is loaded (else they show as a reward), and what is granted shows in the lobby's dialog.
TEST_F(Pushes, AClaimedReasonGoesToItsFeatureAndAWishWithoutItsPageShowsAsAReward) {
    auto spin = grant(1, {{5, 20001}});
    spin.set_reason_id(ThingManager::kTurntableReason);
    ThingManager::getInstance().onThingGive(spin);
    frames();
    EXPECT_FALSE(shownReward()) << "a spin's reward shows on the turntable";
    ASSERT_EQ(TurntableProxy::thing.size(), 1);
    EXPECT_EQ(TurntableProxy::thing[0].thing_id(), 20001);

    ThingManager::getInstance().onThingGive(grant(6, {{5, 20001}, {5, 20002}}));
    frames();
    auto* reward = shownReward();
    ASSERT_TRUE(reward) << "no fountain page is loaded";
    EXPECT_EQ(rewardIcons(reward), 2);
}

}  // namespace
