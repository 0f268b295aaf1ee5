#include "Game/Shop/ui/ItemShopRubyUITpl.h"

#include "Game/Shop/widgets/ShopWidgets.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/text/Lang.h"
#include "platform/PanelGoldChargeUITpl.h"

using ShopWidgets::setText;
using ShopWidgets::show;

namespace {
// The store's gold panel draws and sells its packs with these cells.
const bool kGoldPanelTiles = [] {
    PanelGoldChargeUITpl::setShowTile([](engine::Node* tile, const ChargeManager::Product& product) {
        if (tile) Tavrel::SceneObjectEx::AddComponentIfNeeded<ItemShopRubyUITpl>(tile)->setContent(product);
    });
    return true;
}();
}  // namespace

void ItemShopRubyUITpl::setContent(const ChargeManager::Product& productInfo) {
    _product = productInfo;
    if (!_product) return;
    setText(c_m_basepart, std::to_string(_product->base_part()));
    setText(c_text_jinyan, Lang::get("VIP経験値+") + std::to_string(_product->vip_exp()));
    setText(c_text_price, ChargeManager::getInstance().GetLocalizationPriceText(_product));
    setText(c_text_ruby_num, Lang::format("Package_Diamond", _product->bonus_part()));
    show(c_image_first_double_bg, _product->is_monthly_first());
}

void ItemShopRubyUITpl::_OnClickButton_buy() {
    ItemShopRubyUITplGen::_OnClickButton_buy();
    // A cell that was never given a pack has nothing to sell.
    if (!_product) return;
    ChargeManager::getInstance().requestCharge(_product);
}
