// The shared replay of two players' lineups, on screen with the packed sample content: the result dialog opens
// exactly once whether the replay ends or the player leaves, and the log fills before it is first opened.

#include "Game/Battle/BattleScreens.h"
#include "Game/Battle/EntityInfo.h"
#include "Game/Battle/FightOpponent.h"
#include "Game/Battle/preview/ui/SkillEffectPreviewUIScene.h"
#include "Game/Battle/tests/BattleScreenKit.h"
#include "Game/Battle/widgets/BattleReportUITpl.h"
#include "Game/Campaign/ui/PVPBattleUIScene.h"
#include "Game/Campaign/widgets/DungeonEntityAvatarBattleUI.h"
#include "Game/Item/ThingFactory.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/SceneManager.h"

using namespace battletest;

namespace {

class ReplayScene : public BattleScreenTest, public engine::Object {
  protected:
    // Starts a replay the player lost and counts how often its result is handed on.
    PVPBattleUIScene* start() {
        sceneUnder();
        report = sampleReport();
        PVPBattleUIScene::showBattle("Blue", "Red", &report, false, {PVPFightAward{2, "", -3}},
                                     {this, [this] { ++closed; }}, FightResultType::PVP);
        frames(0.1);
        auto* scene = Tavrel::UIManager::instance().GetUI<PVPBattleUIScene>();
        if (!scene) return nullptr;
        auto opener = scene->finish_call_back;
        scene->finish_call_back = {this, [this, opener] {
                                       ++opened;
                                       if (opener) opener();
                                   }};
        return scene;
    }
    // A scene to come back to: the stack never pops its last scene.
    static void sceneUnder() {
        Tavrel::SceneManager::instance().pushScene<SkillEffectPreviewUIScene>();
        frames(0.1);
    }
    static FightResultUIDialog::ViewData fight(FightResultType type, bool victory) {
        FightResultUIDialog::ViewData view;
        view.result_type = type;
        view.victory = victory;
        return view;
    }
    // Opens the result of that fight and lets it settle for that many seconds.
    FightResultUIDialog* openResult(const FightResultUIDialog::ViewData& view, double seconds) const {
        FightResultUIDialog::Open(view);
        frames(seconds);
        return result();
    }
    FightResultUIDialog* result() const { return Tavrel::UIManager::instance().GetUI<FightResultUIDialog>(); }
    void closeResult() const {
        result()->node()->findDeep("Button_close")->getComponent<engine::Button>()->onClick.invoke();
        frames(0.5);
    }
    static bool shown(FightResultUIDialog* dialog, const char* key) {
        engine::Node* node = dialog ? dialog->node()->findDeep(key) : nullptr;
        return node && node->activeInHierarchy();
    }

    MsgLobbyBattleReport report;
    int opened = 0;
    int closed = 0;
};

}  // namespace

TEST_F(ReplayScene, TheEndOpensTheResultOnceAndLeavingAfterwardsAsksForNothingMore) {
    PVPBattleUIScene* scene = start();
    ASSERT_NE(scene, nullptr);
    frames(3);
    EXPECT_TRUE(shot("pvp_fight.png"));
    ASSERT_NE(scene->battleReport(), nullptr);
    EXPECT_FALSE(scene->battleReport()->lines().empty()) << "the hidden log already holds the replay's lines";
    frames(60);
    EXPECT_EQ(opened, 1);
    FightResultUIDialog* dialog = result();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_TRUE(shown(dialog, "Group_Lose"));
    EXPECT_TRUE(shown(dialog, "Group_Stronger")) << "a lost fight offers the ways of getting stronger";
    EXPECT_TRUE(shown(dialog, "pvp_award"));
    EXPECT_TRUE(shot("pvp_result_lost.png"));
    engine::Ref<PVPBattleUIScene> held(scene);
    closeResult();
    EXPECT_EQ(opened, 1) << "closing the dialog pops the scene, which hands nothing on again";
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(!held || !held->IsShow());
}

