/*
 * Holds the player's gift-pack state as the server last sent it and answers whether something can
 * be bought or collected. The user data sets or clears the kinds through applyAllGiftInfo; later
 * replies and pushes go through the same result handlers. A handler stores the message first, then
 * notifies listeners and, for kinds with a red dot, posts the dot from a query on the stored
 * state. Claims do not change state themselves: they ask the server and then reload the kind. A
 * state pointer is null while the server has sent nothing for its kind, so queries have to allow
 * for that.
 */
#include "Game/GiftPack/GiftDataManager.h"

#include <cmath>

#include "Game/GiftPack/GiftConfigs.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "Game/Player/UserParts.h"
#include "Game/Task/TaskHooks.h"
#include "UserProtocol.pb.h"
#include "engine/core/StartOverInstance.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "update/VersionProxy.h"

using namespace ProtoMessage;
namespace Nodes = Tavrel::RedDotNodes;

namespace {

// The daily-active chests of the tasks add the bounty pass's goods while it is open.
const BountyPassOpen kBountyPass{&GiftDataManager::IfBountySocietyOpen};

// A plain function, so the holder is made when user data arrives and not during static
// initialization.
void onUserInfo(const MsgLobbyUserInfoResult& result) { GiftDataManager::getInstance().onGetUserInfo(result); }

// The gift block of the user data reaches the holder, which registers its pushes when first made.
const bool kHooks = [] {
    UserParts::setInfoReceiver(UserParts::InfoHolder::GiftPack, {&onUserInfo});
    return true;
}();

// The day mark that claim times are compared with: a claim time below it belongs to an earlier
// day.
int32_t today() { return Tavrel::TimeUtil::getTimeOfToday(); }

void dot(std::string_view node, bool on) { Tavrel::RedDotManager::instance().postEvent(node, on); }

// Fields after the common ones, posted without blocking input.
template <class T>
void load(GiftDataManager& owner, const char* path, void (GiftDataManager::*handler)(const T&)) {
    // The handler is bound to the owner, so a reply runs the same code as the matching part of the
    // user data.
    GameService::HttpPost<T>(path, User::packHttpParam(), {&owner, handler}, {}, false, false, false);
}

// A claim: input blocked; the kind is reloaded once the server took it.
void claim(GiftDataManager& owner, const char* path, Tavrel::HttpForm fields, void (GiftDataManager::*reload)()) {
    // The reload handler takes no message: the claim's own reply changes nothing here, and the new
    // state comes with the reload.
    GameService::HttpPost(path, User::packHttpParam(std::move(fields)), {&owner, reload}, {}, true, false, true);
}

// The whole text has to be a number, and errno together with the range test catches overflow
// whether long has 32 or 64 bits. Since 0 is also a valid number, success is reported through
// `ok`: "0" gives 0 and true, "12x" gives 0 and false.
int32_t parseInt(const std::string& text, bool& ok) {
    ok = false;
    if (text.empty()) return 0;
    char* end = nullptr;
    // strtol does not clear errno, so a value left by an earlier call would look like a failure.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return 0;
    ok = true;
    return static_cast<int32_t>(value);
}

// True when a reached pass row has a reward that was not taken. The count of the pass's goods item
// is the progress: with 120 held, rows asking for 100 or 120 are reached and one asking for 150 is
// not. The free reward counts for any player, the paid one just for a bought pass.
template <class Pass, class Table>
bool passAwardLeft(const Pass* pass, bool open, int32_t goods_cfg_id, bool bought) {
    if (!pass || !open) return false;
    const int count = GoodsManager::getInstance().getGoodsCount(goods_cfg_id);
    for (const auto& [id, row] : Table::getInstance().ConfigMap()) {
        // Skips the row and goes on, so the answer does not depend on the order of the rows.
        if (row->precondition > count) continue;
        if (!GiftDataManager::maskHas(pass->general_award_received(), row->id)) return true;
        if (bought && !GiftDataManager::maskHas(pass->advanced_award_received(), row->id)) return true;
    }
    return false;
}

// The monthly card widens the armour bag while it runs.
const MonthCardExpiry kBagMonthCard{&GiftDataManager::getMonthExpiryTime};

}  // namespace

GiftDataManager& GiftDataManager::getInstance() {
    return engine::instanceUntilStartOver<GiftDataManager>([] { return new GiftDataManager; });
}

GiftDataManager::GiftDataManager() {
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_USER_GIFT_STATUS_CHANGE,
                                          {this, &GiftDataManager::_OnGiftStatusChangeNotify});
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::GIFT_HERO_SELL_OPEN,
                                          {this, &GiftDataManager::_OnGiftHeroSellOpenNotify});
}

void GiftDataManager::onGetUserInfo(const MsgLobbyUserInfoResult& result) {
    applyAllGiftInfo(result.gift_info());
    RefreshBountySocietyRedPoint();
}

