/*
 * Packs each shop action into a form, posts it through GameService and hands a typed reply to a
 * small handler that passes it on to ShopProxy. The proxy stores the state and fires its observer,
 * which is how a screen learns the outcome, since no request returns anything. Asking for a kept
 * shop and buying in it share one reply type and handler, so a purchase also brings the stored
 * state up to date without a second request. Purchases in the other shops go through postCodeOnly
 * and leave the proxy as it was.
 */
#include "Game/Shop/ShopCommand.h"
#include "Game/Item/Thing.h"

#include <string>

#include "Game/Item/BagProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Player/User.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Shop/ShopConfig.h"
#include "Game/Shop/ShopMonthCard.h"
#include "Game/Shop/ShopProxy.h"
#include "ShopProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using namespace ProtoMessage;

namespace {
// Shop replies belong to no screen: the state holder lives for the process.
engine::Object& owner() {
    static engine::Object object;
    return object;
}

// The caller names the id field because the endpoints differ in it: cfg_id, gem_cfg_id or
// goods_id. For example, countForm("goods_id", 12, 3) adds goods_id=12 and count=3 to the form,
// both as decimal text.
Tavrel::HttpForm countForm(const char* key, int32_t id, int32_t count) {
    return User::packHttpParam({{key, std::to_string(id)}, {"count", std::to_string(count)}});
}

// This reply wraps the state in info(), so it is unwrapped here; the gold, star-stone and coin
// handlers pass their result whole.
void onMystical(const MsgShopMysticalInfoResult& reply) {
    ShopProxy::getInstance().updateMysticalShopInfo(reply.info());
}

// `block` fills two arguments of HttpPost, the fifth and the last, which the other requests here
// pass as true. Keep the two equal when changing one.
void postMystical(const char* path, Tavrel::HttpForm form, bool block) {
    GameService::HttpPost<MsgShopMysticalInfoResult>(path, form, {&owner(), &onMystical}, {}, block, false, block);
}

void onGold(const MsgShopGoldInfoResult& reply) { ShopProxy::getInstance().updateGoldShopInfo(reply); }
void onStarStone(const MsgShopStarStoneInfoResult& reply) { ShopProxy::getInstance().updateStarStoneShopInfo(reply); }
void onCoin(const MsgShopCoinInfoResult& reply) { ShopProxy::getInstance().updateCoinShopInfo(reply); }

// The callback is empty, so a purchase sent this way updates no bought count and fires no shop
// observer from here.
void postCodeOnly(const char* path, Tavrel::HttpForm form) {
    GameService::HttpPost(path, form, engine::Callback<void()>{}, {}, true, false, true);
}
}  // namespace

// The one request here that passes `block` as false; the refreshes and purchases that follow pass
// true.
void ShopCommand::requestMysticalShopInfo() {
    postMystical("lobby/out/get_mystical_shop_info", User::packHttpParam(), false);
}

void ShopCommand::requestMysticalRefresh() {
    // The cost follows from the refresh count in the last mystical reply, so the shop's state
    // should have been fetched first; until then the count is 0 and this is the price of refresh
    // number 1. Gold equal to the cost is enough: with a cost of 50, 50 gold sends the request and
    // 49 only shows the prompt.
    int32_t cost = ShopProxy::getInstance().getRefreshCost();
    if (User::gold < cost) {
        Prompt::autoAlert(Lang::format("MONEY_NOT_ENOUGH", Lang::get("GOLD")));
        return;
    }
    postMystical("lobby/out/mystical_shop_refresh", User::packHttpParam(), true);
}

// Skips the gold check because the card pays for this refresh. The caller is expected to have
// asked ShopMonthCard::canRefresh, as nothing here does.
void ShopCommand::requestMysticalRefresh__monthVip() {
    GameService::HttpPost<MsgShopMysticalInfoResult>("lobby/out/mystical_shop_refresh__month_vip",
                                                     User::packHttpParam(),
                                                     {&owner(),
                                                      [](const MsgShopMysticalInfoResult& reply) {
                                                          // Noted when the reply arrives, not when the request
                                                          // leaves, and before onMystical fires the observer,
                                                          // so a screen that redraws on that update already
                                                          // finds the card's refresh used.
                                                          ShopMonthCard::noteRefreshUsed(Tavrel::TimeUtil::now());
                                                          onMystical(reply);
                                                      }},
                                                     {}, true, false, true);
}

