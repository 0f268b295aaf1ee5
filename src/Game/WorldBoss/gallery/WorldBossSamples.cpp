// Gallery samples of the world boss and the daily challenge hub, over the sample player (the campaign at its
// fifth stage, so the third boss is the highest unlocked).
#include "Game/WorldBoss/ui/DailyDungeonUIScene.h"
#include "Game/WorldBoss/ui/WorldBossPrepareUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

GALLERY_SAMPLE(DailyDungeonUIScene) { DailyDungeonUIScene::Open(); }

GALLERY_SAMPLE(WorldBossPrepareUIScene) { WorldBossPrepareUIScene::Open(); }

// The boss after the highest unlocked one, as the next button shows it: grey, still, and naming its stage.
GALLERY_SAMPLE_OF(WorldBossPrepareUIScene, "locked") {
    WorldBossPrepareUIScene::Open();
    if (auto* scene = Tavrel::UIManager::instance().GetUI<WorldBossPrepareUIScene>())
        scene->RefreshIndex(WorldBossPrepareUIScene::bossToOpen() + 1);
}

// The first boss, whose tale runs to three lines, the longest of the bosses', as the previous button shows it.
GALLERY_SAMPLE_OF(WorldBossPrepareUIScene, "first") {
    WorldBossPrepareUIScene::Open();
    if (auto* scene = Tavrel::UIManager::instance().GetUI<WorldBossPrepareUIScene>()) scene->RefreshIndex(1);
}
