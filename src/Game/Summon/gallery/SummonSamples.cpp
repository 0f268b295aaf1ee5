// Gallery samples of the summon screens.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Summon/FragmentSummonUIScene.h"
#include "Game/Summon/SummonPlaceRewardUIDialog.h"
#include "Game/Summon/SummonRewardUIScene.h"
#include "framework/ui/GallerySample.h"

namespace {
constexpr int kSummonPlace = 1;
}

GALLERY_SAMPLE(SummonRewardUIScene) { ThingManager::ShowThingsInScene(sample::rewards()); }

GALLERY_SAMPLE(SummonPlaceRewardUIDialog) { SummonPlaceRewardUIDialog::Open(kSummonPlace, 0.5f); }

// The first hero of the table the player does not own, as the hero archive opens it.
GALLERY_SAMPLE(FragmentSummonUIScene) {
    for (int32_t cid : HeroConfigManager::getInstance().getConfigIdsSet()) {
        if (HeroProxy::getInstance().checkHeroHave(cid)) continue;
        FragmentSummonUIScene::Open(cid);
        return;
    }
}