void GiftDataManager::applyAllGiftInfo(const MsgAllGiftInfo& info) {
    // A part the server left out is no state of its kind, not an all-default message: a pass without state is
    // not bought, where an all-default one would count as bought. The first charge, the weekly cards and the
    // daily offers read an absent part as empty.
    auto part = [this](bool sent, const auto& msg, auto handler, auto& held, engine::Event<>& change,
                       std::string_view node = {}, bool(GiftDataManager::*test)() const = nullptr) {
        // The handler stores the message, fires the event and posts the dot itself, so the lines
        // below are for an absent part only.
        if (sent) return (this->*handler)(msg);
        // Reset before the event and the test, so that both see the missing state.
        // ifHasGrowthAwardUnreceived, for one, is false without info, which puts a dot left from
        // earlier out.
        held.reset();
        change.invoke();
        if (test) dot(node, (this->*test)());
    };
    part(info.has_month_info(), info.month_info(), &GiftDataManager::_OnMonthResult, month_info, MonthChange,
         Nodes::PRIVILEGE_MONTH, &GiftDataManager::ifHasMonthAwardUnreceived);
    _OnFirstChargeResult(info.first_charge());
    _OnWeekResult(info.week_info());
    part(info.has_gift_charge_info(), info.gift_charge_info(), &GiftDataManager::_OnChargeResult, gift_charge_info,
         ChargeChange);
    part(info.has_growth_info(), info.growth_info(), &GiftDataManager::_OnGrowthResult, gift_growth_info, GrowthChange,
         Nodes::PRIVILEGE_GROWTH, &GiftDataManager::ifHasGrowthAwardUnreceived);
    _onDailyOfferResult(info.daily_offer_info());
    part(info.has_vip_bonus_info(), info.vip_bonus_info(), &GiftDataManager::_onVipBonusResult, vip_bonus_info,
         VipBonusChange, Nodes::PACKAGE_CENTER__GEM_PANEL_VIP, &GiftDataManager::ifHasVipBonusUnreceived);
    part(info.has_vip_package_info(), info.vip_package_info(), &GiftDataManager::_onVipPackageResult, vip_package_info,
         VipPackageChange);
    part(info.has_daliy_pack_info(), info.daliy_pack_info(), &GiftDataManager::_onDailyPackResult, daily_pack_info,
         DailyPackChange);
    part(info.has_week_limit_info(), info.week_limit_info(), &GiftDataManager::_OnWeekLimitResult, week_limit_info,
         WeekLimitChange, Nodes::PACKAGE_CENTER__WEEK_LIMIT_TOGGLE, &GiftDataManager::IfHasWeekLimitAwardUnreceived);
    part(info.has_month_limit_info(), info.month_limit_info(), &GiftDataManager::_OnMonthLimitResult, month_limit_info,
         MonthLimitChange, Nodes::PACKAGE_CENTER__MONTH_LIMIT_TOGGLE, &GiftDataManager::IfHasMonthLimitAwardUnreceived);
    part(info.has_bounty_society_info(), info.bounty_society_info(), &GiftDataManager::_OnBountySocietyResult,
         bounty_society, BountySocietyChange, Nodes::PRIVILEGE_BOUNTY_SOCIETY,
         &GiftDataManager::IfHasBountySocietyAwardUnrecevied);
    // Handled apart from the others because its bought list is a separate member that has to be
    // emptied too, and because it reports through the observer and not through an event.
    if (info.has_hero_sell_info()) {
        _OnHeroSellChargeResult(info.hero_sell_info());
    } else {
        hero_sell.reset();
        hero_sell_buy_list.clear();
        observer.update(HERO_SELL_CHANGE);
    }
    part(info.has_gem_hunter_info(), info.gem_hunter_info(), &GiftDataManager::_OnGemHunterResult, gem_hunter,
         GemHunterChange, Nodes::PRIVILEGE_GEM_HUNTER, &GiftDataManager::IfHasGemHunterAwardUnrecevied);
    part(info.has_holycore_hunter_info(), info.holycore_hunter_info(), &GiftDataManager::_OnGemHolyCoreHunterResult,
         holycore_hunter, HolyCoreHunterChange, Nodes::PRIVILEGE_HOLYCORE_HUNTER,
         &GiftDataManager::IfHasHolyCoreHunterAwardUnrecevied);
}

