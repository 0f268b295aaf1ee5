/*
 * Runs the daily shop pages: a page attaches to the money and shop codes when shown, and each shop
 * update rebuilds its strips from the shop's config map. The Shop parameter supplies the map, the
 * update code and the requests, so both events share these bodies. A tap on a tile passes the
 * cell's check and a confirm dialog before the buy request goes out. Hiding and destroying both go
 * through _Release, which undoes what OnShow set up.
 */
#include "Game/TimedEvent/ui/EventShopDailyUITpl.h"

#include <algorithm>

#include "Game/Player/User.h"
#include "Game/Shop/ShopUtils.h"
#include "engine/text/Text.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/text/AnimatedText.h"
#include "framework/ui/text/Lang.h"

// ---- a tile ----

template <class Self, class Shop>
void EventShopDailyTile<Self, Shop>::UpdateInfo(const Entry& config, int32_t has_buy_count) {
    // Kept whole, since a later click reads the goods, the price and the id from it.
    _config = config;
    this->node()->setName("Goods_" + std::to_string(config.cfg_id()));
    // The event's own discount is not shown: no badge.
    this->ItemShopchuchuangUITpl::UpdateInfo(config.thing_des(), config.money_type(), config.money_cost(),
                                             has_buy_count, config.limit_count(), 0, config.need_dungeon_id(), 0,
                                             config.need_user_level());
}

template <class Self, class Shop>
void EventShopDailyTile<Self, Shop>::_OnClickButton_click() {
    ItemShopchuchuangUITpl::_OnClickButton_click();
    if (!this->CheckAndAlert()) return;
    // Captured by value: a tile refilled with other goods while the dialog is open still buys the
    // goods that were confirmed.
    const int32_t cfg_id = _config.cfg_id();
    Utils::ShowShopBuyConfirm(Lang::get("购买"), _config.thing_des(), _config.money_type(), _config.money_cost(),
                              {this, [cfg_id] { Shop::Buy(cfg_id); }});
}

// The member bodies live in this .cpp, so each Self and Shop pair must be instantiated here; a new
// pair without its line fails to link where its members are used.
template class EventShopDailyTile<ItemEventGodShopDailyUITpl, GodShopDaily>;
template class EventShopDailyTile<ItemEventLuckyPlaceShopDailyUITpl, LuckyPlaceShopDaily>;
template class ItemShopStripUITpl<ItemEventGodShopDailychuchuangtiaoUITpl, ItemEventGodShopDailyUITpl>;
template class ItemShopStripUITpl<ItemEventLuckyPlaceShopDailychuchuangtiaoUITpl, ItemEventLuckyPlaceShopDailyUITpl>;

// ---- the page ----

template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::OnAwake() {
    Gen::OnAwake();
    // Must precede the first Spawn in _OnUpdate, which makes its strips from this template.
    if (this->c_itemshopchuchuangtiaouitpl) _pool.SetTemplateObjectTemplate(this->c_itemshopchuchuangtiaouitpl->node());
}

template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::OnShow() {
    Gen::OnShow();
    // A second OnShow without a hide between stops here, or the handlers would be attached twice.
    if (_attached) return;
    _attached = true;
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &EventShopDailyPage::_OnMoneyChange});
    // The last argument is false for the goddess, whose page waits for the reply to Ask, and true
    // for the lucky place, which draws at once. Attaching before Ask lets the reply find its
    // handler.
    EventManager::Instance().observer.attach(Shop::kCode, {this, &EventShopDailyPage::_OnUpdate}, !Shop::kAsksOnShow);
    if (Shop::kAsksOnShow) Shop::Ask();
    if (this->c_sceneobject_hero_skin && !_spine_hero) {
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kFigure, this->c_sceneobject_hero_skin->node());
        // The manager returns an interface; the cast reaches the component behind it, and a null
        // result leaves the scale alone.
        if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kFigureScale);
    }
}

template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::OnHide() {
    _Release();
    Gen::OnHide();
}

template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::OnDestroyed() {
    _Release();
    // After _Release, so that the strips are back in the pool before its assets go.
    _pool.UnloadAllAsset();
    Gen::OnDestroyed();
}

// Can run twice, on hide and again on destroy: the second run finds _attached false and no figure,
// and so neither detaches nor destroys anything again.
template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::_Release() {
    if (_attached) {
        User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &EventShopDailyPage::_OnMoneyChange});
        EventManager::Instance().observer.detach(Shop::kCode, {this, &EventShopDailyPage::_OnUpdate});
    }
    _attached = false;
    _pool.DespawnAllToHideLayer();
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    // Cleared so that the next OnShow makes a new figure instead of using the destroyed one.
    _spine_hero = nullptr;
}

template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::_OnMoneyChange(const engine::Any&) {
    if (this->c_text_gold)
        this->c_text_gold->setText(Tavrel::Num2StrUtil::fromNumber(User::gold, Tavrel::NumberFormatType::UNIT));
    if (this->c_text_coin)
        this->c_text_coin->setText(Tavrel::Num2StrUtil::fromNumber(User::coin, Tavrel::NumberFormatType::UNIT));
}

template <class Gen, class Shop, class Strip>
void EventShopDailyPage<Gen, Shop, Strip>::_OnUpdate(const engine::Any&) {
    _pool.DespawnAllToHideLayer();
    if (!this->c_content_item) return;
    std::vector<typename Shop::Config> rows;
    // Copied to a vector in the map's order, because the strips below are cut out by index.
    for (const auto& [cfg_id, config] : Shop::Configs()) rows.push_back(config);
    // With ten goods, first runs 0, 4, 8 and the strips get 4, 4 and 2 tiles; at 8, last is
    // min(10, 12) = 10. An empty map spawns no strip.
    for (std::size_t first = 0; first < rows.size(); first += kTilesPerStrip) {
        Strip* strip = _pool.Spawn(this->c_content_item->node());
        if (!strip) continue;
        // Keeps the strips in shop order, whatever place a reused one had among its siblings.
        strip->node()->setAsLastSibling();
        const std::size_t last = std::min(rows.size(), first + kTilesPerStrip);
        strip->UpdateInfo(std::vector<typename Shop::Config>(rows.begin() + first, rows.begin() + last));
    }
    if (auto anim = this->c_content_item->node()->template getComponent<Tavrel::AnimLayoutGroupAlpha>()) anim->play();
}

template <class Gen, class Shop, class Strip>
std::vector<Strip*> EventShopDailyPage<Gen, Shop, Strip>::strips() const {
    std::vector<Strip*> shown;
    if (!this->c_content_item) return shown;
    for (Strip* strip : _pool.GetActive(0)) shown.push_back(strip);
    return shown;
}

// The page classes in the header derive from these two instantiations and get their members from
// here.
template class EventShopDailyPage<UICodeGenerate::EventShopDailyUITplGen, GodShopDaily,
                                  ItemEventGodShopDailychuchuangtiaoUITpl>;
template class EventShopDailyPage<UICodeGenerate::EventLuckyPlaceShopDailyUITplGen, LuckyPlaceShopDaily,
                                  ItemEventLuckyPlaceShopDailychuchuangtiaoUITpl>;
