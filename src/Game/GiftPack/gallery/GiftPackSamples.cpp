// Gallery samples of the gift centre and its purchase confirmation, over the sample player's gift packs.
#include "Game/GiftPack/ConfirmBuyPackageUIDialog.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/PackageCenterUIScene.h"
#include "framework/ui/GallerySample.h"

namespace {
constexpr int kPaidWeeklyPack = 1;  // the second weekly limited pack of the login data
}

// The weekly limited packs: a free pack to take, one on sale, one bought up.
GALLERY_SAMPLE(PackageCenterUIScene) { PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kWeekLimit)); }

// The confirmation of a paid weekly pack, over the gift centre.
GALLERY_SAMPLE(ConfirmBuyPackageUIDialog) {
    PackageCenterUIScene::Open(std::to_string(PackageCenterUIScene::kWeekLimit));
    const auto& week = GiftDataManager::getInstance().week_limit_info;
    if (week && week->config_list_size() > kPaidWeeklyPack)
        ConfirmBuyPackageUIDialog::ShowLimitRewards(week->config_list(kPaidWeeklyPack), 1);
}