// Reloads.
void GiftDataManager::ReloadFirstChargeInfo() {
    // The held state stays as it is until the reply arrives, so queries made in between still give
    // the old answer.
    load(*this, "lobby/out/load_gift_first_charge", &GiftDataManager::_OnFirstChargeResult);
}
void GiftDataManager::ReloadWeekInfo() { load(*this, "lobby/out/load_gift_week", &GiftDataManager::_OnWeekResult); }
void GiftDataManager::ReloadMonthInfo() {
    load(*this, "lobby/out/load_gift_month_vip", &GiftDataManager::_OnMonthResult);
}
void GiftDataManager::ReloadGiftChargeInfo() {
    load(*this, "lobby/out/load_gift_charge", &GiftDataManager::_OnChargeResult);
}
void GiftDataManager::ReloadGrowthInfo() {
    load(*this, "lobby/out/load_gift_growth", &GiftDataManager::_OnGrowthResult);
}
void GiftDataManager::ReloadDailyOfferInfo() {
    load(*this, "lobby/out/load_gift_daily_offer", &GiftDataManager::_onDailyOfferResult);
}
void GiftDataManager::ReloadVipBonusInfo() {
    load(*this, "lobby/out/load_gift_vip_bonus", &GiftDataManager::_onVipBonusResult);
}
void GiftDataManager::ReloadVipPackageInfo() {
    load(*this, "lobby/out/load_gift_vip_package", &GiftDataManager::_onVipPackageResult);
}
void GiftDataManager::ReloadDailyPackInfo() {
    load(*this, "lobby/out/load_gift_daily_pack", &GiftDataManager::_onDailyPackResult);
}
void GiftDataManager::ReloadWeekLimitInfo() {
    load(*this, "lobby/out/load_gift_week_limit", &GiftDataManager::_OnWeekLimitResult);
}
void GiftDataManager::ReloadMonthLimitInfo() {
    load(*this, "lobby/out/load_gift_month_limit", &GiftDataManager::_OnMonthLimitResult);
}
void GiftDataManager::ReloadBountySocietyInfo() {
    load(*this, "lobby/out/load_gift_bounty_society", &GiftDataManager::_OnBountySocietyResult);
}
void GiftDataManager::ReloadHeroSellInfo() {
    load(*this, "lobby/out/load_gift_hero_sell", &GiftDataManager::_OnHeroSellChargeResult);
}
void GiftDataManager::ReloadGemHunterInfo() {
    load(*this, "lobby/out/load_gift_gem_hunter", &GiftDataManager::_OnGemHunterResult);
}
void GiftDataManager::ReloadHolyCoreHunterInfo() {
    load(*this, "lobby/out/load_gift_holycore_hunter", &GiftDataManager::_OnGemHolyCoreHunterResult);
}

void GiftDataManager::RecevieWeekLimitFree(int32_t cfg_id) {
    // The reply carries the new limit state and is stored directly, without the reload that the
    // claims below need.
    GameService::HttpPost<MsgGiftLimitInfo>("lobby/out/receive_gift_week_free",
                                            User::packHttpParam({{"cfg_id", cfg_id}}),
                                            {this, &GiftDataManager::_OnWeekLimitResult}, {}, false, false, false);
}
void GiftDataManager::ReceiveMonthLimitFree(int32_t cfg_id) {
    GameService::HttpPost<MsgGiftLimitInfo>("lobby/out/receive_gift_month_free",
                                            User::packHttpParam({{"cfg_id", cfg_id}}),
                                            {this, &GiftDataManager::_OnMonthLimitResult}, {}, false, false, false);
}

// Claims.
void GiftDataManager::GetDailyFreeAward() {
    claim(*this, "lobby/out/gift_daily_offer_get_free_award", {}, &GiftDataManager::ReloadDailyOfferInfo);
}
void GiftDataManager::GetBuyVipPackage(int32_t id) {
    claim(*this, "lobby/out/gift_buy_vip_package", {{"id", id}}, &GiftDataManager::ReloadVipPackageInfo);
}
void GiftDataManager::GetVipBonus(int32_t target_vip_level) {
    claim(*this, "lobby/out/gift_vip_bonus_get_award", {{"target_vip_level", target_vip_level}},
          &GiftDataManager::ReloadVipBonusInfo);
}
void GiftDataManager::GetMonthAward() {
    claim(*this, "lobby/out/gift_month_get_award", {}, &GiftDataManager::ReloadMonthInfo);
}
void GiftDataManager::GetWeekAward(int32_t type) {
    claim(*this, "lobby/out/gift_week_get_award", {{"type", type}}, &GiftDataManager::ReloadWeekInfo);
}
void GiftDataManager::GetGrowthAward(int32_t growth_award_config_id) {
    claim(*this, "lobby/out/load_gift_growth_get_award", {{"growth_award_config_id", growth_award_config_id}},
          &GiftDataManager::ReloadGrowthInfo);
}
void GiftDataManager::GetBountySocietyAward(int32_t id) {
    claim(*this, "lobby/out/gift_bounty_society_get_award", {{"id", id}}, &GiftDataManager::ReloadBountySocietyInfo);
}
void GiftDataManager::GetGemHunterAward(int32_t id) {
    claim(*this, "lobby/out/gift_gem_hunter_get_award", {{"id", id}}, &GiftDataManager::ReloadGemHunterInfo);
}
void GiftDataManager::GetHolyCoreHunterAward(int32_t id) {
    claim(*this, "lobby/out/gift_holycore_hunter_get_award", {{"id", id}}, &GiftDataManager::ReloadHolyCoreHunterInfo);
}

