// The smaller hero dialogs with the sample roster: the level-up confirmation, the single-choice hero picker, the
// bond dialogs and the lineup bonus list.

#include <gtest/gtest.h>

#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/BattleArrayInfoUIDialog.h"
#include "Game/Hero/ui/CommonHeroSelectUIDialog.h"
#include "Game/Hero/ui/HeroGroupUIDialogs.h"
#include "Game/Hero/ui/HeroLevelUpUIDialog.h"
#include "Game/Item/GoodsManager.h"
#include "GoodsProtocol.pb.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {

using herotest::HeroScreens;

// Drives the hero dialogs the way a player would and checks what each one shows, sends or hands
// back. The fixture stocks the core item before each test. A test then opens a dialog through
// HeroCommand or the dialog's own static opener, runs two frames, and only then fetches it from
// UIManager. After that it taps buttons by node name and reads the results from the dialog's
// texts, from sent() for posted messages, from toasts, or from a callback's captured list.
constexpr int kCores = 10004;

// The picker's callbacks pair an object with a lambda; being an engine::Object lets the fixture
// stand as that object itself.
class HeroDialogs : public HeroScreens, public engine::Object {
  protected:
    // The base fixture runs first, so the core id, experience and core count set here stand over
    // whatever it prepared.
    void SetUp() override {
        HeroScreens::SetUp();
        Tavrel::CommonGlobalConfig::Instance().THING_SHEN_HE = kCores;
        User::hero_exp = 100000;
        setCores(3);
    }
    // Sets the stock through GoodsManager's goods-list entry. A count of 0 still sends a row for
    // the item, not an empty list.
    static void setCores(int count) {
        google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGoodsInfo> list;
        auto* goods = list.Add();
        goods->set_cfg_id(kCores);
        goods->set_count(count);
        GoodsManager::getInstance().onGoodsList(list);
    }
    // Null counts as not showing, so a GetUI result can be passed straight in. A non-null pointer
    // proves nothing alone: a hidden dialog may still be held by UIManager.
    static bool showing(const Tavrel::UIDialog* dialog) {
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    }
};

TEST_F(HeroDialogs, LevelUpWithCoresAsksFirstAndConfirmSendsOnce) {
    const std::string nessa = "7000000011";  // level 50, where each level needs a core
    HeroCommand::RequestHeroLevelUp(nessa, 1);
    playertest::frames(2);
    auto* dialog = Tavrel::UIManager::instance().GetUI<HeroLevelUpUIDialog>();
    ASSERT_TRUE(showing(dialog));
    EXPECT_EQ(text(dialog, "Text_level_now"), "50");
    EXPECT_EQ(text(dialog, "Text_level_confirm"), "51");
    EXPECT_NE(text(dialog, "Text_goods").find("#00FF00FF"), std::string::npos) << "3 cores cover 1";
    EXPECT_TRUE(sent("lobby/out/hero_level_up").empty()) << "nothing goes before Confirm";
    shot("hero_level_up.png");

    // Cancel must close the dialog and post nothing, so the single post counted further down can
    // only come from Confirm.
    tap(dialog, "Button_Cancel");
    EXPECT_FALSE(showing(Tavrel::UIManager::instance().GetUI<HeroLevelUpUIDialog>()));
    EXPECT_TRUE(sent("lobby/out/hero_level_up").empty());

    HeroCommand::RequestHeroLevelUp(nessa, 1);
    playertest::frames(2);
    // Fetched again after the reopening, so the test does not rely on the closed dialog's object
    // being the one reused.
    dialog = Tavrel::UIManager::instance().GetUI<HeroLevelUpUIDialog>();
    ASSERT_TRUE(showing(dialog));
    tap(dialog, "Button_Confirm");
    auto posts = sent("lobby/out/hero_level_up");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["hid"], nessa);
    EXPECT_EQ(posts[0]["level_add"], "1");
    dialog = Tavrel::UIManager::instance().GetUI<HeroLevelUpUIDialog>();
    EXPECT_FALSE(showing(dialog));
    // UIManager may return null here or the hidden dialog; only in the second case is there an
    // action left to check.
    if (dialog) EXPECT_FALSE(dialog->act_confirm) << "hiding forgets the action";
}

