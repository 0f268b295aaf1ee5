/*
 * Draws the cells of the shops and turns a click into a purchase request. Each kind of cell maps
 * its own row or message onto the shared goods cell, whose _UpdateInfo sets the widgets, picks the
 * locked, buyable or sold-out state and saves the values that CheckAndAlert tests on a click. A
 * click runs the shared handler, then those checks, then a confirm dialog, and only its callback
 * sends the request. Callbacks capture the goods' key by value, because a cell can be refilled
 * while its dialog is open.
 */
#include "Game/Shop/widgets/ShopCells.h"

#include <cstdio>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Campaign/DungeonGate.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Shop/ShopCommand.h"
#include "Game/Shop/ShopProxy.h"
#include "Game/Shop/ShopUtils.h"
#include "Game/Shop/widgets/ShopWidgets.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::MoneyType;

namespace {
using ShopWidgets::setText;
using ShopWidgets::show;
constexpr int32_t kGold = static_cast<int32_t>(MoneyType::GOLD);
constexpr int32_t kStarStone = static_cast<int32_t>(MoneyType::STAR_STONE);

// One name for the key of each row type, so the priced cell template can serve them all. A new row
// type needs its own overload here.
int32_t keyOf(const ShopAbyssConfig& row) { return row.id; }
int32_t keyOf(const ShopGuildAppleConfig& row) { return row.id; }
int32_t keyOf(const ShopForeignGoods& row) { return row.key; }
}  // namespace

// The sale is the percentage of the price still to pay: 80 gives "-20%" and 87.5 gives "-12.5%".
// The %.7g format drops trailing zeros, so whole values show no decimals.
std::string shopDiscountText(float sale) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g%%", static_cast<double>(sale - 100.0f));
    return buffer;
}

// Turns tenths of a percent into whole percents by integer division: 800 gives 80 and 855 gives
// 85. 1000 gives 100 and anything above gives 0, and neither of these shows a badge in
// _UpdateInfo.
int32_t mysticalSale(int32_t discount) { return discount <= 1000 ? discount / 10 : 0; }

// ---- goods cell ----

void ItemShopchuchuangUITpl::OnAwake() {
    ItemShopChuChuangUITplGen::OnAwake();
    _icon = ShopWidgets::attachClickTips(c_uithinguitpl);
}

// The arguments named remine and total arrive in _UpdateInfo as has_buy and limit: the first is
// the count already bought, not the count left.
void ItemShopchuchuangUITpl::UpdateInfo(const std::string& thing_str, int32_t money_type, int32_t cost, int32_t remine,
                                        int32_t total, float sale, int32_t need_dungeon_id, int32_t level,
                                        int32_t need_user_level) {
    _UpdateInfo(ThingFactory::create(thing_str), money_type, cost, remine, total, sale, need_dungeon_id, level,
                need_user_level);
}

void ItemShopchuchuangUITpl::UpdateInfo(const ProtoMessage::MsgThing& thing, int32_t money_type, int32_t cost,
                                        int32_t remine, int32_t total, float sale, int32_t need_dungeon_id,
                                        int32_t level, int32_t need_user_level) {
    _UpdateInfo(ThingFactory::create(thing), money_type, cost, remine, total, sale, need_dungeon_id, level,
                need_user_level);
}