// Result handlers.
void GiftDataManager::_OnFirstChargeResult(const MsgGiftFirstCharge& msg) {
    first_charge_bought = msg.shou_chong();
    FistChargeChange.invoke();
}

void GiftDataManager::_OnWeekResult(const MsgGiftWeekInfo& msg) {
    // The message replaces the whole map, so a type it leaves out is gone. Should a type appear
    // twice, the later detail stays.
    week_info_dic.clear();
    for (const auto& detail : msg.detail_list()) week_info_dic[detail.type()] = detail;
    WeekChange.invoke();
}

void GiftDataManager::_OnMonthResult(const MsgMonthVipInfo& msg) {
    // Not const like the other kinds, because setMonthVipFastFightTime and
    // setMonthVipRefreshShopTime write into it.
    month_info = std::make_shared<MsgMonthVipInfo>(msg);
    MonthChange.invoke();
    dot(Nodes::PRIVILEGE_MONTH, ifHasMonthAwardUnreceived());
}

void GiftDataManager::_OnChargeResult(const MsgGiftChargeInfo& msg) {
    // Each result becomes a new object, so whoever still holds the former pointer keeps an
    // unchanged message.
    gift_charge_info = std::make_shared<const MsgGiftChargeInfo>(msg);
    ChargeChange.invoke();
}

void GiftDataManager::_OnGrowthResult(const MsgGiftGrowthInfo& msg) {
    gift_growth_info = std::make_shared<const MsgGiftGrowthInfo>(msg);
    GrowthChange.invoke();
    dot(Nodes::PRIVILEGE_GROWTH, ifHasGrowthAwardUnreceived());
}

void GiftDataManager::_onDailyOfferResult(const MsgGiftDailyOfferInfo& msg) {
    // After this, a type without an entry reads as not yet taken in ifHasFreeDailyOfferUnreceived.
    daily_offer_detail_dic.clear();
    for (const auto& detail : msg.detail_list()) daily_offer_detail_dic[detail.type()] = detail;
    DailyOfferChange.invoke();
}

void GiftDataManager::_onVipBonusResult(const MsgGiftVipBonusInfo& msg) {
    vip_bonus_info = std::make_shared<const MsgGiftVipBonusInfo>(msg);
    VipBonusChange.invoke();
    dot(Nodes::PACKAGE_CENTER__GEM_PANEL_VIP, ifHasVipBonusUnreceived());
}

void GiftDataManager::_onVipPackageResult(const MsgGiftVipPackageInfo& msg) {
    vip_package_info = std::make_shared<const MsgGiftVipPackageInfo>(msg);
    VipPackageChange.invoke();
}

void GiftDataManager::_onDailyPackResult(const MsgGiftDailyPackInfo& msg) {
    daily_pack_info = std::make_shared<const MsgGiftDailyPackInfo>(msg);
    DailyPackChange.invoke();
}

void GiftDataManager::_OnWeekLimitResult(const MsgGiftLimitInfo& msg) {
    week_limit_info = std::make_shared<const MsgGiftLimitInfo>(msg);
    WeekLimitChange.invoke();
    dot(Nodes::PACKAGE_CENTER__WEEK_LIMIT_TOGGLE, IfHasWeekLimitAwardUnreceived());
}

void GiftDataManager::_OnMonthLimitResult(const MsgGiftLimitInfo& msg) {
    month_limit_info = std::make_shared<const MsgGiftLimitInfo>(msg);
    MonthLimitChange.invoke();
    dot(Nodes::PACKAGE_CENTER__MONTH_LIMIT_TOGGLE, IfHasMonthLimitAwardUnreceived());
}

void GiftDataManager::_OnBountySocietyResult(const MsgGiftBountySociety& msg) {
    bounty_society = std::make_shared<const MsgGiftBountySociety>(msg);
    BountySocietyChange.invoke();
    // The result also depends on the goods held and on the pass being open, not on this message
    // alone; _onGoodsChange posts the same dot when the goods change.
    dot(Nodes::PRIVILEGE_BOUNTY_SOCIETY, IfHasBountySocietyAwardUnrecevied());
}

void GiftDataManager::_OnGemHunterResult(const MsgGiftGemHunter& msg) {
    gem_hunter = std::make_shared<const MsgGiftGemHunter>(msg);
    GemHunterChange.invoke();
    dot(Nodes::PRIVILEGE_GEM_HUNTER, IfHasGemHunterAwardUnrecevied());
}

