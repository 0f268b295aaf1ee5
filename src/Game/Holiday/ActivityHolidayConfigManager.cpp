/*
 * Turns a holiday event's configuration reply into the store the event's screens read, and gives
 * access to two local tables. A reply of either event is first converted by From into one shared
 * record; FromMsg then replaces the store's fields, lists and maps from it and notifies observers
 * last. The queries combine this stored data with the current time, so their answers can change
 * without a new reply. The local tables are independent of the reply and are reached through
 * config singletons.
 */
#include "Game/Holiday/ActivityHolidayConfigManager.h"

#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Summon/SummonProxy.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"

namespace {

// Works for both events' tab messages, which need no common base: each field is read by accessor
// name, so a message lacking one of the unconditional accessors fails to compile.
template <class Single>
HolidayTabConfig tabFrom(const Single& row) {
    HolidayTabConfig tab;
    tab.tab_type = static_cast<ActivityHolidayTab>(row.tab_type());
    tab.open_time = row.open_time();
    tab.end_time = row.end_time();
    tab.tab_name = row.tab_name();
    tab.img_tab_off = row.img_tab_off();
    tab.img_tab_on = row.img_tab_on();
    tab.img_banner = row.img_banner();
    // Checked per message type at compile time. A type without the Korean accessors skips this
    // block, and the three Korean names stay empty.
    if constexpr (requires { row.img_banner_kor(); }) {
        tab.img_tab_off_kor = row.img_tab_off_kor();
        tab.img_tab_on_kor = row.img_tab_on_kor();
        tab.img_banner_kor = row.img_banner_kor();
    }
    tab.sort_id = row.sort_id();
    return tab;
}

// The rows are taken by value and moved in. Their own tab rows are cleared because the tabs are
// read from the original reply instead: the copy's tab row differs from the first event's, so one
// converted through bytes can't be relied on.
template <class Reply>
HolidayConfigReply replyFrom(const Reply& reply, ProtoMessage::MsgConfigActivityHolidayResult rows) {
    HolidayConfigReply out;
    out.rows = std::move(rows);
    out.rows.clear_arr_single_config();
    for (const auto& row : reply.arr_single_config()) out.tabs.push_back(tabFrom(row));
    return out;
}

// Copies the message to the heap once, so the store never points into the reply, which may be gone
// after FromMsg.
template <class Row>
HolidayRow<Row> share(const Row& row) {
    return std::make_shared<const Row>(row);
}

// Empties the map and fills it in reply order; a key listed twice keeps its first row.
template <class K, class Row, class List, class KeyOf>
void fillMap(engine::OrderedMap<K, HolidayRow<Row>>& map, const List& list, KeyOf key_of) {
    map.clear();
    for (const auto& row : list) map.insert(key_of(row), share(row));
}

// Unlike fillMap this has no key, so repeated rows are all kept, in reply order.
template <class Row, class List>
void fillList(std::vector<HolidayRow<Row>>& out, const List& list) {
    out.clear();
    for (const auto& row : list) out.push_back(share(row));
}

}  // namespace

HolidayConfigReply HolidayConfigReply::From(const ProtoMessage::MsgConfigActivityHolidayResult& reply) {
    return replyFrom(reply, reply);
}

// The rows pass through the first event's message type, while replyFrom still receives the
// unconverted reply and takes the tabs from it.
HolidayConfigReply HolidayConfigReply::From(const ProtoMessage::MsgConfigActivityHolidayCopyResult& reply) {
    return replyFrom(reply, holidayAsFirst<ProtoMessage::MsgConfigActivityHolidayResult>(reply));
}

HolidayConfigStore& holidayConfig(HolidayEventId event) { return HolidayEvent::get(event).config; }

