/*
 * Draws the goods and the currency line of the shop panels and keeps them current while a panel is
 * on view. Showing a panel attaches its observers and then requests or reads its goods; updates
 * run through _OnUpdate or _OnMysticalUpdate into build, which hands slices of the goods to pooled
 * strips. Hiding must detach the same object and method pairs that showing attached. Outside the
 * mystical shop the goods travel as raw pointers, so the config tables and the _goods vectors must
 * outlive the strips drawn from them.
 */
#include "Game/Shop/ui/ShopPanels.h"

#include <algorithm>

#include "Game/Arena/ArenaProxy.h"
#include "Game/Common/MonthCardUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopCommand.h"
#include "Game/Shop/ShopMonthCard.h"
#include "Game/Shop/ShopProxy.h"
#include "Game/Shop/widgets/ShopWidgets.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/text/AnimatedText.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "update/VersionProxy.h"

using ServerShared::MoneyType;

namespace {
using ShopWidgets::setText;
using ShopWidgets::show;
constexpr std::size_t kPerStrip = 4;

// Collects pointers in the table's own iteration order. The table keeps ownership, so the result
// is good only while its rows stay loaded.
template <class Row>
std::vector<const Row*> tableRows() {
    std::vector<const Row*> rows;
    for (const auto& [key, row] : Row::ConfigMap()) rows.push_back(row.get());
    return rows;
}

}  // namespace

// ---- shared frame ----

template <class Strip>
void ShopGoodsPanel<Strip>::build(const std::vector<Entry>& goods) {
    // The panel's id serves as the pool group, so despawning, spawning and strips() all address
    // the same set of strips. Despawning comes before the content check: a panel without a content
    // node ends up with no strips.
    int group = static_cast<int>(id());
    _pool.Despawn(group);
    engine::Node* content = c_content_item ? c_content_item->node() : nullptr;
    if (!content) return;
    // Nine goods give the slices 0-4, 4-8 and 8-9, so the last strip gets a single entry; an empty
    // list spawns nothing. std::min keeps the end iterator inside the vector.
    for (std::size_t first = 0; first < goods.size(); first += kPerStrip) {
        std::size_t last = std::min(goods.size(), first + kPerStrip);
        Strip* strip = _pool.Spawn(content, group);
        if (!strip) continue;
        // A reused strip may still sit at its earlier place among the children, so each one is
        // moved to the end to keep the goods in order.
        strip->node()->setAsLastSibling();
        strip->UpdateInfo(std::vector<Entry>(goods.begin() + first, goods.begin() + last));
    }
    if (auto anim = content->getComponent<Tavrel::AnimLayoutGroupAlpha>()) anim->play();
}

template <class Strip>
std::vector<Strip*> ShopGoodsPanel<Strip>::strips() const {
    return _pool.GetActive(static_cast<int>(id()));
}

template <class Strip>
void ShopGoodsPanel<Strip>::OnDestroyed() {
    // The pool gives up its strips and assets before the generated base tears the panel down.
    _pool.UnloadAllAsset();
    PanelShopGoodsUITplGen::OnDestroyed();
}

template <class Strip>
void ShopGoodsPanel<Strip>::setMoneyIcon(int32_t money_type) {
    if (c_image_money_icon) c_image_money_icon->setSprite(Utils::loadMoneyIcon(money_type, static_cast<int64_t>(id())));
}

template <class Strip>
void ShopGoodsPanel<Strip>::showMoney(int32_t money_type) {
    setText(c_text_money_count, std::to_string(User::getMoney(money_type)));
}

// True hides a button and false leaves it as it is; nothing here turns a button back on.
template <class Strip>
void ShopGoodsPanel<Strip>::hideButtons(bool help, bool refresh) {
    if (help && c_button_help) c_button_help->node()->setActive(false);
    if (refresh && c_button_refresh) c_button_refresh->node()->setActive(false);
}