void GiftDataManager::_OnGemHolyCoreHunterResult(const MsgGiftHolyCoreHunter& msg) {
    holycore_hunter = std::make_shared<const MsgGiftHolyCoreHunter>(msg);
    HolyCoreHunterChange.invoke();
    dot(Nodes::PRIVILEGE_HOLYCORE_HUNTER, IfHasHolyCoreHunterAwardUnrecevied());
}

void GiftDataManager::_OnHeroSellChargeResult(const MsgGiftHeroSellInfo& msg) {
    hero_sell = std::make_shared<const MsgGiftHeroSellInfo>(msg);
    // Emptied first, since the message lists the bought steps in full: "1|2" leaves exactly 1 and
    // 2, whatever was there before.
    hero_sell_buy_list.clear();
    if (!msg.buy_str().empty())
        for (const std::string& piece : Tavrel::splitText(msg.buy_str(), '|')) {
            bool ok = false;
            const int32_t id = parseInt(piece, ok);
            if (ok) hero_sell_buy_list.push_back(id);  // a piece that is no number names no step
        }
    observer.update(HERO_SELL_CHANGE);
}

void GiftDataManager::_OnGiftStatusChangeNotify(Tavrel::NetData& data) {
    MsgGiftFirstCharge msg;
    // The push carries the same message type as the reload's reply, so it can take the same
    // handler.
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), msg);
    _OnFirstChargeResult(msg);
}

void GiftDataManager::_OnGiftHeroSellOpenNotify(Tavrel::NetData& data) {
    // In review mode the push is ignored: neither the held sale nor the screen changes.
    if (VersionProxy::Instance().IsReview()) return;
    MsgGiftHeroSellInfo msg;
    Tavrel::NetUtil::parseFromHttpStr(data.readString(), msg);
    // Stored before the screen is opened, so the sale is already in place by then.
    _OnHeroSellChargeResult(msg);
    Tavrel::openScreen(HeroSellScreen{.mask_alpha = 0.5f});
}

void GiftDataManager::RefreshBountySocietyRedPoint() {
    // User data can arrive more than once; without the flag the listener would be attached again
    // each time.
    if (goods_refresh_installed_) return;
    goods_refresh_installed_ = true;
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &GiftDataManager::_onGoodsChange});
}

void GiftDataManager::_onGoodsChange(const engine::Any& args) {
    // The changed goods are expected as a list of ids; any other argument type is ignored.
    const auto* ids = args.tryGet<std::vector<int>>();
    if (!ids) return;
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    auto has = [ids](int id) { return std::find(ids->begin(), ids->end(), id) != ids->end(); };
    // Pass progress is the count of a goods item, so a change of that item can reach a new row
    // without any gift message.
    if (has(global.BOUNTY_SOCIETY_GOODS_CFG_ID))
        dot(Nodes::PRIVILEGE_BOUNTY_SOCIETY, IfHasBountySocietyAwardUnrecevied());
    if (has(global.GEM_HUNTER_GOODS_CFG_ID)) dot(Nodes::PRIVILEGE_GEM_HUNTER, IfHasGemHunterAwardUnrecevied());
    if (has(global.HOLYCORE_HUNTER_GOODS_CFG_ID))
        dot(Nodes::PRIVILEGE_HOLYCORE_HUNTER, IfHasHolyCoreHunterAwardUnrecevied());
}

// Queries.
std::int64_t GiftDataManager::GetFirstChargeLeftTime() {
    // Widened to 64 bits before the addition, so the sum does not overflow 32 bits. The result
    // turns negative once the window is over.
    return static_cast<std::int64_t>(User::create_time) + kFirstChargeWindow - Tavrel::TimeUtil::now();
}

// Static, so that it can be handed to kBagMonthCard as a plain function. Without a card it gives
// 0, which reads as long expired.
std::int32_t GiftDataManager::getMonthExpiryTime() {
    const auto& card = getInstance().month_info;
    return card ? card->expiry_time() : 0;
}

std::int32_t GiftDataManager::getMonthVipFastFightTime() {
    const auto& card = getInstance().month_info;
    return card ? card->month_vip_fast_fight_time() : 0;
}

void GiftDataManager::setMonthVipFastFightTime(std::int32_t time) {
    // Changes the held message in place and fires no event; without a card the value is dropped.
    if (auto& card = getInstance().month_info) card->set_month_vip_fast_fight_time(time);
}

std::int32_t GiftDataManager::getMonthVipRefreshShopTime() {
    const auto& card = getInstance().month_info;
    return card ? card->month_vip_refresh_shop_time() : 0;
}

void GiftDataManager::setMonthVipRefreshShopTime(std::int32_t time) {
    if (auto& card = getInstance().month_info) card->set_month_vip_refresh_shop_time(time);
}

