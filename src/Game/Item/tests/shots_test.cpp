// Draws the bag's screens headless with the sample content and writes them as PNGs, to be looked at. Needs the
// packed content (see BagScreens.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "Game/Armor/ui/BagArmorPanel.h"
#include "Game/Common/GuideSignals.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/HeroPractice/ui/BuyDebrisUIDialog.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/ui/CountSelectUIDialog.h"
#include "Game/Item/ui/CustomBoxUIDialog.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "Game/Item/ui/DialogBagDebrisInfo.h"
#include "Game/Item/ui/DialogBagGoodsInfo.h"
#include "Game/Item/ui/ThingCountSelectUIDialog.h"
#include "Game/Item/widgets/BagSaleUIDialog.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Relic/ui/BagRelicPanel.h"
#include "GoodsProtocol.pb.h"
#include "engine/core/World.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/AssetsLoadManager.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/EffectController.h"
#include "framework/assets/FilePathHelper.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Prompt.h"

#include "BagScreens.h"

namespace {

TEST_F(BagShots, GoodsTab) {
    // The tab is named by its number as text: "0" opens the armors, "2" the goods and "3" the
    // shards.
    BagUIDialog::Open("2");
    shot("bag-goods.png");
    auto* bag = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->shownTab(), static_cast<int>(BagTab::TAB_GOODS));
}

// The chosen tab carries the selection highlight, and only that one.
TEST_F(BagShots, TheChosenTabIsHighlighted) {
    BagUIDialog::Open("2");
    frames();
    auto* bag = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
    ASSERT_TRUE(bag);
    engine::Node* goods = bag->node()->findDeep("Toggle_tab_prop");
    engine::Node* armor = bag->node()->findDeep("Toggle_tab_equipment");
    // Climbs from the node through its parents and also accepts the tab itself. A null start gives
    // false.
    auto under = [](engine::Node* at, engine::Node* tab) {
        for (; at; at = at->parent())
            if (at == tab) return true;
        return false;
    };
    ASSERT_TRUE(bag->tabEffect());
    engine::Node* first = bag->tabEffect()->Root();
    EXPECT_TRUE(under(first, goods));
    armor->getComponent<engine::Toggle>()->setIsOn(true);
    frames();
    // The effect is asked for again instead of reusing the first root, since switching tabs may
    // have replaced it.
    ASSERT_TRUE(bag->tabEffect());
    EXPECT_TRUE(under(bag->tabEffect()->Root(), armor)) << "the highlight moves to the tab picked";
    // Finding the highlight under the new tab does not prove that the old one left, so the goods
    // tab's direct children are counted too. Hidden ones do not count, as they draw nothing.
    int on_goods = 0;
    for (std::size_t i = 0; i < goods->childCount(); ++i)
        if (goods->child(i)->activeSelf() && goods->child(i)->name().starts_with("sijieanniu")) ++on_goods;
    EXPECT_EQ(on_goods, 0) << "the previous highlight is gone";
}

TEST_F(BagShots, ALockedTabStaysUnselected) {
    // Starts on the goods tab, so there is a known tab to fall back to when the shards refuse.
    BagUIDialog::Open("2");
    frames();
    auto* bag = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
    ASSERT_TRUE(bag);
    auto* shards = bag->node()->findDeep("Toggle_tab_chip")->getComponent<engine::Toggle>().get();
    auto* goods = bag->node()->findDeep("Toggle_tab_prop")->getComponent<engine::Toggle>().get();
    std::vector<std::string> toasts;
    // The observer writes into a local vector, so it has to be taken off again before the test
    // ends; otherwise a later toast would write into a dead one.
    Prompt::observeToasts([&toasts](const std::string& text) { toasts.push_back(text); });
    // Switching the toggle on stands in for a tap on the locked tab.
    shards->setIsOn(true);
    frames();
    Prompt::observeToasts({});
    EXPECT_EQ(bag->shownTab(), static_cast<int>(BagTab::TAB_GOODS)) << "the shards wait for their level";
    // The refusal has to undo the toggle as well as keep the page, or the bar would show shards
    // over a page of goods.
    EXPECT_FALSE(shards->isOn());
    EXPECT_TRUE(goods->isOn());
    // Exactly one: putting the goods toggle back must not raise a second toast.
    EXPECT_EQ(toasts.size(), 1u) << "the refusal is told";
}

