// The campaign page from its layout and the packed sample content, headless: when its first wave starts.

#include <gtest/gtest.h>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Hero/tests/HeroScreenKit.h"

namespace {

using ProtoMessage::MsgHeroInfoResult;

class CampaignPage : public herotest::HeroScreens {
  protected:
    CampaignPage() : HeroScreens({"src/Game/Campaign/ui"}) {}
};

// The first wave starts at the first hero sync that leaves a lineup to fight it. A block that brings no hero,
// pushed while nobody stands in the lineup yet (before the roster's reload is in), starts none and does not use
// the first wave up: the sync that brings the lineup starts it, where the page had waited out a countdown.
TEST_F(CampaignPage, TheFirstWaveWaitsForASyncThatBringsALineup) {
    auto& heroes = HeroProxy::getInstance();
    const auto roster = herotest::sampleReply<MsgHeroInfoResult>("lobby/out/reload_hero_data");
    MsgHeroInfoResult benched;
    for (const auto& hero : roster.hero_infos()) {
        auto* out = benched.add_hero_infos();
        out->set_hid(hero.hid());
        out->set_cid(hero.cid());
        out->set_level(hero.level());
    }
    heroes.SyncHeros(&benched, true);
    ASSERT_TRUE(heroes.getHeroListInBattle().empty());

    auto& dungeons = DungeonManager::getInstance();
    dungeons.set_cur_max_dungeon_id(2);
    dungeons.set_cur_map_id(dungeons.cur_max_map_id());
    DungeonUIScene::Initialize();
    DungeonUIScene::Open("");
    playertest::frames(5);
    DungeonUIScene* page = DungeonUIScene::Instance();
    ASSERT_TRUE(page);
    EXPECT_FALSE(shown(page, "img_mask")) << "no wave before any sync";

    MsgHeroInfoResult empty;
    empty.set_result_code(1);
    heroes.SyncHeros(&empty, false);
    playertest::frames(5);
    EXPECT_FALSE(shown(page, "img_mask")) << "nobody to fight: no wave";

    heroes.SyncHeros(&roster, true);
    ASSERT_FALSE(heroes.getHeroListInBattle().empty());
    playertest::frames(5);
    EXPECT_TRUE(shown(page, "img_mask")) << "the sync that brings the lineup starts the first wave";
}

}  // namespace