// A card whose expiry equals the day mark still counts as active.
bool GiftDataManager::ifMonthCardActive() const { return month_info && month_info->expiry_time() >= today(); }

bool GiftDataManager::ifHasMonthAwardUnreceived() const {
    // The award comes due once a day while the card is active. With a day mark of 1000, a last
    // award at 990 means one is due, and a last award at 1000 means it was taken today.
    return ifMonthCardActive() && month_info->get_award_time() < today();
}

bool GiftDataManager::ifHasWeekAwardUnreceived() const {
    // Read once, so that the cards are all measured against the same day.
    const int32_t start = today();
    for (const auto& [type, detail] : week_info_dic)
        if (detail.expiry_time() >= start && detail.get_award_time() < start) return true;
    return false;
}

bool GiftDataManager::ifHasFreeDailyOfferUnreceived() const {
    // The free offer is found by its product id 0; a table without such a row has nothing to give.
    auto free_offer = GiftDailyOfferConfigManager::getInstance().getConfigByChargeConfigId(0);
    if (!free_offer) return false;
    auto found = daily_offer_detail_dic.find(free_offer->type);
    // Without a detail for the type the server has reported no claim, so the offer counts as
    // waiting.
    return found == daily_offer_detail_dic.end() || found->second.get_award_timestamp() < today();
}

int32_t GiftDataManager::GetCurGiftChargeConfigID() const {
    return gift_charge_info ? gift_charge_info->charge_gift_config_id() : 1;
}

int32_t GiftDataManager::GetCurCanBuyGiftChargeConfigID() const {
    // The chain is sold in order: the message holds the step reached, and the next id is for sale.
    // A held step of 3 gives 4, and no info gives 1.
    return gift_charge_info ? gift_charge_info->charge_gift_config_id() + 1 : 1;
}

ChargeManager::Product GiftDataManager::GetCurChargeProductInfo() const {
    if (!gift_charge_info) return nullptr;
    // After the last step there is no row with the next id, and the result is null.
    auto row = GiftChargeConfig::Get(gift_charge_info->charge_gift_config_id() + 1);
    if (!row) return nullptr;
    return ChargeManager::getInstance().getChargeConfig(row->charge_cfg_id);
}

bool GiftDataManager::GiftChargeGodnessRoadIsAllBought() const {
    if (!gift_charge_info) return false;
    // The last row in the table's order stands for the end of the chain, so the highest id has to
    // come last. An empty table does not count as all bought.
    const GiftChargeConfig* last = nullptr;
    for (const auto& [id, row] : GiftChargeConfig::ConfigMap()) last = row.get();
    return last && gift_charge_info->charge_gift_config_id() >= last->id;
}

bool GiftDataManager::ifGrowthAwardReceived(int32_t growth_award_config_id) const {
    // An unpaid fund has no received rewards, whatever its mask says.
    return gift_growth_info && gift_growth_info->pay() &&
           maskHas(gift_growth_info->award_received(), growth_award_config_id);
}

bool GiftDataManager::ifAllGrowthAwardReceived() const {
    for (const auto& [id, row] : GiftGrowthAwardConfig::ConfigMap())
        if (!ifGrowthAwardReceived(row->id)) return false;
    // Also reached when the table has no rows.
    return true;
}

bool GiftDataManager::ifHasGrowthAwardUnreceived() const {
    if (!gift_growth_info || !gift_growth_info->pay()) return false;
    // A reward above the player's level is passed over, so reaching a level can make one due
    // without a new message from the server.
    for (const auto& [id, row] : GiftGrowthAwardConfig::ConfigMap())
        if (row->level <= User::level && !ifGrowthAwardReceived(row->id)) return true;
    return false;
}

// Two cases are told apart. Levels below the current one are checked in the mask, with bit n for
// level n; if none is open, the timestamp tells whether today's award was taken. At VIP 3 with
// mask 2, level 2 is still open and the answer is true; with mask 6 the timestamp decides.
bool GiftDataManager::ifHasVipBonusUnreceived() const {
    const int32_t vip = User::vip_level();
    if (vip == 0 || !vip_bonus_info) return false;
    const uint32_t got = static_cast<uint32_t>(vip_bonus_info->vip_level_getted());
    // n stays below 32 because a wider shift of a 32-bit value is undefined.
    for (int32_t n = 1; n < vip && n < 32; ++n)
        if ((got & (1u << n)) == 0) return true;
    return vip_bonus_info->get_award_timestamp() < today();
}

bool GiftDataManager::hasFreeLimitLeft(const MsgGiftLimitInfo* info) {
    if (!info) return false;
    // A product id below 1 marks a free row. With a buy_count of 2 and one already taken, 1 is
    // left and the answer is true.
    for (const auto& row : info->config_list())
        if (row.charge_cfg_id() < 1 && row.buy_count() - limitBoughtCount(*info, row.cfg_id()) > 0) return true;
    return false;
}