void ItemShopchuchuangUITpl::_UpdateInfo(const ThingPtr& thing, int32_t money_type, int32_t cost, int32_t has_buy,
                                         int32_t limit, float sale, int32_t need_dungeon_id, int32_t level,
                                         int32_t need_user_level) {
    // Saved for CheckAndAlert, which runs on a later click and has no other access to these
    // values.
    _need_dungeon_id = need_dungeon_id;
    _need_user_level = need_user_level;
    _money_type = money_type;
    _cost = cost;
    _limit = limit;
    _has_buy = has_buy;
    _is_armor = thing && thing->thing_type() == static_cast<int>(ThingType::Armor);
    // The three state widgets are cleared first because a reused cell may still show the state of
    // its earlier goods; just one is turned on again below.
    show(c_sceneobject_buy, false);
    show(c_text_sale_out, false);
    show(c_text_unlock, false);
    // Without a thing the icon keeps its earlier picture, and the goods count as no armor.
    if (_icon && thing) _icon->showThing(thing, false, false, false, false, true);
    show(c_text_limit, limit >= 1);
    // With 2 bought of 5 the label ends in 2/5. It depends only on the limit, so locked goods show
    // it too.
    if (limit >= 1) setText(c_text_limit, Lang::get("限量：") + std::to_string(has_buy) + "/" + std::to_string(limit));
    // Both ends are excluded: 0 means no sale and 100 means full price.
    bool badge = sale > 0 && sale < 100;
    show(c_image_discount, badge);
    if (badge) setText(c_text_discount, shopDiscountText(sale));
    bool armor_level = _is_armor && level > 0;
    show(c_sceneobject_armor, armor_level);
    if (armor_level) setText(c_text_armor_lv, "Lv." + std::to_string(level));
    // Locked is decided before the stock, so goods that are both locked and bought out show as
    // locked.
    bool unlocked =
        DungeonManager::getInstance().IsUnlock(need_dungeon_id) && Utils::CheckUserLevelNeed(need_user_level);
    if (!unlocked) {
        _state = State::Locked;
        show(c_text_unlock, true);
    } else if (limit < 1 || has_buy < limit) {
        _state = State::Buyable;
        show(c_sceneobject_buy, true);
        if (c_image_money_icon)
            c_image_money_icon->setSprite(Utils::loadMoneyIcon(money_type, static_cast<int64_t>(id())));
        setText(c_text_money_count, Tavrel::Num2StrUtil::fromNumber(cost, Tavrel::NumberFormatType::UNIT));
    } else {
        _state = State::SoldOut;
        show(c_text_sale_out, true);
    }
}

// Checks in a fixed order and stops at the first failure, so a click raises one prompt at most.
// The dungeon and level gates are tested afresh, while the stock is judged by the counts saved at
// the last update.
bool ItemShopchuchuangUITpl::CheckAndAlert() {
    if (!Utils::CheckDungeonIdNeedAndPrompt(_need_dungeon_id)) return false;
    if (!Utils::CheckUserLevelNeedAndPrompt(_need_user_level)) return false;
    if (_limit >= 1 && _has_buy >= _limit) {
        Prompt::autoAlert(Lang::get("SOLD OUT"));
        return false;
    }
    if (_is_armor) {
        // Only armors not being worn take up room. With a capacity of 50 and 50 undressed armors
        // the room is 0 and the purchase is refused; a bag over its capacity is refused as well.
        auto room = BagProxy::getInstance().GetArmorCapacity() -
                    static_cast<int>(ArmorProxy::getInstance().getUndressedArmors().size());
        if (room <= 0) {
            Prompt::autoAlert(Lang::get("ARMOR_FULL"));
            return false;
        }
    }
    return true;
}

void ItemShopchuchuangUITpl::_OnClickButton_click() {
    ItemShopChuChuangUITplGen::_OnClickButton_click();
    // The optional hook runs before the derived cells make their checks, so it also fires for
    // goods that are locked or sold out.
    if (OnClick) OnClick();
}

// ---- gold and star stone ----

void ItemShopGoldUITpl::UpdateInfo(const ShopGoldConfig* config, int32_t has_buy_count) {
    // The pointer is stored before the null test, so a cell given no row ignores later clicks,
    // although its widgets keep what they showed before.
    _config = config;
    _has_buy_count = has_buy_count;
    if (!config) return;
    // The zeros stand for no sale badge, no armor level and no user level gate; only the dungeon
    // gate and the purchase limit come from the row.
    ItemShopchuchuangUITpl::UpdateInfo(config->thing_des, kGold, config->cost_score, has_buy_count, config->limit_count,
                                       0, config->need_dungeon_id, 0, 0);
}

void ItemShopGoldUITpl::Fill(Entry entry) {
    if (entry) node()->setName("Goods_" + std::to_string(entry->cfg_id));
    // The buy count is read from the proxy at fill time, so a later change shows only after the
    // cell is filled again.
    UpdateInfo(entry, entry ? ShopProxy::getInstance().getShopBuyCount(entry->cfg_id) : 0);
}

