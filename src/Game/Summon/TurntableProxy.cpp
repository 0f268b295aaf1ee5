/*
 * Keeps the turntable's counts, slots and prices in step with the server. _Initialize builds the
 * price table, hooks the day change and asks for the first info; after that each reply handler
 * copies its fields, fires its own event on the proxy's observer and reposts the red dot. The two
 * singletons call each other: TurntableCommand forwards spins and refreshes to the proxy, while
 * the proxy loads its info through the command.
 */
#include "Game/Summon/TurntableProxy.h"

#include <algorithm>

#include "Game/Item/ThingHooks.h"
#include "Game/Item/ThingManager.h"
#include "Game/Player/UserSession.h"
#include "Game/Summon/TurntableConfig.h"
#include "engine/core/Log.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
constexpr bool kBlock = true, kMask = false, kAnimation = true;

// A spin's reward comes as a give notice for the turntable's reason; the panel shows it.
const ThingGiveClaim kSpinReward{ThingManager::kTurntableReason,
                                 +[](const ThingHooks::Things& things) { TurntableProxy::thing = things; }};
}  // namespace

void TurntableProxy::_Initialize() {
    // Makes repeated Initialize calls harmless: the day-change handler is attached once.
    if (_initialized) return;
    _initialized = true;
    for (const auto& [key, row] : TurntableBuynumConfig::ConfigMap()) {
        coindic[row->buy_num] = row->buy_money;
        // Ends as the highest price in the table, which GetcoinCost charges for spins that have no
        // row.
        max_coin = std::max(max_coin, row->buy_money);
    }
    ::Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &TurntableProxy::_OnDayChange}, false);
    LoadData(false);
}

void TurntableProxy::_OnDayChange(const engine::Any&) { TurntableCommand::Instance().RefreshTurntableTime(); }

void TurntableProxy::LoadData(bool force) {
    // _loaded turns true when a reply arrives, not when the request leaves, so a second call in
    // between sends another request.
    if (_loaded && !force) return;
    TurntableCommand::Instance().RequestTurntableInfo({this, &TurntableProxy::_OnInfo});
}

void TurntableProxy::_OnInfo(const ProtoMessage::MsgTurntableInfoResult& result) {
    _loaded = true;
    advCount = static_cast<int32_t>(result.advcount());
    freeCount = static_cast<int32_t>(result.freecount());
    // Replaces the whole slot list. The spin and count replies leave it as it is.
    infos.assign(result.infos().begin(), result.infos().end());
    lasttime = static_cast<int32_t>(result.refreshtime());
    buy_num = static_cast<int32_t>(result.buynum());
    observer.update(TURNTABLE_INFOUPDATE);
    RefreshRed();
}

void TurntableProxy::ReceiveTurntableReward() {
    GameService::HttpPost<ProtoMessage::MsgTurntableRewardResult>(
        "lobby/out/receive_turntable_reward", UserSession::packHttpParam(),
        {this, &TurntableProxy::_OnResultTurntableReward}, {}, kBlock, kMask, kAnimation);
}

void TurntableProxy::RefreshTurntableTime() {
    GameService::HttpPost<ProtoMessage::MsgTurntableCountResult>(
        "lobby/out/refresh_turntable_time", UserSession::packHttpParam(), {this, &TurntableProxy::_OnResultTurntable},
        {}, kBlock, kMask, kAnimation);
}

void TurntableProxy::BuyTurntablenum(int count) {
    GameService::HttpPost<ProtoMessage::MsgTurntableCountResult>(
        "lobby/out/buy_turntable_num", UserSession::packHttpParam({{"count", count}}),
        {this, &TurntableProxy::_OnResultTurntable}, {}, kBlock, kMask, kAnimation);
}

void TurntableProxy::_OnResultTurntableReward(const ProtoMessage::MsgTurntableRewardResult& result) {
    advCount = static_cast<int32_t>(result.advcount());
    freeCount = static_cast<int32_t>(result.freecount());
    // Stored before TURNTABLE_REWARD fires, so a listener can call landingSlot for this spin at
    // once.
    now_cfgid = static_cast<int32_t>(result.reward_cfgid());
    lasttime = static_cast<int32_t>(result.refreshtime());
    buy_num = static_cast<int32_t>(result.buynum());
    // Fired after every field is copied, so listeners read one consistent state.
    observer.update(TURNTABLE_REWARD);
    RefreshRed();
}

// Shared by the refresh and buy requests; it leaves now_cfgid alone, so the last landing slot
// survives both.
void TurntableProxy::_OnResultTurntable(const ProtoMessage::MsgTurntableCountResult& result) {
    advCount = static_cast<int32_t>(result.advcount());
    freeCount = static_cast<int32_t>(result.freecount());
    lasttime = static_cast<int32_t>(result.refreshtime());
    buy_num = static_cast<int32_t>(result.buynum());
    observer.update(TURNTABLE_NUMUPDATE);
    RefreshRed();
}

void TurntableProxy::RefreshRed() {
    // Posted on every reply with the current state, so the dot also goes out when the last free
    // spin is used. Ad spins do not light it.
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::WELFARE_TURNTABLE_FREE, freeCount > 0);
}

int TurntableProxy::GetcoinCost(int count) const {
    if (count < 1) return 0;
    int total = 0;
    // Prices run on from the spins already bought: with buy_num 2 and count 3 this adds the prices
    // of spins 3, 4 and 5. If the table ends at 4, spin 5 costs max_coin.
    for (int k = buy_num + 1; k <= buy_num + count; ++k) {
        auto found = coindic.find(k);
        total += found == coindic.end() ? max_coin : found->second;
    }
    return total;
}

int TurntableProxy::landingSlot() const {
    // Turns one-based ids into zero-based slots: id 3 leaves remainder 3 and gives slot 2, while
    // id 8 leaves 0 and gives slot 7. The initial now_cfgid of 0 also gives slot 7.
    const int r = now_cfgid % kSlotCount;
    return r == 0 ? kSlotCount - 1 : r - 1;
}

void TurntableCommand::RequestTurntableInfo(
    engine::Callback<void(const ProtoMessage::MsgTurntableInfoResult&)> callback) {
    engine::log::info("请求turntable的信息");
    GameService::HttpPost<ProtoMessage::MsgTurntableInfoResult>("lobby/out/get_turntable_info",
                                                                UserSession::packHttpParam(), std::move(callback), {},
                                                                kBlock, kMask, kAnimation);
}

void TurntableCommand::RequestReceiveTurntableReward() { TurntableProxy::Instance().ReceiveTurntableReward(); }

void TurntableCommand::RefreshTurntableTime() {
    engine::log::info("请求刷新转盘");
    TurntableProxy::Instance().RefreshTurntableTime();
}