TEST_F(BagShots, ShardTab) {
    BagUIDialog::Open("3");
    shot("bag-shards.png");
}

TEST_F(BagShots, ArmorTab) {
    BagUIDialog::Open("0");
    shot("bag-armor.png");
}

// A monthly card bought or run out while the armor tab is open changes the room it counts.
TEST_F(BagShots, TheArmorRoomFollowsTheMonthlyCard) {
    // With a room of 100 from the bag info, a running card has to give 120. The addition is set
    // before the bag opens, so both texts are drawn with it in place.
    Tavrel::CommonGlobalConfig::Instance().ARMOR_CAPACITY_MONTH_VIP_ADDITION = 20;
    ProtoMessage::MsgBagInfoResult info;
    info.mutable_bag_info()->set_armor_capacity(100);
    BagProxy::getInstance().OnBagInfoResult(info);
    BagUIDialog::Open("0");
    frames();
    auto* bag = Tavrel::UIManager::instance().GetUI<BagUIDialog>();
    ASSERT_TRUE(bag);
    // Looked up inside the armor panel, because Text_count is also the name of the count on a
    // goods icon.
    auto* count =
        bag->node()->findDeep("PanelBagArmorUITpl")->findDeep("Text_count")->getComponent<engine::Text>().get();
    ASSERT_TRUE(count);
    // Kept as a copy, since the component's own text changes with the redraw.
    const std::string before = count->text();
    auto& gifts = GiftDataManager::getInstance();
    gifts.month_info = std::make_shared<ProtoMessage::MsgMonthVipInfo>();
    // The latest time the field can hold, so the card counts as running whenever the test is run.
    gifts.month_info->set_expiry_time(std::numeric_limits<std::int32_t>::max());
    // No frame passes between this and the checks, so the panel must redraw within the notice
    // itself.
    gifts.MonthChange.invoke();
    EXPECT_NE(count->text(), before) << "the card's room is counted";
    EXPECT_TRUE(count->text().ends_with("/120")) << count->text();
}

TEST_F(BagShots, GoodsDetailAndSale) {
    Tavrel::PopUpOptions options;
    // The dialog takes the stack it shows from its options, so it has to be set before AddPopUp.
    options.param = GoodsManager::getInstance().getGoodsInfo(20001);
    Tavrel::PopUpManager::instance().AddPopUp<DialogBagGoodsInfo>(options);
    shot("goods-detail.png");
    engine::Node* icon = Tavrel::UIManager::instance().GetUI<DialogBagGoodsInfo>()->node()->findDeep("Image_icon");
    ASSERT_TRUE(icon);
    // An active node without a sprite would pass the first check and an inactive one with a sprite
    // the second, so both are asked.
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(icon->getComponent<engine::Image>()->sprite());
    Tavrel::UIManager::instance().GetUI<DialogBagGoodsInfo>()->onBtnSellClick();
    shot("goods-sale.png");
}

TEST_F(BagShots, CustomBox) {
    auto* box = Tavrel::UIManager::instance().LoadUI<CustomBoxUIDialog>();
    ASSERT_TRUE(box);
    // Goods first, then the popup: the four choices checked below belong to box 40001.
    box->SetGoodsInfo(GoodsManager::getInstance().getGoodsInfo(40001));
    Tavrel::PopUpManager::instance().AddPopUp(box);
    ASSERT_EQ(box->rows().size(), 4u);
    // Two taps on the same row, so the picture shows one raised count next to three untouched
    // ones.
    box->rows()[1]->_OnClickButton_Add();
    box->rows()[1]->_OnClickButton_Add();
    shot("custom-box.png");
    EXPECT_EQ(box->chooseCount(), 2);
    // A tap on the box or on a choice tells what it is.
    EXPECT_TRUE(box->node()->findDeep("UIThingUITpl_big")->getComponent<UIThingClickTips>());
    // Each choice has to carry its own tip, not just the large icon of the box.
    for (const auto& row : box->rows())
        EXPECT_TRUE(row->node()->findDeep("UIThingUITpl")->getComponent<UIThingClickTips>());
}

