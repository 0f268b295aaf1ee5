/*
 * Keeps the latest bag info received, answers capacity questions from it, and sends the requests
 * that add capacity or sell things. Replies to the info and add-capacity requests share one path:
 * OnBagInfoResult replaces the stored message, then notifies observers. Unworn armor, the month
 * card and relic changes are reached through function pointers set by small registration objects,
 * so this code need not depend on their owners.
 */
#include "Game/Item/BagProxy.h"

#include "BlendProtocol.pb.h"
#include "Game/Item/ThingManager.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "RelicProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
// Static initialisation merely registers the step; the first bag request goes out when the login
// steps are run.
const bool kStep = LoginStartup::add("BagCommand.initialize", [] { BagCommand::initialize(); });

// Null constants are in place before any dynamic initialiser runs, so a registration object in
// another source file can fill these pointers whatever the order of initialisation.
std::size_t (*unwornArmors)() = nullptr;
std::int32_t (*monthCardExpiry)() = nullptr;
void (*relicsChanged)(const ProtoMessage::MsgRelicChangedResult&) = nullptr;

std::size_t unworn() { return unwornArmors ? unwornArmors() : 0; }

engine::Callback<void(const ProtoMessage::MsgBagInfoResult&)> onBagInfo() {
    return {&BagProxy::getInstance(), &BagProxy::OnBagInfoResult};
}
}  // namespace

UnwornArmorCount::UnwornArmorCount(std::size_t (*count)()) { unwornArmors = count; }
MonthCardExpiry::MonthCardExpiry(std::int32_t (*expiry)()) { monthCardExpiry = expiry; }
RelicsChanged::RelicsChanged(void (*changed)(const ProtoMessage::MsgRelicChangedResult&)) { relicsChanged = changed; }

BagProxy& BagProxy::getInstance() {
    return engine::instanceUntilStartOver<BagProxy>([] { return new BagProxy; });
}

void BagProxy::OnBagInfoResult(const ProtoMessage::MsgBagInfoResult& result) {
    // A new message is made for each reply and stored before observers are told, so they read the
    // new capacities.
    _bag_info = std::make_shared<ProtoMessage::MsgBagInfo>(result.bag_info());
    Observer::getInstance().update(ObserverCode::BAG_INFO);
    Observer::getInstance().update(ObserverCode::BAG_FULLDOT_UPDATE);
}

int BagProxy::GetArmorCapacity() const {
    // Before the first reply the capacity is 0, without the month card addition.
    if (!_bag_info) return 0;
    int capacity = _bag_info->armor_capacity();
    // An expiry equal to today's time still counts, and with no registered source there is no
    // addition.
    if (monthCardExpiry && monthCardExpiry() >= Tavrel::TimeUtil::getTimeOfToday())
        capacity += Tavrel::CommonGlobalConfig::Instance().ARMOR_CAPACITY_MONTH_VIP_ADDITION;
    return capacity;
}

int BagProxy::GetRelicCapacity() const { return _bag_info ? _bag_info->relic_capacity() : 0; }
int BagProxy::GetDressCapacity() const { return _bag_info ? _bag_info->dress_capacity() : 0; }

// Reaching the limit counts as full: 100 unworn pieces with room for 100 gives true. So does a
// capacity of 0 before the bag info arrives.
bool BagProxy::IfArmorFull() const { return static_cast<int>(unworn()) >= GetArmorCapacity(); }

void BagProxy::CheckArmorDrop(int armor_count_drop, engine::Callback<void()> func,
                              engine::Callback<void()> go_to_ronglian) {
    // The leading :: is needed because the local variable hides the function of the same name.
    int unworn = static_cast<int>(::unworn());
    int capacity = GetArmorCapacity();
    // An exact fit passes: with capacity 100 and 95 unworn, a drop of 5 continues at once and a
    // drop of 6 asks first. The prompt is a warning, not a block, as OK still runs func.
    if (capacity >= armor_count_drop + unworn) return func();
    Prompt::OKCancel options;
    options.ok_click_callback = func;
    options.cancel_click_callback = go_to_ronglian;
    options.cancel_text = Lang::get("GO_TO_RONGLIAN");
    Prompt::alertOKCancel(Lang::format("FAST_FIGHT_BAG_FULL", unworn, capacity), std::move(options));
}

namespace BagCommand {

void initialize() { RequestBageInfo(); }

void RequestBageInfo() {
    GameService::HttpPost<ProtoMessage::MsgBagInfoResult>("lobby/out/get_bag_info", User::packHttpParam({}),
                                                          onBagInfo(), {}, false, false, false);
}

void AddArmorCapacity() {
    GameService::HttpPost<ProtoMessage::MsgBagInfoResult>("lobby/out/add_armor_capacity", User::packHttpParam({}),
                                                          onBagInfo());
}

void AddRelicCapacity() {
    GameService::HttpPost<ProtoMessage::MsgBagInfoResult>("lobby/out/add_relic_capacity", User::packHttpParam({}),
                                                          onBagInfo());
}

void SellArmors(const std::string& armor_ids) {
    GameService::HttpPost<ProtoMessage::MsgRewardAndSyncResult>(
        "lobby/out/sell_armors", User::packHttpParam({{"armor_ids", armor_ids}}),
        {&BagProxy::getInstance(), [](const ProtoMessage::MsgRewardAndSyncResult& result) {
             // Player data is synced before the rewards are shown and observers told, so both
             // follow the updated state.
             User::SyncData(&result.sync_msg());
             ThingManager::ShowThingsInDialog(result.new_things());
             Observer::getInstance().update(ObserverCode::BAG_FULLDOT_UPDATE);
         }});
}

void SellGoods(int cfg_id, int count) {
    // No reply handler is passed, so nothing is updated from here after the sale.
    GameService::HttpPost("lobby/out/sell_goods", User::packHttpParam({{"cfg_id", cfg_id}, {"count", count}}));
}

void SellRelic(const std::string& relic_ids) {
    GameService::HttpPost<ProtoMessage::MsgRelicChangedResult>(
        "lobby/out/sell_relics", User::packHttpParam({{"relic_ids", relic_ids}}),
        {&BagProxy::getInstance(), [](const ProtoMessage::MsgRelicChangedResult& result) {
             // The result is handed to the registered function; with none registered it is
             // dropped.
             if (relicsChanged) relicsChanged(result);
         }});
}

}  // namespace BagCommand
