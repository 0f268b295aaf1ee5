// The rank screen built from its layout: what its tabs sound when the player moves between them.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Rank/ui/RankUIScene.h"
#include "engine/ui/Toggle.h"

namespace {

class RankTabs : public herotest::HeroScreens {
  protected:
    RankTabs() : HeroScreens({"src/Game/Rank/ui", "src/Game/Arena/ui"}) {}
};

// Only the tab chosen sounds; the one that goes off with it stays silent.
TEST_F(RankTabs, OnlyTheChosenTabSounds) {
    RankUIScene::Open();
    playertest::settle();
    RankUIScene* scene = RankUIScene::Instance();
    ASSERT_TRUE(scene);
    auto* host = static_cast<uitest::RecordingHost*>(&Tavrel::uiHost());
    struct Case {
        const char* toggle;
        const char* sound;
    } cases[] = {
        {"Toggle_dungeon", "btn_click"},      {"Toggle_goddess", "btn_switch1"},  {"Toggle_sky_tower", "btn_click"},
        {"Toggle_synthesize", "btn_switch1"}, {"Toggle_pvp_battle", "btn_click"}, {"Toggle_dungeon", "btn_click"},
    };
    for (const Case& c : cases) {
        auto* toggle = bound<engine::Toggle>(scene, c.toggle);
        ASSERT_TRUE(toggle) << c.toggle;
        host->sounds.clear();
        toggle->setIsOn(true);
        playertest::frames(1);
        std::vector<std::string> clicks;
        for (const std::string& sound : host->sounds)
            if (sound.starts_with("btn_")) clicks.push_back(sound);
        EXPECT_EQ(clicks, std::vector<std::string>{c.sound}) << c.toggle;
    }
}

}  // namespace
