// The daily challenge hub over the packed sample content: the abyss entry follows its function switch each time
// the hub is shown, and the other four always stand.

#include <gtest/gtest.h>

#include "Game/Common/FunctionProxy.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/WorldBoss/ui/DailyDungeonUIScene.h"
#include "VersionProtocol.pb.h"
#include "framework/ui/UIManager.h"

namespace {

class Hub : public herotest::HeroScreens {
  protected:
    Hub() : HeroScreens({"src/Game/WorldBoss/ui"}) {}
    static void abyssSwitch(bool open) {
        std::vector<ProtoMessage::MsgFunctionControlModel> closed;
        if (!open) {
            closed.emplace_back();
            closed.back().set_name("abyss");
            closed.back().set_server_type("0");
        }
        FunctionProxy::Instance().SetClientVersion("0.1.0");
        FunctionProxy::Instance().SetInfo(closed);
    }
    static DailyDungeonUIScene* open() {
        DailyDungeonUIScene::Open();
        playertest::frames(5);
        return Tavrel::UIManager::instance().GetUI<DailyDungeonUIScene>();
    }
};

TEST_F(Hub, TheAbyssEntryFollowsItsSwitchAtEachShowing) {
    abyssSwitch(false);
    DailyDungeonUIScene* hub = open();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(shown(hub, "DailyDungeonItemAbyssUITpl"));
    for (const char* entry : {"DailyDungeonItemRiskUITpl", "DailyDungeonItemSkyUITpl", "DailyDungeonItemTrialUITpl",
                              "DailyDungeonItemBossUITpl"})
        EXPECT_TRUE(shown(hub, entry)) << entry;

    abyssSwitch(true);
    playertest::frames(2);
    EXPECT_FALSE(shown(hub, "DailyDungeonItemAbyssUITpl")) << "the shown hub looks again only when shown again";
    // Shown again, as when the player comes back from a mode's scene.
    hub->OnShowScene();
    playertest::frames(2);
    EXPECT_TRUE(shown(hub, "DailyDungeonItemAbyssUITpl"));
}

}  // namespace
