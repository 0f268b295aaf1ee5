/*
 * Lists the summon packs as pooled rows. On show the panel gives its rows back, walks the config
 * table and spawns a row for the packs that pass the review and level checks; the row draws itself
 * from the config and keeps a pointer to it. A press on buy turns that pointer into the offer that
 * the purchase screen is opened with, so a row must be given its config before it can sell
 * anything.
 */
#include "Game/GiftPack/ui/PanelSummonPackageUITpl.h"

#include "Game/Common/PackageUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/GiftPack/PackBuyScreen.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "platform/ChargeManager.h"
#include "update/VersionProxy.h"

namespace {
constexpr const char* kKorBg = "Assets/GameRes/Kor/img_Event_21.png";
constexpr const char* kGiftFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Gift/";
}  // namespace

void ItemSummonPackageUITpl::OnAwake() {
    ItemSummonPackageUITplGen::OnAwake();
    if (c_uithinguitpl1) _lst_thing[0] = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl1->node());
    if (c_uithinguitpl2) _lst_thing[1] = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl2->node());
}

void ItemSummonPackageUITpl::setConfig(const GiftSummonPackConfig& config) {
    // Keeps the address, not a copy, so the config object has to live as long as the row may be
    // pressed.
    _config = &config;
    auto things = ThingFactory::CreateThings(config.award, false).value_or(std::vector<ThingPtr>{});
    // Walks the two slots, not the rewards: one reward hides the second slot, and a third reward
    // is not drawn. setActive runs in both directions because a reused row may come with a slot
    // hidden.
    for (std::size_t i = 0; i < _lst_thing.size(); ++i) {
        if (!_lst_thing[i]) continue;
        const bool shown = i < things.size() && things[i];
        _lst_thing[i]->node()->setActive(shown);
        if (shown) _lst_thing[i]->showThing(things[i]);
    }
    if (c_image_gift)
        if (auto sprite = Utils::loadSprite(kGiftFolder + config.image_show, ownerKey()))
            c_image_gift->setSprite(sprite);
    if (!c_text_price) return;
    // A pooled row must not keep the price of the pack it showed before.
    auto product = ChargeManager::getInstance().getChargeConfig(config.charge_cfg_id);
    c_text_price->setText(product ? ChargeManager::getInstance().GetLocalizationPriceText(product) : std::string());
}

void ItemSummonPackageUITpl::_OnClickButton_buy() {
    ItemSummonPackageUITplGen::_OnClickButton_buy();
    if (_config) Tavrel::openScreen(PackBuyScreen{SummonPackOffer{_config->award, _config->charge_cfg_id}});
}

void PanelSummonPackageUITpl::OnAwake() {
    PanelSummonPackageUITplGen::OnAwake();
    if (c_itemsummonpackageuitpl) _pool.SetTemplateObjectTemplate(c_itemsummonpackageuitpl->node());
}

void PanelSummonPackageUITpl::OnShow() {
    PanelSummonPackageUITplGen::OnShow();
    if (Utils::IsKorPackage() && c_image_bg)
        if (auto sprite = Utils::loadSprite(kKorBg, ownerKey())) c_image_bg->setSprite(sprite);
    _pool.DespawnAllToHideLayer();
    const bool review = VersionProxy::Instance().IsReview();
    for (const auto& [id, row] : GiftSummonPackConfig::ConfigMap()) {
        if (review && !row->if_review_show) continue;
        if (User::level < row->need_level) continue;
        ItemSummonPackageUITpl* item = _pool.Spawn(c_scrollview_content->node());
        if (!item) continue;
        item->setConfig(*row);
        // Moves a reused row behind the rows placed before it, so the list follows the table's
        // order.
        item->node()->setAsLastSibling();
    }
}

void PanelSummonPackageUITpl::OnDestroyed() {
    _pool.UnloadUnusedAsset();
    PanelSummonPackageUITplGen::OnDestroyed();
}
