// The tab of every skin against the packed sample content with the English texts: the two groups in the store's
// order, a group with no card hiding its title, and what a card shows of its price and action.
#include <gtest/gtest.h>

#include "Game/Battle/SpineHero.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/ui/HeroSkinPanelUITpl.h"
#include "Game/Skin/ui/HeroSkinUIScene.h"
#include "Game/Skin/ui/HeroSkinUpgradeUIDialog.h"
#include "HeroProtocol.pb.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
constexpr int32_t kMoon = 100001101, kCrimson = 100001102, kFrost = 100001103;

class SkinPanel : public herotest::HeroScreens {
  protected:
    SkinPanel() : HeroScreens({"src/Game/Skin/ui"}) {}
    void prepare() override {
        panel = widgetOnUi<HeroSkinPanelUITpl>("HeroSkinPanelUITpl");
        ASSERT_TRUE(panel);
    }
    static void load(std::initializer_list<int32_t> owned, int32_t level = 0) {
        ProtoMessage::MsgHeroSkinInfoResult result;
        result.set_result_code(1);
        for (int32_t id : owned) {
            auto* info = result.add_info_list();
            info->set_skin_cid(id);
            info->set_is_had(true);
            info->set_level(level);
        }
        HeroSkinProxy::getInstance()._OnLoadSkinInfoSucc(result);
    }
    static std::vector<int32_t> ids(const std::vector<HeroSkinIcon01UITpl*>& cards) {
        std::vector<int32_t> out;
        for (auto* card : cards) out.push_back(card->data() ? card->data()->skin_cid : 0);
        return out;
    }
    HeroSkinPanelUITpl* panel = nullptr;
};

TEST_F(SkinPanel, GroupsFollowTheStoreAndAnEmptyGroupHidesItsTitle) {
    load({});
    panel->OnShowPanel();
    playertest::frames(2);
    EXPECT_TRUE(panel->cards(HeroSkinPanelUITpl::kOwned).empty());
    EXPECT_FALSE(shown(panel, "Go_get_title"));
    EXPECT_FALSE(shown(panel, "Image_get_content"));
    EXPECT_TRUE(shown(panel, "Go_los_title"));
    std::vector<int32_t> expected;
    for (const HeroSkinInfoPtr& skin : HeroSkinProxy::getInstance().GetNotHaveSkinList())
        if (skin->config && skin->config->is_show) expected.push_back(skin->skin_cid);
    EXPECT_EQ(ids(panel->cards(HeroSkinPanelUITpl::kNotOwned)), expected) << "the store's order, not sorted";

    load({kCrimson});
    playertest::frames(2);
    EXPECT_TRUE(shown(panel, "Go_get_title"));
    EXPECT_EQ(ids(panel->cards(HeroSkinPanelUITpl::kOwned)), std::vector<int32_t>{kCrimson});
    panel->OnHidePanel();
}

TEST_F(SkinPanel, ACardShowsItsPriceAndItsAction) {
    load({kCrimson});
    panel->OnShowPanel();
    playertest::frames(2);
    HeroSkinIcon01UITpl* frost = nullptr;
    HeroSkinIcon01UITpl* crimson = nullptr;
    for (auto* card : panel->cards(HeroSkinPanelUITpl::kNotOwned))
        if (card->data()->skin_cid == kFrost) frost = card;
    for (auto* card : panel->cards(HeroSkinPanelUITpl::kOwned))
        if (card->data()->skin_cid == kCrimson) crimson = card;
    ASSERT_TRUE(frost && crimson);
    EXPECT_EQ(text(frost, "Text_skin_name"), frost->data()->config->name());
    EXPECT_EQ(text(frost, "Text_button"), Lang::get("购买"));
    EXPECT_EQ(frost->button_state, HeroSkinIcon01UITpl::ButtonState::BUY);
    EXPECT_EQ(text(frost, "Text_op"), Lang::get("或")) << "either price may be paid";
    EXPECT_EQ(text(frost, "Text_goods"), "3");
    EXPECT_EQ(text(frost, "Text_money"), "300");
    EXPECT_TRUE(shown(frost, "Image_res_bg"));
    EXPECT_EQ(text(crimson, "Text_op"), "") << "an owned skin joins no prices";
    EXPECT_FALSE(shown(crimson, "Image_res_bg"));
    EXPECT_FALSE(shown(crimson, "Image_red_point"));
    shotkit::save(window, "skin_panel.png");
    panel->OnHidePanel();
}