template <class Strip>
void ShopMoneyPanel<Strip>::OnShow() {
    ShopGoodsPanel<Strip>::OnShow();
    // The pair of this and _OnMoneyChange is what OnHide detaches, so both calls must name the
    // same method. The shop's own sources follow in attachMore, which by default builds the goods
    // once.
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &ShopMoneyPanel::_OnMoneyChange}, true);
    attachMore();
}

template <class Strip>
void ShopMoneyPanel<Strip>::OnHide() {
    ShopGoodsPanel<Strip>::OnHide();
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &ShopMoneyPanel::_OnMoneyChange});
    detachMore();
}

// The event's payload is ignored: the balance is read again from User, so a change in another
// currency just redraws the same number.
template <class Strip>
void ShopMoneyPanel<Strip>::_OnMoneyChange(const engine::Any&) {
    this->showMoney(moneyType());
}

// ---- mystical ----

void PanelShopMysticalUITpl::OnShow() {
    ShopGoodsPanel::OnShow();
    ShopProxy::getInstance().observer.attach(ShopConst::OBSERVER_UPDATE_MYSTICAL_SHOP,
                                             {this, &PanelShopMysticalUITpl::_OnMysticalUpdate}, true);
    // The request goes out after the observer is attached, so its reply finds a listener. The
    // countdown ticks only while this panel is on view and falls behind when hidden, which this
    // request on every show makes up for.
    ShopCommand::requestMysticalShopInfo();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelShopMysticalUITpl::_CheckFresh});
}

void PanelShopMysticalUITpl::OnHide() {
    ShopGoodsPanel::OnHide();
    ShopProxy::getInstance().observer.detach(ShopConst::OBSERVER_UPDATE_MYSTICAL_SHOP,
                                             {this, &PanelShopMysticalUITpl::_OnMysticalUpdate});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelShopMysticalUITpl::_CheckFresh});
}

// Runs once a second. From 2 the first tick leaves 1 and the second leaves 0 and sends the
// request; later ticks return at the top, so the request is not repeated every second while the
// reply is under way.
void PanelShopMysticalUITpl::_CheckFresh() {
    auto& shop = ShopProxy::getInstance();
    if (shop.mystical_fresh_left_time < 1) return;
    --shop.mystical_fresh_left_time;
    if (shop.mystical_fresh_left_time < 1) ShopCommand::requestMysticalShopInfo();
}

void PanelShopMysticalUITpl::_OnMysticalUpdate(const engine::Any&) {
    auto& shop = ShopProxy::getInstance();
    build(shop.lst_mystical_items);
    // This panel puts the lucky value where the other panels show a balance, and so does not use
    // showMoney.
    setText(c_text_money_count, std::to_string(shop.mystical_lucky));
    setText(c_text_refresh, Lang::get(shop.getRefreshCost() < 1 ? "REFRESH_FREE" : "REFRESH"));
}

bool PanelShopMysticalUITpl::_checkCanMonthVipRefresh() const { return ShopMonthCard::canRefresh(); }

// The monthly-card refresh is tried first, so while it is available the price of an ordinary
// refresh is not looked at.
void PanelShopMysticalUITpl::_OnClickButton_refresh() {
    PanelShopGoodsUITplGen::_OnClickButton_refresh();
    if (_checkCanMonthVipRefresh()) return _doRefresh__monthVip();
    _doRefresh();
}

void PanelShopMysticalUITpl::_doRefresh__monthVip() {
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &PanelShopMysticalUITpl::_sendMonthVipRefresh};
    Prompt::alertOKCancel(Lang::get("MONTH_VIP_REFREASH_SHOP_TIPS"), std::move(options));
}

