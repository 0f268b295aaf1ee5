// The training state: tiers from the values, the break, the red dot, the list and other players' heroes.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/HeroGrowth/HeroTrainConfigs.h"
#include "Game/HeroGrowth/HeroTrainProxy.h"
#include "Game/HeroGrowth/tests/GrowthKit.h"
#include "Game/HeroGrowth/ui/TrainPanels.h"
#include "HeroProtocol.pb.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Slider.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"

namespace {

using herotest::HeroScreens;
using ServerShared::AttributeBase;

// Takes the four attributes in the order strength, agility, intelligence, stamina. The change
// fields and the pending flag stay unset, so a test that needs them sets them on the returned
// message itself.
ProtoMessage::MsgHeroTrainInfo values(int s, int a, int i, int st) {
    ProtoMessage::MsgHeroTrainInfo info;
    info.set_strength(s);
    info.set_agility(a);
    info.set_intelligence(i);
    info.set_stamina(st);
    return info;
}

// Counts the two proxy events, so a test can tell both that a reply was taken and that a dropped
// one raised nothing. Each callback pairs the fixture, as an engine::Object, with a lambda that
// bumps one counter.
class Training : public HeroScreens, public engine::Object {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so without this
        // check the code below would go on to use a proxy whose setup never finished.
        if (IsSkipped() || HasFatalFailure()) return;
        HeroTrainProxy::getInstance().observer.attach(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO),
                                                      {this, [this](const engine::Any&) { ++single; }}, false);
        HeroTrainProxy::getInstance().observer.attach(static_cast<int32_t>(ObserverCode::UPDATE_HERO_TRAIN_INFO_LIST),
                                                      {this, [this](const engine::Any&) { ++lists; }}, false);
    }
    HeroRef lia() { return HeroProxy::getInstance().getHero(std::string("7000000001")); }
    int single = 0, lists = 0;
};

// All cases run on one hero. Four values of 100 are tier 1, full and ready to break, while raising
// only stamina to 150 already moves the hero to tier 2, where the other three are below the cap.
// Four values of 400 fill tier 4, but there is no tier above it to break into.
TEST_F(Training, TheTierFollowsFromTheValuesAndAFullHeroBreaksBelowTheLastTier) {
    auto& train = HeroTrainProxy::getInstance();
    HeroRef hero = lia();
    ASSERT_TRUE(hero);
    EXPECT_EQ(train.GetTrainConfig(*hero)->type, 1) << "untrained: the first tier";
    EXPECT_FALSE(train.IsTrainFull(*hero));
    struct Case {
        ProtoMessage::MsgHeroTrainInfo info;
        int tier;
        bool full, can_break;
    } cases[] = {
        {values(100, 100, 100, 100), 1, true, true},  {values(100, 100, 100, 150), 2, false, false},
        {values(400, 400, 400, 400), 4, true, false}, {values(350, 400, 400, 400), 4, false, false},
        {values(500, 500, 500, 500), 4, true, false},  // past the last cap: the last tier
    };
    for (const Case& c : cases) {
        // Each pass stores new values over those of the case before, so the three checks after it
        // must follow from this case alone.
        train.UnPack(hero->hid, c.info, true, 0);
        EXPECT_EQ(train.GetTrainConfig(*hero)->type, c.tier) << c.info.ShortDebugString();
        EXPECT_EQ(train.IsTrainFull(*hero), c.full) << c.info.ShortDebugString();
        EXPECT_EQ(train.CanBreak(*hero), c.can_break) << c.info.ShortDebugString();
    }
}

// The steps share the event counters: after the first reply sets single to 1, every later step has
// to leave it there. Keep that order when adding steps, or the expected counts shift.
TEST_F(Training, RepliesStoreOwnedHeroesAndOtherPlayersHeroesTouchNothingElse) {
    auto& train = HeroTrainProxy::getInstance();
    ProtoMessage::MsgHeroTrainInfoResult reply;
    reply.set_hid("7000000001");
    *reply.mutable_result() = values(50, 40, 30, 20);
    // The pending flag is what lets the strength change of -4 be read back below. The message for
    // another player's hero leaves it out and gets 0 for its change.
    reply.mutable_result()->set_change_not_save(true);
    reply.mutable_result()->set_strength_change(-4);
    reply.set_train_count(7);
    train.onGetHeroTrainUIInfoResult(reply, false);
    EXPECT_TRUE(train.ifHaveChange("7000000001"));
    EXPECT_EQ(train.getTrainCount("7000000001"), 7);
    EXPECT_EQ(train.getTrainInfo("7000000001").find(AttributeBase::STRENGTH)->attr_change, -4);
    EXPECT_EQ(single, 1);

    // Only the id differs from the reply that was accepted, so ownership is the one thing that can
    // explain the drop.
    reply.set_hid("9999999999");
    train.onGetHeroTrainUIInfoResult(reply, false);
    EXPECT_EQ(single, 1) << "a hero the player does not own is dropped";

    ProtoMessage::MsgHeroTrainInfoListResult list;
    train.onGetHeroTrainInfoListResult(list);
    EXPECT_EQ(lists, 1) << "the list event fires for an empty list too";

    ProtoMessage::MsgHeroTrainInfoResult other;
    // This id belongs to no owned hero, yet PackTrainInfo still gives its values back: the values
    // are read from the message, with no event and no pending change recorded.
    other.set_hid("8000000001");
    *other.mutable_result() = values(10, 20, 30, 40);
    other.mutable_result()->set_strength_change(5);
    const TrainInfoMap& attrs = train.PackTrainInfo(other);
    EXPECT_EQ(attrs.find(AttributeBase::AGILITY)->attr_value, 20);
    EXPECT_EQ(attrs.find(AttributeBase::STRENGTH)->attr_change, 0) << "changes count only with the pending flag";
    EXPECT_FALSE(train.ifHaveChange("8000000001"));
    EXPECT_EQ(single, 1);

    // Two ids go out as one request, joined by a comma in hid_str, not as one request per hero.
    HeroTrainCommand::requestHeroTrainInfoList({"7000000001", "7000000004"});
    auto sent_list = sent("lobby/out/get_hero_train_info_list");
    // This has to be fatal, since the next line indexes the first entry.
    ASSERT_EQ(sent_list.size(), 1u);
    EXPECT_EQ(sent_list[0]["hid_str"], "7000000001,7000000004");
}

