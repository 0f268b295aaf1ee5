#pragma once
// The player's progress in a holiday event, one holder per event: login days and claims, gift and exchange
// counts, scores, boss health, drop-shop purchases, the gold-priced gift ladder, the celebration board and the
// custom gift picks. Replies of the event's requests land here; the holder fires the holiday's observer codes on
// the global bus and answers the questions several screens share, the red dots among them.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Holiday/ActivityHolidayConfigManager.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "protocol/ServerShared.h"

namespace engine {
class Image;
}

// "id|id|..." and "id:value|id:value|...": empty entries are skipped, an entry that is not a number (or a pair
// of numbers) is skipped too.
std::vector<int32_t> holidayIdList(std::string_view text);
engine::OrderedMap<int32_t, int32_t> holidayPairList(std::string_view text);
// The last id of a sold-gift list ("id|id|...", in purchase order): the gift bought most recently, 0 when none.
// Sold-gift ids are 16-bit.
int16_t holidaySellListLast(std::string_view text);

using HolidayCelebrationCell = std::shared_ptr<const ProtoMessage::MsgActivityHolidayCelebrationIndex>;
using HolidayCustomGift = ProtoMessage::MsgCfgActivityHolidayCustomGift;
using HolidayCustomPick = ProtoMessage::MsgActivityHolidayCustomGiftSelectingResult;

class HolidayProxy : public engine::Object {
  public:
    explicit HolidayProxy(HolidayEventId event);
    HolidayEventId eventId() const { return _event; }
    const HolidayVariant& variant() const;
    HolidayConfigStore& config() const;

    // Replies (the requests call these).
    void onInfoGet(const ProtoMessage::MsgActivityHolidayInfoResult& result);
    void onLoginRewardGet(int32_t day);
    void OnWeekInfo(uint32_t if_been_hava);
    void OnGetCelebrationInfo(const ProtoMessage::MsgActivityHolidayCelebrationInfo& info);
    void OnBuyCelebration(const ProtoMessage::MsgActivityHolidayCelebrationIndex& cell);
    void OnDropShopBuy(int32_t cfg_id, int32_t count, int32_t score_use);
    void OnBuyHeiwuZhuanshiLibao(const ProtoMessage::MsgSellGiftByGoldResult& result);
    void OnBuyFreeGift(const ProtoMessage::MsgBuyFreeDayGiftResult& result);
    void InitCustomSelects(const ProtoMessage::MsgActivityHolidayCustomGiftsResult& result);
    void SetCustomSelect(int32_t config_id, const std::string& first, const std::string& second);
    void ChallengeBossSuccCallBack(int32_t boss_id, const ProtoMessage::MsgActivityHolidayChallengeBossResult& result);
    void _OnGetExchangeScore();
    void _RefreshDayGiftBuyCount(std::string_view every_day_gift_buy);
    void _OnUpdate();  // fires ACTIVITY_HOLIDAY_INFO

    // Requests the holder owns (paths in the command).
    void BuyFreeGift(int32_t gift_id);
    void RequestGetExchangeScore(int32_t cfg_id);

    // Queries.
    ServerShared::TaskState getLoginTaskState(int32_t login_day) const;
    std::pair<bool, int32_t> GetBossState(int32_t boss_id) const;
    std::pair<int32_t, int32_t> GetOneTypeCurBossState(int32_t boss_type) const;
    bool CheckOneTypeMostDifficultBossIfDefeat(int32_t boss_type) const;
    static std::string GetBossDegreeText(int32_t boss_degree);
    // Must run before the two score bounds: it fills the round count.
    int32_t GetSummonExchangeNumRound();
    int32_t GetMinSummonScore(int32_t num) const;
    int32_t GetMaxSummonScore(int32_t num) const;
    // An entry whose count_max is below 1 is unlimited.
    bool CheckDropShopBuy(int32_t cfg_id, int32_t count, int32_t count_max) const;
    int32_t GetDropBuyCount(int32_t cfg_id) const;
    HolidayCustomGift GetCustomGiftConfig(int32_t id) const;
    HolidayCustomPick& GetCustomSelect(int32_t config_id);
    bool CustomGiftCanBuy(int32_t config_id);
    int32_t dayGiftBought(int32_t gift_id) const;
    int32_t cycleGiftBought(int32_t gift_id) const;

