// The gift dialogs built from their layouts: how dark each opener dims the lobby behind them, the VIP package
// cell's title standing clear of its item icons, the tab the privilege centre opens on, and the red dots that lead
// to a growth-fund milestone and to the gift centre's free packs and VIP bonus waiting.

#include <gtest/gtest.h>

#include <functional>

#include "Game/Common/MonthCardUtils.h"
#include "Game/Common/RedPointUtils.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/GiftPack/ui/PackageCenterUIScene.h"
#include "Game/GiftPack/ui/PrivilegeCenterUIDialog.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Player/User.h"
#include "engine/layout/LayoutLoader.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/tests/TextMessage.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

class GiftScreens : public herotest::HeroScreens {
  protected:
    GiftScreens() : HeroScreens({"src/Game/GiftPack/ui", "src/Game/Item/ui"}) {}
};

// A custom offer waiting at login pops up with the login greetings, unless the player started a fight before they
// came: then it waits for the fight's result to close, and never opens over the fight.
TEST_F(GiftScreens, TheLoginGreetingsLeaveAWaitingOfferToTheFightThatHoldsItBack) {
    auto& offers = CustomGiftProxy::getInstance();
    offers._notify_gift_id = 601;
    CustomGiftProxy::setCanNotify(false, true);  // the fight's request, while pop-ups are still off
    CustomGiftProxy::letThroughAfterLogin();
    EXPECT_FALSE(offers.canNotify()) << "the greetings came during the fight";
    EXPECT_EQ(offers._notify_gift_id, 601) << "the offer still waits";
    CustomGiftProxy::setCanNotify(true, true);  // the fight's result closes
    EXPECT_EQ(offers._notify_gift_id, 0) << "the offer popped up after the fight";
}

TEST_F(GiftScreens, WithoutAFightTheWaitingOfferPopsUpWithTheLoginGreetings) {
    auto& offers = CustomGiftProxy::getInstance();
    offers._notify_gift_id = 601;
    CustomGiftProxy::letThroughAfterLogin();
    EXPECT_TRUE(offers.canNotify());
    EXPECT_EQ(offers._notify_gift_id, 0);
}

// The server's push opens the hero sale under a lighter mask than the top bar's button does.
TEST_F(GiftScreens, EachOpenerOfAnEventGiftDimsAsItsOwn) {
    auto& popups = Tavrel::PopUpManager::instance();
    ProtoMessage::MsgGiftHeroSellInfo sale;
    sale.set_open_time(Tavrel::TimeUtil::now() - 3600);
    struct Case {
        const char* opener;
        std::function<void()> open;
        float alpha;
    } cases[] = {
        {"hero sale pushed",
         [&sale] {
             Tavrel::NetData packet;
             packet.writeString(Tavrel::NetUtil::parseToHttpStr(sale));
             GiftDataManager::getInstance()._OnGiftHeroSellOpenNotify(packet);
         },
         0.5f},
        {"hero sale from the top bar", [] { Tavrel::openScreen(HeroSellScreen{}); }, 0.8f},
        {"first charge", [] { Tavrel::openScreen(FirstChargeScreen{}); }, 0.8f},
        {"goddess road", [] { Tavrel::openScreen(GoddessRoadScreen{}); }, 0.5f},
    };
    for (const Case& c : cases) {
        c.open();
        playertest::frames(2);
        const auto* top = popups.GetTopLayerData();
        ASSERT_TRUE(top) << c.opener;
        EXPECT_TRUE(top->show_mask) << c.opener;
        EXPECT_TRUE(top->click_mask_close) << c.opener;
        EXPECT_FLOAT_EQ(top->mask_alpha, c.alpha) << c.opener;
        popups.RemoveAllPopUp();
        playertest::frames(2);
    }
    EXPECT_TRUE(GiftDataManager::getInstance().IfHeroSellOpen()) << "the push stores the sale it opens";
}