TEST_F(ReplayScene, TheStatisticsNameTheOpponentTheFightWasStartedAgainstAndOnlyInThatFight) {
    FightOpponent::set("", 0, "Rival", true);
    ASSERT_NE(start(), nullptr);
    frames(63);
    FightResultUIDialog* dialog = result();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FightOpponent::take(), nullptr) << "the fight took the card";
    dialog->node()->findDeep("m_tongji")->getComponent<engine::Button>()->onClick.invoke();
    frames(0.2);
    auto* statistics = Tavrel::UIManager::instance().GetUI(FightStatisticsScreen::kClass);
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->node()->findDeep("m_othershengliText")->getComponent<engine::Text>()->text(), "Rival");
}

TEST_F(ReplayScene, EveryFighterShowsItsFaceFromTheFirstReplay) {
    PVPBattleUIScene* scene = start();
    ASSERT_NE(scene, nullptr);
    frames(0.5);
    int faces = 0;
    for (const char* group : {"PlayerGroupUITpl01", "PlayerGroupUITpl02"}) {
        for (int i = 1; i <= 6; ++i) {
            engine::Node* slot = scene->node()->findDeep(group)->findDeep("EntityUITpl_0" + std::to_string(i));
            if (!slot || !slot->activeInHierarchy()) continue;
            auto avatar = slot->findDeep("Image_avatar")->getComponent<engine::Image>();
            ASSERT_TRUE(avatar);
            EXPECT_TRUE(avatar->sprite()) << group << " slot " << i << " would be a white box";
            ++faces;
        }
    }
    EXPECT_EQ(faces, report.entity_attack_size() + std::min(report.entity_defend_size(), 3))
        << "each fighter on the field has its slot";
}

// The campaign page is built hidden on a new account's first entry, and its lineup cells are filled then.
TEST_F(ReplayScene, ALineupCellFilledWhileItsPageIsHiddenShowsTheHerosFace) {
    engine::Node* page = engine::Node::create("Page", uiLayer());
    page->setActive(false);
    engine::Node* cell = engine::Node::create("EntityUITpl_01", page);
    auto face = engine::Node::create("Image_avatar", cell)->addComponent<engine::Image>();
    engine::Node::create("Image_quality_level_frame_1", cell)->addComponent<engine::Image>();
    auto* widget = cell->addComponent<DungeonEntityAvatarBattleUI>();
    auto lineup = std::make_shared<MsgLobbyBattleReport>();
    auto* hero = lineup->add_entity_attack();
    hero->set_config_id(1001);
    hero->set_entity_type(1);
    hero->set_entity_role(2);
    widget->show(EntityInfoFactory::createEntityInfo(hero, lineup), false);
    ASSERT_TRUE(face->sprite()) << "the cell would stay a white box once the page shows";
    EXPECT_EQ(face->sprite()->name, "Assets/Textures/UIResources/Common/~pictures/Icon/Face/hero_1001.png");
}

TEST_F(ReplayScene, LeavingEarlyStopsTheReplayAndStillOpensTheResultOnce) {
    PVPBattleUIScene* scene = start();
    ASSERT_NE(scene, nullptr);
    frames(2);
    scene->node()->findDeep("Button_return")->getComponent<engine::Button>()->onClick.invoke();
    frames(0.1);
    EXPECT_EQ(opened, 1);
    ASSERT_NE(result(), nullptr);
    EXPECT_TRUE(result()->IsShow());
    frames(60);
    EXPECT_EQ(opened, 1) << "the stopped replay never finishes";
    closeResult();
    EXPECT_EQ(closed, 1);
}

TEST_F(ReplayScene, WithoutAReportNothingOpens) {
    PVPBattleUIScene::showBattle("Blue", "Red", nullptr, true, {}, {}, FightResultType::PVP);
    frames(0.1);
    auto* scene = Tavrel::UIManager::instance().GetUI<PVPBattleUIScene>();
    EXPECT_TRUE(!scene || !scene->IsShow());
}

