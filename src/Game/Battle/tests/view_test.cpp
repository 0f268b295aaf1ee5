/*
 * Plays a sample arena battle in a headless window with the real tables and layouts, and checks
 * what ends up on screen. The fixture writes the tables, starts the asset manager, opens the
 * window and then builds the battle field, each step resting on the ones before it. Tests then
 * drive the control or a single card, move time on with frames, and read widgets, sounds and
 * positions. The replay test also saves two screenshots under build/shots.
 */
#include <google/protobuf/text_format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/SpineHero.h"
#include "Game/Battle/tests/BattleKit.h"
#include "Game/Battle/tests/BattleLayouts.h"
#include "Game/Battle/widgets/EntityAvatarBattleUI.h"
#include "Game/Battle/widgets/TeammateHeroBattleUI.h"
#include "engine/platform/Window.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/tests/ShotKit.h"
#include "framework/ui/tests/UITestKit.h"

using namespace battletest;
namespace fs = std::filesystem;

namespace {

// Gives an empty string when the file cannot be opened, so a wrong path shows up later as missing
// content and not here.
std::string readSource(const std::string& relative) {
    std::ifstream in(fs::path(CORVALA_SOURCE_DIR) / relative);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The report is kept as protobuf text. If the file is missing the result is an empty message, and
// tests then fail when they look for its fighters.
MsgLobbyBattleReport sampleReport() {
    MsgLobbyBattleReport report;
    google::protobuf::TextFormat::ParseFromString(
        readSource("src/Game/Battle/content/assets/GameRes/BattleReports/sample_arena.txtpb"), &report);
    return report;
}

// A group of six hero slots: the defenders at the top, the attackers at the bottom.
engine::Node* group(engine::Node* parent, float y) {
    engine::Node* g = layoutNode("PlayerGroupUITpl", parent);
    g->setAnchoredPosition({0, y});
    return g;
}

// Holds everything one arena battle needs. Each test gets a fresh fixture, with the control ready
// but no battle started.
class BattleViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* table : {"cfg/skill/cfg_skill_effect", "cfg/skill/cfg_skill_effect_content",
                                  "cfg/skill/cfg_skill_buff", "cfg/cfg_npc"})
            content.text(std::string("Assets/GameRes/Dat/") + table + ".csv",
                         readSource(std::string("src/Game/Battle/content/tables/") + table + ".csv"));
        // The skill and hero tables belong to the Hero sources, while the ones above come from
        // Battle.
        content.text("Assets/GameRes/Dat/cfg/skill/cfg_skill.csv",
                     readSource("src/Game/Hero/content/tables/cfg/skill/cfg_skill.csv"));
        content.text("Assets/GameRes/Dat/cfg/hero/cfg_hero.csv",
                     readSource("src/Game/Hero/content/tables/cfg/hero/cfg_hero.csv"));
        // The tables have to be written out before the asset manager is initialised on the next
        // line.
        content.write();
        Tavrel::AssetsLoadManager::Instance().Initialize(Tavrel::AssetMode::ASSET_BUNDLE);
        window = engine::Window::open({.width = 720, .height = 1280, .headless = true, .installHooks = false});
        // A fatal assertion ends SetUp here, since the field and the control cannot be built
        // without a window.
        ASSERT_NE(window, nullptr);
        host = uitest::setUp(shotkit::allEnglishTexts());
        auto& global = Tavrel::CommonGlobalConfig::Instance();
        // With 3 active fighters out of at most 6 on a team, the others wait as reserves, which
        // the replay test relies on when 13 comes in.
        global.BATTLE_ACTIVE_COUNT = 3;
        global.BATTLE_TEAM_HERO_COUNT_MAX = 6;
        engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
        field = engine::Node::create("BattleField", layer);
        field->stretch();
        auto* back = field->addComponent<engine::Image>();
        back->setColor(engine::Color::rgba8(46, 58, 44));
        useCheckoutLayouts();
        // Both groups must be in place before init, which works on the slots they hold.
        control.top_player_group_ui_tpl = group(field, 300);
        control.bottom_player_group_ui_tpl = group(field, -400);
        control.init();
        // Makes the battle count as on screen. Effects would otherwise play without their sounds.
        selectRenderLayer(control.getSkillLayer());
        control.onTop();
    }
    // The selected layer is shared state and would carry over into the next test.
    void TearDown() override { selectRenderLayer(0); }

    testcontent::Content content;
    engine::Window* window = nullptr;
    uitest::RecordingHost* host = nullptr;
    engine::Node* field = nullptr;
    // Declared last and so destroyed first, while the content it draws on still exists.
    ArenaBattlePlayControl control;
};

}  // namespace

