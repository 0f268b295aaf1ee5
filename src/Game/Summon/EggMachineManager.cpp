/*
 * Keeps the server's config and the player's state as two optionals filled by separate requests,
 * and answers the open, usable and price questions from them without a request of its own. At
 * login, Initialize registers the push handler first and then sends both requests. Info and use
 * replies store the new state, then update EGG_MACHINE_GET_INFO, then run the caller's callback,
 * so observers and callers read the same state.
 */
#include "Game/Summon/EggMachineManager.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetData.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"

namespace {
// Initialising this constant registers the login step; the lambda, and with it Initialize, runs
// only when LoginStartup calls it.
const bool kLoginStep =
    LoginStartup::add("EggMachineManager.Initialize", [] { EggMachineManager::Instance().Initialize(); });
constexpr bool kBlock = false, kMask = false, kAnimation = false;
constexpr uint32_t kSuccess = 1;
}  // namespace

void EggMachineManager::Initialize() {
    // A repeated call stops here, so the push handler is not registered twice and neither request
    // is sent again.
    if (_init) return;
    _init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::DEV_RESET_EGG_MACHINE,
                                          {this, &EggMachineManager::_OnRefreshInfo});
    RequestGlobalConfig();
    ReloadInfo();
}

void EggMachineManager::RequestGlobalConfig() {
    GameService::HttpPost<ProtoMessage::MsgEggMachineGlobalConfigResult>(
        "lobby/out/get_egg_machine_config", UserSession::packHttpParam(),
        {this,
         [this](const ProtoMessage::MsgEggMachineGlobalConfigResult& result) {
             // A failed reply returns before the reset below, so a config from an earlier reply
             // stays in force and observers are not told.
             if (result.result_code() != kSuccess) return;
             // Without a configuration the machine has none, and counts as closed.
             global_config.reset();
             if (result.has_config()) global_config = result.config();
             Observer::getInstance().update(ObserverCode::EGG_MACHINE_GET_CONFIG);
         }},
        {}, kBlock, kMask, kAnimation);
}

void EggMachineManager::ReloadInfo(engine::Callback<void()> callback) {
    GameService::HttpPost<ProtoMessage::MsgEggMachineInfo>(
        "lobby/out/get_egg_machine_info", UserSession::packHttpParam(),
        {this,
         [this, callback](const ProtoMessage::MsgEggMachineInfo& r) {
             info = r;
             Observer::getInstance().update(ObserverCode::EGG_MACHINE_GET_INFO);
             callback();
         }},
        {}, kBlock, kMask, kAnimation);
}

void EggMachineManager::Handle(engine::Callback<void(const std::string&)> callback) {
    GameService::HttpPost<ProtoMessage::MsgEggMachineHandleResult>(
        "lobby/out/egg_machine_handle", UserSession::packHttpParam(),
        {this,
         [this, callback](const ProtoMessage::MsgEggMachineHandleResult& r) {
             // A use reply without the player's state leaves the machine unusable until the next info reply.
             info.reset();
             if (r.has_info()) info = r.info();
             Observer::getInstance().update(ObserverCode::EGG_MACHINE_GET_INFO);
             // The award reaches the caller even when the reply carried no state.
             callback(r.award());
         }},
        {}, kBlock, kMask, kAnimation);
}

void EggMachineManager::_OnRefreshInfo(Tavrel::NetData& packet) {
    ProtoMessage::MsgEggMachineInfo message;
    Tavrel::NetUtil::parseFromHttpStr(packet.readString(), message);
    info = message;
}

bool EggMachineManager::IsOpen() const {
    if (!Utils::CheckFunctionAndLevelOpen(static_cast<int32_t>(ServerShared::LevelOpenID::EGG_MACHINE),
                                          ServerShared::FunctionName::EGG_MACHINE))
        return false;
    if (!global_config || !global_config->is_open()) return false;
    const int32_t now = Tavrel::TimeUtil::now();
    return global_config->open_time() <= now && now <= global_config->end_time();
}

bool EggMachineManager::CanHandle() const {
    // The order matters: IsOpen has already proved that global_config is set, and info is tested
    // before it is read. With a limit of 3, a use_num of 2 allows a turn and 3 does not.
    return IsOpen() && info && info->use_num() < global_config->every_day_limit_count();
}

void EggMachineManager::UpdateChooseGoods() {
    // GetEndDiscountGoldCount prices by the chosen id without checking that the ticket is still
    // held, so this has to run before it.
    if (choose_discount_goods > 0 && GoodsManager::getInstance().getGoodsCount(choose_discount_goods) < 1)
        choose_discount_goods = 0;
}

int EggMachineManager::GetEndDiscountGoldCount(int gold_cost) const {
    if (choose_discount_goods <= 0) return gold_cost;
    auto row = GoodsDiscountRateConfig::Get(choose_discount_goods);
    if (!row) return gold_cost;
    // Must stay ahead of the division and the remainder below, which are undefined for a scale of
    // 0.
    if (row->scale == 0) return 0;
    // Widened before multiplying, since cost times rate can pass 32 bits even when the final price
    // fits.
    const int64_t product = static_cast<int64_t>(gold_cost) * row->rate;
    int64_t whole = product / row->scale;
    // Integer division drops the fraction, so a positive quotient with a remainder is one too low,
    // while a negative one is already rounded up. Cost 995 at rate 9 and scale 10 gives 8955,
    // quotient 895, remainder 5, price 896.
    if (product % row->scale != 0 && (product > 0) == (row->scale > 0)) ++whole;
    return static_cast<int>(whole);
}