int32_t GiftDataManager::limitBoughtCount(const MsgGiftLimitInfo& info, int32_t cfg_id) {
    // The counts are listed by position, with cfg_id 1 at index 0, so cfg_id 3 reads index 2. An
    // id outside the list counts as 0 bought.
    const int index = cfg_id - 1;
    return index >= 0 && index < info.buy_count_list_size() ? info.buy_count_list(index) : 0;
}

// Folds the id into the range 0 to 31, negative ids included: 33 gives shift 1 and -1 gives shift
// 31. Ids that are 32 apart therefore share a bit.
int64_t GiftDataManager::maskBit(int32_t id) {
    const int shift = ((id % 32) + 32) % 32;
    // Going through int32_t makes the widening sign-extend: shift 1 yields 2, while shift 31
    // yields a negative value whose upper 32 bits are set too.
    const auto bit = static_cast<int32_t>(static_cast<uint32_t>(1) << shift);
    return static_cast<int64_t>(bit);
}

bool GiftDataManager::ifBoughtBountySociety() const {
    // A payment counts for the period it was made in. With a period start of 500 a payment at 600
    // counts; once the period start moves to 1000 it no longer does, and the pass is unbought
    // again.
    return bounty_society && bounty_society->pay_timestamp() >= bounty_society->period_start_timestamp();
}
bool GiftDataManager::ifBoughtGemHunter() const {
    return gem_hunter && gem_hunter->pay_timestamp() >= gem_hunter->period_start_timestamp();
}
bool GiftDataManager::ifBoughtHolyCoreHunter() const {
    return holycore_hunter && holycore_hunter->pay_timestamp() >= holycore_hunter->period_start_timestamp();
}

namespace {
bool createdBefore(int32_t delay) {
    // Until the user data has arrived the creation day is not known, and the pass counts as
    // closed.
    if (!User::get_user_info_suc) return false;
    const std::int64_t creation_day = Tavrel::TimeUtil::dateTimeParseUnixTimestamp(User::create_day);
    // The delay is in seconds and the comparison is strict: a creation day of 1000 with a delay of
    // 100 opens at 1101.
    return creation_day + delay < Tavrel::TimeUtil::now();
}
}  // namespace

bool GiftDataManager::IfBountySocietyOpen() {
    return createdBefore(Tavrel::CommonGlobalConfig::Instance().BOUNTY_SOCIETY_START_DELAY);
}
bool GiftDataManager::IfHolyCoreHunterOpen() {
    return createdBefore(Tavrel::CommonGlobalConfig::Instance().HOLYCORE_SOCIETY_START_DELAY);
}
bool GiftDataManager::IfGemHunterOpen() {
    // Opened by the player's level, not by the time since the account's creation as the other two
    // passes are.
    return User::get_user_info_suc && User::level >= Tavrel::CommonGlobalConfig::Instance().GEM_HUNTER_OPEN_USER_LEVEL;
}

bool GiftDataManager::IfHasBountySocietyAwardUnrecevied() const {
    return passAwardLeft<MsgGiftBountySociety, GiftBountySocietyConfigManager>(
        bounty_society.get(), IfBountySocietyOpen(), Tavrel::CommonGlobalConfig::Instance().BOUNTY_SOCIETY_GOODS_CFG_ID,
        ifBoughtBountySociety());
}
bool GiftDataManager::IfHasGemHunterAwardUnrecevied() const {
    return passAwardLeft<MsgGiftGemHunter, GiftGemHunterConfigManager>(
        gem_hunter.get(), IfGemHunterOpen(), Tavrel::CommonGlobalConfig::Instance().GEM_HUNTER_GOODS_CFG_ID,
        ifBoughtGemHunter());
}
bool GiftDataManager::IfHasHolyCoreHunterAwardUnrecevied() const {
    return passAwardLeft<MsgGiftHolyCoreHunter, GiftHolycoreHunterConfigManager>(
        holycore_hunter.get(), IfHolyCoreHunterOpen(),
        Tavrel::CommonGlobalConfig::Instance().HOLYCORE_HUNTER_GOODS_CFG_ID, ifBoughtHolyCoreHunter());
}

std::string GiftDataManager::GetHunterLevel(int32_t level) {
    switch (level) {
        case 2:
            return "C";
        case 3:
            return "B";
        case 4:
            return "A";
        case 5:
            return "S";
        // Taken for key 1, which proficiencyKey gives as its starting grade, and for any key
        // outside 2 to 5.
        default:
            return "D";
    }
}