TEST_F(HeroDialogs, LevelUpRefusalsSendNothing) {
    // A hero not held or at the cap of the awake row: a toast. Without enough cores: the how-to-get entry, no dialog.
    const struct {
        const char* hid;
        int levels;
        const char* toast;
    } refused[] = {
        {"7000000404", 1, "You do not own this hero."},
        {"7000000011", 31, "The hero has reached the level cap."},
    };
    // The hero in the second row stands at level 50, so 31 more levels would ask for 81, past the
    // cap.
    for (const auto& c : refused) {
        // The check compares the whole toast list, so a toast left from the previous row would
        // fail this one.
        toasts.clear();
        HeroCommand::RequestHeroLevelUp(c.hid, c.levels);
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast}) << c.hid;
    }
    // The same one-level request opens the dialog when three cores are held; with none it must
    // neither open it nor post.
    setCores(0);
    HeroCommand::RequestHeroLevelUp("7000000011", 1);
    playertest::frames(2);
    EXPECT_FALSE(showing(Tavrel::UIManager::instance().GetUI<HeroLevelUpUIDialog>()));
    EXPECT_TRUE(sent("lobby/out/hero_level_up").empty());
}

TEST_F(HeroDialogs, PickerHandsBackTheTickedHeroOrNone) {
    std::vector<HeroRef> heroes = HeroProxy::getInstance().getHeroSortList();
    // The roster must hold at least four heroes, because resize would pad a shorter list with
    // empty references.
    heroes.resize(4);
    std::vector<HeroRef> picked;
    CommonHeroSelectUIDialog::Open(
        {heroes, {this, [&](const HeroRef& h) { picked.push_back(h); }}, "Pick", "Choose one hero", "Take"});
    playertest::frames(2);
    auto* dialog = Tavrel::UIManager::instance().GetUI<CommonHeroSelectUIDialog>();
    ASSERT_TRUE(showing(dialog));
    EXPECT_EQ(text(dialog, "Text_title"), "Pick");
    EXPECT_EQ(text(dialog, "Text_button"), "Take");
    auto items = dialog->items();
    ASSERT_EQ(items.size(), 4u);
    // Flips the toggle directly instead of tapping it, so two calls on one item switch it on and
    // off again.
    auto tick = [](CommonHeroSelectItemUITpl* item) {
        auto* toggle = item->node()->findDeep("Toggle_select")->getComponent<engine::Toggle>().get();
        toggle->setIsOn(!toggle->isOn());
    };
    // Items follow the order of the list passed in: ticking items 1 and then 2 must hand back
    // heroes[2].
    tick(items[1]);
    tick(items[2]);
    EXPECT_FALSE(items[1]->selected()) << "ticking a second hero unticks the first";
    EXPECT_EQ(dialog->selected(), items[2]);
    shot("hero_select.png");
    tap(dialog, "Button_ok");
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], heroes[2]);

    CommonHeroSelectUIDialog::Open({heroes, {this, [&](const HeroRef& h) { picked.push_back(h); }}, "", "", ""});
    playertest::frames(2);
    dialog = Tavrel::UIManager::instance().GetUI<CommonHeroSelectUIDialog>();
    ASSERT_TRUE(showing(dialog));
    tick(dialog->items()[0]);
    tick(dialog->items()[0]);
    EXPECT_EQ(dialog->selected(), nullptr) << "unticking leaves nothing selected";
    tap(dialog, "Button_ok");
    // The list still holds the first pick, so the second confirm makes two. Confirming with
    // nothing ticked runs the callback with null, and a caller must be ready for that.
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[1], nullptr);
}