TEST_F(BattleViewTest, ArenaReplayShowsBarsNumbersAndBuffs) {
    int finished = 0;
    control.showBattle(sampleReport(), {&control, [&](bool) { ++finished; }});
    // The result is null both when 11 is not on the field and when its widget is of another kind,
    // so the check below covers both.
    auto* slime = dynamic_cast<EntityAvatarBattleUI*>(control.getEntity(11));
    ASSERT_NE(slime, nullptr);
    // Into the first round's third step: the fireball has hit both targets and set them burning.
    frames(1.0 + 0.5 + 4.6);
    // Attribute 13 is the HP that hits lower. Being below attribute 1 shows that the damage has
    // already reached the fighter's data.
    EXPECT_LT(slime->getEntityInfo()->getFightAttr(13), slime->getEntityInfo()->getFightAttr(1));
    EXPECT_GT(slime->getBuffProxy()->count(), 0);
    EXPECT_NE(std::find(host->sounds.begin(), host->sounds.end(), "sk_bundle_fireball"), host->sounds.end())
        << "effects sound while the battle is on screen";
    fs::path dir = fs::path(CORVALA_SOURCE_DIR) / "build/shots";
    // Does nothing when the folder is already there.
    fs::create_directories(dir);
    EXPECT_TRUE(window->screenshot((dir / "battle_mid.png").string()));
    // Long enough for the rest of the replay, so the callback must have come exactly once by the
    // end.
    frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(control.getEntity(13)) << "the reserve came in";
    EXPECT_TRUE(window->screenshot((dir / "battle_end.png").string()));
}

TEST_F(BattleViewTest, RepeatedHitsLeaveTheCardWhereItStood) {
    auto* card = dynamic_cast<EntityAvatarBattleUI*>(control.teammates_defenders()[0]);
    ASSERT_NE(card, nullptr);
    auto report = sampleReport();
    card->show(EntityInfoFactory::createEntityInfo(report.mutable_entity_defend(0)), true);
    const glm::vec2 rest = card->node()->anchoredPosition();
    // The second hit comes at 0.2 s and the third at 0.3 s, while earlier movement may still be
    // running. If a hit took the card's current position as its resting place, each overlap would
    // push the card a little further away.
    card->playBeAttackedAnim();
    frames(0.2);
    card->playBeAttackedAnim();
    frames(0.1);
    card->playBeAttackedAnim();
    frames(1.0);
    // Compared exactly, because the card must return to the stored position and not merely close
    // to it.
    EXPECT_EQ(card->node()->anchoredPosition(), rest);
}

// The other player's heroes are drawn as portraits only, while the player's own heroes keep their figures.
TEST_F(BattleViewTest, ArenaEnemiesHaveNoFigure) {
    // The callback is left empty, as this test looks only at the widgets made at the start.
    control.showBattle(sampleReport(), {});
    // Pairs each side with whether its heroes should have a place for a figure: false for the
    // defenders, true for the attackers.
    for (const auto& [side, figures] : {std::pair{control.teammates_defenders(), false}, {control.teammates(), true}}) {
        // Must stop the test here, because front on an empty list is undefined.
        ASSERT_FALSE(side.empty());
        auto* hero = dynamic_cast<TeammateHeroBattleUI*>(side.front());
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(static_cast<bool>(hero->spine_rect_transform), figures);
    }
    engine::Node* top = control.top_player_group_ui_tpl.get();
    EXPECT_TRUE(top->getComponentsInChildren<SpineHero>(true).empty()) << "no figure is made for the enemies";
    // The replay has barely begun, so it is stopped before the fixture goes away.
    control.reset();
}
