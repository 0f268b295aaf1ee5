// Gallery samples of the world boss and the daily challenge hub, over the sample player (the campaign at its
// fifth stage, so the third boss is the highest unlocked).
#include "Game/WorldBoss/ui/DailyDungeonUIScene.h"
#include "Game/WorldBoss/ui/WorldBossPrepareUIScene.h"
#include "framework/ui/GallerySample.h"

GALLERY_SAMPLE(DailyDungeonUIScene) { DailyDungeonUIScene::Open(); }

GALLERY_SAMPLE(WorldBossPrepareUIScene) { WorldBossPrepareUIScene::Open(); }