// A price below 1 counts as free and goes straight to the confirm dialog with the free text.
void PanelShopMysticalUITpl::_doRefresh() {
    int32_t price = ShopProxy::getInstance().getRefreshCost();
    std::string text =
        price < 1 ? Lang::get("MYSTICAL_SHOP_REFRESH_FREE") : Lang::format("MYSTICAL_SHOP_REFRESH", price);
    // A paid refresh outside review mode passes the month-card check first. When that returns
    // false the method ends, and the refresh is sent only if the check's dialog runs next, without
    // the confirm below. A price of 20 takes this path; a price of 0 skips it.
    if (!VersionProxy::Instance().IsReview() && price >= 1) {
        engine::Callback<void()> next{this, &PanelShopMysticalUITpl::_sendRefresh};
        bool card = Utils::CheckMonthCardAndShowBuyDialog(
            "MONTH_CARD_SHOP_REFRESH", -1, 0, price, [next] { next(); }, "month_card_shop_refresh");
        if (!card) return;
    }
    Prompt::OKCancel options;
    options.ok_click_callback = {this, &PanelShopMysticalUITpl::_sendRefresh};
    Prompt::alertOKCancel(text, std::move(options));
}

// No price goes with the request, so the amount shown in the dialog is for display only.
void PanelShopMysticalUITpl::_sendRefresh() { ShopCommand::requestMysticalRefresh(); }

void PanelShopMysticalUITpl::_sendMonthVipRefresh() { ShopCommand::requestMysticalRefresh__monthVip(); }

