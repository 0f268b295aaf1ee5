// The talent table, the talent rules of the hero store and the talent panel, over the sample tables.

#include <gtest/gtest.h>

#include "Game/Hero/HeroTalentConfig.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroGrowth/tests/GrowthKit.h"
#include "Game/HeroGrowth/widgets/HeroTalentUITpl.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "HeroProtocol.pb.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/ButtonEx.h"

namespace {

using herotest::HeroScreens;
using ServerShared::HeroTalent;
using ServerShared::JobType;
using AttrMap = HeroTalentConfigManager::AttrMap;
// kFight is the first half of an AttrMap key and the other three are the second half, which is
// also what small_type() returns.
constexpr int32_t kFight = 2, kHp = 1, kAttack = 4, kDefend = 5;

// The conversions do not mirror each other for every value. Common has no job of its own and
// becomes WU_JIANG, which converts back to Warrior, and an unknown job such as 9 also becomes
// Warrior.
TEST(HeroTalentEx, JobsAndTalentsConvertWithFixedFallbacks) {
    EXPECT_EQ(HeroTalentEx::ToHeroTalent(JobType::WU_JIANG), HeroTalent::Warrior);
    EXPECT_EQ(HeroTalentEx::ToHeroTalent(JobType::GONG_JIANG), HeroTalent::Archer);
    EXPECT_EQ(HeroTalentEx::ToHeroTalent(JobType::MOU_SHI), HeroTalent::Wizard);
    EXPECT_EQ(HeroTalentEx::ToHeroTalent(static_cast<JobType>(9)), HeroTalent::Warrior);
    EXPECT_EQ(HeroTalentEx::ToJobType(HeroTalent::Wizard), JobType::MOU_SHI);
    EXPECT_EQ(HeroTalentEx::ToJobType(HeroTalent::Archer), JobType::GONG_JIANG);
    EXPECT_EQ(HeroTalentEx::ToJobType(HeroTalent::Common), JobType::WU_JIANG);
}

class Talents : public HeroScreens {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        growthtest::addGrowthLayouts();
        // Chosen against the sample costs: raising common from 3 to 4 takes 4 of goods 10002,
        // which 5 cover, while the first wizard level takes 5 of goods 10003, and 3 do not.
        growthtest::holdGoods({{10002, 5}, {10003, 3}});
    }
    // Writes the four levels into the hero store in the form of a server answer. Tests also call
    // it with the panel already open, to change what the panel shows.
    static void setLevels(int common, int warrior, int archer, int wizard) {
        ProtoMessage::MsgHeroTalentInfo levels;
        levels.set_result_code(1);
        levels.set_common_level(common);
        levels.set_warrior_level(warrior);
        levels.set_archer_level(archer);
        levels.set_wizard_level(wizard);
        HeroProxy::getInstance().set_hero_talent(levels);
    }
    HeroTalentUITpl* open() {
        engine::Node* root = engine::layout::instantiate(
            "HeroTalentUITpl", Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI));
        EXPECT_TRUE(root);
        if (!root) return nullptr;
        auto* panel = Tavrel::SceneObjectEx::AddComponentIfNeeded<HeroTalentUITpl>(root);
        playertest::frames(1);
        // Showing the panel comes before setLevels(), so the levels it displays have reached it as
        // an update while it was open. Tests start from common 3, warrior 2, archer 3 and wizard
        // 0.
        panel->OnShowPanel();
        sent("lobby/out/hero_talent_get_all");
        setLevels(3, 2, 3, 0);
        playertest::frames(2);
        return panel;
    }
    // The bonus rows shown: name, value, increase.
    std::vector<std::vector<std::string>> bonuses(HeroTalentUITpl* panel) {
        std::vector<std::vector<std::string>> out;
        engine::Node* content = bound<engine::Component>(panel, "Property_Content")->node();
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            engine::Node* row = content->child(i);
            auto* cell = row->getComponent<PropertyDisplayUITpl>().get();
            // Rows that are switched off are skipped, so the result holds just the bonuses a
            // player would see, in the order of their nodes.
            if (!row->activeSelf() || !cell) continue;
            out.push_back({text(cell, "Property_Name"), text(cell, "Property_Current"), text(cell, "Property_Add")});
        }
        return out;
    }
    static bool interactable(HeroTalentUITpl* panel, std::string_view key) {
        return bound<engine::Button>(panel, key)->interactable();
    }
};

