// A whole monster fight in the common monster scene, from the sample report and the packed sample content:
// figures, bars, names and the log on screen, the reserve coming in, the end, and the result asked for once.

#include "Game/Battle/preview/ui/SkillEffectPreviewUIScene.h"
#include "Game/Battle/tests/BattleScreenKit.h"
#include "Game/Battle/ui/CommonMonsterBattleUIScene.h"
#include "Game/Battle/widgets/NormalMonsterBattleUI.h"
#include "Game/Campaign/DungeonMap.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/effects/UIParticleSystem.h"

using namespace battletest;

namespace {

class SceneTest : public BattleScreenTest {
  protected:
    CommonMonsterBattleUIScene* push() {
        CommonMonsterBattleUIScene::ShowParam param;
        param.report = std::make_shared<MsgLobbyBattleReport>(sampleReport());
        param.result_type = FightResultType::TRIAL;
        param.title = "Trial 3";
        Tavrel::SceneManager::instance().pushScene<CommonMonsterBattleUIScene>(engine::Any(param));
        frames(0.1);
        return Tavrel::UIManager::instance().GetUI<CommonMonsterBattleUIScene>();
    }
};

}  // namespace

TEST_F(SceneTest, AFullFightPlaysOnScreenAndAsksForItsResultOnce) {
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    auto& control = scene->playControl();
    EXPECT_TRUE(control.playing());
    EXPECT_EQ(control.GetStatistical().beattackdic.size(), 4u) << "the statistics are complete from the start";
    EXPECT_EQ(scene->node()->findDeep("Dungeon_map")->getComponent<engine::Image>()->sprite(),
              DungeonMap::getRenderMaterial())
        << "the campaign's map is behind the fight";
    frames(1.0 + 0.5 + 4.0);
    auto* front = dynamic_cast<NormalMonsterBattleUI*>(control.getEntity(10));
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front->figure(), nullptr);
    IPSM_Extension* field = control.getPSME();
    ASSERT_NE(field, nullptr) << "the scene's layout carries the battlefield extension";
    ASSERT_NE(field->getTargetGroup(front->transform(), false), nullptr);
    EXPECT_EQ(field->getTargetGroup(front->transform(), false)->name(), "Avatar_Spine_EnemyGroupUITpl");
    EXPECT_EQ(field->getTargetGroup(front->transform(), true)->name(), "PlayerGroupUITpl");
    EXPECT_FALSE(scene->battleReport()->lines().empty());
    EXPECT_TRUE(shot("battle_monsters.png"));
    auto* hero = control.getEntity(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->transform()->findDeep("Image_avatar")->getComponent<engine::Image>()->sprite())
        << "a hero widget placed while its group was hidden still shows its fighter";
    frames(40);
    EXPECT_FALSE(control.playing());
    EXPECT_EQ(scene->resultOpenCount(), 1);
    auto* result = Tavrel::UIManager::instance().GetUI(FightResultScreen::kClass);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsShow());
    EXPECT_NE(control.getEntity(13), nullptr) << "the reserve came in";
    EXPECT_TRUE(shot("battle_monsters_end.png"));
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
    EXPECT_EQ(scene->resultOpenCount(), 1) << "leaving after the end asks for nothing more";
}

TEST_F(SceneTest, SkippingOpensTheResultAtOnceAndTheStoppedReplayStaysQuiet) {
    CommonMonsterBattleUIScene* scene = push();
    ASSERT_NE(scene, nullptr);
    frames(2.0);
    scene->node()->findDeep("Button_return")->getComponent<engine::Button>()->onClick.invoke();
    EXPECT_EQ(scene->resultOpenCount(), 1);
    EXPECT_TRUE(Tavrel::UIManager::instance().GetUI(FightResultScreen::kClass)->IsShow());
    EXPECT_EQ(scene->playControl().GetStatistical().attackdic.size(), 3u);
    frames(40);
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
    EXPECT_EQ(scene->resultOpenCount(), 1);
}

TEST_F(SceneTest, ThePreviewPlaysItsSampleSkillOnItsTargetsWhenTheCasterIsTapped) {
    Tavrel::SceneManager::instance().pushScene<SkillEffectPreviewUIScene>();
    frames(0.1);
    auto* scene = Tavrel::UIManager::instance().GetUI<SkillEffectPreviewUIScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->preview(), nullptr);
    ASSERT_NE(scene->extension(), nullptr);
    EXPECT_EQ(PSM_TestExtension::getInstance(), scene->extension());
    auto* manager = Tavrel::UIParticleSystemManager::getInstance();
    ASSERT_NE(manager, nullptr) << "the scene brings a particle manager when the client has none";
    const int errors = engine::log::errorCount();
    engine::PointerEventData tap;
    scene->preview()->onPointerClick(tap);
    EXPECT_EQ(manager->getCurrentRenderLayer(), TestP::kDefaultLayer);
    EXPECT_EQ(host->sounds.back(), "sk_preview_prepare");
    frames(0.55);
    EXPECT_TRUE(scene->extension()->shapeshifted()) << "the sample skill zooms the enemies in";
    frames(0.65);
    EXPECT_TRUE(shot("skill_preview.png"));
    frames(3.5);
    EXPECT_FALSE(scene->extension()->shapeshifted()) << "and out again after the last hit";
    EXPECT_EQ(scene->preview()->finishCount(), 3);
    EXPECT_EQ(engine::log::errorCount(), errors) << "every sample effect has its template";
    Tavrel::SceneManager::instance().popScene();
    frames(0.1);
}