void PanelShopMysticalUITpl::_OnClickButton_help() {
    PanelShopGoodsUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// ---- gold ----

void PanelShopGoldUITpl::OnAwake() {
    ShopMoneyPanel::OnAwake();
    setMoneyIcon(moneyType());
    hideButtons(true, true);
}

int32_t PanelShopGoldUITpl::moneyType() const { return static_cast<int32_t>(MoneyType::GOLD); }

// Replaces the default attachMore, so the goods are built by _OnUpdate when the observer reports,
// not by a direct call here.
void PanelShopGoldUITpl::attachMore() {
    ShopProxy::getInstance().observer.attach(ShopConst::OBSERVER_UPDATE_GOLD_SHOP,
                                             {this, &PanelShopGoldUITpl::_OnUpdate}, true);
    ShopCommand::requestGoldShopInfo();
}

void PanelShopGoldUITpl::detachMore() {
    ShopProxy::getInstance().observer.detach(ShopConst::OBSERVER_UPDATE_GOLD_SHOP,
                                             {this, &PanelShopGoldUITpl::_OnUpdate});
}

// The reply's data is not read here: the rows come from the table, and each cell looks up its own
// buy count when it is filled. Rebuilding is what brings new counts on screen.
void PanelShopGoldUITpl::_OnUpdate(const engine::Any&) { build(tableRows<ShopGoldConfig>()); }

// ---- star stone ----

void PanelShopStarStoneUITpl::OnAwake() {
    ShopMoneyPanel::OnAwake();
    setMoneyIcon(moneyType());
}

int32_t PanelShopStarStoneUITpl::moneyType() const { return static_cast<int32_t>(MoneyType::STAR_STONE); }

void PanelShopStarStoneUITpl::attachMore() {
    ShopProxy::getInstance().observer.attach(ShopConst::OBSERVER_UPDATE_STAR_STONE_SHOP,
                                             {this, &PanelShopStarStoneUITpl::_OnUpdate}, true);
    ShopCommand::requestStarStoneShopInfo();
}

void PanelShopStarStoneUITpl::detachMore() {
    ShopProxy::getInstance().observer.detach(ShopConst::OBSERVER_UPDATE_STAR_STONE_SHOP,
                                             {this, &PanelShopStarStoneUITpl::_OnUpdate});
}

void PanelShopStarStoneUITpl::_OnUpdate(const engine::Any&) { build(tableRows<ShopStarStoneConfig>()); }

void PanelShopStarStoneUITpl::_OnClickButton_help() {
    PanelShopGoodsUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// ---- guild, arena, honor ----

void PanelShopGuildUITpl::OnAwake() {
    ShopMoneyPanel::OnAwake();
    setMoneyIcon(moneyType());
    hideButtons(true, false);
}

int32_t PanelShopGuildUITpl::moneyType() const { return static_cast<int32_t>(MoneyType::GUILD_CONTRIBUTION); }

void PanelShopGuildUITpl::_OnUpdate(const engine::Any&) {
    // The goods are kept in a member because the cells hold on to the row pointers for later
    // clicks; a local vector would leave them dangling. The pointers are taken after the vector is
    // complete, and build must follow at once, since the assignment invalidates those the old
    // strips hold.
    _goods = ShopForeign::guildGoods();
    std::vector<const ShopForeignGoods*> rows;
    for (const auto& goods : _goods) rows.push_back(&goods);
    build(rows);
}

template <class Strip, int32_t ShopType, int32_t Money>
void ShopArenaPanel<Strip, ShopType, Money>::OnAwake() {
    ShopMoneyPanel<Strip>::OnAwake();
    this->setMoneyIcon(Money);
    this->hideButtons(true, false);
}

template <class Strip, int32_t ShopType, int32_t Money>
void ShopArenaPanel<Strip, ShopType, Money>::_OnUpdate(const engine::Any&) {
    // The same ownership rule as in the guild panel applies: _goods is replaced first, and the
    // strips are then rebound to the new elements.
    _goods = ShopForeign::arenaGoods(ShopType);
    std::vector<const ShopForeignGoods*> rows;
    for (const auto& goods : _goods) rows.push_back(&goods);
    this->build(rows);
}

void PanelShopArenaUITpl::attachMore() {
    ArenaProxy::getInstance().observer.attach(ArenaProxy::OBSERVER_ARENA_SHOP_ON_GOODS_BUY,
                                              {this, &PanelShopArenaUITpl::_OnShopGoodsBuy}, true);
    // Overriding attachMore drops its default build, so the goods are drawn here explicitly. The
    // honor panel does not override it and keeps the default.
    _OnUpdate();
}

void PanelShopArenaUITpl::detachMore() {
    ArenaProxy::getInstance().observer.detach(ArenaProxy::OBSERVER_ARENA_SHOP_ON_GOODS_BUY,
                                              {this, &PanelShopArenaUITpl::_OnShopGoodsBuy});
}

// A purchase changes the medals and the buy counts the arena keeps: ask for them again.
void PanelShopArenaUITpl::_OnShopGoodsBuy(const engine::Any&) { ShopForeign::requestArenaSelfInfo(); }

// ---- abyss and guild apple ----

template <class Strip, class Row, int32_t Money>
void ShopTablePanel<Strip, Row, Money>::OnAwake() {
    ShopMoneyPanel<Strip>::OnAwake();
    this->setMoneyIcon(Money);
    // These shops have no help entry: a help button here would answer a tap with nothing.
    this->hideButtons(true, false);
}

template <class Strip, class Row, int32_t Money>
void ShopTablePanel<Strip, Row, Money>::_OnUpdate(const engine::Any&) {
    this->build(tableRows<Row>());
}

// The template members are defined in this file, so each combination used by a panel class must be
// instantiated here or it will not link. The numeric arguments have to match the class
// declarations exactly: a different number names a different type.
template class ShopGoodsPanel<ItemShopMysticalchuchuangtiaoUITpl>;
template class ShopMoneyPanel<ItemShopGoldchuchuangtiaoUITpl>;
template class ShopMoneyPanel<ItemShopStarStonechuchuangtiaoUITpl>;
template class ShopMoneyPanel<ItemShopGuildchuchuangtiaoUITpl>;
template class ShopArenaPanel<ItemShopArenachuchuangtiaoUITpl, 1, 9>;
template class ShopArenaPanel<ItemShopHonorchuchuangtiaoUITpl, 2, 10>;
template class ShopTablePanel<ItemShopAbysschuchuangtiaoUITpl, ShopAbyssConfig, 15>;
template class ShopTablePanel<ItemShopGuildApplechuchuangtiaoUITpl, ShopGuildAppleConfig, 16>;