TEST_F(Talents, TheIncreaseIsTheNextRowMinusThisOneAndAttackItemsFold) {
    auto& table = HeroTalentConfigManager::getInstance();
    engine::Ptr<HeroTalentConfig> row = table.GetByLevel(HeroTalent::Common, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cost_id, 10002);
    EXPECT_EQ(row->cost_count, 1);
    ASSERT_EQ(row->attribute_values.size(), 2u) << "minimum and maximum attack are one entry";
    EXPECT_EQ(row->attribute_values[1].value(), 24);
    AttrMap add_rate, add_value;
    engine::Ptr<HeroTalentConfig> next;
    ASSERT_TRUE(table.GetNextLevel(HeroTalent::Common, 1, add_rate, add_value, next));
    EXPECT_EQ(next->level, 2);
    // Row 2 minus row 1, kept apart as flat values and rates: 80 HP and 24 attack in one map, an
    // HP rate of 5 in the other. The panel shows that rate as .5%, so rates count in thousandths.
    EXPECT_EQ(add_value, (AttrMap{{{kFight, kHp}, 80}, {{kFight, kAttack}, 24}}));
    EXPECT_EQ(add_rate, (AttrMap{{{kFight, kHp}, 5}}));
    EXPECT_FALSE(table.GetNextLevel(HeroTalent::Common, 5, add_rate, add_value, next)) << "5 is the last level";
    // A failed lookup must also clear its outputs. They still hold the increase from the
    // successful call above, and a caller could otherwise show it as a bonus of the last level.
    EXPECT_TRUE(add_rate.empty() && add_value.empty() && !next);
    EXPECT_FALSE(table.HasNextLevel(HeroTalent::Warrior, 5, next));
    // Level 0 means a talent not raised yet. It still has a next level, the first row of its
    // table.
    EXPECT_TRUE(table.HasNextLevel(HeroTalent::Warrior, 0, next));
    EXPECT_EQ(next->cid, 20001);
    EXPECT_EQ(table.GetByLevel(HeroTalent::Warrior, 1)->attribute_values[1].small_type(), kDefend);
}