void HolidayConfigStore::FromMsg(const HolidayConfigReply& reply) {
    const auto& msg = reply.rows;
    const auto& global = msg.config_global();
    activity_id = global.activity_id();
    open_time = global.open_time();
    end_time = global.end_time();
    end_time_exchange = global.end_time_exchange();
    goods_candy_id = global.goods_candy_id();
    goods_pumpkin_id = global.goods_pumpkin_id();
    faq_id = global.faq_id();
    if_login_face_open = global.login_face();
    _summon_exchange_open_place = global.summon_exchange_open_place();
    // Has to follow the assignments of open_time and end_time above, because the week gift's
    // switch is worked out from them. Called earlier, it would use the previous configuration's
    // dates.
    _InitTabOpen(global);
    fillList(lst_login_config, msg.arr_config_login());
    fillList(lst_drop_summon_rank_reward, msg.arr_cfg_drop_summon_rank_reward());
    fillMap(dic__cfg_id__gift_config, msg.arr_config_gift(), [](const auto& r) { return r.gift_id(); });
    fillMap(dic__cfg_id__goods_exchange_config, msg.arr_config_goods_exchange(),
            [](const auto& r) { return r.cfg_id(); });
    fillMap(dic__cfg_id__summon_exchange_config, msg.arr_config_summon_exchange(),
            [](const auto& r) { return r.cfg_id(); });
    fillMap(dic_boss_id__boss_info_config, msg.arr_config_boss_info(), [](const auto& r) { return r.boss_id(); });
    fillMap(dic_npc_id__npc_info_config, msg.arr_config_boss_npc(), [](const auto& r) { return r.npc_id(); });
    fillMap(dic_cfg_id__summon_exchange_num_round_config, msg.arr_summon_exchange_num_round_config(),
            [](const auto& r) { return r.cfg_id(); });
    dic_tab_type__single_config.clear();
    for (const auto& tab : reply.tabs)
        dic_tab_type__single_config.insert(tab.tab_type, std::make_shared<const HolidayTabConfig>(tab));
    fillMap(dic__cfg_id__drop_shop_config, msg.arr_cfg_drop_shop(), [](const auto& r) { return r.cfg_id(); });
    week_gift = msg.has_config_week_gift() ? share(msg.config_week_gift()) : nullptr;
    dic_celebration_config.clear();
    // The outer index creates a row's map on its first cell, so cells may arrive in any order.
    for (const auto& cell : msg.config_celebration())
        dic_celebration_config[cell.row_index()].set(cell.col_index(), share(cell));
    // Comes last so that observers reading the store see the new configuration complete.
    Observer::getInstance().update(ObserverCode::ACTIVITY_HOLIDAY_CONFIG);
}

void HolidayConfigStore::_InitTabOpen(const ProtoMessage::MsgCfgActivityHolidayGlobal& cfg) {
    using Tab = ActivityHolidayTab;
    const int32_t now = Tavrel::TimeUtil::now();
    _dic_tab_open.clear();
    _dic_tab_open.set(Tab::LOGIN, cfg.login());
    _dic_tab_open.set(Tab::GIFT, cfg.gift());
    _dic_tab_open.set(Tab::GOODS_EXCHANGE, cfg.exchange());
    _dic_tab_open.set(Tab::SUMMON_EXCHANGE, cfg.summon_exchange());
    _dic_tab_open.set(Tab::SUMMON, cfg.summon());
    // The one switch that also depends on the clock: it is evaluated when the reply arrives, with
    // both ends of the event window included, and the result is stored.
    _dic_tab_open.set(Tab::WEEK_GIFT, cfg.week_gift() && open_time <= now && now <= end_time);
    _dic_tab_open.set(Tab::CHALLENGE_BOSS, cfg.challenge_boss());
    _dic_tab_open.set(Tab::CELEBRATION, cfg.celebration());
    _dic_tab_open.set(Tab::DROP_SUMMON, cfg.summon_by_drop());
    _dic_tab_open.set(Tab::BLACK_FIVE_GIFT, cfg.black_five_gift());
}

const HolidayTabConfig* HolidayConfigStore::tabConfig(ActivityHolidayTab tab) const {
    const HolidayTabRow* row = dic_tab_type__single_config.find(tab);
    return row ? row->get() : nullptr;
}

// Null when either the row or the column is unknown.
const HolidayCelebrationRow* HolidayConfigStore::celebrationConfig(int32_t row, int32_t col) const {
    const auto* cells = dic_celebration_config.find(row);
    return cells ? cells->find(col) : nullptr;
}

