// Gallery samples of the gift centre, its purchase confirmation and the gift offers, over the sample player's
// gift packs.
#include "Game/GiftPack/ConfirmBuyPackageUIDialog.h"
#include "Game/GiftPack/EventFirstChargeUIDialog.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/PackageCenterUIScene.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/text/Lang.h"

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

// The first-charge pack as the lobby offers it to a new account.
GALLERY_SAMPLE(EventFirstChargeUIDialog) { EventFirstChargeUIDialog::Open(); }

// The goddess road on its first step.
GALLERY_SAMPLE(EventGoddessRoadUIDialog) { EventGoddessRoadUIDialog::Open(); }

// A hero sale that opened an hour ago, nothing bought yet, as its push brings it.
GALLERY_SAMPLE(EventHeroSellUIDialog) {
    ProtoMessage::MsgGiftHeroSellInfo sale;
    sale.set_open_time(Tavrel::TimeUtil::now() - 3600);
    GiftDataManager::getInstance()._OnHeroSellChargeResult(sale);
    EventHeroSellUIDialog::Open();
}

// The card offer of a paid fast fight (the sample player's card runs, so the offer is opened as the check would).
GALLERY_SAMPLE(EventMonthUIDialog) {
    EventMonthUIDialog::showDialog(Lang::get("MONTH_CARD_FAST_FIGHT_TITLE"), Lang::get("MONTH_CARD_FAST_FIGHT_CONTENT"),
                                   Lang::get("MONTH_CARD_FAST_FIGHT_CONFIRM"),
                                   Lang::format("MONTH_CARD_FAST_FIGHT_VIP", 2, 3), 20, {}, "month_card_fast_fight");
}