// The card runs through the whole day of its expiry: an expiry at today's server midnight passes, one second
// before it opens the card's offer with the given texts; no card at all offers it too. Without a VIP level the
// offer's VIP line stays empty.
TEST_F(GiftScreens, MonthCardCheckPassesThroughTheExpiryDayAndOffersTheCardOtherwise) {
    auto& popups = Tavrel::PopUpManager::instance();
    auto& gifts = GiftDataManager::getInstance();
    const int32_t midnight = Tavrel::TimeUtil::getTimeOfToday();
    auto card = [](int32_t expiry) {
        auto info = std::make_shared<ProtoMessage::MsgMonthVipInfo>();
        info->set_expiry_time(expiry);
        return info;
    };
    auto text = [&popups](const char* key) {
        const auto* top = popups.GetTopLayerData();
        engine::Node* node = top && top->tpl ? top->tpl->node()->findDeep(key) : nullptr;
        auto label = node ? node->getComponent<engine::Text>() : nullptr;
        return label ? label->text() : std::string("(none)");
    };
    struct Case {
        const char* name;
        std::shared_ptr<ProtoMessage::MsgMonthVipInfo> info;
        bool passes;
    } cases[] = {
        {"expiry at midnight", card(midnight), true},
        {"expiry a day on", card(midnight + 86400), true},
        {"expiry a second before midnight", card(midnight - 1), false},
        {"no card", nullptr, false},
    };
    for (const Case& c : cases) {
        gifts.month_info = c.info;
        EXPECT_EQ(Utils::CheckMonthCardAndShowBuyDialog(
                      "Card title", "Card text", "Go on", "VIP 3", 40, [] {}, "month_card_test"),
                  c.passes)
            << c.name;
        playertest::frames(2);
        const auto* top = popups.GetTopLayerData();
        if (c.passes) {
            EXPECT_FALSE(top) << c.name << ": a running card shows nothing";
        } else {
            ASSERT_TRUE(top && top->tpl) << c.name;
            EXPECT_EQ(top->tpl->className(), "EventMonthUIDialog") << c.name;
            EXPECT_EQ(text("Text_title"), "Card title") << c.name;
            EXPECT_EQ(text("Text_confirm"), "Go on") << c.name;
            EXPECT_EQ(text("Text_vip"), "VIP 3") << c.name;
            EXPECT_EQ(text("Text_cost"), "40") << c.name;
        }
        popups.RemoveAllPopUp();
        playertest::frames(2);
    }
    gifts.month_info = nullptr;
    EXPECT_FALSE(Utils::CheckMonthCardAndShowBuyDialog(
        "MONTH_CARD_FAST_FIGHT", 0, 3, 40, [] {}, "month_card_test"));
    playertest::frames(2);
    EXPECT_EQ(text("Text_vip"), "") << "no VIP level, no VIP line";
    popups.RemoveAllPopUp();
    playertest::frames(2);

    // The world boss has nothing to go on to without the card: its offer holds the buy button alone, and no
    // priced button that would only close it.
    auto shown = [&popups](const char* key) {
        const auto* top = popups.GetTopLayerData();
        engine::Node* node = top && top->tpl ? top->tpl->node()->findDeep(key) : nullptr;
        return node && node->activeInHierarchy();
    };
    for (const char* click : {"month_card_world_boss", "month_card_test"}) {
        EXPECT_FALSE(Utils::CheckMonthCardAndShowBuyDialog(
            "Card title", "Card text", "Go on", "VIP 3", 40, [] {}, click));
        playertest::frames(2);
        const bool world_boss = std::string_view(click) == "month_card_world_boss";
        EXPECT_TRUE(shown("Button_buy")) << click;
        for (const char* key : {"Button_confirm", "Text2_jixu", "Imagebutton_bg2"})
            EXPECT_EQ(shown(key), !world_boss) << click << ": " << key;
        popups.RemoveAllPopUp();
        playertest::frames(2);
    }
}

