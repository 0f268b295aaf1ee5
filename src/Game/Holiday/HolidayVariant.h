#pragma once
// The holiday event runs twice: the holiday and its copy, scheduled on their own by the server, each with its
// own requests, messages, tables, texts and screens. One implementation serves both; this table holds every
// value in which the two differ, so each rule is written once and reads its event's row. Nested widget keys gain
// "Copy" in irregular places, so the keys are listed here, never derived.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/DynamicConfigManager.h"
#include "framework/core/ObserverCode.h"

enum class HolidayEventId : int32_t { HOLIDAY = 0, COPY = 1 };

// The tabs of a holiday event; the keys of its per-tab settings and red dots (the same values in both events).
enum class ActivityHolidayTab : int32_t {
    LOGIN = 0,
    GIFT = 1,
    GOODS_EXCHANGE = 2,
    SUMMON_EXCHANGE = 3,
    SUMMON = 4,  // a switch only; no screen shows this tab
    CELEBRATION = 5,
    WEEK_GIFT = 6,
    CHALLENGE_BOSS = 7,
    DROP_SUMMON = 8,
    BLACK_FIVE_GIFT = 9,
};
using ActivityHolidayCopyTab = ActivityHolidayTab;

// The nine tabs that have an icon and a panel, in value order.
inline constexpr std::array<ActivityHolidayTab, 9> kHolidayPanelTabs = {
    ActivityHolidayTab::LOGIN,           ActivityHolidayTab::GIFT,        ActivityHolidayTab::GOODS_EXCHANGE,
    ActivityHolidayTab::SUMMON_EXCHANGE, ActivityHolidayTab::CELEBRATION, ActivityHolidayTab::WEEK_GIFT,
    ActivityHolidayTab::CHALLENGE_BOSS,  ActivityHolidayTab::DROP_SUMMON, ActivityHolidayTab::BLACK_FIVE_GIFT,
};

struct HolidayTabKeys {
    ActivityHolidayTab tab;
    const char* icon;   // the icon's key in the scene
    const char* panel;  // the panel's key in the scene
};

struct HolidayVariant {
    HolidayEventId id;
    const char* log_name;         // in log lines
    const char* path_prefix;      // every request path is the prefix plus the call's name
    const char* custom_selected;  // the custom-gift paths, which the first event names apart
    const char* custom_set_selected;
    Tavrel::DynamicConfigType custom_gift_config;
    int32_t coin_money;  // the event's coin (a MoneyType)
    ObserverCode heiwu_update;
    ObserverCode celebration_update;
    ObserverCode black_fight_red_dot;
    ObserverCode rank_update;
    int32_t rank_type;
    int32_t Tavrel::CommonGlobalConfig::*summon_place_by_drop;
    int32_t link_type;
    const char* function_switch;  // gates the event's link; IsDuring reads the first event's switch for both
    int32_t timed_event;          // the timed-event config that names the scene's title
    int32_t help_id;
    const char* table_folder;     // "cfg/..."
    const char* template_folder;  // screen templates
    // Behaviour that differs.
    bool hides_mask_on_show;             // showing the scene hides "Image_mask"
    bool icon_moves_only_when_visible;   // an icon takes its sort place only while shown
    bool korean_pictures;                // the tab rows carry Korean-edition pictures
    bool week_old_price_from_table;      // else the old price is the fixed text
    bool week_switches_effect;           // "sdzhouka_effect" follows the purchase
    bool exchange_hides_fixed_slots;     // the exchange dialog's four fixed icon slots
    bool login_face_opens;               // the lobby shows the login face pop-up
    bool custom_dialog_clicks;           // the custom gift dialog's OK and close play the click sound
    bool exchange_ok_runs_close;         // the exchange dialog's OK closes it through its close button's handler
    bool boss_team_by_position;          // a boss fight without a saved lineup sends the lineup front first
    bool boss_lineup_by_position;        // the boss lineup dialog starts from the lineup front first
    std::array<HolidayTabKeys, 9> tabs;  // in the order of kHolidayPanelTabs

    std::string path(std::string_view call) const { return std::string(path_prefix) + std::string(call); }
    const HolidayTabKeys* keysOf(ActivityHolidayTab tab) const;
};

const HolidayVariant& holidayVariant(HolidayEventId id);
