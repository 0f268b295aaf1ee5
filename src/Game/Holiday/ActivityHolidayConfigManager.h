#pragma once
// The holiday events' configurations as the server sent them. Each event decodes its reply with its own
// messages and converts it into one shared record: the rows are the first event's row messages (the two schemas
// agree field for field), the tab row is a plain struct that also holds the Korean-edition pictures of the copy.
// Rows are shared, not copied: a row, timer or tween that keeps one still holds it after the next reply
// replaced the store. Every map keeps the order of the reply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ActivityHolidayCopyProtocol.pb.h"
#include "ActivityHolidayProtocol.pb.h"
#include "Game/Holiday/HolidayVariant.h"
#include "engine/util/OrderedMap.h"

// Which end date GetDuringTime prints.
enum class HolidayEndType : int32_t { NONE = 0, END = 1, END_EXCHANGE = 2 };
// Values of a gift row's gift_type.
enum class ActivityHolidayGiftType : int32_t { NONE = 0, CYCLE_GIFT = 1, DAY_GIFT = 2 };

// A message of the copy read as the first event's message of the same fields: the copy's messages have the first
// event's field numbers and types (the copy's tab row aside), so their bytes read as the first event's.
template <class First, class Message>
First holidayAsFirst(const Message& message) {
    if constexpr (std::is_same_v<First, Message>) {
        return message;
    } else {
        First first;
        first.ParseFromString(message.SerializeAsString());
        return first;
    }
}

template <class T>
using HolidayRow = std::shared_ptr<const T>;

using HolidayLoginRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayLogin>;
using HolidayGiftRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayGift>;
using HolidayGoodsExchangeRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayGoodsExchange>;
using HolidaySummonExchangeRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidaySummonExchange>;
using HolidayBossRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayBossInfo>;
using HolidayNpcRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayBossNpc>;
using HolidayCelebrationRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayCelebration>;
using HolidayRoundRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidaySummonExchangeNumRound>;
using HolidayDropShopRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidaySummonByDropShop>;
using HolidayRankRewardRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayDropSummonRankReward>;
using HolidayWeekGiftRow = HolidayRow<ProtoMessage::MsgCfgActivityHolidayWeekGift>;

// One tab's window, name, pictures and place in the bar.
struct HolidayTabConfig {
    ActivityHolidayTab tab_type = ActivityHolidayTab::LOGIN;
    int32_t open_time = 0;
    int32_t end_time = 0;
    std::string tab_name;
    std::string img_tab_off, img_tab_on, img_banner;
    std::string img_tab_off_kor, img_tab_on_kor, img_banner_kor;  // empty in the first event
    int32_t sort_id = 0;
};
using HolidayTabRow = std::shared_ptr<const HolidayTabConfig>;

// The one configuration record both events store.
struct HolidayConfigReply {
    ProtoMessage::MsgConfigActivityHolidayResult rows;  // every list but the tab rows
    std::vector<HolidayTabConfig> tabs;

    static HolidayConfigReply From(const ProtoMessage::MsgConfigActivityHolidayResult& reply);
    static HolidayConfigReply From(const ProtoMessage::MsgConfigActivityHolidayCopyResult& reply);
};

class HolidayConfigStore {
  public:
    explicit HolidayConfigStore(const HolidayVariant& variant) : _variant(variant) {}

    // Replaces the whole configuration, then fires ACTIVITY_HOLIDAY_CONFIG.
    void FromMsg(const HolidayConfigReply& reply);
    // The tab is switched on and now lies in its own window (both ends belong to it); the summon exchange and
    // the celebration also need their summon place unlocked.
    bool CheckOpen(ActivityHolidayTab tab) const;
    // The event runs: the first event's switch "activity_holiday" is on and open_time <= now < end_time_exchange.
    bool IsDuring() const;
    // "MM.dd-MM.dd" from open_time to the end named.
    std::string GetDuringTime(HolidayEndType end_type) const;
    const HolidayTabConfig* tabConfig(ActivityHolidayTab tab) const;
    const HolidayCelebrationRow* celebrationConfig(int32_t row, int32_t col) const;

    int32_t activity_id = 0;
    int32_t open_time = 0;
    int32_t end_time = 0;
    int32_t end_time_exchange = 0;
    int32_t goods_candy_id = 0;
    int32_t goods_pumpkin_id = 0;
    std::string faq_id;
    std::vector<HolidayLoginRow> lst_login_config;
    engine::OrderedMap<int32_t, HolidayGiftRow> dic__cfg_id__gift_config;
    engine::OrderedMap<int32_t, HolidayGoodsExchangeRow> dic__cfg_id__goods_exchange_config;
    engine::OrderedMap<int32_t, HolidaySummonExchangeRow> dic__cfg_id__summon_exchange_config;
    engine::OrderedMap<int32_t, HolidayBossRow> dic_boss_id__boss_info_config;
    engine::OrderedMap<int32_t, HolidayNpcRow> dic_npc_id__npc_info_config;
    engine::OrderedMap<int32_t, engine::OrderedMap<int32_t, HolidayCelebrationRow>> dic_celebration_config;
    engine::OrderedMap<ActivityHolidayTab, HolidayTabRow> dic_tab_type__single_config;
    engine::OrderedMap<int32_t, HolidayRoundRow> dic_cfg_id__summon_exchange_num_round_config;
    engine::OrderedMap<int32_t, HolidayDropShopRow> dic__cfg_id__drop_shop_config;
    std::vector<HolidayRankRewardRow> lst_drop_summon_rank_reward;
    HolidayWeekGiftRow week_gift;  // null when the reply has none
    engine::OrderedMap<ActivityHolidayTab, bool> _dic_tab_open;
    int32_t _summon_exchange_open_place = 0;
    bool if_login_face_open = false;

    const HolidayVariant& variant() const { return _variant; }

  private:
    void _InitTabOpen(const ProtoMessage::MsgCfgActivityHolidayGlobal& cfg);
    const HolidayVariant& _variant;
};

// The static faces the rest of the game calls, one per event.
HolidayConfigStore& holidayConfig(HolidayEventId event);

template <HolidayEventId E>
struct HolidayConfigManagerOf {
    static HolidayConfigStore& store() { return holidayConfig(E); }
    static bool CheckOpen(ActivityHolidayTab tab) { return store().CheckOpen(tab); }
    static bool IsDuring() { return store().IsDuring(); }
    static int32_t GetActivityId() { return store().activity_id; }
};

class ActivityHolidayConfigManager : public HolidayConfigManagerOf<HolidayEventId::HOLIDAY> {};
class ActivityHolidayCopyConfigManager : public HolidayConfigManagerOf<HolidayEventId::COPY> {};

// The gold-priced gift ladder, a local table of each event (its folder in the variant).
struct HolidayGiftSellConfig {
    int32_t id = 0;
    int32_t type = 0;  // 1: sold for gold; 2: sold through the store
    std::string name;  // a text key
    int32_t old_price = 0;
    int32_t price = 0;
    std::string reward;
    int32_t charge_cfg_id = 0;
    int32_t before_id = 0;
};
// The row of the id, or null.
const HolidayGiftSellConfig* holidayGiftSell(HolidayEventId event, int32_t id);
// The copy's one-row week-gift table: the product whose price shows as the old price.
int32_t holidayCopyWeekOldCharge();