void ShopCommand::requestMysticalBuyOne(int32_t index) {
    postMystical("lobby/out/buy_mystical_shop_item", User::packHttpParam({{"index", std::to_string(index)}}), true);
}

void ShopCommand::requestMysticalBuyAll() {
    postMystical("lobby/out/buy_mystical_shop_all", User::packHttpParam(), true);
}

void ShopCommand::requestGoldShopInfo() {
    GameService::HttpPost<MsgShopGoldInfoResult>("lobby/out/get_gold_shop_info", User::packHttpParam(),
                                                 {&owner(), &onGold}, {}, true, false, true);
}

// The reply is the same message requestGoldShopInfo gets, so the bought counts are replaced from
// it, not added up here.
void ShopCommand::requestGoldShopBuy(int32_t cfg_id, int32_t count) {
    GameService::HttpPost<MsgShopGoldInfoResult>("lobby/out/buy_gold_shop_once", countForm("cfg_id", cfg_id, count),
                                                 {&owner(), &onGold}, {}, true, false, true);
}

void ShopCommand::requestStarStoneShopInfo() {
    GameService::HttpPost<MsgShopStarStoneInfoResult>("lobby/out/get_star_stone_shop_info", User::packHttpParam(),
                                                      {&owner(), &onStarStone}, {}, true, false, true);
}

void ShopCommand::requestStarStoneShopBuy(int32_t cfg_id, int32_t count) {
    GameService::HttpPost<MsgShopStarStoneInfoResult>("lobby/out/buy_star_stone_shop_once",
                                                      countForm("cfg_id", cfg_id, count), {&owner(), &onStarStone}, {},
                                                      true, false, true);
}

void ShopCommand::requestCoinShopInfo() {
    GameService::HttpPost<MsgShopCoinInfoResult>("lobby/out/get_coin_shop_info", User::packHttpParam(),
                                                 {&owner(), &onCoin}, {}, true, false, true);
}

// Sends neither a count nor a price; the reply's remaining count and prices replace the stored
// ones.
void ShopCommand::requestCoinBuyOne() {
    GameService::HttpPost<MsgShopCoinInfoResult>("lobby/out/buy_coin_shop_once", User::packHttpParam(),
                                                 {&owner(), &onCoin}, {}, true, false, true);
}

void ShopCommand::requestCoinBuyAll() {
    GameService::HttpPost<MsgShopCoinInfoResult>("lobby/out/buy_coin_shop_all", User::packHttpParam(),
                                                 {&owner(), &onCoin}, {}, true, false, true);
}

// The goods text is made into a thing only to learn its type. An id without a row, or goods the
// factory cannot make, ends the request with no prompt.
void ShopCommand::requestBuyAbyssShopItem(int32_t cfg_id, int32_t count) {
    auto row = ShopAbyssConfig::Get(cfg_id);
    if (!row) return;
    ThingPtr thing = ThingFactory::create(row->goods);
    if (!thing) return;
    if (thing->thing_type() == static_cast<int>(ThingType::Relic)) {
        // Only the relics counted by GetUndressCount use up capacity. With a capacity of 100 and
        // 97 of them the room is 3, so a count of 3 is sent and 4 is refused.
        int room = BagProxy::getInstance().GetRelicCapacity() - RelicProxy::getInstance().GetUndressCount();
        if (room < count) {
            Prompt::autoAlert(Lang::get("RELIC_COUNT_MAX"));
            return;
        }
    }
    postCodeOnly("lobby/out/shop_abyss", countForm("cfg_id", cfg_id, count));
}

void ShopCommand::requestShopGuildAppleBuy(int32_t cfg_id, int32_t count) {
    postCodeOnly("lobby/out/shop_guild_apple_buy", countForm("cfg_id", cfg_id, count));
}

void ShopCommand::requestBuyGuildShopItem(int32_t cfg_id, int32_t count) {
    postCodeOnly("lobby/out/buy_guild_shop_item", countForm("cfg_id", cfg_id, count));
}

void ShopCommand::requestBuyGem(int32_t gem_cfg_id, int32_t count) {
    postCodeOnly("lobby/out/buy_gem", countForm("gem_cfg_id", gem_cfg_id, count));
}

void ShopCommand::requestBuyHideShopItem(int32_t goods_id, int32_t count) {
    postCodeOnly("lobby/out/buy_hide_shop_item", countForm("goods_id", goods_id, count));
}