// A card's price row holds both costs and the word between them whole: the moon outfit asks for both ("and"), the
// frost outfit for either ("or"), each at the largest count the shop's outfits ask.
TEST_F(SkinPanel, BothPricesAndTheWordBetweenThemFitTheCard) {
    load({});
    panel->OnShowPanel();
    playertest::frames(2);
    int checked = 0;
    for (auto* card : panel->cards(HeroSkinPanelUITpl::kNotOwned)) {
        const int32_t id = card->data()->skin_cid;
        if (id != kMoon && id != kFrost) continue;
        ++checked;
        EXPECT_EQ(text(card, "Text_op"), Lang::get(id == kMoon ? "且" : "或")) << id;
        for (const char* key : {"Text_goods", "Text_op", "Text_money"}) {
            auto* t = bound<engine::Text>(card, key);
            ASSERT_TRUE(t) << key;
            EXPECT_EQ(t->visibleCount(), t->characterCount()) << id << " " << key << ": " << t->text();
            EXPECT_EQ(t->lineCount(), 1) << id << " " << key << ": " << t->text();
            EXPECT_LE(t->preferredWidth(), t->node()->rect().width) << id << " " << key << ": " << t->text();
        }
    }
    EXPECT_EQ(checked, 2);
    panel->OnHidePanel();
}

// A trial outfit counts down in hours, minutes and seconds within its last day, and in whole days before that.
TEST_F(SkinPanel, TheSkinSceneCountsATrialDownInUnits) {
    load({kMoon});
    HeroSkinInfoPtr trial = HeroSkinProxy::GetSkin(kMoon);
    ASSERT_TRUE(trial);
    trial->end_time = Tavrel::TimeUtil::now() + 3725;
    HeroSkinUIScene::Open(HeroSkinUISceneParam{trial, SkinDataType::HERO});
    playertest::frames(2);
    auto* scene = Tavrel::UIManager::instance().GetUI<HeroSkinUIScene>();
    ASSERT_TRUE(scene);
    const struct {
        int32_t left;
        std::string shown;
    } cases[] = {{3725, "01h 02m 05s"}, {86399, "23h 59m 59s"}, {86400, "1d"}, {2 * 86400 + 5, "2d"}};
    for (const auto& c : cases) {
        trial->end_time = Tavrel::TimeUtil::now() + c.left;
        HeroSkinProxy::getInstance().OnSkinPutupSucc.fire(kMoon);
        EXPECT_EQ(text(scene, "Text_limit_time"), Lang::get("限时倒计时") + c.shown) << c.left;
    }
    Tavrel::SceneManager::instance().popScene();
}

