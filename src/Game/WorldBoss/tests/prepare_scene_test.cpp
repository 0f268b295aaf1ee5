// The world boss's prepare scene over the packed sample ladder (bosses 1 to 4, boss 3 with five rewards and boss 4
// with six): the browse buttons, the locked look and the reward slots follow the boss shown on every redraw, also
// when the scene reopens on the boss it showed last.

#include <gtest/gtest.h>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/WorldBoss/ui/WorldBossPrepareUIScene.h"
#include "UserProtocol.pb.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"

namespace {

class PrepareScene : public herotest::HeroScreens {
  protected:
    PrepareScene() : HeroScreens({"src/Game/WorldBoss/ui", "src/Game/Item/ui"}) {}
    // The campaign's current stage: the stages below it are cleared.
    static void campaign(int32_t current) {
        ProtoMessage::MsgLobbyUserInfoResult info;
        info.mutable_dungeon_info()->set_cur_max_dungeon_id(current);
        DungeonManager::getInstance().OnUserInfoResult(info);
    }
    WorldBossPrepareUIScene* open() {
        WorldBossPrepareUIScene::Open();
        playertest::frames(5);
        return Tavrel::UIManager::instance().GetUI<WorldBossPrepareUIScene>();
    }
    static void leave() {
        Tavrel::SceneManager::instance().popScene();
        playertest::frames(5);
    }
};

TEST_F(PrepareScene, ReopenedOnTheBossItShowedLastTheSceneRedrawsItsEndsAndItsLock) {
    campaign(5);  // bosses 1 to 3 unlocked
    WorldBossPrepareUIScene* scene = open();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->shownBoss(), 3);
    scene->RefreshIndex(4);
    EXPECT_TRUE(scene->figureFrozen()) << "boss 4 waits for stage 7";
    EXPECT_FALSE(shown(scene, "Button_next"));
    leave();

    // Stage 7 cleared since: the scene opens on boss 4 again, now unlocked, and still offers no step past it.
    campaign(8);
    scene = open();
    ASSERT_EQ(scene->shownBoss(), 4);
    EXPECT_FALSE(scene->figureFrozen());
    EXPECT_FALSE(shown(scene, "Button_next"));
    EXPECT_TRUE(shown(scene, "Button_pre"));
    EXPECT_EQ(text(scene, "Text_remain").rfind("Battles left today", 0), 0u) << text(scene, "Text_remain");
    leave();

    // Only the first boss unlocked, twice in a row: no step before it either time.
    campaign(1);
    for (int time = 0; time < 2; ++time) {
        scene = open();
        ASSERT_EQ(scene->shownBoss(), 1);
        EXPECT_FALSE(shown(scene, "Button_pre")) << "opening " << time + 1;
        EXPECT_TRUE(shown(scene, "Button_next")) << "opening " << time + 1;
        leave();
    }
}

TEST_F(PrepareScene, ABossShowsItsOwnRewardsAndNoSlotKeepsTheLastBosss) {
    campaign(5);
    WorldBossPrepareUIScene* scene = open();
    ASSERT_TRUE(scene);
    scene->RefreshIndex(4);
    EXPECT_TRUE(shown(scene, "UIThingUITpl_6")) << "boss 4 has six rewards";
    scene->RefreshIndex(3);
    EXPECT_TRUE(shown(scene, "UIThingUITpl_5"));
    EXPECT_FALSE(shown(scene, "UIThingUITpl_6")) << "boss 3 has five";
    scene->RefreshIndex(1);
    EXPECT_TRUE(shown(scene, "UIThingUITpl_3"));
    EXPECT_FALSE(shown(scene, "UIThingUITpl_4")) << "boss 1 has three";
}

}  // namespace