bool HolidayConfigStore::CheckOpen(ActivityHolidayTab tab) const {
    const bool* on = _dic_tab_open.find(tab);
    const HolidayTabConfig* config = tabConfig(tab);
    // A tab needs both a stored switch and a tab row; with either missing it counts as closed.
    if (!on || !config) return false;
    const int32_t now = Tavrel::TimeUtil::now();
    if (now < config->open_time || config->end_time < now) return false;
    if (tab == ActivityHolidayTab::CELEBRATION || tab == ActivityHolidayTab::SUMMON_EXCHANGE)
        return *on && SummonProxy::getInstance().IsPlaceOneUnlock(_summon_exchange_open_place);
    return *on;
}

bool HolidayConfigStore::IsDuring() const {
    // Both events answer to the first event's switch.
    if (!Utils::CheckFunctionOpen(ServerShared::FunctionName::ACTIVITY_HOLIDAY)) return false;
    const int32_t now = Tavrel::TimeUtil::now();
    // The exchange end is exclusive here, unlike a tab's window in CheckOpen: with an end of 1000,
    // 999 is still inside and 1000 is not.
    return open_time <= now && now < end_time_exchange;
}

std::string HolidayConfigStore::GetDuringTime(HolidayEndType end_type) const {
    // With HolidayEndType::NONE neither end is added, and the text stops after the dash.
    std::string text = Tavrel::TimeUtil::GetStrMMDD(open_time) + "-";
    if (end_type == HolidayEndType::END) text += Tavrel::TimeUtil::GetStrMMDD(end_time);
    if (end_type == HolidayEndType::END_EXCHANGE) text += Tavrel::TimeUtil::GetStrMMDD(end_time_exchange);
    return text;
}

// The local tables.

namespace {

// Inherits the plain HolidayGiftSellConfig so that holidayGiftSell can hand out a pointer to it
// without exposing the table framework to callers.
struct GiftSellRow : Tavrel::IGameConfig, HolidayGiftSellConfig {
    void FromRow(const Tavrel::DataRow& row) override {
        row.read(0, id, type, name, old_price, price, reward, charge_cfg_id, before_id);
    }
};

// Templated on the event so that each event gets its own manager type, and with it its own
// singleton and table path.
template <HolidayEventId E>
struct GiftSellManager : Tavrel::GameConfigManager<int32_t, GiftSellRow> {
    GiftSellManager()
        : GameConfigManager(std::string(holidayVariant(E).table_folder) +
                            (E == HolidayEventId::HOLIDAY ? "cfg_activity_holiday_gift_sell"
                                                          : "cfg_activity_holiday_copy_gift_sell")) {}
};

struct WeekOldChargeRow : Tavrel::IGameConfig {
    int32_t charge_cfg_old_id = 0;
    void FromRow(const Tavrel::DataRow& row) override { row.read(0, charge_cfg_old_id); }
};

struct WeekOldChargeManager : Tavrel::GameConfigManager<int32_t, WeekOldChargeRow> {
    WeekOldChargeManager() : GameConfigManager("cfg/activity_holiday_copy/cfg_activity_holiday_copy_gift_week") {}
};

}  // namespace

const HolidayGiftSellConfig* holidayGiftSell(HolidayEventId event, int32_t id) {
    engine::Ptr<GiftSellRow> row =
        event == HolidayEventId::HOLIDAY
            ? Tavrel::ConfigSingleton<GiftSellManager<HolidayEventId::HOLIDAY>>::Instance().GetConfig(id)
            : Tavrel::ConfigSingleton<GiftSellManager<HolidayEventId::COPY>>::Instance().GetConfig(id);
    // The returned pointer doesn't own the row; it is usable only while the table keeps that row
    // loaded.
    return row ? row.get() : nullptr;
}

int32_t holidayCopyWeekOldCharge() {
    const auto& rows = Tavrel::ConfigSingleton<WeekOldChargeManager>::Instance().ConfigMap();
    // Only the first row is read; an empty table gives 0.
    return rows.empty() ? 0 : rows.begin()->second->charge_cfg_old_id;
}