TEST_F(ReplayScene, TheResultDialogIsAsTallAsWhatTheFightShows) {
    sceneUnder();
    auto boss = fight(FightResultType::HERO_PRACTICE_CHALLENGE_BOSS, true);
    boss.challenge_boss_damage_value = 3420;
    FightResultUIDialog* dialog = openResult(boss, 3);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(shown(dialog, "group_Damage")) << "the damage line shows while it counts up";
    for (const char* band : {"Canvas_1", "Canvas_3", "Canvas_award", "Canvas_4"})
        EXPECT_FALSE(shown(dialog, band)) << band;
    const float boss_height = dialog->node()->rect().height;
    EXPECT_TRUE(shot("hero_practice_boss_result.png"));
    closeResult();
    // The same cached dialog, for a lost fight with award lines, opens its bands again.
    auto lost = fight(FightResultType::PVP, false);
    lost.pvp_award = {PVPFightAward{2, "", -3}};
    dialog = openResult(lost, 3);
    ASSERT_NE(dialog, nullptr);
    for (const char* band : {"Canvas_award", "Canvas_4", "pvp_award", "Group_Stronger"})
        EXPECT_TRUE(shown(dialog, band)) << band;
    for (const char* band : {"Canvas_2", "Canvas_3"}) EXPECT_FALSE(shown(dialog, band)) << band;
    EXPECT_GT(dialog->node()->rect().height, boss_height + 50);
}

// A fight that pays only coins and experience, as a campaign boss beaten again does, shows them as figures and no
// empty band of item icons under them; a reward of an item opens the band.
TEST_F(ReplayScene, RewardsOfOnlyCoinsAndExperienceLeaveNoEmptyItemBand) {
    sceneUnder();
    auto won = fight(FightResultType::DUNGEON, true);
    for (const auto& [rewards, band] : {std::pair{"1:1:200|2:0:0", false}, std::pair{"1:1:200|1:2:10", true}}) {
        won.thing_award = *ThingFactory::CreateThings(rewards);
        FightResultUIDialog* dialog = openResult(won, 1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(shown(dialog, "Text_money")) << rewards;
        EXPECT_EQ(shown(dialog, "Canvas_3"), band) << rewards;
        EXPECT_EQ(shown(dialog, "thing_award"), band) << rewards;
        closeResult();
    }
}

// An arena win pays its medals and no items: the award line stands right under the banner, with no empty band for
// rewards between them.
TEST_F(ReplayScene, AnArenaWinShowsItsAwardLineRightUnderTheBanner) {
    sceneUnder();
    auto won = fight(FightResultType::PVP, true);
    won.pvp_award = {PVPFightAward{9, "", 20}};
    FightResultUIDialog* dialog = openResult(won, 1);
    ASSERT_NE(dialog, nullptr);
    engine::Node* banner = dialog->node()->findDeep("Canvas_Layout");
    engine::Node* line = dialog->node()->findDeep("PvpFightresultAwardUITpl(Clone)");
    ASSERT_TRUE(banner && line);
    ASSERT_TRUE(line->activeInHierarchy());
    // Heights in the dialog's own units, whatever scale it is drawn at.
    auto unit = [&dialog] {
        const auto box = dialog->node()->worldCorners();  // lower left first, upper right third
        return (box[2].y - box[0].y) / dialog->node()->rect().height;
    };
    const float banner_bottom = banner->worldCorners()[0].y;
    const float line_top = line->worldCorners()[2].y;
    EXPECT_GT(banner_bottom, line_top) << "the line stands under the banner";
    EXPECT_LT((banner_bottom - line_top) / unit(), 40) << "an empty band parts the banner from its award";
    EXPECT_TRUE(shot("arena_win_result.png"));

    // With a row of items the line stands right under that row, and a second row has room of its own.
    for (const char* rewards : {"1:2:120|5:10003:3", "1:2:120|5:10003:3|5:10004:2|5:10005:1|5:10006:1|5:10007:1"}) {
        closeResult();
        won.thing_award = *ThingFactory::CreateThings(rewards);
        dialog = openResult(won, 3);
        ASSERT_NE(dialog, nullptr);
        engine::Node* grid = dialog->node()->findDeep("thing_award");
        line = dialog->node()->findDeep("PvpFightresultAwardUITpl(Clone)");
        ASSERT_TRUE(grid && line && grid->childCount() > 0);
        float icons_bottom = grid->worldCorners()[2].y;
        for (std::size_t i = 0; i < grid->childCount(); ++i)
            icons_bottom = std::min(icons_bottom, grid->child(i)->worldCorners()[0].y);
        EXPECT_LE(grid->worldCorners()[0].y, icons_bottom + unit()) << rewards << ": the band holds every row";
        EXPECT_LT((icons_bottom - line->worldCorners()[2].y) / unit(), 40) << rewards << ": a gap under the items";
    }
}