// A held plus repeats from the 40th frame, then every 11th; letting go stops it.
TEST_F(BagShots, AHeldPlusRepeatsAfterAWhile) {
    // Fifty boxes leave enough room that the number held does not stop the repeats; with the few
    // of the sample content a limit could be mistaken for a pause.
    ProtoMessage::MsgCoreGoodsChangedResult many;
    auto* boxes = many.add_goods_infos();
    boxes->set_cfg_id(40001);
    boxes->set_count(50);
    GoodsManager::getInstance().SyncGoods(&many);
    auto* box = Tavrel::UIManager::instance().LoadUI<CustomBoxUIDialog>();
    ASSERT_TRUE(box);
    box->SetGoodsInfo(GoodsManager::getInstance().getGoodsInfo(40001));
    Tavrel::PopUpManager::instance().AddPopUp(box);
    frames(2);
    ASSERT_FALSE(box->rows().empty());
    ItemBagCustomBoxTpl* row = box->rows()[0].get();
    engine::PointerEventData press;
    // Pressing down only starts the wait. The count stays at 0 until the first repeat.
    row->OnPointerDownAdd(press);
    // Steps the world exactly one frame at a time, because the checks depend on the precise frame.
    auto held = [](int count) {
        for (int i = 0; i < count; ++i) engine::World::instance().frame();
    };
    // Frames since the press: 39 gives 0, 40 gives 1, 50 still gives 1 and 51 gives 2. Checking
    // one frame before each repeat catches one that comes early.
    held(39);
    EXPECT_EQ(row->count(), 0);
    held(1);
    EXPECT_EQ(row->count(), 1) << "the first repeat at frame 40";
    held(10);
    EXPECT_EQ(row->count(), 1);
    held(1);
    EXPECT_EQ(row->count(), 2) << "then every 11th frame";
    // The 30 frames after this would hold two more repeats, at 62 and 73, if the hold went on.
    row->OnPointerExit(press);
    held(30);
    EXPECT_EQ(row->count(), 2) << "leaving the button stops the repeat";
}

TEST_F(BagShots, ShardExchange) {
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
    auto* dialog = Tavrel::UIManager::instance().GetUI<DebrisSellUIDialog>();
    ASSERT_TRUE(dialog);
    engine::Node* filter = dialog->node()->findDeep("Toggle_awake_max");
    ASSERT_TRUE(filter);
    // Without this the list would be empty, as the filter keeps only shards of heroes at their
    // highest awakening.
    filter->getComponent<engine::Toggle>()->setIsOn(false);
    ASSERT_EQ(dialog->rows().size(), 4u) << "no hero is owned, so every stack shows without the filter";
    // Two ways of picking a stack are drawn together: row 0 by the dialog's automatic choice, row
    // 1 by its own tick.
    dialog->rows()[0]->autoSelect();
    engine::Node* tick = dialog->rows()[1]->node()->findDeep("Toggle_select");
    tick->getComponent<engine::Toggle>()->setIsOn(true);
    shot("shard-exchange.png");
    // A ticked stack's mark lets the icon's own marks be read: it lies clear of the star badge or is see-through.
    engine::Node* row = dialog->rows()[1]->node();
    engine::Node* mark = row->findDeep("Image_select");
    engine::Node* badge = row->findDeep("Image_quality_level_frame");
    ASSERT_TRUE(mark && badge);
    EXPECT_TRUE(mark->activeInHierarchy()) << "a ticked stack is marked";
    // The smallest upright rectangle around the four world corners, taken by minimum and maximum
    // so that the order of the corners does not matter.
    auto box = [](engine::Node* node) {
        auto corners = node->worldCorners();
        glm::vec2 low = corners[0], high = corners[0];
        for (const auto& c : corners) low = glm::min(low, c), high = glm::max(high, c);
        return std::pair{low, high};
    };
    auto [mark_low, mark_high] = box(mark);
    auto [badge_low, badge_high] = box(badge);
    // Two rectangles are clear of each other when they are apart on at least one axis. Touching
    // edges count as apart: a mark from 0 to 10 and a badge from 10 to 20 do not overlap.
    const bool apart = mark_high.x <= badge_low.x || badge_high.x <= mark_low.x || mark_high.y <= badge_low.y ||
                       badge_high.y <= mark_low.y;
    // Overlap is allowed as long as the mark is at most half opaque.
    EXPECT_TRUE(apart || mark->getComponent<engine::Image>()->alpha() <= 0.5f)
        << "the tick's mark covers the star badge of the stack";
}