// A null map and an empty map read the same: four attributes at zero. As soon as one record exists
// the zeros are no longer filled in, so two records give two pairs and not four.
TEST(TrainingValues, EachRecordGivesItsValueAndNoRecordsGiveTheFourAtZero) {
    using Values = std::vector<std::pair<AttributeBase, int32_t>>;
    // Copies the pairs into a vector so that the comparison covers their order as well as their
    // values.
    auto read = [](const TrainInfoMap* records) {
        Values out;
        for (const auto& [type, value] : Utils::GetAttributeValueDict(records)) out.emplace_back(type, value);
        return out;
    };
    // The order here is agility, intelligence, stamina, strength, which differs from the argument
    // order of values().
    const Values zeros = {{AttributeBase::AGILITY, 0},
                          {AttributeBase::INTELLIGENCE, 0},
                          {AttributeBase::STAMINA, 0},
                          {AttributeBase::STRENGTH, 0}};
    EXPECT_EQ(read(nullptr), zeros);
    TrainInfoMap records;
    EXPECT_EQ(read(&records), zeros);
    // The value read is the one with the pending change in it; only the records given are listed, in their order.
    records.set(AttributeBase::STAMINA, {AttributeBase::STAMINA, 40, -3});
    // The value stays 12 and does not become 17, because the change of 5 is already part of it.
    records.set(AttributeBase::STRENGTH, {AttributeBase::STRENGTH, 12, 5});
    EXPECT_EQ(read(&records), (Values{{AttributeBase::STAMINA, 40}, {AttributeBase::STRENGTH, 12}}));
}

// Each negative check breaks one condition while the others hold: 19 items instead of 20, then a
// hero outside the lineup with 20 items in stock, then level 1 with both the items and the lineup
// hero in place.
TEST_F(Training, TheRedDotNeedsALineupHeroAndTwentyTrainingItems) {
    User::level = 12;
    auto& train = HeroTrainProxy::getInstance();
    HeroRef hero = lia();
    ASSERT_TRUE(hero->IsInBattle());
    growthtest::holdGoods({{10001, 19}});
    EXPECT_FALSE(train.IfCanShowRedDot(*hero));
    growthtest::holdGoods({{10001, 20}});
    EXPECT_TRUE(train.IfCanShowRedDot(*hero));
    HeroRef bench = HeroProxy::getInstance().getHero(std::string("7000000004"));
    EXPECT_FALSE(train.IfCanShowRedDot(*bench)) << "outside the lineup";
    User::level = 1;
    EXPECT_FALSE(train.IfCanShowRedDot(*hero)) << "below the training level";
}

// One row object is drawn again and again, as when the shown hero changes, so marks switched on
// for a full attribute must be switched off by the next draw.
TEST_F(Training, ARowBelowItsCapNeverKeepsTheMaxMarksOfTheHeroShownBefore) {
    growthtest::addGrowthLayouts();
    engine::Node* root = engine::layout::instantiate("ItemTrainAttributeUITpl",
                                                     Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
    ASSERT_TRUE(root);
    auto* row = Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemTrainAttributeUITpl>(root);
    playertest::frames(1);
    HeroTrainTypeConfig tier;
    tier.type = 1;
    tier.train_max = 100;
    // Counts as marked only when the max image and its effect are both active.
    auto marked = [row] {
        return bound<engine::Component>(row, "Image_max")->node()->activeSelf() &&
               bound<engine::Component>(row, "jindutiao_Effect")->node()->activeSelf();
    };
    // Every draw uses the same tier with a cap of 100, so only the value, the change and the flag
    // vary.
    auto draw = [&](int value, int change, bool show_change) {
        HeroTrainInfo info;
        info.attr_type = AttributeBase::STRENGTH;
        info.SetInfo(value, change);
        row->setInfo(info, show_change, tier);
    };
    struct Case {
        int value, change;
        bool marked;
        const char* what;
    } cases[] = {
        {57, 12, false, "a gain below the cap"},
        {40, -3, false, "a loss below the cap"},
        {60, 0, false, "unchanged below the cap"},
        {100, 5, true, "a gain that reaches the cap keeps the marks"},
    };
    for (const Case& c : cases) {
        draw(100, 0, false);  // the hero shown before: at its cap
        // Proves the marks were on before the second draw. Otherwise an unmarked row afterwards
        // would say nothing about clearing them.
        ASSERT_TRUE(marked());
        draw(c.value, c.change, true);
        EXPECT_EQ(marked(), c.marked) << c.what;
    }
    draw(57, 12, true);
    EXPECT_EQ(text(row, "Text_attr_add"), "12");
    EXPECT_EQ(text(row, "Text_attr_value"), "57/100");
    // The value 57 includes the gain of 12, so the base bar stops at 57 - 12 = 45 and the added
    // bar reaches 57. The text shows the full 57 against the cap.
    EXPECT_FLOAT_EQ(bound<engine::Slider>(row, "Slider_value")->value(), 45);
    EXPECT_FLOAT_EQ(bound<engine::Slider>(row, "Slider_add")->value(), 57);
}

}  // namespace