    // Red dots (the callers test whether the tab is open, except where noted).
    bool LoginRedPoint() const;
    bool GiftRedDot() const;
    bool IsHaveSummonExchange() const;
    bool ExchangeGoodsRedPoint() const;
    bool ChallengeBossRedDot() const;
    bool ChallengeBossRedDot(int32_t boss_type) const;
    bool BlackFightRedDot() const;  // tests the tab itself
    // The dot of a tab's icon; none for SUMMON and WEEK_GIFT.
    bool TabRedDot(ActivityHolidayTab tab) const;
    void ShowBlackFight();
    // The configuration greets at login and now lies within the event's open time.
    bool LoginFaceNow() const;

    void RegisterCustomGiftConfig();
    // The holiday picture folder's picture; recorded under the owner key.
    static void LoadSprite(engine::Image* image, const std::string& name, long long owner_key);
    // The tab's banner (the Korean edition's where the copy names one).
    void SetBanner(engine::Image* image, ActivityHolidayTab tab) const;

    // Raised when a summon-score claim succeeds.
    std::vector<std::pair<const engine::Object*, std::function<void()>>> OnGetSummonExchangeSucc;
    void AddSummonExchangeListener(const engine::Object* owner, std::function<void()> listener);
    void RemoveSummonExchangeListener(const engine::Object* owner);

    int32_t max_summon_exchange_round_num = 0;
    int32_t login_count = 0;
    int32_t summon_score = 0;
    std::set<int32_t> _hash_set_login_reward_get;
    engine::OrderedMap<int32_t, int32_t> dic__gift_id__buy_count;
    engine::OrderedMap<int32_t, int32_t> dic__cfg_id__goods_exchange_count;
    std::set<int32_t> hash_set_exchange_remind;
    engine::OrderedMap<int32_t, int32_t> dic__cfg_id__summon_exchange_count;
    engine::OrderedMap<int32_t, int32_t> dic__day_gift_id__buy_count;
    int32_t next_refresh_day_gift_timestamp = 0;
    engine::OrderedMap<int32_t, int32_t> _dic_boss_id__boss_remian_hp_permill;
    std::vector<std::string> lst_challenge_boss_hid;
    bool if_been_week_buy = false;
    int32_t need_show_effect_boss_type = 0;
    int32_t summon_score_by_drop_now = 0;
    bool drop_summon_rank_reward_get = false;
    engine::OrderedMap<int32_t, int32_t> _dic__cfg_id__drop_shop_buy_count;
    int32_t targetGoldCfgId = -1;
    int32_t targetChargeCfgId = -1;
    std::string sell_gift_by_gold;
    std::string sell_gift_by_charge;
    bool show_black_fight = false;
    engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, HolidayCelebrationCell>> dic_celebration;
    ProtoMessage::MsgCfgActivityHolidayCustomGifts custom_gifts_config;
    engine::OrderedMap<int32_t, HolidayCustomPick> _custom_selects;

  private:
    void _ShowBossFight(int32_t boss_id, const ProtoMessage::MsgActivityHolidayChallengeBossResult& result);
    void _onCustomGiftConfig(google::protobuf::io::CodedInputStream& stream);
    HolidayEventId _event;
};

// The static faces the rest of the game calls, one per event.
class ActivityHolidayProxy {
  public:
    static HolidayProxy& getInstance();
};
class ActivityHolidayCopyProxy {
  public:
    static HolidayProxy& getInstance();
};
