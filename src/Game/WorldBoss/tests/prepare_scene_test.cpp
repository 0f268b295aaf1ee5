// The world boss's prepare scene over the packed sample ladder (bosses 1 to 4, boss 3 with five rewards and boss 4
// with six): the browse buttons, the locked look and the reward slots follow the boss shown on every redraw, also
// when the scene reopens on the boss it showed last.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "Game/Campaign/DungeonManager.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/WorldBoss/WorldBossProxy.h"
#include "Game/WorldBoss/ui/WorldBossPrepareUIScene.h"
#include "UserProtocol.pb.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"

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
    static void battlesMade(uint32_t made) {
        ProtoMessage::MsgWorldBossNumInfoResult counts;
        counts.set_challenge_num(made);
        WorldBossProxy::getInstance().onNumInfo(counts);
    }
    static Tavrel::ConfirmDialog* confirmation() {
        auto* alert = Tavrel::UIManager::instance().GetUI<Tavrel::ConfirmDialog>();
        return alert && Tavrel::PopUpManager::instance().IsShow(alert) ? alert : nullptr;
    }
    // The fields of the battles asked for so far, waiting a little for one on its way.
    std::vector<std::map<std::string, std::string>> battlesAsked(int frames = 120) {
        std::vector<std::map<std::string, std::string>> out;
        for (int i = 0; i < frames && out.empty(); ++i) {
            playertest::frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            for (const auto& seen : server.requests("activity/out/start_world_boss_battle")) {
                std::map<std::string, std::string> fields;
                for (auto& [k, v] : playertest::form(seen.body)) fields[k] = v;
                out.push_back(fields);
            }
        }
        return out;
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

TEST_F(PrepareScene, RefusalsSendNoBattleAndAFullArmourBagAsksFirst) {
    campaign(5);
    WorldBossPrepareUIScene* scene = open();
    ASSERT_TRUE(scene);
    // No battle left while a month card runs: only a word about the VIP level.
    auto& gifts = GiftDataManager::getInstance();
    gifts.month_info = std::make_shared<ProtoMessage::MsgMonthVipInfo>();
    gifts.month_info->set_expiry_time(static_cast<int32_t>(Tavrel::TimeUtil::getTimeOfToday() + 86400));
    battlesMade(99);
    tap(scene, "Button_fight");
    playertest::frames(2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "No battles left today. Raise your VIP level for more.");
    EXPECT_EQ(confirmation(), nullptr);

    // Battles left, and no room known in the armour bag: the player is asked first, and cancel sends nothing.
    battlesMade(0);
    tap(scene, "Button_fight");
    playertest::frames(2);
    Tavrel::ConfirmDialog* alert = confirmation();
    ASSERT_TRUE(alert);
    EXPECT_EQ(text(alert, "Text_content"), "The armor bag is full. Armor won from the boss may be lost.");
    EXPECT_EQ(text(alert, "Text_Cancel"), "Smelt");
    tap(alert, "Button_cancel");
    EXPECT_TRUE(battlesAsked(30).empty());
}

TEST_F(PrepareScene, FightingAnywaySendsTheShownBossAndTheMainLineupInTwelvePlaces) {
    campaign(5);
    WorldBossPrepareUIScene* scene = open();
    ASSERT_TRUE(scene);
    battlesMade(0);
    tap(scene, "Button_fight");
    playertest::frames(2);
    Tavrel::ConfirmDialog* alert = confirmation();
    ASSERT_TRUE(alert);
    tap(alert, "Button_confirm");
    auto battles = battlesAsked();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0]["boss_id"], "3");
    EXPECT_EQ(std::count(battles[0]["team"].begin(), battles[0]["team"].end(), '|'), 11) << battles[0]["team"];
}

}  // namespace
