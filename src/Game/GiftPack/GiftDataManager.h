#pragma once
// The player's gift packs as the server last sent them: first charge, weekly and monthly cards, the charge-gift
// chain (the goddess road), the growth fund, daily offers and packs, the VIP bonus and VIP packages, weekly and
// monthly limited packs, the three passes and the hero sale. The login's user data fills every kind; after that
// each kind is replaced whole by its own reload, its free claim or its push.
//
// Screens read the stored messages and subscribe to the kind's change signal while shown; the signals run their
// listeners from a snapshot, so a listener may remove itself or close its screen. `observer` fires
// HERO_SELL_CHANGE when the hero sale changes. Purchases are store purchases that the screens start
// (GameSDKManager::Purchase) with a reload of this class as the delivery callback; nothing is granted here: the
// rewards come with the give-things push.
//
// A kind the server has not sent yet is null, which is not the same as an all-default message.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GiftProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "framework/core/Observer.h"
#include "platform/ChargeManager.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
}
namespace Tavrel {
class NetData;
}

class GiftDataManager : public engine::Object {
  public:
    static constexpr int HERO_SELL_CHANGE = 1;
    static constexpr std::int64_t kFirstChargeWindow = 604800;

    static GiftDataManager& getInstance();

    // Change signals, one per kind.
    engine::Event<> ChargeChange, FistChargeChange, WeekChange, MonthChange, GrowthChange, DailyOfferChange,
        VipBonusChange, VipPackageChange, DailyPackChange, WeekLimitChange, MonthLimitChange, BountySocietyChange,
        GemHunterChange, HolyCoreHunterChange;
    Observer observer;

    // Stored state; null until the server sent the kind.
    bool first_charge_bought = true;
    // Shared: the features that use a daily card benefit write its time here once their request succeeded.
    std::shared_ptr<ProtoMessage::MsgMonthVipInfo> month_info;
    std::map<int32_t, ProtoMessage::MsgGiftWeekInfo::MsgGiftWeekDetail> week_info_dic;
    std::shared_ptr<const ProtoMessage::MsgGiftChargeInfo> gift_charge_info;
    std::shared_ptr<const ProtoMessage::MsgGiftGrowthInfo> gift_growth_info;
    std::shared_ptr<const ProtoMessage::MsgGiftVipBonusInfo> vip_bonus_info;
    std::shared_ptr<const ProtoMessage::MsgGiftVipPackageInfo> vip_package_info;
    std::map<int32_t, ProtoMessage::MsgGiftDailyOfferInfo::MsgGiftDailyOfferDetail> daily_offer_detail_dic;
    std::shared_ptr<const ProtoMessage::MsgGiftDailyPackInfo> daily_pack_info;
    std::shared_ptr<const ProtoMessage::MsgGiftLimitInfo> week_limit_info;
    std::shared_ptr<const ProtoMessage::MsgGiftLimitInfo> month_limit_info;
    std::shared_ptr<const ProtoMessage::MsgGiftBountySociety> bounty_society;
    std::shared_ptr<const ProtoMessage::MsgGiftGemHunter> gem_hunter;
    std::shared_ptr<const ProtoMessage::MsgGiftHolyCoreHunter> holycore_hunter;
    std::shared_ptr<const ProtoMessage::MsgGiftHeroSellInfo> hero_sell;
    std::vector<int32_t> hero_sell_buy_list;
    // Set by the skin gift-bag tabs once shown today; read by them only.
    bool today_show_skin_activity = false;
    bool today_show_skin_normal = false;