namespace {
// Finds the last row whose threshold is reached. With thresholds 0, 100 and 300 on ids 1, 2 and 3,
// 150 points give 2. The break relies on rows with ascending thresholds; points below the first
// row give key 1.
template <class Manager>
int32_t proficiencyKey(int32_t points) {
    int32_t key = 1;
    for (const auto& [id, row] : Manager::getInstance().ConfigMap()) {
        if (row->proficiency > points) break;
        key = row->id;
    }
    return key;
}
template <class Manager>
float proficiencyRatio(int32_t points) {
    auto row = Manager::getInstance().GetConfig(proficiencyKey<Manager>(points));
    // Key 1 is a fallback that need not exist in the table; the ratio is then 0 and scaled awards
    // come out as 0.
    return row ? row->ratio : 0.0f;
}
}  // namespace

std::string GiftDataManager::GetGemHunterLevel() const {
    // Without pass state the grade is worked out for 0 points.
    return GetHunterLevel(
        proficiencyKey<GiftGemProficiencyConfigManager>(gem_hunter ? gem_hunter->gem_hunter_proficiency() : 0));
}
std::string GiftDataManager::GetHolyCoreHunterLevel() const {
    return GetHunterLevel(proficiencyKey<GiftHolycoreProficiencyConfigManager>(
        holycore_hunter ? holycore_hunter->holycore_hunter_proficiency() : 0));
}
float GiftDataManager::GetGemHunterAwardRatio() const {
    return proficiencyRatio<GiftGemProficiencyConfigManager>(gem_hunter ? gem_hunter->gem_hunter_proficiency() : 0);
}
float GiftDataManager::GetHolyCoreHunterAwardRatio() const {
    return proficiencyRatio<GiftHolycoreProficiencyConfigManager>(
        holycore_hunter ? holycore_hunter->holycore_hunter_proficiency() : 0);
}

// Scales the third field of each '|'-separated item and keeps the first two. At ratio 0.5,
// "1:20:7" gives "1:20:4" and "1:20:5" gives "1:20:2". Further fields are dropped, and a missing
// or unreadable count becomes 0.
std::string GiftDataManager::CalcAwardByRatio(const std::string& thing_desc, const std::string& hunter) const {
    // A hunter name other than these two gets ratio 0, so its items stay in the text with a count
    // of 0.
    const float ratio = hunter == "gem_hunter"        ? GetGemHunterAwardRatio()
                        : hunter == "holycore_hunter" ? GetHolyCoreHunterAwardRatio()
                                                      : 0.0f;
    std::string out;
    bool first = true;
    for (const std::string& item : Tavrel::splitText(thing_desc, '|')) {
        auto fields = Tavrel::splitText(item, ':');
        bool ok = false;
        const int32_t count = fields.size() >= 3 ? parseInt(fields[2], ok) : 0;
        const float scaled = ratio * static_cast<float>(count);
        const auto rounded = static_cast<int64_t>(std::nearbyint(scaled));  // halves to even
        if (!first) out += '|';
        first = false;
        out += (fields.size() > 0 ? fields[0] : "") + ":" + (fields.size() > 1 ? fields[1] : "") + ":" +
               std::to_string(rounded);
    }
    return out;
}

bool GiftDataManager::IfHeroSellOpen() const {
    // An open time of 0 means that no sale has been opened.
    if (VersionProxy::Instance().IsReview() || !hero_sell || hero_sell->open_time() == 0) return false;
    // One unbought step is enough to keep the sale open. With an empty table it counts as all
    // bought and is closed.
    bool all_bought = true;
    for (const auto& [id, row] : GiftHeroSellConfig::ConfigMap())
        if (!IfAreadyBuyOne(row->id)) all_bought = false;
    if (all_bought) return false;
    return GetHeroSellLeftTime() > 0;
}

std::int64_t GiftDataManager::GetHeroSellLeftTime() const {
    if (!hero_sell || hero_sell->open_time() == 0) return 0;
    // The days are turned into seconds in 64 bits: a sale opened at 1000 with 7 days ends at
    // 605800. After the end the result is zero or negative, which IfHeroSellOpen reads as closed.
    return static_cast<std::int64_t>(hero_sell->open_time()) +
           static_cast<std::int64_t>(GiftHeroSellCommonConfig::Instance().remain_days) * 86400 -
           Tavrel::TimeUtil::now();
}

int32_t GiftDataManager::GetHeroSellCurrentBuyConfigId() const {
    // Relies on the steps being bought in order: a bought text of "1|2" gives 3. After the last
    // step the result is an id past the table's end.
    if (!hero_sell_buy_list.empty()) return hero_sell_buy_list.back() + 1;
    // Nothing bought yet, so the loop returns on the table's first row; an empty table falls
    // through to 0.
    for (const auto& [id, row] : GiftHeroSellConfig::ConfigMap()) return row->id;
    return 0;
}

bool GiftDataManager::IfAreadyBuyOne(int32_t cfg_id) const {
    return std::find(hero_sell_buy_list.begin(), hero_sell_buy_list.end(), cfg_id) != hero_sell_buy_list.end();
}