TEST_F(BagShots, ItemCountPicker) {
    auto* picker = Tavrel::UIManager::instance().LoadUI<ThingCountSelectUIDialog>();
    ASSERT_TRUE(picker);
    // A value no count can take, so the checks can tell whether the callback ran at all.
    int handed = -1;
    picker->ok_click_callback = {picker, [&handed](int count) { handed = count; }};
    picker->setThing(ThingFactory::create(std::string("5:20001:1")));
    // Price and limit are set before the count, so that the count is judged against them.
    picker->price_single = 50;
    picker->count_max = 20;
    picker->setCount(1);
    picker->setCostType(static_cast<int>(ServerShared::MoneyType::GOLD));
    Tavrel::PopUpManager::instance().AddPopUp(picker);
    // Typed input goes through the same limit as the buttons: 500 comes back as 20.
    picker->applyTyped("500");
    EXPECT_EQ(picker->countNow(), 20);
    // 20 less ten plus one gives 11, and 11 at 50 each makes the 550 expected in the price text.
    picker->step(-CountSelect::kStepTen);
    picker->step(CountSelect::kStepOne);
    EXPECT_EQ(picker->countNow(), 11);
    // Compares the text with its colour markup, so a right total in the wrong colour fails as
    // well.
    EXPECT_EQ(picker->node()->findDeep("Text_price")->getComponent<engine::Text>()->text(),
              Tavrel::ColorUtil::makeRichTextColor("550", Tavrel::ColorUtil::RED))
        << "a total beyond the gold held shows in red";
    shot("count-picker.png");
    // The first confirm must not reach the callback, because 550 is more than the gold held.
    picker->_OnClickButton_confirm();
    EXPECT_EQ(handed, -1) << "too little gold asks to charge instead";
    // With a cost type of UNKNOWN there is no gold to fall short of, so the same 11 is handed
    // over.
    picker->setCostType(static_cast<int>(ServerShared::MoneyType::UNKNOWN));
    picker->_OnClickButton_confirm();
    EXPECT_EQ(handed, 11);
}

TEST_F(BagShots, ShardDetail) {
    auto* detail = Tavrel::UIManager::instance().LoadUI<DialogBagDebrisInfo>();
    ASSERT_TRUE(detail);
    // Takes the first stack of the sample shards, which therefore must hold at least one.
    ThingPtr stack = DebrisProxy::getInstance().getLstDebrisHave().front();
    detail->SetGoodsInfo(stack);
    Tavrel::PopUpManager::instance().AddPopUp(detail);
    shot("shard-detail.png");
    // GetUI finds the sale dialog only if the exchange button has loaded it.
    detail->_OnClickButton_exchange();
    EXPECT_TRUE(Tavrel::UIManager::instance().GetUI<DebrisSellUIDialog>()) << "exchange opens the shard sale";
}

