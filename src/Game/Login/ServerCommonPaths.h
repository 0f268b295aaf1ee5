/*
 * Gives each server request a compile-time name for its path, with no logic of its own.
 * ServerCommon derives from the struct, so callers reach the paths and the base addresses through
 * one type, as NoticeCommand does with ServerCommon::LOBBY_SERVER_API__GET_NOTICE_INFO. The paths
 * are relative and have no leading slash, because the base addresses end with one. The first
 * segment of a path names the server: lobby, guild, rank, activity and so on. Renaming a constant
 * affects only code that uses it, while changing a string changes the request that is sent.
 */
#pragma once
// Every request path of the servers, under the names the server code uses. The client posts most of them;
// the paths in the second list are only posted between servers (and by earlier clients) and are kept so that
// both sides declare one table.

#include <string_view>

// Static constexpr members are implicitly inline, so the header can be included everywhere without
// a definition in a .cpp, and deriving from the struct adds no data to an object. The views point
// at string literals and stay valid for the whole run. Callers that need a std::string build one
// explicitly, as the notice code does, since a string_view does not convert to it implicitly.
struct ServerCommonPaths {
    // Shows the usual naming rule: the part before the first double underscore stands for the
    // server, the rest in lower case is the last path segment, so PASSPORT gives
    // "lobby/out/passport". Two more constants named PASSPORT_ stand near the end of the first
    // list, and their paths, "get_announcement_info" and "set_last_entry_id", do not contain the
    // word.
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT = "lobby/out/passport";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_BIND = "lobby/out/passport_bind";
    // The query and the action have separate paths that differ only by "get_" and "_info"; posting
    // one where the other is meant reaches a different request.
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_GET_SWITCH_INFO = "lobby/out/passport_get_switch_info";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_SWITCH = "lobby/out/passport_switch";
    // The path for the lobby as a whole. Guild war, guild apple, guild aspl and country war each
    // have a DEV path of their own, so a search for "dev" finds several unrelated requests.
    static constexpr std::string_view LOBBY_SERVER_API__DEV = "lobby/out/dev";
    // The "_v2" belongs to the path. The second list holds "try_get_uid" and "try_create_uid_new",
    // so the two generations differ only in the ending, and the create request changed its suffix
    // from "_new" to "_v2".
    static constexpr std::string_view LOBBY_SERVER_API__TRY_GET_UID_V2 = "lobby/out/try_get_uid_v2";
    static constexpr std::string_view LOBBY_SERVER_API__TRY_CREATE_UID_V2 = "lobby/out/try_create_uid_v2";
    // Here the suffix "_new" marks the path the client posts; "get_user_info" without it is in the
    // second list. Dropping the suffix would still compile and would address the other request.
    static constexpr std::string_view LOBBY_SERVER_API__GET_USER_INFO_NEW = "lobby/out/get_user_info_new";
    // Four paths begin with "get_other_user_": info, info by team, hero info and hero attribute
    // info. The first is a prefix of the second, so a search for its text finds both.
    static constexpr std::string_view LOBBY_SERVER_API__GET_OTHER_USER_INFO = "lobby/out/get_other_user_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OTHER_USER_INFO_BY_TEAM_CID_STR =
        "lobby/out/get_other_user_info_by_team_cid_str";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OTHER_USER_HERO_INFO = "lobby/out/get_other_user_hero_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OTHER_USER_HERO_ATTRIBUTE_INFO =
        "lobby/out/get_other_user_hero_attribute_info";
    static constexpr std::string_view LOBBY_SERVER_API__ADD_HERO_TO_BATTLE = "lobby/out/add_hero_to_battle";
    static constexpr std::string_view LOBBY_SERVER_API__REMOVE_HERO_FROM_BATTLE = "lobby/out/remove_hero_from_battle";
    // Requests about hero attributes are spread over the table: this one,
    // "get_other_user_hero_attribute_info" above it and "country_war_cal_hero_attribute" in the
    // country war block. A change to how attributes are requested has to look at all three.
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_ATTRIBUTE = "lobby/out/get_hero_attribute";
    // "get_hero_info" is also the beginning of "get_hero_info_in_battle", so paths have to be
    // compared as whole strings; a prefix test would take one for the other.
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_INFO = "lobby/out/get_hero_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_INFO_IN_BATTLE = "lobby/out/get_hero_info_in_battle";
    // Hero, armor, dungeon and animal each have a path of the form "reload_..._data".
    // RELOAD_ANIMAL_FAVORABILITY_DATA near the end of the first list has the same form of name,
    // but its path is "get_animal_favorability_info".
    static constexpr std::string_view LOBBY_SERVER_API__RELOAD_HERO_DATA = "lobby/out/reload_hero_data";
    // The suffix "_new" is part of the path, and the table holds no entry without it.
    static constexpr std::string_view LOBBY_SERVER_API__INHERIT_HERO_ATTRIBUTE_NEW =
        "lobby/out/inherit_hero_attribute_new";
    static constexpr std::string_view LOBBY_SERVER_API__GET_SERVER_TIME = "lobby/out/get_server_time";
    static constexpr std::string_view LOBBY_SERVER_API__GET_LOBBY_GIRL_CHAT_INFO = "lobby/out/get_lobby_girl_chat_info";
    static constexpr std::string_view LOBBY_SERVER_API__DO_LOBBY_GIRL_CHAT = "lobby/out/do_lobby_girl_chat";
    static constexpr std::string_view LOBBY_SERVER_API__GET_CLIENT_LRU_SIZE = "lobby/out/get_client_lru_size";
    // Special armor has its own dress and undress paths beside those of armor. "undress_all_armor"
    // has no special counterpart in this table, and the automatic dressing stands further down as
    // DRESS_ARMOR_AUTO, with the path "auto_dress_armor".
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_SPECIAL_ARMOR = "lobby/out/dress_special_armor";
    static constexpr std::string_view LOBBY_SERVER_API__UNDRESS_SPECIAL_ARMOR = "lobby/out/undress_special_armor";
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_ARMOR = "lobby/out/dress_armor";
    static constexpr std::string_view LOBBY_SERVER_API__RELOAD_ARMOR_DATA = "lobby/out/reload_armor_data";
    static constexpr std::string_view LOBBY_SERVER_API__UNDRESS_ARMOR = "lobby/out/undress_armor";
    static constexpr std::string_view LOBBY_SERVER_API__UNDRESS_ALL_ARMOR = "lobby/out/undress_all_armor";
    static constexpr std::string_view LOBBY_SERVER_API__FUSION_ARMOR = "lobby/out/fusion_armor";
    static constexpr std::string_view LOBBY_SERVER_API__STRENGTHEN_ARMOR = "lobby/out/strengthen_armor";
    static constexpr std::string_view LOBBY_SERVER_API__ARMOR_ILLUSION = "lobby/out/armor_illusion";
    static constexpr std::string_view LOBBY_SERVER_API__ARMOR_ILLUSION_ICON_SHOW = "lobby/out/armor_illusion_icon_show";
    // This path and the next end in words taken over as the server writes them. They are
    // identifiers on the wire, so replacing them with English words here alone would change the
    // request.
    static constexpr std::string_view LOBBY_SERVER_API__ILLUSION_STONE_HECHENG = "lobby/out/illusion_stone_hecheng";
    static constexpr std::string_view LOBBY_SERVER_API__ILLUSION_STONE_ZHIHUAN = "lobby/out/illusion_stone_zhihuan";
    // The bulk variants do not share one spelling: "one_key" stands in front here, in the middle
    // in "gem_one_key_upgrade", at the end in "event_god_treasure_house_open_box_one_key", and as
    // one word in "onekey_lineup_all_hero". A search for all of them has to try both "one_key" and
    // "onekey".
    static constexpr std::string_view LOBBY_SERVER_API__ONE_KEY_STRENGTHEN_ARMOR = "lobby/out/one_key_strengthen_armor";
    static constexpr std::string_view LOBBY_SERVER_API__INHERIT_ARMOR = "lobby/out/inherit_armor";
    // Easily confused with ARMOR_MAKE further down: that path is "get_armor_make", this one
    // "get_armor_make_info". The shorter is a prefix of the longer, so the two must be told apart
    // by the full text.
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARMOR_MAKE_INFO = "lobby/out/get_armor_make_info";
    // Making and devouring exist as paths for special armor, while the query above does not have
    // "special" in its name.
    static constexpr std::string_view LOBBY_SERVER_API__MAKE_SPECIAL_ARMOR = "lobby/out/make_special_armor";
    static constexpr std::string_view LOBBY_SERVER_API__DEVOUR_SPECIAL_ARMOR = "lobby/out/devour_special_armor";
    static constexpr std::string_view LOBBY_SERVER_API__RELOAD_DUNGEON_DATA = "lobby/out/reload_dungeon_data";
    static constexpr std::string_view LOBBY_SERVER_API__START_BOSS_FIGHT = "lobby/out/start_boss_fight";
    static constexpr std::string_view LOBBY_SERVER_API__START_FAST_FIGHT = "lobby/out/start_fast_fight";
    // The double underscore before MONTH_VIP is repeated in the path. Only the first double
    // underscore of a name separates the server from the request; splitting at the last one would
    // cut this name wrongly. MYSTICAL_SHOP_REFRESH__MONTH_VIP is built the same way.
    static constexpr std::string_view LOBBY_SERVER_API__START_FAST_FIGHT__MONTH_VIP =
        "lobby/out/start_fast_fight__month_vip";
    // Get and drop are two paths for the same dungeon reward and differ in the first word alone,
    // so a caller offering both choices has to keep the constants apart.
    static constexpr std::string_view LOBBY_SERVER_API__GET_DUNGEON_REWARD = "lobby/out/get_dungeon_reward";
    static constexpr std::string_view LOBBY_SERVER_API__DROP_DUNGEON_REWARD = "lobby/out/drop_dungeon_reward";
    // The hero train requests name three different queries: the "ui_info", the "info_list" and the
    // "setting". The ending decides which of them is posted, since the rest of the path is the
    // same.
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_TRAIN_UI_INFO = "lobby/out/get_hero_train_ui_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_TRAIN_INFO_LIST = "lobby/out/get_hero_train_info_list";
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_TRAIN_SETTING = "lobby/out/get_hero_train_setting";
    // Two paths begin with "save_hero_train_": this one for the setting and
    // "save_hero_train_change" for the change. The change also has two requests before it,
    // "change_hero_train" and "one_key_change_hero_train".
    static constexpr std::string_view LOBBY_SERVER_API__SAVE_HERO_TRAIN_SETTING = "lobby/out/save_hero_train_setting";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OTHER_HERO_TRAIN_INFO =
        "lobby/out/get_other_hero_train_info";
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_HERO_TRAIN = "lobby/out/change_hero_train";
    static constexpr std::string_view LOBBY_SERVER_API__BREAK_HERO_TRAIN = "lobby/out/break_hero_train";
    static constexpr std::string_view LOBBY_SERVER_API__ONE_KEY_CHANGE_HERO_TRAIN =
        "lobby/out/one_key_change_hero_train";
    static constexpr std::string_view LOBBY_SERVER_API__SAVE_HERO_TRAIN_CHANGE = "lobby/out/save_hero_train_change";
    // The shop paths follow no common word order: "get_mystical_shop_info",
    // "mystical_shop_refresh" and "buy_mystical_shop_item" belong to one shop, while others read
    // "shop_abyss" and "shop_guild_apple_buy". A path for another shop cannot be derived by
    // swapping the shop's name and has to be looked up here.
    static constexpr std::string_view LOBBY_SERVER_API__GET_MYSTICAL_SHOP_INFO = "lobby/out/get_mystical_shop_info";
    static constexpr std::string_view LOBBY_SERVER_API__MYSTICAL_SHOP_REFRESH = "lobby/out/mystical_shop_refresh";
    static constexpr std::string_view LOBBY_SERVER_API__MYSTICAL_SHOP_REFRESH__MONTH_VIP =
        "lobby/out/mystical_shop_refresh__month_vip";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_MYSTICAL_SHOP_ITEM = "lobby/out/buy_mystical_shop_item";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_MYSTICAL_SHOP_ALL = "lobby/out/buy_mystical_shop_all";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_HIDE_SHOP_ITEM = "lobby/out/buy_hide_shop_item";
    // Coin, star stone and gold shop each have a "get_..._shop_info" and a "buy_..._shop_once"
    // path. Of these three only the coin shop also has a "_all" variant, so code shared between
    // them cannot assume one.
    static constexpr std::string_view LOBBY_SERVER_API__GET_COIN_SHOP_INFO = "lobby/out/get_coin_shop_info";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_COIN_SHOP_ONCE = "lobby/out/buy_coin_shop_once";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_COIN_SHOP_ALL = "lobby/out/buy_coin_shop_all";
    // A guild shop purchase is posted to the lobby, not to the guild server, although the guild's
    // own data is requested under "guild/".
    static constexpr std::string_view LOBBY_SERVER_API__BUY_GUILD_SHOP_ITEM = "lobby/out/buy_guild_shop_item";
    static constexpr std::string_view LOBBY_SERVER_API__GET_STAR_STONE_SHOP_INFO = "lobby/out/get_star_stone_shop_info";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_STAR_STONE_SHOP_ONCE = "lobby/out/buy_star_stone_shop_once";
    static constexpr std::string_view LOBBY_SERVER_API__SHOP_ABYSS = "lobby/out/shop_abyss";
    static constexpr std::string_view LOBBY_SERVER_API__SHOP_GUILD_APPLE_BUY = "lobby/out/shop_guild_apple_buy";
    static constexpr std::string_view LOBBY_SERVER_API__GET_GOLD_SHOP_INFO = "lobby/out/get_gold_shop_info";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_GOLD_SHOP_ONCE = "lobby/out/buy_gold_shop_once";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_GEM = "lobby/out/buy_gem";
    // The awake requests are split: the experience and the request itself are here,
    // "hero_god_awake" follows after the debris paths, and "get_hero_awake_info" is in the second
    // list.
    static constexpr std::string_view LOBBY_SERVER_API__ADD_HERO_AWAKE_EXP = "lobby/out/add_hero_awake_exp";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_AWAKE_REQUEST = "lobby/out/hero_awake_request";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_LEVEL_UP = "lobby/out/hero_level_up";
    // Most relic paths begin with "relic_", but "sell_relics" and "get_user_relic_reset_info" do
    // not, so a search for the prefix alone finds only part of the feature.
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_GET_INFO = "lobby/out/relic_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_DRESS = "lobby/out/relic_dress";
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_UNDRESS = "lobby/out/relic_undress";
    // One letter separates this path from "relics_strengthen", which stands further down as
    // RELICS_STRENGTHE. Both are valid constants, so the compiler does not notice when the
    // singular and the plural are exchanged.
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_STRENGTHEN = "lobby/out/relic_strengthen";
    static constexpr std::string_view LOBBY_SERVER_API__SELL_RELICS = "lobby/out/sell_relics";
    static constexpr std::string_view LOBBY_SERVER_API__GET_USER_RELIC_RESET_INFO =
        "lobby/out/get_user_relic_reset_info";
    // A reset uses three paths: the info query above, "operate" here and "save" below. Operating
    // and saving are separate requests, so posting the first does not post the second.
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_RESET_OPERATE = "lobby/out/relic_reset_operate";
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_RESET_SAVE = "lobby/out/relic_reset_save";
    static constexpr std::string_view LOBBY_SERVER_API__RELIC_SET_OPTIONAL_ATTR = "lobby/out/relic_set_optional_attr";
    // In this group the first DRESS is the kind of item and the second word is the action, which
    // gives "dress_dress" and "dress_undress". In DRESS_ARMOR and DRESS_SPECIAL_ARMOR the same
    // word is the action, so the prefix alone does not tell the two groups apart.
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_DRESS = "lobby/out/dress_dress";
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_UNDRESS = "lobby/out/dress_undress";
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_UNDRESS_ALL = "lobby/out/dress_undress_all";
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_STRENGTHEN = "lobby/out/dress_strengthen";
    // The wish requests here are separate from "summon_wish_set" and
    // "activity_hot_get_wish_reward", which carry the word but belong to the summon and activity
    // groups.
    static constexpr std::string_view LOBBY_SERVER_API__WISH_GET_INFO = "lobby/out/wish_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__WISH_REQUEST = "lobby/out/wish_request";
    static constexpr std::string_view LOBBY_SERVER_API__WISH_JUMP = "lobby/out/wish_jump";
    // The lineup actions for hero, awake star and skin star have a path each; the bulk path in
    // this group names the heroes only.
    static constexpr std::string_view LOBBY_SERVER_API__LINEUP_HERO = "lobby/out/lineup_hero";
    static constexpr std::string_view LOBBY_SERVER_API__LINEUP_AWAKE_STAR = "lobby/out/lineup_awake_star";
    static constexpr std::string_view LOBBY_SERVER_API__LINEUP_SKIN_STAR = "lobby/out/lineup_skin_star";
    static constexpr std::string_view LOBBY_SERVER_API__ONEKEY_LINEUP_ALL_HERO = "lobby/out/onekey_lineup_all_hero";
    // Word order matters for gems: "gem_upgrade" is this request, "upgrade_gem_in_hero" is a
    // little below, and "gem_upgrade_in_hero" is in the second list. The last two consist of the
    // same words and are still different paths, so take the constant by its full name.
    static constexpr std::string_view LOBBY_SERVER_API__GEM_UPGRADE = "lobby/out/gem_upgrade";
    static constexpr std::string_view LOBBY_SERVER_API__GEM_ONE_KEY_UPGRADE = "lobby/out/gem_one_key_upgrade";
    static constexpr std::string_view LOBBY_SERVER_API__ADD_GEM_SLOT_IN_HERO = "lobby/out/add_gem_slot_in_hero";
    static constexpr std::string_view LOBBY_SERVER_API__UPGRADE_GEM_IN_HERO = "lobby/out/upgrade_gem_in_hero";
    // Adding and removing a gem name the hero in the path. The bulk forms further down,
    // GEM_AUTO_EQUIP and GEM_UNEQUIP_ALL, both have paths that begin with "add_gem_", including
    // the one that unequips.
    static constexpr std::string_view LOBBY_SERVER_API__ADD_GEM_TO_HERO = "lobby/out/add_gem_to_hero";
    static constexpr std::string_view LOBBY_SERVER_API__REMOVE_GEM_FROM_HERO = "lobby/out/remove_gem_from_hero";
    static constexpr std::string_view LOBBY_SERVER_API__GET_BAG_INFO = "lobby/out/get_bag_info";
    // Capacity can be requested for armor and for relics, each with its own path; the table has no
    // common path that takes the kind of item.
    static constexpr std::string_view LOBBY_SERVER_API__ADD_ARMOR_CAPACITY = "lobby/out/add_armor_capacity";
    static constexpr std::string_view LOBBY_SERVER_API__ADD_RELIC_CAPACITY = "lobby/out/add_relic_capacity";
    // Selling is named in two ways: "sell_armors", "sell_goods" and "sell_relics" put the action
    // first, "debris_sell" and "god_debris_sell" put it last. A search for "sell_" finds only the
    // first kind.
    static constexpr std::string_view LOBBY_SERVER_API__SELL_ARMORS = "lobby/out/sell_armors";
    // The general path for using goods. Abyss, guild apple and country war have their own
    // "..._use_goods" paths, so the constant has to match the feature in which the goods are used.
    static constexpr std::string_view LOBBY_SERVER_API__USE_GOODS = "lobby/out/use_goods";
    static constexpr std::string_view LOBBY_SERVER_API__SELL_GOODS = "lobby/out/sell_goods";
    static constexpr std::string_view LOBBY_SERVER_API__GET_DEBRIS_INFO = "lobby/out/get_debris_info";
    static constexpr std::string_view LOBBY_SERVER_API__COMPOSE_HERO = "lobby/out/compose_hero";
    static constexpr std::string_view LOBBY_SERVER_API__DEBRIS_SELL = "lobby/out/debris_sell";
    // The god debris paths repeat the debris paths with "god_" added. Composing has no such twin:
    // "compose_hero" appears once.
    static constexpr std::string_view LOBBY_SERVER_API__GET_GOD_DEBRIS_INFO = "lobby/out/get_god_debris_info";
    static constexpr std::string_view LOBBY_SERVER_API__GOD_DEBRIS_SELL = "lobby/out/god_debris_sell";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_ADVANCE = "lobby/out/hero_advance";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_GOD_AWAKE = "lobby/out/hero_god_awake";
    // The general tasks use "get_task_..." paths. Country war and warcraft city have separate task
    // paths in their own blocks, so a change to the general ones does not reach those.
    static constexpr std::string_view LOBBY_SERVER_API__GET_TASK_CONDITION = "lobby/out/get_task_condition";
    static constexpr std::string_view LOBBY_SERVER_API__GET_TASK_INFO_ALL = "lobby/out/get_task_info_all";
    static constexpr std::string_view LOBBY_SERVER_API__GET_TASK_REWARD = "lobby/out/get_task_reward";
    static constexpr std::string_view LOBBY_SERVER_API__GET_TASK_ACTIVE_REWARD = "lobby/out/get_task_active_reward";
    // By its name this belongs with the tasks as well as with PASSPORT_BIND at the top; its own
    // path only begins with "check_", and the binding itself is posted to "passport_bind".
    static constexpr std::string_view LOBBY_SERVER_API__CHECK_PASSPORT_BIND_TASK = "lobby/out/check_passport_bind_task";
    // Many features have a config path and an info path side by side, as here: egg machine,
    // activity hot, activity tpl, hero practice, holiday, link activity login and trevi fountain
    // do the same. They are two requests, and posting one does not fetch the other.
    static constexpr std::string_view LOBBY_SERVER_API__GET_SUMMON_CONFIG = "lobby/out/get_summon_config";
    // The second list has "activity_get_summon_info", which differs from this path only by the
    // "activity_" in front.
    static constexpr std::string_view LOBBY_SERVER_API__GET_SUMMON_INFO = "lobby/out/get_summon_info";
    static constexpr std::string_view LOBBY_SERVER_API__SUMMON_REQUEST = "lobby/out/summon_request";
    static constexpr std::string_view LOBBY_SERVER_API__SUMMON_WISH_SET = "lobby/out/summon_wish_set";
    static constexpr std::string_view LOBBY_SERVER_API__GET_CUSTOM_GIFT_INFO = "lobby/out/get_custom_gift_info";
    // The remaining custom gift paths are not next to this one. CUSTOM_GIFT_SELECTED,
    // CUSTOM_GIFT_SET_SELECTED and CUSTOM_GIFT_CONTENT_SELECT stand between the holiday and the
    // holiday copy blocks.
    static constexpr std::string_view LOBBY_SERVER_API__CUSTOM_GIFT_CLIENT_PLAYER_ACTION =
        "lobby/out/custom_gift_client_player_action";
    // The plural "configs" is particular to this path; the other config queries in the table end
    // in the singular.
    static constexpr std::string_view LOBBY_SERVER_API__ZDHJ_GET_CONFIGS = "lobby/out/zdhj_get_configs";
    static constexpr std::string_view LOBBY_SERVER_API__ZDHJ_CHECK_REWARD_GET = "lobby/out/zdhj_check_reward_get";
    static constexpr std::string_view LOBBY_SERVER_API__ZDHJ_GET_SCORE_INFO = "lobby/out/zdhj_get_score_info";
    static constexpr std::string_view LOBBY_SERVER_API__ZDHJ_GET_SCORE_REWARD = "lobby/out/zdhj_get_score_reward";
    // Getting and refreshing the challenge list are different paths with the same ending. The
    // requests that concern the arena also include "buy_challenge_count", which does not contain
    // the word arena.
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARENA_CHALLENGE_LIST = "lobby/out/get_arena_challenge_list";
    static constexpr std::string_view LOBBY_SERVER_API__REFRESH_ARENA_CHALLENGE_LIST =
        "lobby/out/refresh_arena_challenge_list";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_CHALLENGE_COUNT = "lobby/out/buy_challenge_count";
    static constexpr std::string_view LOBBY_SERVER_API__START_ARENA_CHALLENGE = "lobby/out/start_arena_challenge";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_ARENA_SHOP_GOODS = "lobby/out/buy_arena_shop_goods";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARENA_CHALLENGE_REPORT_LIST =
        "lobby/out/get_arena_challenge_report_list";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARENA_RANK_LIST = "lobby/out/get_arena_rank_list";
    // The rank reward has two paths, one to trigger it and one to receive the last one. They
    // differ in more than the verb: only the second contains "last".
    static constexpr std::string_view LOBBY_SERVER_API__ARENA_TRIGGER_RANK_REWARD =
        "lobby/out/arena_trigger_rank_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ARENA_RECEIVE_LAST_RANK_REWARD =
        "lobby/out/arena_receive_last_rank_reward";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ADVENTURE_INFO = "lobby/out/get_adventure_info";
    static constexpr std::string_view LOBBY_SERVER_API__START_ADVENTURE = "lobby/out/start_adventure";
    static constexpr std::string_view LOBBY_SERVER_API__REFRESH_ADVENTURE = "lobby/out/refresh_adventure";
    static constexpr std::string_view LOBBY_SERVER_API__RECEIVE_ADVENTURE_REWARD = "lobby/out/receive_adventure_reward";
    static constexpr std::string_view LOBBY_SERVER_API__SPEED_ADVENTURE = "lobby/out/speed_adventure";
    static constexpr std::string_view LOBBY_SERVER_API__CANCEL_ADVENTURE = "lobby/out/cancel_adventure";
    // The player's mail is posted to the lobby. Sending mail appears in other places:
    // "guild/outer/send_mail" for a guild, and "lobby/in/send_mail" and
    // "lobby/in/send_server_mail" in the second list.
    static constexpr std::string_view LOBBY_SERVER_API__FETCH_MAIL_LIST = "lobby/out/fetch_mail_list";
    static constexpr std::string_view LOBBY_SERVER_API__GET_MAIL_CONTENT = "lobby/out/get_mail_content";
    static constexpr std::string_view LOBBY_SERVER_API__GET_MAIL_REWARD = "lobby/out/get_mail_reward";
    static constexpr std::string_view LOBBY_SERVER_API__DELETE_MAIL = "lobby/out/delete_mail";
    static constexpr std::string_view LOBBY_SERVER_API__BATCH_OPERATE_MAIL = "lobby/out/batch_operate_mail";
    static constexpr std::string_view LOBBY_SERVER_API__CHECK_DELAY_MAIL = "lobby/out/check_delay_mail";
    // Sky tower is spread over servers and lists: its layer record is requested from the rank
    // server as "rank/outer/rank_get_sky_tower_layer_record", and "sky_tower_change_team" is in
    // the second list.
    static constexpr std::string_view LOBBY_SERVER_API__SKY_TOWER_GET_INFO = "lobby/out/sky_tower_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__SKY_TOWER_FIGHT = "lobby/out/sky_tower_fight";
    static constexpr std::string_view LOBBY_SERVER_API__SKY_TOWER_BUY_STONE = "lobby/out/sky_tower_buy_stone";
    static constexpr std::string_view LOBBY_SERVER_API__SKY_TOWER_SWEEP = "lobby/out/sky_tower_sweep";
    static constexpr std::string_view LOBBY_SERVER_API__ABYSS_GET_INFO = "lobby/out/abyss_get_info";
    // One "handle" path serves this feature beside its info query; lucky cat and egg machine are
    // built the same way. The path does not say which action is meant, unlike the groups that have
    // one path per action.
    static constexpr std::string_view LOBBY_SERVER_API__ABYSS_HANDLE = "lobby/out/abyss_handle";
    static constexpr std::string_view LOBBY_SERVER_API__ABYSS_HALIDOM = "lobby/out/abyss_halidom";
    static constexpr std::string_view LOBBY_SERVER_API__ABYSS_USE_GOODS = "lobby/out/abyss_use_goods";
    // Trial has its own fight and sweep paths, as sky tower does. The endings are equal, so the
    // feature's name at the front is the only difference between "trial_sweep" and
    // "sky_tower_sweep".
    static constexpr std::string_view LOBBY_SERVER_API__TRIAL_GET_INFO = "lobby/out/trial_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__TRIAL_SELECT_DIFFICULTY = "lobby/out/trial_select_difficulty";
    static constexpr std::string_view LOBBY_SERVER_API__TRIAL_FIGHT = "lobby/out/trial_fight";
    static constexpr std::string_view LOBBY_SERVER_API__TRIAL_GET_REWARD = "lobby/out/trial_get_reward";
    static constexpr std::string_view LOBBY_SERVER_API__TRIAL_REFRESH = "lobby/out/trial_refresh";
    static constexpr std::string_view LOBBY_SERVER_API__TRIAL_SWEEP = "lobby/out/trial_sweep";
    // NoticeCommand::initialize posts this once at login and receives the list of scrolling
    // notices. The announcements use a different path, "get_notice_system_info", and a different
    // reply type.
    static constexpr std::string_view LOBBY_SERVER_API__GET_NOTICE_INFO = "lobby/out/get_notice_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_LUCKY_CAT_INFO = "lobby/out/get_lucky_cat_info";
    static constexpr std::string_view LOBBY_SERVER_API__LUCKY_CAT_HANDLE = "lobby/out/lucky_cat_handle";
    static constexpr std::string_view LOBBY_SERVER_API__GET_EGG_MACHINE_INFO = "lobby/out/get_egg_machine_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_EGG_MACHINE_CONFIG = "lobby/out/get_egg_machine_config";
    static constexpr std::string_view LOBBY_SERVER_API__EGG_MACHINE_HANDLE = "lobby/out/egg_machine_handle";
    // Hero skins and animal skins both have "putup" and "buy" paths, but their loading requests
    // are named differently: "hero_skin_load_info" here and "reload_animal_skin_info" for animals.
    static constexpr std::string_view LOBBY_SERVER_API__HERO_SKIN_LOAD_INFO = "lobby/out/hero_skin_load_info";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_SKIN_PUTUP = "lobby/out/hero_skin_putup";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_SKIN_BUY = "lobby/out/hero_skin_buy";
    // The query for the collection does not contain "hero", while the request for its reward is
    // "hero_skin_collect_get_reward".
    static constexpr std::string_view LOBBY_SERVER_API__GET_ALL_SKIN_COLLECT_INFO =
        "lobby/out/get_all_skin_collect_info";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_SKIN_COLLECT_GET_REWARD =
        "lobby/out/hero_skin_collect_get_reward";
    static constexpr std::string_view LOBBY_SERVER_API__GET_SKIN_GIFT_BAG_CONFIG = "lobby/out/get_skin_gift_bag_config";
    static constexpr std::string_view LOBBY_SERVER_API__GET_SKIN_OPEN_TIME_CONFIG =
        "lobby/out/get_skin_open_time_config";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_SKIN_UPGRADE = "lobby/out/hero_skin_upgrade";
    // ACTIVITY_ after the double underscore is part of the request's name, not the server: these
    // paths begin with "lobby/out/activity_". Constants that start with ACTIVITY_SERVER_API lead
    // to "activity/..." instead. Mixing up the two prefixes sends the request to another server's
    // path.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_GET_SIGN_IN_INFO =
        "lobby/out/activity_get_sign_in_info";
    // Two further sign-in requests stand near the end of the first list, for receiving all and for
    // the box. Both write RECEVIE in the name and "recevie" in the path, so a search for "receive"
    // does not find them.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_DO_SIGN_IN = "lobby/out/activity_do_sign_in";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_GET_GODDESS_BLESS_CFG =
        "lobby/out/activity_get_goddess_bless_cfg";
    // The query that goes with this reward by name, "activity_get_online_info", is in the second
    // list.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_RECEIVE_ONLINE_REWARD =
        "lobby/out/activity_receive_online_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_GET_SUMMON_SCORE_INFO =
        "lobby/out/activity_get_summon_score_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_RECEIVE_SUMMON_SCORE_REWARD =
        "lobby/out/activity_receive_summon_score_reward";
    // TSJL here and TSHJ two entries below differ in the last two letters only. One path ends in
    // "get_hero" and the other in "get_reward", which is the easier part to check.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_TSJL_GET_HERO = "lobby/out/activity_tsjl_get_hero";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_KFHD_GET_INFO = "lobby/out/activity_kfhd_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_TSHJ_GET_REWARD = "lobby/out/activity_tshj_get_reward";
    // The activity hot group has its own shop paths, an info query and a purchase, beside the
    // config and info of the activity itself. "activity_hot_get_info" and
    // "activity_hot_get_shop_info" are therefore not interchangeable.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOT_GET_CONFIG = "lobby/out/activity_hot_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOT_GET_INFO = "lobby/out/activity_hot_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOT_GET_WISH_REWARD =
        "lobby/out/activity_hot_get_wish_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOT_GET_SHOP_INFO =
        "lobby/out/activity_hot_get_shop_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOT_SHOP_BUY = "lobby/out/activity_hot_shop_buy";
    // "user_back" and the "first_charge_back" further down share a word but are separate groups
    // with an info path each.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_USER_BACK_GET_INFO =
        "lobby/out/activity_user_back_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_USER_BACK_GET_LOGIN_REWARD =
        "lobby/out/activity_user_back_get_login_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_USER_BACK_GO_TO_NEW_ENTRY =
        "lobby/out/activity_user_back_go_to_new_entry";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_TPL_GET_CONFIG = "lobby/out/activity_tpl_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_TPL_GET_INFO = "lobby/out/activity_tpl_get_info";
    // The charge reward and the cost reward differ in one word in the middle of the path, so check
    // the constant there and not at its ends.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_TPL_GET_CHARGE_REWARD =
        "lobby/out/activity_tpl_get_charge_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_TPL_GET_COST_REWARD =
        "lobby/out/activity_tpl_get_cost_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_FIRST_CHARGE_BACK_GET_INFO =
        "lobby/out/activity_first_charge_back_get_info";
    // Hero practice has two boss challenges: "challenge_boss" and "play_legend_challenge_boss".
    // The rewards are split as well, into one path for the awake task, one for the summon count
    // task and one for the legend.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_GET_CONFIG =
        "lobby/out/activity_hero_practice_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_GET_INFO =
        "lobby/out/activity_hero_practice_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_GET_AWAKE_TASK_REWARD =
        "lobby/out/activity_hero_practice_get_awake_task_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_GET_SUMMON_COUNT_TASK_REWARD =
        "lobby/out/activity_hero_practice_get_summon_count_task_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_CHALLENGE_BOSS =
        "lobby/out/activity_hero_practice_challenge_boss";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_PLAY_LEGEND_CHALLENGE_BOSS =
        "lobby/out/activity_hero_practice_play_legend_challenge_boss";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HERO_PRACTICE_PLAY_LEGEND_GET_REWARD =
        "lobby/out/activity_hero_practice_play_legend_get_reward";
    // Start of two parallel groups: each ACTIVITY_HOLIDAY_ path in this block has a twin with
    // "holiday_copy" in place of "holiday". A request added to one usually needs a look at the
    // other, and code serving both has to choose the whole set from one group, because a missed
    // "copy" still names a valid path.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_GET_CONFIG =
        "lobby/out/activity_holiday_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_GET_INFO =
        "lobby/out/activity_holiday_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_GET_LOGIN_REWARD =
        "lobby/out/activity_holiday_get_login_reward";
    // "activity_holiday_exchange" is also the beginning of "activity_holiday_exchange_remind", and
    // the summon score exchange is a third path. Compare the whole string when telling exchange
    // requests apart.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_EXCHANGE =
        "lobby/out/activity_holiday_exchange";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_EXCHANGE_REMIND =
        "lobby/out/activity_holiday_exchange_remind";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_GET_SUMMON_SCORE_EXCHANGE =
        "lobby/out/activity_holiday_get_summon_score_exchange";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_BUY_FREE_GIFT =
        "lobby/out/activity_holiday_buy_free_gift";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_CHALLENGE_BOSS =
        "lobby/out/activity_holiday_challenge_boss";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_GET_WEEK_INFO =
        "lobby/out/activity_holiday_get_week_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_GET_CELEBRATION_INFO =
        "lobby/out/activity_holiday_get_celebration_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_DROP_SUMMON_SCORE_BUY =
        "lobby/out/activity_holiday_drop_summon_score_buy";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_SELL_GIFT_BY_GOLD =
        "lobby/out/activity_holiday_sell_gift_by_gold";
    // These three sit in the holiday block but have no holiday in their name or path. In the copy
    // block the first two do carry the prefix, as "activity_holiday_copy_custom_gift_selected" and
    // "activity_holiday_copy_custom_gift_set_selected"; "custom_gift_content_select" has no copy
    // twin. Replacing "holiday" with "holiday_copy" in a string therefore does not work for this
    // group.
    static constexpr std::string_view LOBBY_SERVER_API__CUSTOM_GIFT_SELECTED = "lobby/out/custom_gift_selected";
    static constexpr std::string_view LOBBY_SERVER_API__CUSTOM_GIFT_SET_SELECTED = "lobby/out/custom_gift_set_selected";
    static constexpr std::string_view LOBBY_SERVER_API__CUSTOM_GIFT_CONTENT_SELECT =
        "lobby/out/custom_gift_content_select";
    // The copy block follows the holiday block in the same order, which makes the two easy to
    // compare entry by entry. The purchase of the celebration is outside both blocks: its two
    // constants stand further down, next to each other.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_GET_CONFIG =
        "lobby/out/activity_holiday_copy_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_GET_INFO =
        "lobby/out/activity_holiday_copy_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_GET_LOGIN_REWARD =
        "lobby/out/activity_holiday_copy_get_login_reward";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_EXCHANGE =
        "lobby/out/activity_holiday_copy_exchange";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_EXCHANGE_REMIND =
        "lobby/out/activity_holiday_copy_exchange_remind";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_GET_SUMMON_SCORE_EXCHANGE =
        "lobby/out/activity_holiday_copy_get_summon_score_exchange";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_BUY_FREE_GIFT =
        "lobby/out/activity_holiday_copy_buy_free_gift";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_CHALLENGE_BOSS =
        "lobby/out/activity_holiday_copy_challenge_boss";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_GET_WEEK_INFO =
        "lobby/out/activity_holiday_copy_get_week_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_GET_CELEBRATION_INFO =
        "lobby/out/activity_holiday_copy_get_celebration_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_DROP_SUMMON_SCORE_BUY =
        "lobby/out/activity_holiday_copy_drop_summon_score_buy";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_SELL_GIFT_BY_GOLD =
        "lobby/out/activity_holiday_copy_sell_gift_by_gold";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_CUSTOM_GIFT_SELECTED =
        "lobby/out/activity_holiday_copy_custom_gift_selected";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_CUSTOM_GIFT_SET_SELECTED =
        "lobby/out/activity_holiday_copy_custom_gift_set_selected";
    // A public and a private message go to different paths. The private ones are
    // "chat_send_private_message", "chat_get_private_message" and "chat_private_num_info"; removal
    // stands further down with the words in another order, "remove_chat_private_message".
    static constexpr std::string_view LOBBY_SERVER_API__CHAT_SEND_MESSAGE = "lobby/out/chat_send_message";
    static constexpr std::string_view LOBBY_SERVER_API__CHAT_SEND_PRIVATE_MESSAGE =
        "lobby/out/chat_send_private_message";
    static constexpr std::string_view LOBBY_SERVER_API__CHAT_GET_PRIVATE_MESSAGE = "lobby/out/chat_get_private_message";
    static constexpr std::string_view LOBBY_SERVER_API__CHAT_PRIVATE_NUM_INFO = "lobby/out/chat_private_num_info";
    // Buying uses different words in different places: "charge_" for the product list, "purchase_"
    // for creating the order and sending the product, and the "pelmsdk/" paths have an order and a
    // delivery request of their own.
    static constexpr std::string_view LOBBY_SERVER_API__CHARGE_GET_PRODUCTS = "lobby/out/charge_get_products";
    // Creating, joining and signing in to a guild are posted to the lobby. The second list has
    // GUILD_SERVER_API constants with almost the same names, such as "guild/create_guild", which
    // its heading describes as traffic between servers or from earlier clients. The prefix is what
    // tells them apart.
    static constexpr std::string_view LOBBY_SERVER_API__CREATE_GUILD = "lobby/out/create_guild";
    static constexpr std::string_view LOBBY_SERVER_API__JOIN_GUILD = "lobby/out/join_guild";
    static constexpr std::string_view LOBBY_SERVER_API__GUILD_SIGN_IN = "lobby/out/guild_sign_in";
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_FACE = "lobby/out/change_face";
    // GUILD_SERVER_API__CHANGE_NAME ends the same way but leads to "guild/change_name". The server
    // prefix is the only thing that separates renaming the player from renaming the guild.
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_NAME = "lobby/out/change_name";
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_SIGNATURE = "lobby/out/change_signature";
    // The guide appears in three more forms: the award below, "get_guide_update_info" under
    // LOBBY_SERVER_API_USER_GUIDE_UPDATE_INFO, and "log/outer/guide" on the log server.
    static constexpr std::string_view LOBBY_SERVER_API__UPDATE_GUIDE_STEP = "lobby/out/update_guide_step";
    static constexpr std::string_view LOBBY_SERVER_API__GET_GUIDE_AWARD = "lobby/out/get_guide_award";
    static constexpr std::string_view LOBBY_SERVER_API__PURCHASE_CREATE_ORDER = "lobby/out/purchase_create_order";
    static constexpr std::string_view LOBBY_SERVER_API__PURCHASE_SEND_PRODUCT = "lobby/out/purchase_send_product";
    // Gift requests come in two shapes: "load_gift_..." for loading and "gift_..._get_award" for
    // claiming. The growth gift is an exception, since its claim also keeps the "load_" in front.
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_GROWTH = "lobby/out/load_gift_growth";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_GROWTH_GET_AWARD =
        "lobby/out/load_gift_growth_get_award";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_FIRST_CHARGE = "lobby/out/load_gift_first_charge";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_VIP_BONUS = "lobby/out/load_gift_vip_bonus";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_VIP_PACKAGE = "lobby/out/load_gift_vip_package";
    // "load_gift_week" and "load_gift_week_limit" are two different gifts with one path being the
    // beginning of the other. The month has the same pair, but the plain one stands further down
    // as LOAD_GIFT_MONTH with the path "load_gift_month_vip".
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_WEEK = "lobby/out/load_gift_week";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_DAILY_OFFER = "lobby/out/load_gift_daily_offer";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_DAILY_PACK = "lobby/out/load_gift_daily_pack";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_BOUNTY_SOCIETY = "lobby/out/load_gift_bounty_society";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_CHARGE = "lobby/out/load_gift_charge";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_WEEK_LIMIT = "lobby/out/load_gift_week_limit";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_MONTH_LIMIT = "lobby/out/load_gift_month_limit";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_WEEK_GET_AWARD = "lobby/out/gift_week_get_award";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_BOUNTY_SOCIETY_GET_AWARD =
        "lobby/out/gift_bounty_society_get_award";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_MONTH_GET_AWARD = "lobby/out/gift_month_get_award";
    // The daily offer's claim has "free" in it, unlike the other "get_award" paths of this block.
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_DAILY_OFFER_GET_FREE_AWARD =
        "lobby/out/gift_daily_offer_get_free_award";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_VIP_BONUS_GET_AWARD = "lobby/out/gift_vip_bonus_get_award";
    // The vip package is bought and the vip bonus is claimed, so their second requests are built
    // differently: "gift_buy_vip_package" against "gift_vip_bonus_get_award".
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_BUY_VIP_PACKAGE = "lobby/out/gift_buy_vip_package";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_HERO_SELL = "lobby/out/load_gift_hero_sell";
    // Gem hunter and holycore hunter each have a loading and a claiming path with the same
    // structure. Only the item's name differs, so the loading and the claiming constant should
    // come from the same pair.
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_GEM_HUNTER = "lobby/out/load_gift_gem_hunter";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_GEM_HUNTER_GET_AWARD =
        "lobby/out/gift_gem_hunter_get_award";
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_HOLYCORE_HUNTER =
        "lobby/out/load_gift_holycore_hunter";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_HOLYCORE_HUNTER_GET_AWARD =
        "lobby/out/gift_holycore_hunter_get_award";
    // Adding and removing an array position are separate from "add_hero_to_battle" and
    // "remove_hero_from_battle" near the top, although both pairs have the same shape.
    static constexpr std::string_view LOBBY_SERVER_API__ADD_ARRAY_POSITION = "lobby/out/add_array_position";
    static constexpr std::string_view LOBBY_SERVER_API__REMOVE_ARRAY_POSITION = "lobby/out/remove_array_position";
    // "get_friend_all_info" and "get_friend_info" are different queries. Of the steps of a
    // friendship, refusing, agreeing and removing are in this block; the request itself stands
    // further down with the path "reqeust_to_be_friend".
    static constexpr std::string_view LOBBY_SERVER_API__GET_FRIEND_ALL_INFO = "lobby/out/get_friend_all_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_FRIEND_INFO = "lobby/out/get_friend_info";
    static constexpr std::string_view LOBBY_SERVER_API__SEARCH_FRIEND_INFO = "lobby/out/search_friend_info";
    // Only the query for recommendations is here; the refresh, "refresh_friend_recommend_info", is
    // in the second list.
    static constexpr std::string_view LOBBY_SERVER_API__GET_FRIEND_RECOMMEND_INFO =
        "lobby/out/get_friend_recommend_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_REQUEST_FRIEND_INFO = "lobby/out/get_request_friend_info";
    static constexpr std::string_view LOBBY_SERVER_API__REFUSE_TO_BE_FRIEND = "lobby/out/refuse_to_be_friend";
    static constexpr std::string_view LOBBY_SERVER_API__AGREE_TO_BE_FRIEND = "lobby/out/agree_to_be_friend";
    static constexpr std::string_view LOBBY_SERVER_API__REMOVE_FRIEND = "lobby/out/remove_friend";
    // Red points are cleared by individual paths: this one for the chat and
    // "close_face_frame_red_point" for the face frame. The verbs differ, so a search for
    // "red_point" is the way to find both.
    static constexpr std::string_view LOBBY_SERVER_API__CONSUME_CHAT_RED_POINT = "lobby/out/consume_chat_red_point";
    static constexpr std::string_view LOBBY_SERVER_API__GET_BLACKLIST_INFO = "lobby/out/get_blacklist_info";
    // The opposite of adding is called "release_from_blacklist" here, whereas friends are taken
    // off with "remove_friend".
    static constexpr std::string_view LOBBY_SERVER_API__ADD_TO_BLACKLIST = "lobby/out/add_to_blacklist";
    static constexpr std::string_view LOBBY_SERVER_API__RELEASE_FROM_BLACKLIST = "lobby/out/release_from_blacklist";
    static constexpr std::string_view LOBBY_SERVER_API__GET_DAILY_DUNGEON_INFO = "lobby/out/get_daily_dungeon_info";
    // The daily dungeon repeats the normal dungeon's fight and fast fight with its own paths.
    // There is no "__month_vip" variant of the daily fast fight in this table.
    static constexpr std::string_view LOBBY_SERVER_API__START_DAILY_DUNGEON_FIGHT =
        "lobby/out/start_daily_dungeon_fight";
    static constexpr std::string_view LOBBY_SERVER_API__START_DAILY_DUNGEON_FAST_FIGHT =
        "lobby/out/start_daily_dungeon_fast_fight";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_DAILY_DUNGEON_FIGHT_COUNT =
        "lobby/out/buy_daily_dungeon_fight_count";
    static constexpr std::string_view LOBBY_SERVER_API__GET_CHECKERBOARD_INFO = "lobby/out/get_checkerboard_info";
    // A checkerboard reward can be received or given up, each with its own path. The purchase of
    // stamina stands further down, and its path reads "buy_cherboard_stamina", so a search for
    // "checkerboard" in the strings does not find it.
    static constexpr std::string_view LOBBY_SERVER_API__RANDOM_CHECKERBOARD_POINT =
        "lobby/out/random_checkerboard_point";
    static constexpr std::string_view LOBBY_SERVER_API__RECEIVE_CHECKERBOARD_REWARD =
        "lobby/out/receive_checkerboard_reward";
    static constexpr std::string_view LOBBY_SERVER_API__GIVEUP_CHECKERBOARD_REWARD =
        "lobby/out/giveup_checkerboard_reward";
    // Advertising is spread out: the info and the adventure multiple are here, the login reward is
    // near the end of the first list, and the events about it go to the log server as
    // "rewardads_..." and "ads_failed".
    static constexpr std::string_view LOBBY_SERVER_API__GET_AD_INFO = "lobby/out/get_ad_info";
    static constexpr std::string_view LOBBY_SERVER_API__RANDOM_AD_ADVENTURE_MULTIPLE =
        "lobby/out/random_ad_adventure_multiple";
    // "get_all_server_groups" and "get_all_servers" return from different paths that differ in the
    // last word only; the recently used servers are a third query.
    static constexpr std::string_view LOBBY_SERVER_API__GET_ALL_SERVER_GROUPS = "lobby/out/get_all_server_groups";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ALL_SERVERS = "lobby/out/get_all_servers";
    static constexpr std::string_view LOBBY_SERVER_API__GET_RECENT_SERVERS = "lobby/out/get_recent_servers";
    // Only the exchange is posted by the client according to the table's two lists; the reload and
    // notify paths for gift codes are in the second one.
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_CODE_EXCHANGE = "lobby/out/gift_code_exchange";
    static constexpr std::string_view LOBBY_SERVER_API__CLOSE_FACE_FRAME_RED_POINT =
        "lobby/out/close_face_frame_red_point";
    // The frame and the face are changed separately: "change_face" stands further up and is the
    // beginning of this path, so compare the full strings.
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_FACE_FRAME = "lobby/out/change_face_frame";
    static constexpr std::string_view LOBBY_SERVER_API__GET_CHAT_BUBBLE = "lobby/out/get_chat_bubble";
    static constexpr std::string_view LOBBY_SERVER_API__SET_CHAT_BUBBLE = "lobby/out/set_chat_bubble";
    // The general event query of the client. "event_get_config" and "event_get_info", which look
    // like its parts, are in the second list.
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GET_ALL = "lobby/out/event_get_all";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_SHOP_DAILY_GET_INFO =
        "lobby/out/event_shop_daily_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_SHOP_DAILY_BUY = "lobby/out/event_shop_daily_buy";
    // The treasure house is one event with four paths: its info, opening one box, opening by one
    // key, and entering the next layer. The single opening's path is the beginning of the one-key
    // path.
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GOD_TREASURE_HOUSE_GET_INFO =
        "lobby/out/event_god_treasure_house_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GOD_TREASURE_HOUSE_OPEN_BOX =
        "lobby/out/event_god_treasure_house_open_box";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GOD_TREASURE_HOUSE_OPEN_BOX_ONE_KEY =
        "lobby/out/event_god_treasure_house_open_box_one_key";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GOD_TREASURE_HOUSE_ENTER_NEXT_LAYER =
        "lobby/out/event_god_treasure_house_enter_next_layer";
    // The lucky place has its own daily purchase beside the general "event_shop_daily_buy". Its
    // gift info stands further down with the path "event_lucy_place_gift_get_info", and its
    // general info is in the second list.
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_LUCKY_PLACE_SHOP_DAILY_BUY =
        "lobby/out/event_lucky_place_shop_daily_buy";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_LUCKY_PLACE_WHEEL_PLAY =
        "lobby/out/event_lucky_place_wheel_play";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_LUCKY_PLACE_WHEEL_GIFT_RECEIVE =
        "lobby/out/event_lucky_place_wheel_gift_receive";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_AURIVEL_GET_INFO = "lobby/out/event_aurivel_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_ANIMALS_GET_INFO = "lobby/out/event_animals_get_info";
    // Buying animals in the event differs from "acquire_animal" and "animal_skin_buy" in the
    // animal block; the three paths share the word animal but no common prefix.
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_BUY_ANIMALS = "lobby/out/event_buy_animals";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_SUMMON_GIFT_GET_INFO =
        "lobby/out/event_summon_gift_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_SUMMON_BUY_FREE_GIFT =
        "lobby/out/event_summon_buy_free_gift";
    // The turntable group names a reward, a refresh of the time and a purchase of the number. Each
    // has its own verb, so no path here is a prefix of another.
    static constexpr std::string_view LOBBY_SERVER_API__GET_TURNTABLE_INFO = "lobby/out/get_turntable_info";
    static constexpr std::string_view LOBBY_SERVER_API__RECEIVE_TURNTABLE_REWARD = "lobby/out/receive_turntable_reward";
    static constexpr std::string_view LOBBY_SERVER_API__REFRESH_TURNTABLE_TIME = "lobby/out/refresh_turntable_time";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_TURNTABLE_NUM = "lobby/out/buy_turntable_num";
    // The guild dungeon is handled by two servers: info, team and rank are lobby paths, while
    // opening it is "guild/outer/open_dungeon". The fight stands further down as
    // "guild_dungeon_start_fight", although its constant is just GUILD_DUNGEON_FIGHT.
    static constexpr std::string_view LOBBY_SERVER_API__GUILD_DUNGEON_GET_INFO = "lobby/out/guild_dungeon_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__GUILD_DUNGEON_CHANGE_TEAM =
        "lobby/out/guild_dungeon_change_team";
    static constexpr std::string_view LOBBY_SERVER_API__GUILD_DUNGEON_GET_RANK = "lobby/out/guild_dungeon_get_rank";
    // This is the hero side by its neighbours in the list; the animals have their own favorability
    // query near the end of the first list.
    static constexpr std::string_view LOBBY_SERVER_API__FAVORABILITY_GET_INFO = "lobby/out/favorability_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__GIVE_HERO_GIFTS = "lobby/out/give_hero_gifts";
    static constexpr std::string_view LOBBY_SERVER_API__HERO_TAKE_A_VOW = "lobby/out/hero_take_a_vow";
    static constexpr std::string_view LOBBY_SERVER_API__VOWED_HERO_RENAME = "lobby/out/vowed_hero_rename";
    // For the link activity, login has info and config paths here and its reward stands further
    // down under a constant with a single underscore after API. The summon side has an info path
    // only.
    static constexpr std::string_view LOBBY_SERVER_API__LINK_ACTIVITY_LOGIN_GET_INFO =
        "lobby/out/link_activity_login_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__LINK_ACTIVITY_LOGIN_GET_CONFIG =
        "lobby/out/link_activity_login_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__LINK_ACTIVITY_SUMMON_GET_INFO =
        "lobby/out/link_activity_summon_get_info";
    // The animal requests use different verbs for similar steps: reload for the data and the skin
    // info, get for a single animal's info. The reward for acquiring one stands further down as
    // "get_acquire_reward", without the word animal.
    static constexpr std::string_view LOBBY_SERVER_API__RELOAD_ANIMAL_DATA = "lobby/out/reload_animal_data";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ANIMAL_INFO = "lobby/out/get_animal_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACQUIRE_ANIMAL = "lobby/out/acquire_animal";
    static constexpr std::string_view LOBBY_SERVER_API__FEED_ANIMAL = "lobby/out/feed_animal";
    static constexpr std::string_view LOBBY_SERVER_API__PUNISHMENT_ANIMAL = "lobby/out/punishment_animal";
    static constexpr std::string_view LOBBY_SERVER_API__RELOAD_ANIMAL_SKIN_INFO = "lobby/out/reload_animal_skin_info";
    static constexpr std::string_view LOBBY_SERVER_API__ANIMAL_SKIN_PUTUP = "lobby/out/animal_skin_putup";
    static constexpr std::string_view LOBBY_SERVER_API__ANIMAL_SKIN_BUY = "lobby/out/animal_skin_buy";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OUTLAND_BUILDING_INFO =
        "lobby/out/get_outland_building_info";
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_BUILDING_WORKER = "lobby/out/change_building_worker";
    // Unlock, upgrade and collect share the prefix "outland_building_", but the info query begins
    // with "get_" and the worker change is "change_building_worker" without outland.
    // "outland_building_collect" is also the beginning of the path that collects all.
    static constexpr std::string_view LOBBY_SERVER_API__OUTLAND_BUILDING_UNLOCK = "lobby/out/outland_building_unlock";
    static constexpr std::string_view LOBBY_SERVER_API__OUTLAND_BUILDING_UPGRADE = "lobby/out/outland_building_upgrade";
    static constexpr std::string_view LOBBY_SERVER_API__OUTLAND_BUILDING_COLLECT = "lobby/out/outland_building_collect";
    static constexpr std::string_view LOBBY_SERVER_API__OUTLAND_BUILDING_COLLECT_ALL =
        "lobby/out/outland_building_collect_all";
    // The reward belonging to the entrance stands near the end of the first list; its constant
    // writes RECEVIE while its path writes "receive", so search by "outland_entrance" to find
    // both.
    static constexpr std::string_view LOBBY_SERVER_API__GET_OUTLAND_ENTRANCE_INFO =
        "lobby/out/get_outland_entrance_info";
    // The city's info query is the last entry of the first list, with the path
    // "get_warcraft_city_info". The other paths of the city begin with "warcraft_city_".
    static constexpr std::string_view LOBBY_SERVER_API__WARCRAFT_CITY_SUMMON = "lobby/out/warcraft_city_summon";
    static constexpr std::string_view LOBBY_SERVER_API__WARCRAFT_CITY_SUMMON_BUY_NUM =
        "lobby/out/warcraft_city_summon_buy_num";
    static constexpr std::string_view LOBBY_SERVER_API__WARCRAFT_CITY_TASK_GET_REWARD =
        "lobby/out/warcraft_city_task_get_reward";
    // Three different queries concern visits: the visit info, the log of being visited, and the
    // info of another player's outland. The two actions on another player, like and assist, have a
    // path each.
    static constexpr std::string_view LOBBY_SERVER_API__GET_OUTLAND_VISIT_INFO = "lobby/out/get_outland_visit_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OUTLAND_BE_VISITED_LOG =
        "lobby/out/get_outland_be_visited_log";
    static constexpr std::string_view LOBBY_SERVER_API__GET_OTHER_OUTLAND_INFO = "lobby/out/get_other_outland_info";
    static constexpr std::string_view LOBBY_SERVER_API__OUTLAND_LIKE_OTHER = "lobby/out/outland_like_other";
    static constexpr std::string_view LOBBY_SERVER_API__OUTLAND_ASSIST_OTHER = "lobby/out/outland_assist_other";
    // The one path under "server/"; it has neither the "out" nor the "outer" segment that most
    // client paths carry.
    static constexpr std::string_view SERVER_API__GET_BIG_REGION_INFO = "server/get_big_region_info";
    // These three guild paths go directly below "guild/", while the block that begins with
    // GET_GUILD_LIST uses "guild/outer/". The constants have the same prefix in both cases, so the
    // segment cannot be worked out from the name.
    static constexpr std::string_view GUILD_SERVER_API__CHANGE_EMBLEM = "guild/change_emblem";
    static constexpr std::string_view GUILD_SERVER_API__CHANGE_NAME = "guild/change_name";
    static constexpr std::string_view GUILD_SERVER_API__GET_GUILD_BASIC_INFO = "guild/get_guild_basic_info";
    // Rank paths begin with "rank/outer/". The two "rank_zone_" requests are distinct from
    // "rank_get_top_info", which asks without a zone.
    static constexpr std::string_view RANK_SERVER_API__RANK_ZONE_CHECK_REWARD = "rank/outer/rank_zone_check_reward";
    static constexpr std::string_view RANK_SERVER_API__RANK_ZONE_GET_TOP_INFO = "rank/outer/rank_zone_get_top_info";
    static constexpr std::string_view RANK_SERVER_API__RANK_GET_TOP_INFO = "rank/outer/rank_get_top_info";
    static constexpr std::string_view RANK_SERVER_API__RANK_GET_SKY_TOWER_LAYER_RECORD =
        "rank/outer/rank_get_sky_tower_layer_record";
    // The honor arena has two spellings among the constants: HONOR_ARENA for these three and
    // HONOR_AREA for the larger block further down. The paths of both read "honor_arena", so
    // searching by path finds the whole feature and searching by constant does not.
    static constexpr std::string_view RANK_SERVER_API__HONOR_ARENA_GET_USER_INFO =
        "rank/outer/honor_arena_get_user_info";
    static constexpr std::string_view RANK_SERVER_API__HONOR_ARENA_FETCH_GUESS_INFO =
        "rank/outer/honor_arena_fetch_guess_info";
    static constexpr std::string_view RANK_SERVER_API__HONOR_ARENA_SET_GUESS_TARGET =
        "rank/outer/honor_arena_set_guess_target";
    // From here the guild paths contain "outer". Posting "guild/get_guild_list" without it would
    // name a path that is not in this table.
    static constexpr std::string_view GUILD_SERVER_API__GET_GUILD_LIST = "guild/outer/get_guild_list";
    static constexpr std::string_view GUILD_SERVER_API__LOAD_MY_GUILD = "guild/outer/load_my_guild";
    static constexpr std::string_view GUILD_SERVER_API__SEARCH = "guild/outer/search";
    static constexpr std::string_view GUILD_SERVER_API__EDIT_FIGHT_VALUE_LIMIT = "guild/outer/edit_fight_value_limit";
    static constexpr std::string_view GUILD_SERVER_API__EDIT_ANNOUNCEMENT = "guild/outer/edit_announcement";
    static constexpr std::string_view GUILD_SERVER_API__SEND_MAIL = "guild/outer/send_mail";
    static constexpr std::string_view GUILD_SERVER_API__OPEN_DUNGEON = "guild/outer/open_dungeon";
    // Guild rankings are requested from the guild server itself and not from the rank server, so
    // this GET_RANK has no connection with the RANK_SERVER_API constants.
    static constexpr std::string_view GUILD_SERVER_API__GET_RANK = "guild/outer/get_rank";
    static constexpr std::string_view GUILD_SERVER_API__SEARCH_RANK = "guild/outer/search_rank";
    static constexpr std::string_view GUILD_SERVER_API__LEAVE = "guild/outer/leave";
    static constexpr std::string_view GUILD_SERVER_API__GET_MEMBER_LIST = "guild/outer/get_member_list";
    static constexpr std::string_view GUILD_SERVER_API__KICK_OUT = "guild/outer/kick_out";
    static constexpr std::string_view GUILD_SERVER_API__SET_MEMBER_POSITION = "guild/outer/set_member_position";
    // LOBBY_OUT_SERVER_API leads to the same "lobby/out/" as LOBBY_SERVER_API. The difference
    // exists only in the constants, so a search for a lobby request by name has to consider both
    // prefixes.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_GET_INFO = "lobby/out/zszz_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_SIGN_UP = "lobby/out/zszz_sign_up";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_BUY_FIGHT_COUNT = "lobby/out/zszz_buy_fight_count";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_FIGHT = "lobby/out/zszz_fight";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_GET_REWARD = "lobby/out/zszz_get_reward";
    // "zszz_get_report" is the beginning of "zszz_get_report_history"; the first and the second
    // are separate queries.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_GET_REPORT_HISTORY =
        "lobby/out/zszz_get_report_history";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_GET_REPORT = "lobby/out/zszz_get_report";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_CHANGE_DEFEND_TEAM =
        "lobby/out/zszz_change_defend_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ZSZZ_VIEW_DEFEND_INFO = "lobby/out/zszz_view_defend_info";
    // Guild war, guild apple and guild aspl each separate a "login_info" path from a "get_info"
    // path, and they are not interchangeable. Country war has a plain "login" in place of the
    // first.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_LOGIN_INFO = "lobby/out/guild_war_login_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_INFO = "lobby/out/guild_war_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_SIGN_UP = "lobby/out/guild_war_sign_up";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_MEMBER_LIST =
        "lobby/out/guild_war_get_member_list";
    // The users of a guild war team are changed, removed or placed automatically through three
    // paths. Changing a position by hand is a fourth, GUILD_WAR_CHANRGE_POSITION further down,
    // with the path "guild_war_change_position".
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_CHANGE_USER_TEAM =
        "lobby/out/guild_war_change_user_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_REMOVE_USER = "lobby/out/guild_war_remove_user";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_AUTO_SET_POSITION =
        "lobby/out/guild_war_auto_set_position";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_QUALIFYING_RANK =
        "lobby/out/guild_war_get_qualifying_rank";
    // The fights of a guild war are described by several similar paths: the fighting pk info, the
    // pk info, the pk list, the last season's list and the qualifying list. Several share a
    // beginning or an ending, so check the complete name before reusing one.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_FIGHTING_PK_INFO =
        "lobby/out/guild_war_get_fighting_pk_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_PK_INFO = "lobby/out/guild_war_get_pk_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_PK_LIST = "lobby/out/guild_war_get_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_LAST_SEASON_PK_LIST =
        "lobby/out/guild_war_get_last_season_pk_list";
    // The query for guess information and the guess itself are two paths; "guild_war_guess" is the
    // action.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_GUESS_INFO =
        "lobby/out/guild_war_get_guess_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GUESS = "lobby/out/guild_war_guess";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_MEMBER_PK_REPORT =
        "lobby/out/guild_war_get_member_pk_report";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_DEV = "lobby/out/guild_war_dev";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_MING_REN_TANG =
        "lobby/out/guild_war_ming_ren_tang";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_OPPONENT_INFO =
        "lobby/out/guild_war_get_opponent_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_GET_QUALIFYING_PK_LIST =
        "lobby/out/guild_war_get_qualifying_pk_list";
    // Guild apple resembles guild war but does not mirror it. It has paths for setting and
    // cancelling heroes, for goods and for support, and its team change is "change_team" where
    // guild war has "change_user_team".
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_LOGIN_INFO = "lobby/out/guild_apple_login_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_INFO = "lobby/out/guild_apple_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_SIGN_UP = "lobby/out/guild_apple_sign_up";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_CHANGE_TEAM =
        "lobby/out/guild_apple_change_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_QUALIFYING_PK_LIST =
        "lobby/out/guild_apple_get_qualifying_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_LINE_UP_INFO =
        "lobby/out/guild_apple_line_up_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_SET_HERO = "lobby/out/guild_apple_set_hero";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_CANCEL_HERO =
        "lobby/out/guild_apple_cancel_hero";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_USE_GOODS = "lobby/out/guild_apple_use_goods";
    // This path is the beginning of "guild_apple_get_pk_list_all", which is a separate request.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_PK_LIST =
        "lobby/out/guild_apple_get_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_PK_LIST_ALL =
        "lobby/out/guild_apple_get_pk_list_all";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_SET_PK_ZHAN_SHU =
        "lobby/out/guild_apple_set_pk_zhan_shu";
    // The last champion has another path further down, "guild_apple_last_champion", which has no
    // "get_" although its constant does.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_CHAMPION =
        "lobby/out/guild_apple_get_champion";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_QUALIFYING_RANK =
        "lobby/out/guild_apple_get_qualifying_rank";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_SUPPORT = "lobby/out/guild_apple_support";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_MOBAI = "lobby/out/guild_apple_mobai";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_DEV = "lobby/out/guild_apple_dev";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_HERO_WITH_ATTR_LIST =
        "lobby/out/guild_apple_get_hero_with_attr_list";
    // The country war block covers the map, the teams, goods, ranking, fights, a shop and tasks,
    // all under one prefix. Goods and the shop both sell something and still have different
    // purchase paths: "country_war_buy_goods" and "country_war_shop_buy".
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_LOGIN = "lobby/out/country_war_login";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_SIGN_UP = "lobby/out/country_war_sign_up";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_INFO = "lobby/out/country_war_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_MAPS = "lobby/out/country_war_get_maps";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_CITY = "lobby/out/country_war_get_city";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_TEAM_LIST =
        "lobby/out/country_war_get_team_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_EDIT_TEAM = "lobby/out/country_war_edit_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_UNLOCK_TEAM =
        "lobby/out/country_war_unlock_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_DECLARED = "lobby/out/country_war_declared";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_GOODS_INFO =
        "lobby/out/country_war_get_goods_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_USE_GOODS = "lobby/out/country_war_use_goods";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_BUY_GOODS = "lobby/out/country_war_buy_goods";
    // Attack and defence each have a list query and a setting request. All four share most of
    // their text, and exchanging "attack" and "defend" gives another valid path, so the compiler
    // cannot help here.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_ATTACK_TEAM_LIST =
        "lobby/out/country_war_get_attack_team_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_DEFEND_TEAM_LIST =
        "lobby/out/country_war_get_defend_team_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_SET_ATTACK_TEAM =
        "lobby/out/country_war_set_attack_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_SET_DEFEND_TEAM =
        "lobby/out/country_war_set_defend_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_MOVE_TEAM = "lobby/out/country_war_move_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_RANK = "lobby/out/country_war_get_rank";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_TOP = "lobby/out/country_war_get_top";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_MOBAI = "lobby/out/country_war_mobai";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_CLOSE_PK_PANEL =
        "lobby/out/country_war_close_pk_panel";
    // Fight lists exist for the maps and for a city, and below them a fight has an info path and a
    // round info path. The level asked for is visible only in the middle of the name.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_MAPS_PK_LIST =
        "lobby/out/country_war_get_maps_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_CITY_PK_LIST =
        "lobby/out/country_war_get_city_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_MESSAGE =
        "lobby/out/country_war_get_message";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_PK_INFO =
        "lobby/out/country_war_get_pk_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_GET_PK_ROUND_INFO =
        "lobby/out/country_war_get_pk_round_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_DEV = "lobby/out/country_war_dev";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_CAL_HERO_ATTRIBUTE =
        "lobby/out/country_war_cal_hero_attribute";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_SHOP_GET_INFO =
        "lobby/out/country_war_shop_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_SHOP_BUY = "lobby/out/country_war_shop_buy";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_TASK_GET_INFO =
        "lobby/out/country_war_task_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__COUNTRY_WAR_TASK_RECEIVE =
        "lobby/out/country_war_task_receive";
    // The two talent paths put the subject first, as "hero_talent_...", and the level-up differs
    // from "hero_level_up" further up only by the word talent.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__HERO_TALENT_GET_ALL = "lobby/out/hero_talent_get_all";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__HERO_TALENT_LEVEL_UP = "lobby/out/hero_talent_level_up";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__TREVI_FOUNTAIN_GET_INFO =
        "lobby/out/trevi_fountain_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__TREVI_FOUNTAIN_GET_CONFIG =
        "lobby/out/trevi_fountain_get_config";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__TREVI_FOUNTAIN_GET_REWARD =
        "lobby/out/trevi_fountain_get_reward";
    // Version requests go under "version/outer/". "check_server" belongs to this server, whereas
    // the lists of servers to choose from are lobby requests.
    static constexpr std::string_view VERSION_SERVER_API__CHECK_VERSION = "version/outer/check_version";
    static constexpr std::string_view VERSION_SERVER_API__CHECK_SERVER = "version/outer/check_server";
    // Log requests have their own base address: ServerCommon reads it from "server.log_url", apart
    // from the version server's address. Posting one of these paths to the wrong base would still
    // form a complete address.
    static constexpr std::string_view LOG_SERVER_API__START = "log/outer/start";
    static constexpr std::string_view LOG_SERVER_API__GUIDE = "log/outer/guide";
    static constexpr std::string_view LOG_SERVER_API__LOADING = "log/outer/loading";
    static constexpr std::string_view LOG_SERVER_API__PATCH_RES = "log/outer/patch_res";
    static constexpr std::string_view LOG_SERVER_API__BUTTON_CLICK = "log/outer/button_click";
    // Both words are written together here: "rewardads" and "getreward". The request next to it
    // uses "rewardads_action", so the first word is the one to search for.
    static constexpr std::string_view LOG_SERVER_API__REWARDADS_GETREWARD = "log/outer/rewardads_getreward";
    static constexpr std::string_view LOG_SERVER_API__REWARDADS_ACTION = "log/outer/rewardads_action";
    static constexpr std::string_view LOG_SERVER_API__NETWORK = "log/outer/network";
    static constexpr std::string_view LOG_SERVER_API__ADS_FAILED = "log/outer/ads_failed";
    // From here to the end of the first list the naming rule of the earlier entries no longer
    // holds: the path cannot be derived by putting the constant into lower case. Some names have a
    // single underscore after API, some paths use other words or another spelling. Read the string
    // itself before comparing it with a server log or a route.
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_GET_ANNOUNCEMENT_INFO =
        "lobby/out/get_announcement_info";
    static constexpr std::string_view LOBBY_SERVER_API__PASSPORT_SET_LAST_ENTRY_ID = "lobby/out/set_last_entry_id";
    // NoticeSystemController posts this with the player's server id in the form field
    // "server_type" and stores the reply as the announcements. It has a single underscore after
    // API, unlike GET_NOTICE_INFO, which fetches the scrolling notices.
    static constexpr std::string_view LOBBY_SERVER_API_NOTICE_SYSTEM = "lobby/out/get_notice_system_info";
    // The path has two segments only, and "getall" is one word although the constant writes
    // GET_ALL.
    static constexpr std::string_view DYNAMICCONFIG_API__GET_ALL = "dynamicconfig/getall";
    // This and the next few entries belong to groups further up: armor, relics, gems, summon and
    // arena. Their paths use another word order or other words than the constants, for example
    // "auto_dress_armor" for DRESS_ARMOR_AUTO.
    static constexpr std::string_view LOBBY_SERVER_API__DRESS_ARMOR_AUTO = "lobby/out/auto_dress_armor";
    static constexpr std::string_view LOBBY_SERVER_API__ARMOR_MAKE = "lobby/out/get_armor_make";
    static constexpr std::string_view LOBBY_SERVER_API__RELICS_STRENGTHE = "lobby/out/relics_strengthen";
    static constexpr std::string_view LOBBY_SERVER_API__GEM_AUTO_EQUIP = "lobby/out/add_gem_auto_equip";
    static constexpr std::string_view LOBBY_SERVER_API__GEM_UNEQUIP_ALL = "lobby/out/add_gem_unequip_all";
    // The constant writes RECIEVE and the path "receive"; code has to use the first and the server
    // sees the second.
    static constexpr std::string_view LOBBY_SERVER_API__SUMMON_RECIEVE_GIFT = "lobby/out/summon_receive_gift";
    // The word user appears twice in the path, "get_user_arena_user_info", and once in the
    // constant.
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARENA_USER_INFO = "lobby/out/get_user_arena_user_info";
    // PROFRESSION is the spelling in the constants and in the paths of this feature, so a search
    // has to use it. The team change, "profression_tower_change_team", is in the second list.
    static constexpr std::string_view LOBBY_SERVER_API_PROFRESSION_TOWER_GET_CONFIG =
        "lobby/out/profression_tower_get_config";
    static constexpr std::string_view LOBBY_SERVER_API_PROFRESSION_TOWER_GET_INFO =
        "lobby/out/profression_tower_get_info";
    static constexpr std::string_view LOBBY_SERVER_API_PROFRESSION_TOWER_FIGHT = "lobby/out/profression_tower_fight";
    // The constant ends in "All" with small letters. C++ names are case-sensitive, so writing ALL
    // does not compile.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_SIGN_IN_RECEVIE_All =
        "lobby/out/activity_sign_in_recevie_all";
    // The words are arranged differently on the two sides: the constant has RECEVIE before
    // SIGN_IN, the path has it after.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_RECEVIE_SIGN_IN_BOX =
        "lobby/out/activity_sign_in_recevie_box";
    // The path reads "bug_celebration" where the constant reads BUY. The string is what is sent,
    // and the copy variant below is written the same way, so the two have to be treated alike.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_BUY_CELEBRATION =
        "lobby/out/activity_holiday_bug_celebration";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_COPY_BUY_CELEBRATION =
        "lobby/out/activity_holiday_copy_bug_celebration";
    static constexpr std::string_view LOBBY_SERVER_API__CHAT_REMOVE_PRIVATE_MESSAGE =
        "lobby/out/remove_chat_private_message";
    static constexpr std::string_view LOBBY_SERVER_API__CHANGE_SHOWHERO = "lobby/out/change_show_hero";
    // The path ends in "_vip", which the constant leaves out. LOAD_GIFT_MONTH_LIMIT is a different
    // request.
    static constexpr std::string_view LOBBY_SERVER_API__LOAD_GIFT_MONTH = "lobby/out/load_gift_month_vip";
    // LIMIT is in the names of the two free gifts, for the week and the month, but not in their
    // paths. They belong to "load_gift_week_limit" and "load_gift_month_limit" by name.
    static constexpr std::string_view LOBBY_SERVER_API__RECEIVE_GIFT_WEEK_LIMIT_FREE =
        "lobby/out/receive_gift_week_free";
    static constexpr std::string_view LOBBY_SERVER_API__RECEIVE_GIFT_MONTH_LIMIT_FREE =
        "lobby/out/receive_gift_month_free";
    // The constant says REQUEST and the path "reqeust"; a search for the path has to use the
    // latter.
    static constexpr std::string_view LOBBY_SERVER_API__REQUEST_TO_BE_FRIEND = "lobby/out/reqeust_to_be_friend";
    static constexpr std::string_view LOBBY_SERVER_API__BUY_CHECKERBOARD_STAMINA = "lobby/out/buy_cherboard_stamina";
    static constexpr std::string_view LOBBY_SERVER_API__GET_AD_LOGIN_REWARD = "lobby/out/get_ad_login_activiy_reward";
    // The main block of the honor arena, written HONOR_AREA in the constants. It divides into
    // points and promotion: enemies, reports and a ranking list for the points; reports, group
    // info and history for the promotion. The guess requests are the ones under the HONOR_ARENA
    // spelling.
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_GET_INFO = "rank/outer/honor_arena_get_info";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_REFRESH_POINT_ENEMY_INFO =
        "rank/outer/honor_arena_refresh_enemy_info";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_SAVE_SIGN_UP_INFO =
        "rank/outer/honor_arena_save_sign_up_info";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FIGHT = "rank/outer/honor_arena_fight";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_TRY_GET_AWARD =
        "rank/outer/honor_arena_try_get_award";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_BUY_FIGHT_COUNT =
        "rank/outer/honor_arena_buy_fight_count";
    // The point report and the promotion report have the same form, and so do the queries around
    // them. Choosing the wrong stage yields another valid path.
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FETCH_POINT_REPORT =
        "rank/outer/honor_arena_fetch_point_report";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FETCH_PROMOTION_REPORT =
        "rank/outer/honor_arena_fetch_promotion_report";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FETCH_POINT_RANK_LIST =
        "rank/outer/honor_arena_fetch_point_rank_list";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FETCH_PROMOTION_GROUP_INFO =
        "rank/outer/honor_arena_fetch_promotion_group_info";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_SET_TEAM = "rank/outer/honor_arena_set_team";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FETCH_PROMOTION_HISTORY =
        "rank/outer/honor_arena_fetch_promotion_history";
    static constexpr std::string_view RANK_SERVER_API__HONOR_AREA_FETCH_SEASON_ZONE =
        "rank/outer/honor_arena_fetch_season_zone";
    // World boss requests of the client go to "activity/out/" and say "num_info" and "battle". The
    // second list has "get_world_boss_info" and "start_world_boss_fight" under the same server, so
    // the two generations differ by one word each.
    static constexpr std::string_view ACTIVITY_SERVER_API_GET_WORLD_BOSS_NUM_INFO =
        "activity/out/get_world_boss_num_info";
    static constexpr std::string_view ACTIVITY_SERVER_API_START_WORLD_BOSS_BATTLE =
        "activity/out/start_world_boss_battle";
    // GET stands twice in the constant and once in the path, "event_god_gift_get_info".
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GET_GOD_GIFT_GET_INFO =
        "lobby/out/event_god_gift_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_LUCKY_PLACE_GIFT_GET_INFO =
        "lobby/out/event_lucy_place_gift_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__GUILD_DUNGEON_FIGHT = "lobby/out/guild_dungeon_start_fight";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_CHANRGE_POSITION =
        "lobby/out/guild_war_change_position";
    // The "pelmsdk/" requests have one more segment than the other lobby paths, so code that takes
    // the third segment as the request's name would get "pelmsdk" for all of them. The path of
    // this one ends in "role_verity" while the constant ends in VERIFY.
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_ROLE_VERIFY = "lobby/out/pelmsdk/role_verity";
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_GET_ORDER = "lobby/out/pelmsdk/get_order";
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_DELIVER_GOODS = "lobby/out/pelmsdk/deliver_goods";
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_ONLINE = "lobby/out/pelmsdk/online";
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_TIME_SHOW = "lobby/out/pelmsdk/time_show";
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_BAN_LOGINCHAT = "lobby/out/pelmsdk/ban_loginchat";
    static constexpr std::string_view LOBBY_OUT_SERVER_API_GOOGLE_CLOUD_TRANSLATION_TRANSLATE =
        "lobby/out/google_cloud_translation_translate";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_APPLE_GET_LAST_CHAMPION =
        "lobby/out/guild_apple_last_champion";
    // Each request in this block has a guild war path with the same ending;
    // "guild_war_get_qualifying_pk_list" is the one in the guild war block without a counterpart
    // here. The constants write GUILD_ASPL and the paths "gulld_aspl", so neither finds the other
    // in a search. Replacing "guild_war" in a string with "guild_aspl" would not give the path
    // listed here.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_LOGIN_INFO = "lobby/out/gulld_aspl_login_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_INFO = "lobby/out/gulld_aspl_get_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_SIGN_UP = "lobby/out/gulld_aspl_sign_up";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_MEMBER_LIST =
        "lobby/out/gulld_aspl_get_member_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_CHANGE_USER_TEAM =
        "lobby/out/gulld_aspl_change_user_team";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_REMOVE_USER = "lobby/out/gulld_aspl_remove_user";
    // Automatic placing and the position change are next to each other here, whereas guild war has
    // the position change outside its main block. Both constants for the change write CHANRGE.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_AUTO_SET_POSITION =
        "lobby/out/gulld_aspl_auto_set_position";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_CHANRGE_POSITION =
        "lobby/out/gulld_aspl_change_position";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_QUALIFYING_RANK =
        "lobby/out/gulld_aspl_get_qualifying_rank";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_FIGHTING_PK_INFO =
        "lobby/out/gulld_aspl_get_fighting_pk_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_PK_INFO = "lobby/out/gulld_aspl_get_pk_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_PK_LIST = "lobby/out/gulld_aspl_get_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_LAST_SEASON_PK_LIST =
        "lobby/out/gulld_aspl_get_last_season_pk_list";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_GUESS_INFO =
        "lobby/out/gulld_aspl_get_guess_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GUESS = "lobby/out/gulld_aspl_guess";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_MEMBER_PK_REPORT =
        "lobby/out/gulld_aspl_get_member_pk_report";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_DEV = "lobby/out/gulld_aspl_dev";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_MING_REN_TANG =
        "lobby/out/gulld_aspl_ming_ren_tang";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_GET_OPPONENT_INFO =
        "lobby/out/gulld_aspl_get_opponent_info";
    // Completes the link activity login paths further up, whose constants have a double underscore
    // after API. Code completion on one prefix does not offer the other.
    static constexpr std::string_view LOBBY_SERVER_API_LINK_ACTIVITY_LOGIN_GET_REWARD =
        "lobby/out/link_activity_login_get_reward";
    static constexpr std::string_view LOBBY_SERVER_API_USER_GUIDE_UPDATE_INFO = "lobby/out/get_guide_update_info";
    static constexpr std::string_view LOBBY_SERVER_API_FAQ_CONFIG = "lobby/out/get_faq_config";
    static constexpr std::string_view LOBBY_SERVER_API_MD5_KEY = "lobby/out/dmm_md5_key";
    // The constant belongs by name to the reload group, but the path is a "get_..._info" one. The
    // animal's acquire reward below leaves out the word animal in its path.
    static constexpr std::string_view LOBBY_SERVER_API__RELOAD_ANIMAL_FAVORABILITY_DATA =
        "lobby/out/get_animal_favorability_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ANIMAL_ACQUIRE_REWARD = "lobby/out/get_acquire_reward";
    static constexpr std::string_view LOBBY_SERVER_API__RECEVIE_OUTLAND_ENTRANCE_REWARD =
        "lobby/out/receive_outland_entrance_reward";
    // The action stands in front in the path, "get_warcraft_city_info", and at the end in the
    // constant.
    static constexpr std::string_view LOBBY_SERVER_API__WARCRAFT_CITY_GET_INFO = "lobby/out/get_warcraft_city_info";