TEST_F(HeroDialogs, BondsCountOnlyGroupsWhoseMembersAllStandInTheLineup) {
    // Lineup: 1000, 1001, 1002, 1007, 1008. Lia (1001) owns 1001+1002 (active), 1001+1003+1007 and 1001+1005 (not);
    // Borin (1002) owns 1002+1008 (active); Yara (1007) owns 1007+1008 (active) and 1007+1004 (not); Orin (1008)
    // owns 1008+1001 (active). The commander owns none and is left out.
    User::level = 20;
    HeroGroupAllUIDialog::Open();
    playertest::frames(2);
    auto* all = Tavrel::UIManager::instance().GetUI<HeroGroupAllUIDialog>();
    ASSERT_TRUE(showing(all));
    // One row per hero in lineup order, without the commander. Seven bonds are listed and four are
    // active, so the total of 4 counts active bonds only. Lia's second bond fails because 1003 is
    // absent, although 1007 stands in the lineup.
    const std::vector<std::vector<bool>> active = {{true, false, false}, {true}, {true, false}, {true}};
    ASSERT_EQ(all->items().size(), active.size());
    EXPECT_EQ(all->total(), 4);
    EXPECT_EQ(text(all, "Text_count"), "4");
    for (std::size_t i = 0; i < active.size(); ++i) {
        auto lines = all->items()[i]->lines();
        ASSERT_EQ(lines.size(), active[i].size()) << "hero " << i;
        for (std::size_t j = 0; j < lines.size(); ++j)
            EXPECT_NE(lines[j]->text().find(active[i][j] ? HeroGroupText::kActive : HeroGroupText::kInactive),
                      std::string::npos)
                << "hero " << i << ", bond " << j;
    }
    shot("hero_group_all.png");
    // The first dialog is taken down before the single-hero one opens, so the second screenshot
    // does not show both.
    Tavrel::PopUpManager::instance().RemovePopUp(all);

    HeroGroupUIDialog::ShowDialog(1001);
    playertest::frames(2);
    auto* one = Tavrel::UIManager::instance().GetUI<HeroGroupUIDialog>();
    ASSERT_TRUE(showing(one));
    auto items = one->items();
    ASSERT_EQ(items.size(), 3u);
    // The second bond is 1001+1003+1007; without its owner 1001, two member icons remain.
    EXPECT_EQ(items[1]->memberIcons().size(), 2u) << "the owner stands apart";
    shot("hero_group.png");

    HeroGroupUIDialog::ShowDialog(1012);
    EXPECT_EQ(toasts.back(), "This hero has no bonds");
}

TEST_F(HeroDialogs, LineupBonusRowsAndTheirTexts) {
    EXPECT_EQ(BattleArrayConfig::parseBonuses("2:5:30|1:1:10").size(), 2u);
    // Entries are parted by "|" and their fields by ":". The first has only two fields and is
    // dropped; the other two share the keys 2 and 1, so their values add up: 7 + 3 = 10.
    auto bonuses = BattleArrayConfig::parseBonuses("2:5|2:1:7|2:1:3");
    ASSERT_EQ(bonuses.size(), 1u) << "an entry of two parts is skipped";
    EXPECT_EQ(bonuses.at(2).at(1), 10);

    BattleArrayInfoUIDialog::Open(1, 7);
    playertest::frames(2);
    auto* dialog = Tavrel::UIManager::instance().GetUI<BattleArrayInfoUIDialog>();
    ASSERT_TRUE(showing(dialog));
    const auto& shown = dialog->shown();
    ASSERT_FALSE(shown.empty());
    // Strictly greater, so two rows for the same team size would fail as well as a wrong order.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i - 1]->team_alive_count, shown[i]->team_alive_count) << "largest team first";
    int highlighted = 0;
    for (BattleArrayInfoUITpl* row : dialog->rows())
        highlighted += row->node()->findDeep("Text_attr_use")->activeSelf() ? 1 : 0;
    EXPECT_EQ(highlighted, 1) << "seven heroes highlight the row of six";
    shot("battle_array.png");

    BattleArrayConfig config;
    // 9 per mille is 0.9 percent. The text shows whole percents cut down, hence "+0%"; rounding to
    // the nearest would give "+1%".
    config.attribute_change_permillage = "3:1:9";
    config.Initialize();
    EXPECT_NE(BattleArrayInfoUITpl::BonusText(config).find("+0%"), std::string::npos);
}

}  // namespace