// The scene's action button keeps its caption whole and clear of both its edges, as the buttons beside it do: the
// outfit that comes with its hero has the longest caption of the sample shop.
TEST_F(SkinPanel, TheSkinSceneCaptionStandsClearOfItsButtonsEdges) {
    load({});
    HeroSkinUIScene::Open(HeroSkinUISceneParam{HeroSkinProxy::GetSkin(101003000), SkinDataType::HERO});
    playertest::frames(2);
    auto* scene = Tavrel::UIManager::instance().GetUI<HeroSkinUIScene>();
    ASSERT_TRUE(scene);
    auto* caption = bound<engine::Text>(scene, "Text_button");
    auto* button = bound<engine::Button>(scene, "Button_button");
    ASSERT_TRUE(caption && button);
    EXPECT_EQ(caption->text(), Lang::get("SKIN_UNLOCK_WITH_HERO"));
    EXPECT_EQ(caption->visibleCount(), caption->characterCount()) << caption->text();
    EXPECT_EQ(caption->lineCount(), 1) << caption->text();
    constexpr float kClear = 8;  // what a button's own caption keeps from each edge
    EXPECT_LE(caption->preferredWidth() + 2 * kClear, button->node()->rect().width)
        << caption->text() << ": " << caption->preferredWidth() << " of " << button->node()->rect().width;
    Tavrel::SceneManager::instance().popScene();

    // The same caption on the outfit's card in the tab of every skin.
    panel->OnShowPanel();
    playertest::frames(2);
    int checked = 0;
    for (auto* card : panel->cards(HeroSkinPanelUITpl::kNotOwned)) {
        if (card->data()->skin_cid != 101003000) continue;
        ++checked;
        auto* on_card = bound<engine::Text>(card, "Text_button");
        auto* card_button = bound<engine::Button>(card, "Button_btn");
        ASSERT_TRUE(on_card && card_button);
        EXPECT_EQ(on_card->text(), Lang::get("SKIN_UNLOCK_WITH_HERO"));
        EXPECT_EQ(on_card->visibleCount(), on_card->characterCount()) << on_card->text();
        EXPECT_LE(on_card->preferredWidth() + 2 * kClear, card_button->node()->rect().width)
            << on_card->text() << ": " << on_card->preferredWidth() << " of " << card_button->node()->rect().width;
    }
    EXPECT_EQ(checked, 1);
    panel->OnHidePanel();
}

// The figure of a skin the player cannot wear is grey and does not answer a tap; a worn one does.
TEST_F(SkinPanel, TheSkinSceneFigureAnswersTapsOnlyWhenTheSkinIsUsable) {
    load({kCrimson});
    HeroSkinUIScene::Open(HeroSkinUISceneParam{HeroSkinProxy::GetSkin(kCrimson), SkinDataType::HERO});
    playertest::frames(2);
    auto* scene = Tavrel::UIManager::instance().GetUI<HeroSkinUIScene>();
    ASSERT_TRUE(scene);
    auto* holder = bound<engine::Component>(scene, "SceneObject_hero_skin");
    ASSERT_TRUE(holder);
    const auto& list = scene->shownList();
    int index_of[2] = {-1, -1};  // a skin not owned, then one owned
    for (int i = 0; i < static_cast<int>(list.size()); ++i) index_of[list[i]->is_had() ? 1 : 0] = i;
    ASSERT_GE(index_of[0], 0);
    ASSERT_GE(index_of[1], 0);
    for (int usable : {0, 1}) {
        scene->OnUIAlbumItemFocus(index_of[usable]);
        playertest::frames(1);
        auto figure = holder->node()->getComponentInChildren<SpineHero>(false);
        ASSERT_TRUE(figure) << scene->focused()->skin_cid;
        EXPECT_EQ(figure->enableClick, usable == 1) << scene->focused()->skin_cid;
    }
    Tavrel::SceneManager::instance().popScene();
}

// The next level's column marks as a gain only the lines the upgrade changes: the crimson outfit's second level
// adds to its MP alone, so its HP line wears the current column's colour.
TEST_F(SkinPanel, TheUpgradeMarksOnlyTheLinesItChanges) {
    load({kCrimson}, 1);
    HeroSkinUpgradeUIDialog::Open(kCrimson);
    playertest::frames(2);
    auto* dialog = Tavrel::UIManager::instance().GetUI<HeroSkinUpgradeUIDialog>();
    ASSERT_TRUE(dialog);
    auto colour = [&](std::string_view key) {
        auto* t = bound<engine::Text>(dialog, key);
        return t ? t->color() : engine::Color{};
    };
    ASSERT_EQ(text(dialog, "Text_cur_attr_1"), text(dialog, "Text_next_attr_1"));
    ASSERT_NE(text(dialog, "Text_cur_attr_2"), text(dialog, "Text_next_attr_2"));
    EXPECT_EQ(colour("Text_next_attr_1"), colour("Text_cur_attr_1")) << "no gain, no gain colour";
    EXPECT_NE(colour("Text_next_attr_2"), colour("Text_cur_attr_2")) << text(dialog, "Text_next_attr_2");
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
}

}  // namespace