// The package's title sits above its item icons: no icon's box reaches into the title's.
TEST_F(GiftScreens, VipPackageTitleStandsClearOfItsIcons) {
    engine::Node* cell = engine::layout::instantiate("GiftVipPackageItemUITpl",
                                                     Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
    ASSERT_TRUE(cell);
    playertest::frames(2);
    auto box = [cell](const char* name) {
        engine::Node* n = cell->findDeep(name);
        EXPECT_TRUE(n) << name;
        auto corners = n ? n->worldCorners() : std::array<glm::vec2, 4>{};
        glm::vec2 lo = corners[0], hi = corners[0];
        for (const glm::vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
        return std::pair{lo, hi};
    };
    auto [title_lo, title_hi] = box("Text_vip_level");
    for (const char* icon : {"UIThingUITpl1", "UIThingUITpl2", "UIThingUITpl3"}) {
        auto [lo, hi] = box(icon);
        bool apart = hi.x <= title_lo.x || lo.x >= title_hi.x || hi.y <= title_lo.y || lo.y >= title_hi.y;
        EXPECT_TRUE(apart) << icon << " reaches into the title";
    }
    cell->destroy();
}

// The privilege centre opens on the tab its link names, or, without one, on the first tab whose toggle shows a red
// dot; a number that names no tab leaves the monthly card.
TEST_F(GiftScreens, PrivilegeCentreOpensOnTheNamedTabOrTheFirstWithARedDot) {
    auto& popups = Tavrel::PopUpManager::instance();
    auto centre = [&popups]() -> PrivilegeCenterUIDialog* {
        const auto* top = popups.GetTopLayerData();
        return top ? dynamic_cast<PrivilegeCenterUIDialog*>(top->tpl.get()) : nullptr;
    };
    using T = PrivilegeTab;
    const std::pair<const char*, T> named[] = {
        {"5", T::GEM_HUNTER}, {"6", T::HOLYCORE}, {"3", T::BOUNTY_SOCIETY}, {"1", T::MONTH}, {"9", T::MONTH}};
    for (const auto& [tab, shown] : named) {
        Tavrel::openScreen(PrivilegeCenterScreen{tab});
        playertest::frames(2);
        ASSERT_TRUE(centre()) << tab;
        EXPECT_EQ(centre()->shownTab(), static_cast<int>(shown)) << tab;
        EXPECT_TRUE(centre()->IfPanelShowed(static_cast<int>(shown))) << tab;
        popups.RemoveAllPopUp();
        playertest::frames(2);
    }
    // With the gem hunter's and the holy core's dots lit, the centre opened again picks the gem hunter.
    Tavrel::openScreen(PrivilegeCenterScreen{});
    playertest::frames(2);
    ASSERT_TRUE(centre());
    EXPECT_EQ(centre()->shownTab(), static_cast<int>(T::MONTH)) << "no dot lit";
    for (const char* toggle : {"Toggle_gem_hunter", "Toggle_holyCore_hunter"}) {
        engine::Node* node = centre()->node()->findDeep(toggle);
        ASSERT_TRUE(node && Utils::GetRedPoint(node)) << toggle;
        Utils::SetRedPointVisible(node, true);
    }
    Tavrel::openScreen(PrivilegeCenterScreen{});
    playertest::frames(2);
    ASSERT_TRUE(centre());
    EXPECT_EQ(centre()->shownTab(), static_cast<int>(T::GEM_HUNTER));
    popups.RemoveAllPopUp();
    playertest::frames(2);
}

// A growth-fund milestone the player has reached and not claimed lights the fund's tab and, above it, the top
// bar's privilege entry, and the centre opens on the fund; once it is claimed both go dark.
TEST_F(GiftScreens, AReachedGrowthMilestoneLightsTheFundsTabAndThePrivilegeEntry) {
    namespace Nodes = Tavrel::RedDotNodes;
    auto& dots = Tavrel::RedDotManager::instance();
    dots.Load();  // the tree files, as the game reads them at start
    auto& gifts = GiftDataManager::getInstance();
    auto& popups = Tavrel::PopUpManager::instance();
    // The fund bought, its level-5 milestone claimed (bit 1) and its level-10 one waiting for the level-12 player;
    // the server holds the same, which the fund's page asks for again.
    const auto waiting = textmessage::parsed<ProtoMessage::MsgGiftGrowthInfo>("pay: true award_received: 2");
    server.reply("lobby/out/load_gift_growth", waiting);
    gifts._OnGrowthResult(waiting);
    EXPECT_TRUE(dots.isShown(Nodes::TOP_INFO_PRIVILEGE_BUTTON)) << "the top bar's privilege entry";
    Tavrel::openScreen(PrivilegeCenterScreen{});
    playertest::settle();
    const auto* top = popups.GetTopLayerData();
    auto* centre = top ? dynamic_cast<PrivilegeCenterUIDialog*>(top->tpl.get()) : nullptr;
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->shownTab(), static_cast<int>(PrivilegeTab::GROWTH));
    engine::Node* fund = centre->node()->findDeep("Toggle_growthfund");
    ASSERT_TRUE(fund);
    EXPECT_TRUE(Utils::RedPointVisible(fund)) << "the fund's tab";

    server.reply("lobby/out/load_gift_growth",
                 textmessage::parsed<ProtoMessage::MsgGiftGrowthInfo>("pay: true award_received: 6"));
    gifts.GetGrowthAward(2);
    playertest::settle();
    EXPECT_FALSE(Utils::RedPointVisible(fund)) << "claimed: the next milestone is at level 20";
    EXPECT_FALSE(dots.isShown(Nodes::TOP_INFO_PRIVILEGE_BUTTON));
    popups.RemoveAllPopUp();
    playertest::frames(2);
}

// A free weekly or monthly pack not taken yet, and a VIP bonus not claimed, each light their tab of the gift centre
// (the bonus its badge on the gems page, and the gems tab above it) and the top bar's gift entry; taken, they go dark.
TEST_F(GiftScreens, AFreePackOrAVipBonusWaitingLightsItsTabAndTheGiftEntry) {
    namespace Nodes = Tavrel::RedDotNodes;
    auto& dots = Tavrel::RedDotManager::instance();
    dots.Load();
    auto& gifts = GiftDataManager::getInstance();
    using Limit = ProtoMessage::MsgGiftLimitInfo;
    using Bonus = ProtoMessage::MsgGiftVipBonusInfo;
    // A free row (no charge product) with one purchase, and a paid row, which never lights a dot.
    const std::string rows =
        "config_list { cfg_id: 1 charge_cfg_id: 0 buy_count: 1 } config_list { cfg_id: 2 charge_cfg_id: 501 "
        "buy_count: 3 } ";
    const std::int64_t today = Tavrel::TimeUtil::now();
    // The player at VIP 2, as the sample player stands.
    const auto keptExp = User::vip_exp;
    auto vip2 = VipConfigManager::getInstance().getNextLevelConfig(1);
    ASSERT_TRUE(vip2 && vip2->level == 2);
    User::vip_exp = vip2->vip_exp;
    struct Case {
        const char* kind;
        std::function<void(bool)> state;  // true: something waits
        std::vector<const char*> lit;     // the widgets lit on the gift centre while it waits
    } cases[] = {
        {"weekly packs",
         [&](bool waits) {
             gifts._OnWeekLimitResult(
                 textmessage::parsed<Limit>(rows + (waits ? "buy_count_list: [0, 0]" : "buy_count_list: [1, 0]")));
         },
         {"Button_week_limit"}},
        {"monthly packs",
         [&](bool waits) {
             gifts._OnMonthLimitResult(
                 textmessage::parsed<Limit>(rows + (waits ? "buy_count_list: [0, 0]" : "buy_count_list: [1, 0]")));
         },
         {"Button_month_limit"}},
        {"VIP bonus",
         [&](bool waits) {
             // The VIP-2 player: level 1's bonus is bit 1; today's daily bonus is taken when claimed today.
             gifts._onVipBonusResult(textmessage::parsed<Bonus>(waits ? "vip_level_getted: 0 get_award_timestamp: 0"
                                                                      : "vip_level_getted: 2 get_award_timestamp: " +
                                                                            std::to_string(today)));
         },
         {"Button_gold_charge", "Image_vip_from_bg"}},
    };
    for (const Case& c : cases) c.state(false);
    ASSERT_FALSE(dots.isShown(Nodes::TOP_INFO_GIFT_BUTTON)) << "nothing waits";
    Tavrel::openScreen(PackageCenterScreen{});
    playertest::settle();
    auto* centre = Tavrel::UIManager::instance().GetUI<PackageCenterUIScene>();
    ASSERT_TRUE(centre);
    auto lit = [&](const char* key) {
        engine::Node* widget = centre->node()->findDeep(key);
        return widget && Utils::RedPointVisible(widget);
    };
    for (const Case& c : cases) {
        c.state(true);
        playertest::frames(1);
        EXPECT_TRUE(dots.isShown(Nodes::TOP_INFO_GIFT_BUTTON)) << c.kind << ": the top bar's gift entry";
        for (const char* key : c.lit) EXPECT_TRUE(lit(key)) << c.kind << ": " << key;
        c.state(false);
        playertest::frames(1);
        EXPECT_FALSE(dots.isShown(Nodes::TOP_INFO_GIFT_BUTTON)) << c.kind << ": taken";
        for (const char* key : c.lit) EXPECT_FALSE(lit(key)) << c.kind << ": taken, " << key;
    }
    Tavrel::SceneManager::instance().popScene();
    playertest::frames(2);
    User::vip_exp = keptExp;
}

}  // namespace