    // Posted between servers, or by earlier clients.
    static constexpr std::string_view CENTER_SERVER_API__SYNC_DEVICE_BIG_REGION = "center/sync_device_big_region";
    // The second list uses the same prefixes and the same struct, so nothing in the type stops
    // client code from using one of its constants; only the heading marks the boundary. Its
    // entries often resemble one of the first list, as this does TRY_GET_UID_V2.
    static constexpr std::string_view LOBBY_SERVER_API__TRY_GET_UID = "lobby/out/try_get_uid";
    static constexpr std::string_view LOBBY_SERVER_API__TRY_CREATE_UID_NEW = "lobby/out/try_create_uid_new";
    static constexpr std::string_view LOBBY_SERVER_API__GET_USER_INFO = "lobby/out/get_user_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_HERO_AWAKE_INFO = "lobby/out/get_hero_awake_info";
    // The three armor entries correspond to gem requests for a hero: upgrading, adding and
    // removing. The client list has the hero forms of adding and removing and
    // "upgrade_gem_in_hero" for the upgrade.
    static constexpr std::string_view LOBBY_SERVER_API__GEM_UPGRADE_IN_ARMOR = "lobby/out/gem_upgrade_in_armor";
    static constexpr std::string_view LOBBY_SERVER_API__ADD_GEM_TO_ARMOR = "lobby/out/add_gem_to_armor";
    static constexpr std::string_view LOBBY_SERVER_API__REMOVE_GEM_FROM_ARMOR = "lobby/out/remove_gem_from_armor";
    static constexpr std::string_view LOBBY_SERVER_API__GEM_UPGRADE_IN_HERO = "lobby/out/gem_upgrade_in_hero";
    // Not the same as "get_summon_info" in the client list, nor as
    // "activity_get_summon_score_info"; the three paths share most of their words.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_GET_SUMMON_INFO = "lobby/out/activity_get_summon_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_AVAILABLE_USER_NAME = "lobby/out/get_available_user_name";
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARENA_SHOP_GOODS_LIST =
        "lobby/out/get_arena_shop_goods_list";
    // The number 20 is part of the path, not a parameter; the client list has
    // "get_arena_rank_list" without a number.
    static constexpr std::string_view LOBBY_SERVER_API__GET_ARENA_RANK_TOP_20_LIST =
        "lobby/out/get_arena_rank_top_20_list";
    // These world boss paths belong to the lobby, and more of them follow under "activity/out/"
    // further down. The feature's name alone therefore does not tell which server a request goes
    // to.
    static constexpr std::string_view LOBBY_SERVER_API__WORLD_BOSS_BUY_RESURRECTION =
        "lobby/out/world_boss_buy_resurrection";
    static constexpr std::string_view LOBBY_SERVER_API__WORLD_BOSS_BUY_ATTACK_GOODS =
        "lobby/out/world_boss_buy_attack_goods";
    static constexpr std::string_view LOBBY_SERVER_API__WORLD_BOSS_GET_USER_INFO = "lobby/out/world_boss_get_user_info";
    static constexpr std::string_view LOBBY_SERVER_API__WORLD_BOSS_AUTO_FIGHT = "lobby/out/world_boss_auto_fight";
    static constexpr std::string_view LOBBY_SERVER_API__WORLD_BOSS_RANDOM_ATTACK_GOODS =
        "lobby/out/world_boss_random_attack_goods";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_GET_NEWBIE_TASKS =
        "lobby/out/activity_get_newbie_tasks";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_GET_ONLINE_INFO = "lobby/out/activity_get_online_info";
    // The blind box extends the holiday group and has no "holiday_copy" twin, unlike the holiday
    // block of the client list. Opening one and opening all are separate paths.
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_BLIND_BOX_GET_INFO =
        "lobby/out/activity_holiday_blind_box_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_BLIND_BOX_REFRESH =
        "lobby/out/activity_holiday_blind_box_refresh";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_BLIND_BOX_OPEN_ONE =
        "lobby/out/activity_holiday_blind_box_open_one";
    static constexpr std::string_view LOBBY_SERVER_API__ACTIVITY_HOLIDAY_BLIND_BOX_OPEN_ALL =
        "lobby/out/activity_holiday_blind_box_open_all";
    static constexpr std::string_view LOBBY_SERVER_API__REFRESH_FRIEND_RECOMMEND_INFO =
        "lobby/out/refresh_friend_recommend_info";
    static constexpr std::string_view LOBBY_SERVER_API__TEST_GET_HERO = "lobby/out/test_get_hero";
    static constexpr std::string_view LOBBY_SERVER_API__SKY_TOWER_CHANGE_TEAM = "lobby/out/sky_tower_change_team";
    // Reloading and notifying stand beside each other; the exchange that a player performs is
    // GIFT_CODE_EXCHANGE in the first list.
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_CODE_RELOAD = "lobby/out/gift_code_reload";
    static constexpr std::string_view LOBBY_SERVER_API__GIFT_CODE_NOTIFY = "lobby/out/gift_code_notify";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GET_CONFIG = "lobby/out/event_get_config";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_GET_INFO = "lobby/out/event_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__EVENT_LUCKY_PLACE_GET_INFO =
        "lobby/out/event_lucky_place_get_info";
    static constexpr std::string_view LOBBY_SERVER_API__GET_FRIENDS_IN_OUTLAND_LIST =
        "lobby/out/get_friends_in_outland_list";
    // First of the "lobby/in/" paths. Several of them use the prefix LOBBY_SERVER_API, which
    // otherwise leads to "lobby/out/", so the constant does not show the difference. The stop
    // requests of the servers are not uniform either: lobby and activity have "in" in the path,
    // while guild, battle and rank have "stop" directly after the server.
    static constexpr std::string_view LOBBY_SERVER_API__STOP = "lobby/in/stop";
    static constexpr std::string_view LOBBY_SERVER_API__SEND_SERVER_MAIL = "lobby/in/send_server_mail";
    static constexpr std::string_view LOBBY_SERVER_API__CHARGE_GM = "lobby/in/charge_gm";
    static constexpr std::string_view LOBBY_SERVER_API__UPDATE_FCM_WORLDBOSS_ATTACK_TIME =
        "lobby/in/update_fcm_worldboss_attack_time";
    // LOBBY_IN_SERVER_API states the segment in the name and is used for this entry and the next
    // only. The update here is a different request from "get_notice_info", which the client posts
    // to read the notices.
    static constexpr std::string_view LOBBY_IN_SERVER_API__UPDATE_NOTICE_INFO = "lobby/in/update_notice_info";
    static constexpr std::string_view LOBBY_IN_SERVER_API__GIVE_REWARDS = "lobby/in/give_rewards";
    // The guild paths of this list lie directly below "guild/", with the exception of
    // "guild/outer/edit_logo". Creating, joining and signing in also exist as lobby paths in the
    // first list.
    static constexpr std::string_view GUILD_SERVER_API__STOP = "guild/stop";
    static constexpr std::string_view GUILD_SERVER_API__CREATE_GUILD = "guild/create_guild";
    static constexpr std::string_view GUILD_SERVER_API__JOIN_GUILD = "guild/join_guild";
    static constexpr std::string_view GUILD_SERVER_API__SIGN_IN = "guild/sign_in";
    static constexpr std::string_view GUILD_SERVER_API__COST_CONTRIBUTION = "guild/cost_contribution";
    static constexpr std::string_view GUILD_SERVER_API__GET_USER_GUILD = "guild/get_user_guild";
    static constexpr std::string_view GUILD_SERVER_API__SEND_USER_CHAT_MESSAGE = "guild/send_user_chat_message";
    static constexpr std::string_view GUILD_SERVER_API__GET_MEMBERS = "guild/get_members";
    static constexpr std::string_view GUILD_SERVER_API__IN_SAME_GUILD = "guild/in_same_guild";
    // The battle server appears only in this list. A single battle and a team battle are started
    // by different paths, "battle_start" and "team_battle_start", the first being contained in the
    // second.
    static constexpr std::string_view BATTLE_SERVER_API__STOP = "battle/stop";
    static constexpr std::string_view BATTLE_SERVER_API__BATTLE_START = "battle/battle_start";
    static constexpr std::string_view BATTLE_SERVER_API__TEAM_BATTLE_START = "battle/team_battle_start";
    static constexpr std::string_view RANK_SERVER_API__STOP = "rank/stop";
    // Related by name to "guild/change_emblem" in the first list, but with another word and the
    // additional "outer".
    static constexpr std::string_view GUILD_SERVER_API__EDIT_LOGO = "guild/outer/edit_logo";
    static constexpr std::string_view ACTIVITY_SERVER_API__STOP = "activity/in/stop";
    static constexpr std::string_view ACTIVITY_SERVER_API__GET_WORLD_BOSS_INFO = "activity/out/get_world_boss_info";
    // Says "fight" where the client's ACTIVITY_SERVER_API_START_WORLD_BOSS_BATTLE says "battle".
    // That constant also has a single underscore after API, so the two differ in three places and
    // still look alike.
    static constexpr std::string_view ACTIVITY_SERVER_API__START_WORLD_BOSS_FIGHT =
        "activity/out/start_world_boss_fight";
    static constexpr std::string_view ACTIVITY_SERVER_API__WORLD_BOSS_SET_OBSERVER_USER =
        "activity/out/world_boss_set_observer_user";
    // The lost lands requests use one prefix and lie under "activity/out/". They fall into
    // exploring, collecting mines, defending and plundering; "get_plunder_details" and
    // "do_plunder" are the query and the action of the last.
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_GET_TREASURE_MAP_INFO =
        "activity/out/lost_lands_get_treasure_map_info";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_EXPLORE = "activity/out/lost_lands_explore";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_GET_EXPLORED =
        "activity/out/lost_lands_get_explored";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_START_COLLECTING_MINE =
        "activity/out/lost_lands_start_collecting_mine";
    // The plural "mines" belongs to the query, the singular to the request that starts collecting.
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_GET_COLLECTING_MINES =
        "activity/out/lost_lands_get_collecting_mines";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_GET_PLUNDER_DETAILS =
        "activity/out/lost_lands_get_plunder_details";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_SEND_DEF_INVITATION =
        "activity/out/lost_lands_send_def_invitation";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_JOIN_DEFENSE =
        "activity/out/lost_lands_join_defense";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_RECEIVE_REWARDS =
        "activity/out/lost_lands_receive_rewards";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_GET_PREY_LIST =
        "activity/out/lost_lands_get_prey_list";
    static constexpr std::string_view ACTIVITY_SERVER_API__LOST_LANDS_DO_PLUNDER = "activity/out/lost_lands_do_plunder";
    // These two activity queries are lobby requests despite the word activity, as the prefix
    // LOBBY_OUT_SERVER_API shows. One asks for all and the other by group.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ACTIVITY_GET_ALL_INFO = "lobby/out/activity_get_all_info";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ACTIVITY_GET_INFO_BY_GROUP =
        "lobby/out/activity_get_info_by_group";
    // The guild war notification has a twin for guild aspl at the end of this list, again with
    // "gulld_aspl" in the path.
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_WAR_NOTIFY_MEMBER =
        "lobby/out/guild_war_notify_member";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__ATT_INFO = "lobby/out/att_info";
    // The constant says SEND_USER_MAIL and the path "send_mail", under "lobby/in/". The mail for a
    // whole server has its own path, "send_server_mail".
    static constexpr std::string_view LOBBY_SERVER_API__SEND_USER_MAIL = "lobby/in/send_mail";
    static constexpr std::string_view LOBBY_SERVER_API_PROFRESSION_TOWER_CHANGE_TEAM =
        "lobby/out/profression_tower_change_team";
    static constexpr std::string_view LOBBY_SERVER_API__PURCHASE_RTDN = "lobby/out/rtdn";
    // CONFIRM in the constant corresponds to "select" in the path; the rest of the two agrees.
    static constexpr std::string_view ACTIVITY_SERVER_API__WORLD_BOSS_ATTACK_GOODS_CONFIRM =
        "activity/out/world_boss_attack_goods_select";
    // Has the same additional "pelmsdk/" segment as the client's entries; "deliver_reward" here
    // and "deliver_goods" there differ in the last word.
    static constexpr std::string_view LOBBY_SERVER_API_PELMSDK_DELIVER_REWARD = "lobby/out/pelmsdk/deliver_reward";
    static constexpr std::string_view LOBBY_OUT_SERVER_API__GUILD_ASPL_NOTIFY_MEMBER =
        "lobby/out/gulld_aspl_notify_member";
};