// The shard guide starts from the bag: it waits for the shard list to be drawn and for a shard's detail to show.
TEST_F(BagShots, TheShardListAndDetailWakeTheShardGuide) {
    using ServerShared::SpecialTriggerType;
    // The trigger is a plain function pointer, so its lambda cannot capture a local and needs a
    // static counter. The counter outlives the test, hence the reset when the test is run again in
    // the same process.
    static int shard_triggers = 0;
    shard_triggers = 0;
    GuideSignals::install({.trigger = +[](SpecialTriggerType type) {
        if (type == SpecialTriggerType::DERBIS) ++shard_triggers;
    }});
    BagUIDialog::Open("3");
    frames();
    EXPECT_EQ(shard_triggers, 1) << "the shard list was drawn";
    auto* detail = Tavrel::UIManager::instance().LoadUI<DialogBagDebrisInfo>();
    ASSERT_TRUE(detail);
    // The list has already given its one trigger, so the second can only come from the detail
    // opened here.
    detail->SetGoodsInfo(DebrisProxy::getInstance().getLstDebrisHave().front());
    Tavrel::PopUpManager::instance().AddPopUp(detail);
    frames();
    EXPECT_EQ(shard_triggers, 2) << "a shard's detail showed";
    // The hook is global and would go on counting for later tests if it were left in place.
    GuideSignals::install({});
}

TEST_F(BagShots, PlainCountPicker) {
    auto* picker = Tavrel::UIManager::instance().LoadUI<CountSelectUIDialog>();
    ASSERT_TRUE(picker);
    // Only price and money type are set. The count is left alone, so the 2 comes from the opening
    // itself.
    picker->price_single = 30;
    picker->showMoneyType(static_cast<int>(ServerShared::MoneyType::COIN));
    Tavrel::PopUpManager::instance().AddPopUp(picker);
    EXPECT_EQ(picker->countNow(), 2) << "opening takes one step up";
    shot("count-picker-plain.png");
}

TEST_F(BagShots, ArmorAndRelicSale) {
    Tavrel::PopUpManager::instance().AddPopUp<DialogSellArmors>();
    auto* armors = Tavrel::UIManager::instance().GetUI<DialogSellArmors>();
    ASSERT_TRUE(armors);
    // An empty row still writes its name and a zero instead of going blank.
    EXPECT_EQ(armors->node()->findDeep("Text_quality_1")->getComponent<engine::Text>()->text(), "White armor: 0");
    shot("armor-sale.png");
    // The armor sale is closed first, so that it does not stand in the picture of the relic sale.
    Tavrel::PopUpManager::instance().RemovePopUp(armors);
    Tavrel::PopUpManager::instance().AddPopUp<RelicSellUIDialog>();
    auto* relics = Tavrel::UIManager::instance().GetUI<RelicSellUIDialog>();
    ASSERT_TRUE(relics);
    EXPECT_EQ(relics->node()->findDeep("Text_quality_4")->getComponent<engine::Text>()->text(), "Red relics: 0");
    // Only a row with something to sell offers its button.
    for (int k = 1; k <= 4; ++k) {
        // The nodes are numbered from 1 and the rows from 0, so Button_quality_1 belongs to
        // rows()[0].
        auto button = relics->node()->findDeep("Button_quality_" + std::to_string(k))->getComponent<engine::Button>();
        EXPECT_EQ(button->interactable(), relics->rows()[k - 1].count > 0) << k;
    }
    // The loop only ties each button to its row's count. This one fixes the outcome for the red
    // row, whose text above reads 0.
    EXPECT_FALSE(relics->node()->findDeep("Button_quality_4")->getComponent<engine::Button>()->interactable());
}

TEST_F(BagShots, ShardOffersOfAPlaceWithoutOffers) {
    Tavrel::PopUpOptions options;
    // The parameter names the place whose offers are wanted; 7 has none in the sample content.
    options.param = 7;
    Tavrel::PopUpManager::instance().AddPopUp<BuyDebrisUIDialog>(options);
    auto* dialog = Tavrel::UIManager::instance().GetUI<BuyDebrisUIDialog>();
    ASSERT_TRUE(dialog);
    // A place without offers still opens the dialog, with an empty list.
    EXPECT_EQ(dialog->offerCount(), 0);
    shot("shard-offers.png");
}

}  // namespace
