// The world map from its layout and the packed sample content, headless: which areas read "still to clear".
// The sample campaign has three maps of three stages; the first area ends on map 2, the second on map 3.

#include <gtest/gtest.h>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/ui/WorldMapUIScene.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScene.h"

namespace {

// The page the world map is opened over, so that closing the map leaves a page and the next opening shows anew.
struct BasePage : Tavrel::UIScene {};
const Tavrel::ScreenClass<BasePage> kBasePage{"Shot/WorldMapBasePage"};

class WorldMap : public herotest::HeroScreens {
  protected:
    WorldMap() : HeroScreens({"src/Game/Campaign/ui"}) {}
    void prepare() override {
        shotkit::addPlainPage("Shot/WorldMapBasePage", engine::Color::rgba8(44, 39, 66));
        Tavrel::SceneManager::instance().pushScene<BasePage>();
        playertest::frames(2);
    }

    // The world map opened on an account whose highest stage is `stage`, its boss beaten or not.
    WorldMapUIScene* open(int stage, bool boss_beaten) {
        auto& dungeons = DungeonManager::getInstance();
        dungeons.set_cur_max_dungeon_id(stage);
        dungeons.set_cur_max_dungeon_id_boss_win(boss_beaten);
        dungeons.set_cur_map_id(dungeons.cur_max_map_id());
        Tavrel::SceneManager::instance().pushScene<WorldMapUIScene>();
        playertest::frames(5);
        return Tavrel::UIManager::instance().GetUI<WorldMapUIScene>();
    }

    // Whether the area's "still to clear" band stands on the screen's area marker (either land's).
    static bool unclearShown(WorldMapUIScene* scene, const std::string& area) {
        engine::Node* marker = scene->node()->findDeep(area);
        engine::Node* flag = marker ? marker->findDeep("flag_unclear") : nullptr;
        EXPECT_TRUE(flag) << area << " has no flag_unclear";
        return flag && flag->activeSelf();
    }
};

// An area is still to clear while its last map lies beyond the highest, or is the highest and its last boss stands.
TEST_F(WorldMap, AnAreaWhoseLastBossIsBeatenIsCleared) {
    struct Case {
        int stage;
        bool boss_beaten;
        bool first_uncleared, second_uncleared;
    };
    for (Case c : {Case{4, true, true, true}, Case{6, false, true, true}, Case{6, true, false, true},
                   Case{7, false, false, true}, Case{9, false, false, true}, Case{9, true, false, false}}) {
        WorldMapUIScene* scene = open(c.stage, c.boss_beaten);
        ASSERT_TRUE(scene) << c.stage;
        EXPECT_EQ(unclearShown(scene, "area_1"), c.first_uncleared)
            << "stage " << c.stage << (c.boss_beaten ? " beaten" : "") << ", the area ending on map 2";
        EXPECT_EQ(unclearShown(scene, "area_2"), c.second_uncleared)
            << "stage " << c.stage << (c.boss_beaten ? " beaten" : "") << ", the area ending on map 3";
        Tavrel::SceneManager::instance().popScene();
        playertest::frames(5);
    }
}

}  // namespace