void ItemShopGoldUITpl::_OnClickButton_click() {
    ItemShopchuchuangUITpl::_OnClickButton_click();
    if (!_config || !CheckAndAlert()) return;
    int32_t cfg_id = _config->cfg_id;
    // The dialog gets the purchases left as its maximum: a limit of 10 with 3 bought gives 7.
    Utils::ShowShopBuyCountConfirm(_config->thing_des, kGold, _config->cost_score,
                                   _config->limit_count - _has_buy_count,
                                   {this, [cfg_id](int32_t count) { ShopCommand::requestGoldShopBuy(cfg_id, count); }});
}

void ItemShopStarStoneUITpl::UpdateInfo(const ShopStarStoneConfig* config, int32_t has_buy_count) {
    _config = config;
    _has_buy_count = has_buy_count;
    if (!config) return;
    ItemShopchuchuangUITpl::UpdateInfo(config->thing_des, kStarStone, config->cost_score, has_buy_count,
                                       config->limit_count, 0, config->need_dungeon_id, 0, 0);
}

void ItemShopStarStoneUITpl::Fill(Entry entry) {
    if (entry) node()->setName("Goods_" + std::to_string(entry->cfg_id));
    // Star stone goods have their own buy counts, separate from those the gold cell reads.
    UpdateInfo(entry, entry ? ShopProxy::getInstance().getStarStoneBuyCount(entry->cfg_id) : 0);
}

void ItemShopStarStoneUITpl::_OnClickButton_click() {
    ItemShopchuchuangUITpl::_OnClickButton_click();
    if (!_config || !CheckAndAlert()) return;
    int32_t cfg_id = _config->cfg_id;
    // Goods that can be bought several at a time open the dialog with a count; the others get a
    // plain confirm that always buys one.
    if (ShopProxy::getInstance().hasCountMoreThanOne(_config)) {
        Utils::ShowShopBuyCountConfirm(
            _config->thing_des, kStarStone, _config->cost_score, _config->limit_count - _has_buy_count,
            {this, [cfg_id](int32_t count) { ShopCommand::requestStarStoneShopBuy(cfg_id, count); }});
        return;
    }
    Utils::ShowShopBuyConfirm(Lang::get("兑换"), _config->thing_des, kStarStone, _config->cost_score,
                              {this, [cfg_id] { ShopCommand::requestStarStoneShopBuy(cfg_id, 1); }});
}

// ---- mystical ----

void ItemShopMysticalUITpl::UpdateInfo(const ProtoMessage::MsgMysticalShopItem& msg) {
    // The cell keeps the message itself, since the click handler needs its thing, price and index
    // later.
    _msg = msg;
    node()->setName("Goods_" + std::to_string(msg.item_index()));
    // A limit of 0 makes the 1 before it irrelevant: no limit label, and no sold-out state. The
    // gates are passed as 0 too. A message discount of 800 becomes a sale of 80 and shows as
    // "-20%".
    ItemShopchuchuangUITpl::UpdateInfo(msg.thing(), msg.price_type(), msg.price(), 1, 0,
                                       static_cast<float>(mysticalSale(msg.discount())), 0, msg.level(), 0);
}

void ItemShopMysticalUITpl::_OnClickButton_click() {
    ItemShopchuchuangUITpl::_OnClickButton_click();
    if (!CheckAndAlert()) return;
    // The stock may restock while the dialog is open: the purchase keeps the index it was opened for.
    int32_t index = _msg.item_index();
    Utils::ShowShopBuyConfirm(Lang::get("购买"), _msg.thing(), _msg.price_type(), _msg.price(),
                              {this, [index] { ShopCommand::requestMysticalBuyOne(index); }});
}

// ---- priced rows ----

void buyAbyss(int32_t id, int32_t count) { ShopCommand::requestBuyAbyssShopItem(id, count); }
void buyGuildApple(int32_t id, int32_t count) { ShopCommand::requestShopGuildAppleBuy(id, count); }
void buyGuild(int32_t id, int32_t count) { ShopCommand::requestBuyGuildShopItem(id, count); }

