// Gallery samples of the shop screens: the scene on its mystic tab as the lobby opens it, and the buy dialogs
// over it filled as the shop's cells fill them.
#include "Game/Common/gallery/SampleData.h"
#include "Game/Item/Thing.h"
#include "Game/Lobby/ui/HowToGetUIDialog.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Shop/ui/ShopDialogs.h"
#include "Game/Shop/ui/ShopUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/text/Lang.h"

namespace {
constexpr int32_t kGold = 2;
constexpr int32_t kStarStone = 12;
}  // namespace

GALLERY_SAMPLE(ShopUIScene) { ShopUIScene::Open(); }

GALLERY_SAMPLE(ShopBuyConfirmUIDialog) {
    ShopUIScene::Open(ShopTab::TAB_STAR_STONE);
    Utils::ShowShopBuyConfirm(Lang::get("兑换"), "7:1003:10", kStarStone, 150, {});
}

GALLERY_SAMPLE(ShopBuyCountConfirmUIDialog) {
    ShopUIScene::Open(ShopTab::TAB_GOLD);
    Utils::ShowShopBuyCountConfirm("5:10001:10", kGold, 20, 7, {});
}

GALLERY_SAMPLE(BuyCoinConfirmUIDialog) { BuyCoinConfirmUIDialog::Open(); }

// Honour, whose description takes two lines, over the shop's honour tab that asks for it.
GALLERY_SAMPLE_OF(HowToGetUIDialog, "honor") {
    constexpr int kHonor = static_cast<int>(ServerShared::MoneyType::HONOR);
    ShopUIScene::Open(ShopTab::TAB_HONOR);
    HowToGetUIDialog::Open(makeThing(ThingType::Money, sample::thing(ThingType::Money, kHonor, 0)));
}

// No screen of the game opens it yet: it is shown over the shop, whose goods it sells.
GALLERY_SAMPLE(ShopBuyGoodsUIDialog) {
    ShopUIScene::Open();
    ShopBuyGoodsUIDialogParam param;
    param.goods = "5:10002:5";
    param.price = 60;
    Tavrel::PopUpOptions options;
    options.param = param;
    Tavrel::PopUpManager::instance().AddPopUp<ShopBuyGoodsUIDialog>(options);
}