    // The login's gift block: every kind, then the goods-change red-dot refresh.
    void onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result);
    void applyAllGiftInfo(const ProtoMessage::MsgAllGiftInfo& info);

    // Reloads: the kind's state from the server, without blocking input.
    void ReloadFirstChargeInfo();
    void ReloadWeekInfo();
    void ReloadMonthInfo();
    void ReloadGiftChargeInfo();
    void ReloadGrowthInfo();
    void ReloadDailyOfferInfo();
    void ReloadVipBonusInfo();
    void ReloadVipPackageInfo();
    void ReloadDailyPackInfo();
    void ReloadWeekLimitInfo();
    void ReloadMonthLimitInfo();
    void ReloadBountySocietyInfo();
    void ReloadHeroSellInfo();
    void ReloadGemHunterInfo();
    void ReloadHolyCoreHunterInfo();

    // Free limited packs: the reply is the list's new state.
    void RecevieWeekLimitFree(int32_t cfg_id);
    void ReceiveMonthLimitFree(int32_t cfg_id);

    // Claims: input blocked; on success the kind is reloaded.
    void GetDailyFreeAward();
    void GetBuyVipPackage(int32_t id);
    void GetVipBonus(int32_t target_vip_level);
    void GetMonthAward();
    void GetWeekAward(int32_t type);
    void GetGrowthAward(int32_t growth_award_config_id);
    void GetBountySocietyAward(int32_t id);
    void GetGemHunterAward(int32_t id);
    void GetHolyCoreHunterAward(int32_t id);

    // Queries: answered from the stored state, never asking the server.
    static std::int64_t GetFirstChargeLeftTime();
    static std::int32_t getMonthExpiryTime();
    // The monthly card's free daily fast fight and shop refresh: when last taken; 0 without card information.
    static std::int32_t getMonthVipFastFightTime();
    static void setMonthVipFastFightTime(std::int32_t time);
    static std::int32_t getMonthVipRefreshShopTime();
    static void setMonthVipRefreshShopTime(std::int32_t time);
    bool ifMonthCardActive() const;
    bool ifHasMonthAwardUnreceived() const;
    bool ifHasWeekAwardUnreceived() const;
    bool ifHasFreeDailyOfferUnreceived() const;
    int32_t GetCurGiftChargeConfigID() const;
    int32_t GetCurCanBuyGiftChargeConfigID() const;
    ChargeManager::Product GetCurChargeProductInfo() const;
    bool GiftChargeGodnessRoadIsAllBought() const;
    bool ifGrowthAwardReceived(int32_t growth_award_config_id) const;
    bool ifAllGrowthAwardReceived() const;
    bool ifHasGrowthAwardUnreceived() const;
    bool ifHasVipBonusUnreceived() const;
    bool IfHasWeekLimitAwardUnreceived() const { return hasFreeLimitLeft(week_limit_info.get()); }
    bool IfHasMonthLimitAwardUnreceived() const { return hasFreeLimitLeft(month_limit_info.get()); }
    bool ifBoughtBountySociety() const;
    bool ifBoughtGemHunter() const;
    bool ifBoughtHolyCoreHunter() const;
    static bool IfBountySocietyOpen();
    static bool IfHolyCoreHunterOpen();
    static bool IfGemHunterOpen();
    bool IfHasBountySocietyAwardUnrecevied() const;
    bool IfHasGemHunterAwardUnrecevied() const;
    bool IfHasHolyCoreHunterAwardUnrecevied() const;
    std::string GetGemHunterLevel() const;
    std::string GetHolyCoreHunterLevel() const;
    float GetGemHunterAwardRatio() const;
    float GetHolyCoreHunterAwardRatio() const;
    static std::string GetHunterLevel(int32_t level);
    std::string CalcAwardByRatio(const std::string& thing_desc, const std::string& hunter) const;
    bool IfHeroSellOpen() const;
    std::int64_t GetHeroSellLeftTime() const;
    int32_t GetHeroSellCurrentBuyConfigId() const;
    bool IfAreadyBuyOne(int32_t cfg_id) const;

    // The bought count of a limited pack (its `cfg_id` - 1 in `buy_count_list`); 0 when the list has no entry.
    static int32_t limitBoughtCount(const ProtoMessage::MsgGiftLimitInfo& info, int32_t cfg_id);
    // The bit of row `id` in a claimed mask: 1 shifted by id modulo 32 on 32 bits, widened with its sign.
    static int64_t maskBit(int32_t id);
    static bool maskHas(int64_t mask, int32_t id) { return (mask & maskBit(id)) != 0; }

    // Result handlers: store, signal, red dot.
    void _OnFirstChargeResult(const ProtoMessage::MsgGiftFirstCharge& msg);
    void _OnWeekResult(const ProtoMessage::MsgGiftWeekInfo& msg);
    void _OnMonthResult(const ProtoMessage::MsgMonthVipInfo& msg);
    void _OnChargeResult(const ProtoMessage::MsgGiftChargeInfo& msg);
    void _OnGrowthResult(const ProtoMessage::MsgGiftGrowthInfo& msg);
    void _onDailyOfferResult(const ProtoMessage::MsgGiftDailyOfferInfo& msg);
    void _onVipBonusResult(const ProtoMessage::MsgGiftVipBonusInfo& msg);
    void _onVipPackageResult(const ProtoMessage::MsgGiftVipPackageInfo& msg);
    void _onDailyPackResult(const ProtoMessage::MsgGiftDailyPackInfo& msg);
    void _OnWeekLimitResult(const ProtoMessage::MsgGiftLimitInfo& msg);
    void _OnMonthLimitResult(const ProtoMessage::MsgGiftLimitInfo& msg);
    void _OnBountySocietyResult(const ProtoMessage::MsgGiftBountySociety& msg);
    void _OnGemHunterResult(const ProtoMessage::MsgGiftGemHunter& msg);
    void _OnGemHolyCoreHunterResult(const ProtoMessage::MsgGiftHolyCoreHunter& msg);
    void _OnHeroSellChargeResult(const ProtoMessage::MsgGiftHeroSellInfo& msg);

    void _OnGiftStatusChangeNotify(Tavrel::NetData& data);
    void _OnGiftHeroSellOpenNotify(Tavrel::NetData& data);

    // Installs the goods-change refresh of the pass red dots (once).
    void RefreshBountySocietyRedPoint();

  private:
    GiftDataManager();
    static bool hasFreeLimitLeft(const ProtoMessage::MsgGiftLimitInfo* info);
    void _onGoodsChange(const engine::Any& args);
    bool goods_refresh_installed_ = false;
};