// Buy is fixed at compile time, so each shop's cell sends its own request while drawing and checks
// are shared. The row is kept by pointer, so its owner, a config table or the panel's _goods, must
// outlive its use here.
template <class Self, class Row, void (*Buy)(int32_t, int32_t)>
void ItemShopPricedUITpl<Self, Row, Buy>::UpdateInfo(const Row* config) {
    _config = config;
    if (!config) return;
    this->node()->setName("Goods_" + std::to_string(keyOf(*config)));
    // The limit and both gates are passed as 0, so these cells show no limit label and cannot
    // become sold out. The base is named because this UpdateInfo hides the inherited overloads.
    this->ItemShopchuchuangUITpl::UpdateInfo(config->goods, config->money_type, config->price, 0, 0, 0, 0, 0, 0);
}

template <class Self, class Row, void (*Buy)(int32_t, int32_t)>
void ItemShopPricedUITpl<Self, Row, Buy>::_OnClickButton_click() {
    ItemShopchuchuangUITpl::_OnClickButton_click();
    if (!_config || !this->CheckAndAlert()) return;
    // The key is copied out because a rebuild of the guild or arena panel replaces its goods
    // vector, and a captured row pointer would then dangle.
    int32_t key = keyOf(*_config);
    // These rows carry no purchase limit, so -1 is passed where the gold and star stone cells give
    // the count left.
    Utils::ShowShopBuyCountConfirm(_config->goods, _config->money_type, _config->price, -1,
                                   {this, [key](int32_t count) { Buy(key, count); }});
}

// The members are defined in this file, so each cell class needs its instantiation here to link.
template class ItemShopPricedUITpl<ItemShopAbyssUITpl, ShopAbyssConfig, &buyAbyss>;
template class ItemShopPricedUITpl<ItemShopGuildAppleUITpl, ShopGuildAppleConfig, &buyGuildApple>;
template class ItemShopPricedUITpl<ItemShopGuildUITpl, ShopForeignGoods, &buyGuild>;
// Arena and honor share one buy function, which gets only the key and the count, so the key alone
// has to tell their goods apart.
template class ItemShopPricedUITpl<ItemShopArenaUITpl, ShopForeignGoods, &ShopForeign::buyArenaGoods>;
template class ItemShopPricedUITpl<ItemShopHonorUITpl, ShopForeignGoods, &ShopForeign::buyArenaGoods>;

// ---- strips ----

template class ItemShopStripUITpl<ItemShopGoldchuchuangtiaoUITpl, ItemShopGoldUITpl>;
// One instantiation for each pair of strip and cell. A new strip needs a line here and a prefab
// entry below.
template class ItemShopStripUITpl<ItemShopStarStonechuchuangtiaoUITpl, ItemShopStarStoneUITpl>;
template class ItemShopStripUITpl<ItemShopMysticalchuchuangtiaoUITpl, ItemShopMysticalUITpl>;
template class ItemShopStripUITpl<ItemShopAbysschuchuangtiaoUITpl, ItemShopAbyssUITpl>;
template class ItemShopStripUITpl<ItemShopGuildApplechuchuangtiaoUITpl, ItemShopGuildAppleUITpl>;
template class ItemShopStripUITpl<ItemShopGuildchuchuangtiaoUITpl, ItemShopGuildUITpl>;
template class ItemShopStripUITpl<ItemShopArenachuchuangtiaoUITpl, ItemShopArenaUITpl>;
template class ItemShopStripUITpl<ItemShopHonorchuchuangtiaoUITpl, ItemShopHonorUITpl>;

namespace {
// All the strip classes share this one prefab; what differs is the class attached to it, which
// decides the kind of cell the strip holds.
constexpr const char* kStripPath = "Main/Shop/ItemShopChuChuangTiaoUITpl";
const Tavrel::ScreenClass<ItemShopGoldchuchuangtiaoUITpl> kGoldStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopStarStonechuchuangtiaoUITpl> kStarStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopMysticalchuchuangtiaoUITpl> kMysticalStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopAbysschuchuangtiaoUITpl> kAbyssStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopGuildApplechuchuangtiaoUITpl> kAppleStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopGuildchuchuangtiaoUITpl> kGuildStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopArenachuchuangtiaoUITpl> kArenaStrip{kStripPath};
const Tavrel::ScreenClass<ItemShopHonorchuchuangtiaoUITpl> kHonorStrip{kStripPath};
}  // namespace