TEST_F(Talents, TheCommonTalentPacesTheOthersAndCostsAreCountedFromTheGoodsHeld) {
    HeroProxy& store = HeroProxy::getInstance();
    setLevels(3, 2, 3, 0);
    // Common is at 3. Warrior at 2 and wizard at 0 are below it and may rise, while archer at 3
    // has caught up and must wait. Common itself is not held back by this rule.
    struct Case {
        HeroTalent talent;
        bool can;
        std::string error;
    } cases[] = {
        {HeroTalent::Common, true, ""},
        {HeroTalent::Warrior, true, ""},
        {HeroTalent::Archer, false, "Raise the common talent first."},
        {HeroTalent::Wizard, true, ""},  // below common, but checked without cost
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(store.IsHeroTalentCanLevelUp(c.talent, error, false), c.can);
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The same talent passed a moment ago without the cost. The last argument decides whether the
    // goods held are counted as well.
    EXPECT_FALSE(store.IsHeroTalentCanLevelUp(HeroTalent::Wizard, error, true)) << "5 of 10003 needed, 3 held";
    EXPECT_EQ(error, "Not enough " + GoodsConfigManager::getInstance().getConfig(10003)->name() + ".");
    setLevels(5, 2, 3, 0);
    EXPECT_FALSE(store.IsHeroTalentCanLevelUp(HeroTalent::Common, error, true));
    // At level 5 there is no next row and so no cost to compare, and the message names the level,
    // not the goods.
    EXPECT_EQ(error, "This talent is at its highest level.");
    // A negative level is read back as 0, so code that uses the level as a row number or compares
    // it with others starts from the unraised state.
    ProtoMessage::MsgHeroTalentInfo negative;
    negative.set_common_level(-4);
    store.set_hero_talent(negative);
    EXPECT_EQ(store.GetHeroTalentLevel(HeroTalent::Common), 0);
}

TEST_F(Talents, ThePanelShowsTheChosenTalentItsIncreaseAndCostAndLevelsItUp) {
    HeroTalentUITpl* panel = open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currentTalent(), HeroTalent::Common);
    EXPECT_EQ(text(panel, "Common_Level"), "Lv.3");
    EXPECT_EQ(text(panel, "Archer_Level"), "Lv.3");
    EXPECT_EQ(text(panel, "Wizard_Level"), "Lv.0");
    EXPECT_EQ(text(panel, "Talent_Name"), "Bonus to every hero");
    // Level 3 of the common talent: 3 x 80 = 240 HP, 3 x 24 = 72 attack and a rate of 15, shown as
    // 1.5%. The rate and the flat value of HP are separate rows, and the brackets hold the gain of
    // level 4.
    EXPECT_EQ(bonuses(panel), (std::vector<std::vector<std::string>>{
                                  {"HP", "+1.5%", "(+.5%)"}, {"HP", "+240", "(+80)"}, {"Attack", "+72", "(+24)"}}));
    EXPECT_EQ(text(panel, "Cost_Txt"), "/4");
    // The held count sits inside colour markup, so it is looked for between a closing and an
    // opening bracket, whatever the colour. The needed amount is a label of its own, "/4".
    EXPECT_NE(text(panel, "Thing_Count_Txt").find(">5<"), std::string::npos);
    // The dot is lit because 5 held cover the 4 needed and common has a higher level to go to.
    EXPECT_TRUE(shown(panel, "LevelUp_RP"));
    shot("talent_panel.png");

    tap(panel, "LevelUp_Btn");
    auto up = sent("lobby/out/hero_talent_level_up");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]["talent_type"], "1");
    EXPECT_TRUE(shown(panel, "Common_Play_PS")) << "the level-up effect of the chosen talent";
    EXPECT_FALSE(shown(panel, "Warrior_Play_PS"));
}

TEST_F(Talents, RefusalsAreLocalAndSendNothing) {
    HeroTalentUITpl* panel = open();
    ASSERT_TRUE(panel);
    // The chosen tab shows active and the others greyed; every tab stays clickable.
    const auto tabStates = [&] {
        std::vector<Tavrel::ButtonExState> states;
        for (const char* key : {"Common_Btn", "Warrior_Btn", "Archer_Btn", "Wizard_Btn"}) {
            auto* tab = bound<Tavrel::ButtonEx>(panel, key);
            // A tab that is not found is given a state that no expected list contains, so the
            // comparison fails instead of the test crashing on a null button.
            states.push_back(tab ? tab->State() : Tavrel::ButtonExState::InActiveNoneClick);
            EXPECT_TRUE(tab && tab->interactable()) << key;
        }
        return states;
    };
    using enum Tavrel::ButtonExState;
    EXPECT_EQ(tabStates(), (std::vector{ActivateClick, InActiveClick, InActiveClick, InActiveClick}));
    tap(panel, "Archer_Btn");
    EXPECT_EQ(tabStates(), (std::vector{InActiveClick, InActiveClick, ActivateClick, InActiveClick}));
    EXPECT_EQ(text(panel, "Talent_Name"), "Bonus to archer heroes");
    EXPECT_FALSE(shown(panel, "LevelUp_RP")) << "archer stands level with common";
    // Archer is refused by the pacing rule before any request is made, and a toast tells the
    // player why.
    tap(panel, "LevelUp_Btn");
    playertest::frames(2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Raise the common talent first.");

    tap(panel, "Wizard_Btn");
    EXPECT_NE(text(panel, "Thing_Count_Txt").find(">3<"), std::string::npos);
    // Wizard needs 5 and 3 are held, so the count turns red.
    EXPECT_NE(text(panel, "Thing_Count_Txt").find(std::string(Tavrel::ColorUtil::RED)), std::string::npos);
    tap(panel, "LevelUp_Btn");
    playertest::frames(3);
    EXPECT_TRUE(Tavrel::UIManager::instance().GetUI<HowToGetUIDialog>()) << "too few goods: the way to get them";
    EXPECT_TRUE(sent("lobby/out/hero_talent_level_up").empty());

    // Raises common to its last level while the panel is open, which also leaves archer at 3 below
    // common.
    setLevels(5, 2, 3, 0);
    tap(panel, "Common_Btn");
    for (const auto& row : bonuses(panel)) EXPECT_EQ(row[2], "(Max)");
    EXPECT_FALSE(shown(panel, "Cost_Root"));
    // Greyed but still clickable, so the tap below reaches the panel and the player is told the
    // reason. A state without clicks would stay silent.
    EXPECT_EQ(bound<Tavrel::ButtonEx>(panel, "LevelUp_Btn")->State(), InActiveClick) << "greyed at the top level";
    tap(panel, "LevelUp_Btn");
    playertest::frames(2);
    EXPECT_EQ(toasts.back(), "This talent is at its highest level.");
    EXPECT_TRUE(sent("lobby/out/hero_talent_level_up").empty());
}

// A player who cannot pay for a talent is shown where its cost is had, never an empty list of sources.
TEST_F(Talents, ATalentShortOfItsCostListsWhereTheCostIsHad) {
    HeroTalentUITpl* panel = open();
    ASSERT_TRUE(panel);
    // Empties the goods that SetUp handed out, so that no talent can be paid for.
    growthtest::holdGoods({{10002, 0}, {10003, 0}});
    // Archer goes down to 2, below common at 3. At 3 the pacing rule would answer with a toast and
    // the dialog with the sources would not open.
    setLevels(3, 2, 2, 0);
    playertest::frames(2);
    // Each entry is the row's text, a bar and then the row's link, joined the same way as the
    // sources collected below. "Sold for gems in the shop.|2|1" has the link 2|1.
    const std::vector<std::string> tome = {"Sold for gems in the shop.|2|1",
                                           "Often among the mystic shop's wares.|2|0"};
    struct Case {
        const char* tab;
        std::string title;
        std::vector<std::string> sources;
    } cases[] = {
        {"Common_Btn", "How to get Tome", tome},
        {"Warrior_Btn", "How to get Tome", tome},
        {"Archer_Btn", "How to get Tome", tome},
        {"Wizard_Btn",
         "How to get Ticket",
         {"Earned from summon rewards.|8", "Sold for gems in the shop.|2|1",
          "Sold in the goddess's daily shop.|108|1"}},
    };
    // A node or label that is not there yields "(none)", which shows up as a readable mismatch
    // instead of a null access.
    auto textOf = [](engine::Node* root, const char* name) {
        engine::Node* node = root->findDeep(name);
        auto label = node ? node->getComponent<engine::Text>() : nullptr;
        return label ? label->text() : std::string("(none)");
    };
    for (const Case& c : cases) {
        tap(panel, c.tab);
        tap(panel, "LevelUp_Btn");
        playertest::frames(3);
        auto* dialog = Tavrel::UIManager::instance().GetUI<HowToGetUIDialog>();
        ASSERT_TRUE(dialog) << c.tab;
        EXPECT_EQ(textOf(dialog->node(), "Text_title"), c.title) << c.tab;
        std::vector<std::string> sources;
        for (auto* row : dialog->rows()) sources.push_back(textOf(row->node(), "Text_content") + "|" + row->link());
        EXPECT_EQ(sources, c.sources) << c.tab;
        // Closed after each tab, so that the next lookup cannot find the dialog of the tab before.
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
        playertest::frames(2);
    }
    EXPECT_TRUE(sent("lobby/out/hero_talent_level_up").empty());
}

TEST_F(Talents, TheHeroGridPagesThroughEveryHeroOfTheTalentOwnedOnesFirst) {
    HeroTalentUITpl* panel = open();
    ASSERT_TRUE(panel);
    const auto& all = panel->heroes(HeroTalent::Common);
    ASSERT_EQ(all.size(), 13u) << "every table hero with a job, less 1002 and 1003";
    for (const auto& entry : all) EXPECT_NE(entry.config->cid, 1002);
    // Counts the unbroken run of owned heroes at the front. If the loop after it met another owned
    // hero, the order would be wrong.
    std::size_t owned = 0;
    while (owned < all.size() && all[owned].had) ++owned;
    for (std::size_t i = owned; i < all.size(); ++i) EXPECT_FALSE(all[i].had) << "owned heroes come first";
    EXPECT_FALSE(interactable(panel, "Pre_Btn"));
    EXPECT_TRUE(interactable(panel, "Next_Btn"));
    // Thirteen heroes at six to a page make pages of 6, 6 and 1. Two taps reach the third and last
    // page, where one icon is shown and the next button is off.
    tap(panel, "Next_Btn");
    tap(panel, "Next_Btn");
    EXPECT_EQ(panel->currentPage(), 3);
    EXPECT_FALSE(interactable(panel, "Next_Btn"));
    EXPECT_TRUE(shown(panel, "IconHero02UITpl1"));
    EXPECT_FALSE(shown(panel, "IconHero02UITpl2"));
    tap(panel, "Warrior_Btn");
    EXPECT_EQ(panel->currentPage(), 1) << "another talent starts at the first page";
    for (const auto& entry : panel->heroes(HeroTalent::Warrior)) EXPECT_EQ(entry.config->job, 1);
}

// A hero not yet owned shows his own row, greyed and with no level, also in an icon that showed an owned hero on
// an earlier page.
TEST_F(Talents, AHeroNotOwnedShowsNoLevelWhereAnOwnedOneStoodBefore) {
    HeroTalentUITpl* panel = open();
    ASSERT_TRUE(panel);
    const auto& all = panel->heroes(HeroTalent::Common);
    std::size_t first_missing = 0;
    while (first_missing < all.size() && all[first_missing].had) ++first_missing;
    ASSERT_LT(first_missing, all.size()) << "the sample player lacks some heroes";
    // With at least six owned heroes in front, each icon of the first page shows an owned hero.
    // The icon watched here has therefore held one before it is given a hero not owned.
    ASSERT_GE(first_missing, 6u) << "the first page shows owned heroes only";
    // The hero at index i sits on page i / 6 + 1 in icon i % 6 + 1. Index 8, for example, is the
    // third icon of the second page, one tap on from the first.
    const std::string slot = "IconHero02UITpl" + std::to_string(first_missing % 6 + 1);
    // The icons are reused from page to page, so this node is kept and read again after the
    // paging.
    engine::Node* icon = bound<engine::Component>(panel, slot)->node();
    EXPECT_TRUE(icon->findDeep("hero_level_text")->activeInHierarchy()) << "an owned hero shows his level";
    for (std::size_t page = 1; page <= first_missing / 6; ++page) tap(panel, "Next_Btn");
    EXPECT_EQ(icon->findDeep("Text_name")->getComponent<engine::Text>()->text(), all[first_missing].config->name());
    EXPECT_FALSE(icon->findDeep("hero_level_text")->activeInHierarchy()) << all[first_missing].config->cid;
    // The icon must let go of the earlier hero's record as well as hide his level, or it would
    // still answer for a hero it no longer shows.
    EXPECT_FALSE(icon->getComponent<IconHero02UITpl>()->heroInfo());
}

}  // namespace
