/*
 * Gives the red-dot tree its vocabulary as compile-time text: one string_view constant per node
 * type, then kAll, which pairs each identifier's spelling with that constant's value. A caller
 * passes a constant to RedDotManager, for instance to postEvent or isShown, and the manager keys
 * its maps by the text, so the text is the node type's identity and the C++ identifier is only a
 * handle for it. No parent is declared and no widget is bound here. The constants come first
 * because kAll is built from them, in the same order. Nothing here is mutable, so there is no call
 * order to respect.
 */
#pragma once
// The names of the red-dot nodes. A name is either a widget path (the screen object's name, then child keys,
// joined by vertical bars) or a plain name for a node without a fixed widget. The country-war sign-up node is
// the node whose type is the empty text.

#include <array>
#include <string_view>

namespace Tavrel::RedDotNodes {

// Read from the left, this path names the screen object PvpEntranceUIScene(Clone), then the keys
// Scene_PvpEntrance_Item_5_Name and Button_enter, and ends at ImageRP. The manager's maps compare
// the whole text, so letter case, the (Clone) suffix and every bar count: a text that differs in
// one character is another node type, and the compiler cannot notice. The literal lives as long as
// the program, so a view of it never dangles.
inline constexpr std::string_view GUILD_ASPL_ENTRANCE =
    "PvpEntranceUIScene(Clone)|Scene_PvpEntrance_Item_5_Name|Button_enter|ImageRP";
// The item number is the only part that differs between the five PvP entrance paths, and it
// follows no declaration order: 5, 6, 2, 4, 3. Swapping two numbers still compiles but ties the
// state to another entrance; Item_6 belongs to this constant, Item_2 to ARENA_ENTRANCE.
inline constexpr std::string_view COUNTRY_WAR_ENTRANCE =
    "PvpEntranceUIScene(Clone)|Scene_PvpEntrance_Item_6_Name|Button_enter|ImageRP";
inline constexpr std::string_view ARENA_ENTRANCE =
    "PvpEntranceUIScene(Clone)|Scene_PvpEntrance_Item_2_Name|Button_enter|ImageRP";
inline constexpr std::string_view HONOR_ARENA_ENTRANCE =
    "PvpEntranceUIScene(Clone)|Scene_PvpEntrance_Item_4_Name|Button_enter|ImageRP";
inline constexpr std::string_view ZSZZ_ENTRANCE =
    "PvpEntranceUIScene(Clone)|Scene_PvpEntrance_Item_3_Name|Button_enter|ImageRP";
// GUILD_WAR_GUESS further down ends in the same two keys, Button_guess and ImageRP, under another
// screen and panel. Since whole texts are compared, equal endings do not merge nodes: the two hold
// separate states.
inline constexpr std::string_view GUILD_ASPL_GUESS =
    "GuildASPLUIScene(Clone)|GuildASPLKnockoutUITpl|Button_guess|ImageRP";
// The last key belongs to the particular widget and is no fixed convention: Image_red_point_debris
// here, RedDot for LOBBY_PK_BUTTON, ImageRP for the lobby buttons after it. When adding a name,
// take the key from the widget itself and not from the neighbouring line.
inline constexpr std::string_view BAG_DEBRIS_TOGGLE = "BagUIDialog(Clone)|Toggle_tab_chip|Image_red_point_debris";
inline constexpr std::string_view LOBBY_PK_BUTTON = "LobbyUIScene(Clone)|Button_main_pk|RedDot";
inline constexpr std::string_view LOBBY_DAILY_DUNGEON_BUTTON = "LobbyUIScene(Clone)|Button_main_daily_dungeon|ImageRP";
inline constexpr std::string_view LOBBY_FUSION_BUTTON = "LobbyUIScene(Clone)|Button_main_fusion|ImageRP";
inline constexpr std::string_view LOBBY_SUMMON_BUTTON = "LobbyUIScene(Clone)|Button_main_egg|ImageRP";
inline constexpr std::string_view LOBBY_OUTLAND_BUTTON = "LobbyUIScene(Clone)|Button_outland|ImageRP";
// The constants that start with TOP_INFO all lead into UserCommonInfoTopPlusUITpl(Clone). One
// underscore or two after that prefix makes no difference to the manager, which sees only the
// text, but it does to the compiler: TOP_INFO__MAIL exists and TOP_INFO_MAIL does not.
inline constexpr std::string_view TOP_INFO_BAG_BUTTON = "UserCommonInfoTopPlusUITpl(Clone)|Button_bag|ImageRP";
inline constexpr std::string_view TOP_INFO_WELFARE_BUTTON =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_main_welfare|ImageRP";
inline constexpr std::string_view TOP_INFO__FRIEND = "UserCommonInfoTopPlusUITpl(Clone)|Button_friend|ImageRP";
inline constexpr std::string_view TOP_INFO__HOLIDAY = "UserCommonInfoTopPlusUITpl(Clone)|Button_main_holiday|ImageRP";
inline constexpr std::string_view TOP_INFO_GIFT_BUTTON = "UserCommonInfoTopPlusUITpl(Clone)|Button_main_gift|ImageRP";
inline constexpr std::string_view TOP_INFO__RANK = "UserCommonInfoTopPlusUITpl(Clone)|Button_rank|ImageRP";
inline constexpr std::string_view TOP_INFO__TASK = "UserCommonInfoTopPlusUITpl(Clone)|Button_task|ImageRP";
// An identifier and its button key need not resemble each other: FIRST_CHARGE goes with
// Button_main_shouchong here, and RIGHT_BUTTON_GROUP with Button_right_down below. To get from a
// widget to its constant, search for the key inside the text; renaming the identifier alone leaves
// the node type as it was.
inline constexpr std::string_view TOP_INFO__FIRST_CHARGE =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_main_shouchong|ImageRP";
inline constexpr std::string_view TOP_INFO__CHECKBOARD =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_main_checkboard|ImageRP";
inline constexpr std::string_view TOP_INFO_PRIVILEGE_BUTTON =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_main_privilege|ImageRP";
inline constexpr std::string_view TOP_INFO__USER_BACK = "UserCommonInfoTopPlusUITpl(Clone)|Button_user_back|ImageRP";
inline constexpr std::string_view TOP_INFO__MAIL = "UserCommonInfoTopPlusUITpl(Clone)|Button_mail|ImageRP";
inline constexpr std::string_view TOP_INFO__RIGHT_BUTTON_GROUP =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_right_down|ImageRP";
inline constexpr std::string_view TOP_INFO__MONTH =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_main_month_package|ImageRP";
// LONGHUN_ITEM, a plain name near the end, is a separate type. The word they share links nothing:
// one becomes the parent of the other only through RedDotManager::Regist, which takes the parent
// type first and the child type second.
inline constexpr std::string_view TOP_INFO_LONGHUN =
    "UserCommonInfoTopPlusUITpl(Clone)|Button_main_longhun_parent|ImageRP";
// The four SkyTowerSelectUIScene paths differ only in the middle key. SKY_TOWER__ENTRANCE is not
// one of this group: its path starts at DailyDungeonUIScene(Clone), so it depends on a different
// screen object.
inline constexpr std::string_view PROFRESSION_WIZARD = "SkyTowerSelectUIScene(Clone)|fashita|ImageRP";
inline constexpr std::string_view PROFRESSION_ARCHER = "SkyTowerSelectUIScene(Clone)|sheshouta|ImageRP";
inline constexpr std::string_view PROFRESSION_SKY = "SkyTowerSelectUIScene(Clone)|tiankongta|ImageRP";
inline constexpr std::string_view PROFRESSION_SOLDIER = "SkyTowerSelectUIScene(Clone)|zhanshita|ImageRP";
// This dot sits on a button inside TurntableUITpl, while WELFARE_RETURNTABLE below is the one on
// Toggle_turntable in the same dialog. They are two types with two states. The toggle follows the
// button only if the tree declares it as the button's parent; being in one dialog is not enough.
// WELFARE_TANXIAN and WELFARE_TANXIAN_RECEIVE form the same kind of pair.
inline constexpr std::string_view WELFARE_TURNTABLE_FREE =
    "WelfareCenterUIDialog(Clone)|TurntableUITpl|Button_free|Image_red_point";
inline constexpr std::string_view WELFARE_NUTEXIANLI = "WelfareCenterUIDialog(Clone)|Toggle_nutexianli|ImageRP";
inline constexpr std::string_view WELFARE_TANXIAN = "WelfareCenterUIDialog(Clone)|Toggle_tanxian|ImageRP";
// CHECKBOARD_SCENE__BUTTON ends in the same two keys, Button_random_point and Image_red_point, but
// under TanxianUIScene(Clone). For one condition to show in both places, either both types must be
// posted or both must be ancestors of the type that is posted.
inline constexpr std::string_view WELFARE_TANXIAN_RECEIVE =
    "WelfareCenterUIDialog(Clone)|TanxianUITpl|Button_random_point|Image_red_point";
inline constexpr std::string_view WELFARE_RETURNTABLE = "WelfareCenterUIDialog(Clone)|Toggle_turntable|ImageRP";
// The four paths through PanelGuildMainUITpl differ only in the button key, and this one and the
// next differ in a single word, enter against open. GUILD_DUNGEON_FIGHT belongs to another screen,
// GuildDungeonUIScene(Clone), in spite of the common prefix.
inline constexpr std::string_view GUILD_DUNGEON_ENTER =
    "GuildUIScene(Clone)|PanelGuildMainUITpl|Button_dungeon_enter|ImageRP";
inline constexpr std::string_view GUILD_DUNGEON_OPEN =
    "GuildUIScene(Clone)|PanelGuildMainUITpl|Button_dungeon_open|ImageRP";
inline constexpr std::string_view GUILD_APPLE_SCHEDULE =
    "GuildUIScene(Clone)|PanelGuildMainUITpl|Button_guild_apple|ImageRP";
inline constexpr std::string_view GUILD_WAR_SCHDULE =
    "GuildUIScene(Clone)|PanelGuildMainUITpl|Button_guild_war|ImageRP";
inline constexpr std::string_view GUILD_APPLE_MOBAI =
    "GuildAppleUIScene(Clone)|GuildAppleChampionUITpl|Button_mobai|ImageRP";
// Three types share the GUILD_APPLE_PAIQIAN stem: this one on Button_zhansu, the HERO one on
// Button_paiqian, and the plain name GUILD_APPLE_PAIQIAN near the end. A post to the short one
// reaches these two only if the tree makes them its ancestors, so choose the full identifier with
// care.
inline constexpr std::string_view GUILD_APPLE_PAIQIAN_BUFF = "GuildAppleLineupUIScene(Clone)|Button_zhansu|ImageRP";
inline constexpr std::string_view GUILD_APPLE_PAIQIAN_HERO = "GuildAppleLineupUIScene(Clone)|Button_paiqian|ImageRP";
inline constexpr std::string_view GUILD_DUNGEON_FIGHT = "GuildDungeonUIScene(Clone)|Button_fight|ImageRP";
inline constexpr std::string_view GUILD_WAR_GUESS = "GuildWarUIScene(Clone)|GuildWarKnockoutUITpl|Button_guess|ImageRP";
inline constexpr std::string_view COUNTRY_WAR_TEAM = "CountryWarTopUITpl(Clone)|Button_own_team|ImageRP";
inline constexpr std::string_view COUNTRY_WAR_TASK = "CountryWarTopUITpl(Clone)|Button_task|ImageRP";
inline constexpr std::string_view COUNTRY_WAR_SHOP = "CountryWarTopUITpl(Clone)|Button_shop|ImageRP";
inline constexpr std::string_view COUNTRY_WAR_MESSAGE = "CountryWarTopUITpl(Clone)|Button_new_message|ImageRP";
inline constexpr std::string_view COUNTRY_WAR_ZHAN_KUAN = "CountryWarTopUITpl(Clone)|Button_zhankuang|ImageRP";
// The five country-war names above start at CountryWarTopUITpl(Clone), but this one starts at
// CountryWarSituationUIScene(Clone). Its widget therefore comes and goes with a different object,
// and its node can be shown while no widget is bound to it.
inline constexpr std::string_view COUNTRY_WAR_MING_REN_TANG = "CountryWarSituationUIScene(Clone)|Toggle_top|ImageRP";
inline constexpr std::string_view FRIEND_DIALOG__REQUEST =
    "FriendsUIDialog(Clone)|Toggle_FriendsRequest|Image_red_point_friend_request";
// The middle key is an item name with a suffix: ActivityHolidayIconItemUITpl followed by
// _goods_exchange, _login, _gift or _summon_exchange. The item on screen has to carry exactly that
// name for the path to lead to it. The suffix cannot be worked out from the identifier:
// TOGGLE_SUMMON_SCORE goes with _summon_exchange.
inline constexpr std::string_view ACTIVITY_HOLIDAY__TOGGLE_GOODS_EXCHANGE =
    "ActivityHolidayUIDialog(Clone)|ActivityHolidayIconItemUITpl_goods_exchange|Image_red_point";
inline constexpr std::string_view ACTIVITY_HOLIDAY__TOGGLE_LOGIN =
    "ActivityHolidayUIDialog(Clone)|ActivityHolidayIconItemUITpl_login|Image_red_point";
inline constexpr std::string_view ACTIVITY_HOLIDAY__TOGGLE_GIFT =
    "ActivityHolidayUIDialog(Clone)|ActivityHolidayIconItemUITpl_gift|Image_red_point";
inline constexpr std::string_view ACTIVITY_HOLIDAY__TOGGLE_SUMMON_SCORE =
    "ActivityHolidayUIDialog(Clone)|ActivityHolidayIconItemUITpl_summon_exchange|Image_red_point";
inline constexpr std::string_view ARENA_RANK_ICON = "ArenaUIScene(Clone)|panel_arena_challenge_tpl|Button_Rank|ImageRP";
inline constexpr std::string_view KFHD_KFCZ = "ActivityKFHDUIScene(Clone)|Button_charge|ImageRP";
inline constexpr std::string_view KFHD_KFLXCZ = "ActivityKFHDUIScene(Clone)|Button_charge_keep|ImageRP";
inline constexpr std::string_view KFHD_QMKH = "ActivityKFHDUIScene(Clone)|Button_qmkh|ImageRP";
inline constexpr std::string_view KFHD_TSHJ = "ActivityKFHDUIScene(Clone)|Button_tshj|ImageRP";
// The toggles run from 2 to 7 in the order R, R_PLUS, SR, SR_PLUS, SSR, SSR_PLUS, so the plain
// grades take the even numbers and the PLUS grades the odd ones: SR is Toggle_4 and SR_PLUS is
// Toggle_5. If the toggles on the panel are renumbered, these texts must change with them, or each
// grade lights its neighbour's dot. KFHD_TSJL below is the button on the screen itself, outside
// PanelTSJLUITpl.
inline constexpr std::string_view KFHD_TSJL_R = "ActivityKFHDUIScene(Clone)|PanelTSJLUITpl|Toggle_2|ImageRP";
inline constexpr std::string_view KFHD_TSJL_R_PLUS = "ActivityKFHDUIScene(Clone)|PanelTSJLUITpl|Toggle_3|ImageRP";
inline constexpr std::string_view KFHD_TSJL_SR = "ActivityKFHDUIScene(Clone)|PanelTSJLUITpl|Toggle_4|ImageRP";
inline constexpr std::string_view KFHD_TSJL_SR_PLUS = "ActivityKFHDUIScene(Clone)|PanelTSJLUITpl|Toggle_5|ImageRP";
inline constexpr std::string_view KFHD_TSJL_SSR = "ActivityKFHDUIScene(Clone)|PanelTSJLUITpl|Toggle_6|ImageRP";
inline constexpr std::string_view KFHD_TSJL_SSR_PLUS = "ActivityKFHDUIScene(Clone)|PanelTSJLUITpl|Toggle_7|ImageRP";
inline constexpr std::string_view KFHD_TSJL = "ActivityKFHDUIScene(Clone)|Button_tsjl|ImageRP";
inline constexpr std::string_view KFHD_KFXF = "ActivityKFHDUIScene(Clone)|Button_cost|ImageRP";
// The dialog key is spelled PackegeCenterUIDialog in all the PACKAGE_CENTER paths, while the
// identifiers say PACKAGE. The text is what gets compared, so a path typed by hand from the
// identifier's spelling would be a different node type; use the constant.
inline constexpr std::string_view PACKAGE_CENTER__SKIN_TOGGLE =
    "PackegeCenterUIDialog(Clone)|Button_skin_gift_bag|ImageRP";
// This toggle and the next lie inside PanelSkinGiftBagUITpl, one level below the button of
// PACKAGE_CENTER__SKIN_TOGGLE. If the tree puts both under that button and the button has no
// custom check, either one being shown is enough to light it.
inline constexpr std::string_view PACKAGE_CENTER__SKIN_NORMAL_TOGGLE =
    "PackegeCenterUIDialog(Clone)|PanelSkinGiftBagUITpl|Toggle_tab_normal|Image_RP_normal";
inline constexpr std::string_view PACKAGE_CENTER__SKIN_ACTIVITY_TOGGLE =
    "PackegeCenterUIDialog(Clone)|PanelSkinGiftBagUITpl|Toggle_tab_activity|Image_RP_activity";
inline constexpr std::string_view PACKAGE_CENTER__MONTH_LIMIT_TOGGLE =
    "PackegeCenterUIDialog(Clone)|Button_month_limit|ImageRP";
inline constexpr std::string_view PACKAGE_CENTER__WEEK_LIMIT_TOGGLE =
    "PackegeCenterUIDialog(Clone)|Button_week_limit|ImageRP";
inline constexpr std::string_view PACKAGE_CENTER__GEM_TOGGLE =
    "PackegeCenterUIDialog(Clone)|Button_gold_charge|ImageRP";
inline constexpr std::string_view PACKAGE_CENTER__GEM_PANEL_VIP =
    "PackegeCenterUIDialog(Clone)|PanelGoldChargeUITpl|Image_vip_from_bg|ImageRP";
// In the five dungeon entrances the dot comes straight after the item template, with no button key
// between, so these paths hold two bars where the PvP entrances hold three. Widget paths here run
// from two bars to four, so code that splits them must not count on a fixed number of keys.
inline constexpr std::string_view ADVENTURE_ENTRANCE =
    "DailyDungeonUIScene(Clone)|DailyDungeonItemRiskUITpl|Image_red_point";
inline constexpr std::string_view ABYSS_ENTRANCE =
    "DailyDungeonUIScene(Clone)|DailyDungeonItemAbyssUITpl|Image_red_point";
inline constexpr std::string_view WORLD_BOSS_ENTRANCE =
    "DailyDungeonUIScene(Clone)|DailyDungeonItemBossUITpl|Image_red_point";
inline constexpr std::string_view SKY_TOWER__ENTRANCE =
    "DailyDungeonUIScene(Clone)|DailyDungeonItemSkyUITpl|Image_red_point";
inline constexpr std::string_view TRIAL_ENTRANCE =
    "DailyDungeonUIScene(Clone)|DailyDungeonItemTrialUITpl|Image_red_point";
inline constexpr std::string_view HERO__TOGGLE_GEM = "HeroUIScene(Clone)|Toggle_tab_gem|ImageRP";
inline constexpr std::string_view HERO__GEM_AUTO_DRESS = "HeroUIScene(Clone)|PanelGemUITpl|Button_auto_equip|ImageRP";
inline constexpr std::string_view HERO_FAVORABILITY = "HeroUIScene(Clone)|Button_Favorabliity|ImageRP";
inline constexpr std::string_view HERO__TOGGLE_SKILL = "HeroUIScene(Clone)|Toggle_tab_skill|ImageRP";
inline constexpr std::string_view HERO__AWAKE_BUTTUN =
    "HeroUIScene(Clone)|PanelSkillUITpl|Button_awake|Image_red_point";
// Easy to confuse with HERO_GOD_AWAKE_BUTTON below. Both paths pass through Button_god_awake, but
// this one is in PanelSkillUITpl of HeroUIScene(Clone) and ends in Image_RP, while the other is in
// HeroGodAwakeUIScene(Clone) and ends in Image_red_point. They are separate nodes, and posting one
// leaves the other alone unless the tree relates them.
inline constexpr std::string_view HERO_GOD_AWAKE_BUTTON_HIGH =
    "HeroUIScene(Clone)|PanelSkillUITpl|Button_god_awake|Image_RP";
inline constexpr std::string_view HERO__TOGGLE_TRAIN = "HeroUIScene(Clone)|Toggle_tab_train|ImageRP";
inline constexpr std::string_view HERO__TRAIN_BUTTON = "HeroUIScene(Clone)|PanelTrainUITpl|Button_train|ImageRP";
inline constexpr std::string_view HERO__TRAIN_BREAK_BUTTON = "HeroUIScene(Clone)|PanelTrainUITpl|Button_break|ImageRP";
inline constexpr std::string_view HERO__TOGGLE_SPECIAL_ARMOR = "HeroUIScene(Clone)|Toggle_tab_special_armor|ImageRP";
inline constexpr std::string_view HERO__SPECIAL_ARMOR_AUTO_DRESS =
    "HeroUIScene(Clone)|PanelSpecialArmorUITpl|Button_autoequip|ImageRP";
inline constexpr std::string_view HERO__TOGGLE_ARMOR = "HeroUIScene(Clone)|Toggle_tab_armor|ImageRP";
inline constexpr std::string_view HERO__ARMOR_BUTTON_DRESS =
    "HeroUIScene(Clone)|PanelArmorUITpl|Button_hero_dress|ImageRP";
// One button, two dots: under Button_autoequip this path goes on through Dress_RP to
// ImageRPAutoEquipDress, and HERO__ARMOR_AUTO_DRESS_ARMOR goes through Armor_RP to
// ImageRPAutoEquipArmor. The dress and armor states can thus differ at the same moment on the same
// button, which a single node could not express.
inline constexpr std::string_view HERO__ARMOR_AUTO_DRESS_DRESS =
    "HeroUIScene(Clone)|PanelArmorUITpl|Button_autoequip|Dress_RP|ImageRPAutoEquipDress";
// The only constant ending in SLOT that is a widget path; the others, such as HERO__GEM_SLOT and
// HERO__ARMOR_SLOT, are plain names. It leads to one fixed image placed directly in
// PanelArmorUITpl.
inline constexpr std::string_view HERO__RELIC_SLOT = "HeroUIScene(Clone)|PanelArmorUITpl|Image_red_point_relic";
inline constexpr std::string_view HERO__ARMOR_BUTTON_ARMOR =
    "HeroUIScene(Clone)|PanelArmorUITpl|Button_hero_armor|ImageRP";
inline constexpr std::string_view HERO__ARMOR_AUTO_DRESS_ARMOR =
    "HeroUIScene(Clone)|PanelArmorUITpl|Button_autoequip|Armor_RP|ImageRPAutoEquipArmor";
inline constexpr std::string_view HERO_PALACE_TOGGLE_SKIN = "HeroPalaceUIScene(Clone)|Toggle_skin|ImageRP";
inline constexpr std::string_view HERO_PALACE_HERO_CAN_LINEUP = "HeroPalaceUIScene(Clone)|Top|Image_hero_reddot";
inline constexpr std::string_view HERO_PALACE_TOGGLE_AWAKE = "HeroPalaceUIScene(Clone)|Toggle_awake|ImageRP";
inline constexpr std::string_view HERO_PALACE_ONEKEY_COLLECT = "HeroPalaceUIScene(Clone)|Bottom|Image_onekey_reddot";
inline constexpr std::string_view HERO_GOD_AWAKE_BUTTON = "HeroGodAwakeUIScene(Clone)|Button_god_awake|Image_red_point";
inline constexpr std::string_view HERO_ARCHIVE_TOGGLE_PALACE = "HeroArchiveUIScene(Clone)|Toggle_tab_palace|ImageRP";
inline constexpr std::string_view HERO_ARCHIVE__TOGGLE_HERO = "HeroArchiveUIScene(Clone)|Toggle_tab_acrhive|ImageRP";
inline constexpr std::string_view HERO_ARCHIVE__TOGGLE_SKIN = "HeroArchiveUIScene(Clone)|Toggle_tab_skin|ImageRP";
inline constexpr std::string_view HEOR_ARCHIVE_TOGGLE_TALENT = "HeroArchiveUIScene(Clone)|Toggle_tab_talent|ImageRP";
inline constexpr std::string_view RANK_ARENA_TOGGLE = "RankUIScene(Clone)|Toggle_pvp_battle|ImageRP";
inline constexpr std::string_view RANK_ARENA_BUTTON = "RankUIScene(Clone)|PanelArenaRankUITpl|Button_receive|ImageRP";
inline constexpr std::string_view TASK_DIALOG__TOGGLE_ACHIVEMENT = "TaskUIDialog(Clone)|Toggle_achievement|ImageRP";
inline constexpr std::string_view TASK_DIALOG__TOGGLE_DAILY = "TaskUIDialog(Clone)|Toggle_daily|ImageRP";
inline constexpr std::string_view TASK_DIALOG__TOGGLE_MAIN = "TaskUIDialog(Clone)|Toggle_main|ImageRP";
inline constexpr std::string_view HONOR_ARENA_SIGN_UP = "HonorPVPUIScene(Clone)|PanelSignUpUITpl|Image_red_point_sign";
inline constexpr std::string_view HONOR_ARENA_GUESS =
    "HonorPVPUIScene(Clone)|PanelPromotionLeagueUITpl|Image_red_point_guess";
inline constexpr std::string_view WORLD_BOSS_CHANGE_NUM = "WorldBossPrepareUIScene(Clone)|Yellow|Button_fight|ImageRed";
inline constexpr std::string_view CHECKBOARD_SCENE__BUTTON =
    "TanxianUIScene(Clone)|Button_random_point|Image_red_point";
inline constexpr std::string_view PRIVILEGE_GEM_HUNTER = "PrivilegeCenterUIDialog(Clone)|Toggle_gem_hunter|ImageRP";
inline constexpr std::string_view PRIVILEGE_GROWTH = "PrivilegeCenterUIDialog(Clone)|Toggle_growthfund|ImageRP";
inline constexpr std::string_view PRIVILEGE_HOLYCORE_HUNTER =
    "PrivilegeCenterUIDialog(Clone)|Toggle_holyCore_hunter|ImageRP";
inline constexpr std::string_view PRIVILEGE_BOUNTY_SOCIETY =
    "PrivilegeCenterUIDialog(Clone)|Toggle_bounty_society|ImageRP";
inline constexpr std::string_view PRIVILEGE_MONTH = "PrivilegeCenterUIDialog(Clone)|Toggle_month|ImageRP";
inline constexpr std::string_view OUTLAND_WARCRAFT_CITY = "OutlandMainUIScene(Clone)|Building_mszy|ImageRP";
inline constexpr std::string_view OUTLAND_ANIMAL_ENTRANCE = "OutlandMainUIScene(Clone)|Building_qjzd|ImageRP";
inline constexpr std::string_view OUTLAND_ANIMAL_ACQUIRE = "AnimalUnlockUIScene(Clone)|Button_acquire|Image_RP";
inline constexpr std::string_view OUTLAND_ANIMAL_STORY = "AnimalUIScene(Clone)|Button_story|ImageRP";
// ScrollView_button is a key of its own in the four USER_BACK paths, so taking a button out of
// that container, or renaming the container, breaks the path even if the button keeps its name.
inline constexpr std::string_view USER_BACK_LOGIN =
    "ActivityUserBackUIScene(Clone)|ScrollView_button|Button_login|ImageRP";
inline constexpr std::string_view USER_BACK_TRIAL =
    "ActivityUserBackUIScene(Clone)|ScrollView_button|Button_trial|ImageRP";
inline constexpr std::string_view USER_BACK_GIFT =
    "ActivityUserBackUIScene(Clone)|ScrollView_button|Button_gift|ImageRP";
inline constexpr std::string_view USER_BACK_NEW_ENTRY =
    "ActivityUserBackUIScene(Clone)|ScrollView_button|Button_new_entry|ImageRP";
inline constexpr std::string_view SUMMON_TAB_HERO = "SummonNewUIScene(Clone)|Toggle_tab_hero|ImageRP";
// Fifteen constants form a grid of five items by three kinds, GIFT, FREE and TEN.
// SUMMON_HERO_FREE_3, for example, goes through ItemSummonUITpl_3 and SceneObject_free to
// Image_free_red_point. The item number is part of the type and not a sub type, so code that loops
// over the items has to pick a constant for each. A sixth item would need three more constants,
// three more rows in kAll, and its size raised from 178 to 181.
inline constexpr std::string_view SUMMON_HERO_GIFT_1 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_1|Button_gift|Image_gift_red_point";
inline constexpr std::string_view SUMMON_HERO_GIFT_2 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_2|Button_gift|Image_gift_red_point";
inline constexpr std::string_view SUMMON_HERO_GIFT_3 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_3|Button_gift|Image_gift_red_point";
inline constexpr std::string_view SUMMON_HERO_GIFT_4 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_4|Button_gift|Image_gift_red_point";
inline constexpr std::string_view SUMMON_HERO_GIFT_5 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_5|Button_gift|Image_gift_red_point";
inline constexpr std::string_view SUMMON_HERO_FREE_1 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_1|SceneObject_free|Image_free_red_point";
inline constexpr std::string_view SUMMON_HERO_FREE_2 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_2|SceneObject_free|Image_free_red_point";
inline constexpr std::string_view SUMMON_HERO_FREE_3 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_3|SceneObject_free|Image_free_red_point";
inline constexpr std::string_view SUMMON_HERO_FREE_4 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_4|SceneObject_free|Image_free_red_point";
inline constexpr std::string_view SUMMON_HERO_FREE_5 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_5|SceneObject_free|Image_free_red_point";
inline constexpr std::string_view SUMMON_HERO_TEN_1 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_1|Button_summon_ten|Image_cost10_red_point";
inline constexpr std::string_view SUMMON_HERO_TEN_2 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_2|Button_summon_ten|Image_cost10_red_point";
inline constexpr std::string_view SUMMON_HERO_TEN_3 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_3|Button_summon_ten|Image_cost10_red_point";
inline constexpr std::string_view SUMMON_HERO_TEN_4 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_4|Button_summon_ten|Image_cost10_red_point";
inline constexpr std::string_view SUMMON_HERO_TEN_5 =
    "SummonNewUIScene(Clone)|PanelSummonHeroUITpl|ItemSummonUITpl_5|Button_summon_ten|Image_cost10_red_point";
inline constexpr std::string_view SUMMON_TAB_RELIC = "SummonNewUIScene(Clone)|Toggle_tab_relic|ImageRP";
// Ends in the same two keys as the five SUMMON_HERO_TEN paths, but PanelSummonRelicUITpl holds the
// button directly, with no numbered item between, so one constant is enough.
inline constexpr std::string_view SUMMON_RELIC_TEN =
    "SummonNewUIScene(Clone)|PanelSummonRelicUITpl|Button_summon_ten|Image_cost10_red_point";
// This sign-up name is a widget path, whereas GUILD_ASPL_SIGN_UP, GUILD_APPLE_SIGN_UP and
// GUILD_WAR_SIGN_UP below are plain names. The ending of an identifier does not tell which kind it
// is; look at the text.
inline constexpr std::string_view ZSZZ_SIGN_UP = "ZSZZSignUpUIScene(Clone)|SceneObject_sign_up|ImageRP";
inline constexpr std::string_view MAIN_MENU__HERO = "MainMenuUITpl(Clone)|Button_hero|Image_red_point_hero";
inline constexpr std::string_view MAIN_MENU__HOME = "MainMenuUITpl(Clone)|Button_home|Image_red_point_home";
inline constexpr std::string_view MAIN_MENU__GUILD = "MainMenuUITpl(Clone)|Button_guild|Image_red_point_guild";
// Plain names start here. Apart from COUNTRY_WAR_SIGN_UP, each text repeats its own identifier and
// holds no bar, so it gives no way to find a widget. A dot for such a node has to be handed over
// explicitly, which RegistRedDotSceneObject allows by taking the type, the sub type and the
// widget. Without a widget the node still works as a source that lights its ancestors.
inline constexpr std::string_view LONGHUN_ITEM = "LONGHUN_ITEM";
inline constexpr std::string_view GUILD_ASPL_SIGN_UP = "GUILD_ASPL_SIGN_UP";
// Not the same node as BAG_DEBRIS_TOGGLE, which is the path to the dot on the bag's tab. This one
// has no place on screen in its text.
inline constexpr std::string_view BAG_DEBRIS = "BAG_DEBRIS";
inline constexpr std::string_view HERO_PALACE_PANEL_QUALITY_TOGGLE = "HERO_PALACE_PANEL_QUALITY_TOGGLE";
inline constexpr std::string_view GUILD_APPLE_SIGN_UP = "GUILD_APPLE_SIGN_UP";
inline constexpr std::string_view GUILD_APPLE_PAIQIAN = "GUILD_APPLE_PAIQIAN";
inline constexpr std::string_view GUILD_APPLE_SUPPORT = "GUILD_APPLE_SUPPORT";
inline constexpr std::string_view GUILD_WAR_SIGN_UP = "GUILD_WAR_SIGN_UP";
inline constexpr std::string_view COUNTRY_WAR_SIGN_UP = "";
inline constexpr std::string_view FRIEND_DIALOG__CHAT = "FRIEND_DIALOG__CHAT";
// A plain name suits things that occur several times, since the sub type tells the instances
// apart. postEvent(HERO__GEM_SLOT, true, "3") addresses the node of this type with sub type "3",
// and isShown(HERO__GEM_SLOT, "4") asks about another node. Mind the order in postEvent: the bool
// comes before the sub type. Leaving the sub type out addresses the node with the empty one, not
// all the slots.
inline constexpr std::string_view HERO__GEM_SLOT = "HERO__GEM_SLOT";
inline constexpr std::string_view HERO_PALACE_SKIN_SLOT = "HERO_PALACE_SKIN_SLOT";
inline constexpr std::string_view HERO_PALACE_HERO = "HERO_PALACE_HERO";
inline constexpr std::string_view HERO_PALACE_AWAKE_SLOT = "HERO_PALACE_AWAKE_SLOT";
inline constexpr std::string_view HERO__TRAIN__VIRTUAL = "HERO__TRAIN__VIRTUAL";
inline constexpr std::string_view HERO__SPECIAL_ARMOR_SLOT = "HERO__SPECIAL_ARMOR_SLOT";
inline constexpr std::string_view HERO_ARCHIVE__HERO = "HERO_ARCHIVE__HERO";
inline constexpr std::string_view HEOR_ARCHIVE_PANEL_TALENT__BTN = "HEOR_ARCHIVE_PANEL_TALENT__BTN";
inline constexpr std::string_view HERO__DRESS_SLOT = "HERO__DRESS_SLOT";
inline constexpr std::string_view HERO__ARMOR_SLOT = "HERO__ARMOR_SLOT";
inline constexpr std::string_view HERO_SKIN_COLLECT_REDDOT = "HERO_SKIN_COLLECT_REDDOT";
inline constexpr std::string_view HONOR_ARENA_POINT = "HONOR_ARENA_POINT";
inline constexpr std::string_view ANIMAL_MAP_SLOT = "ANIMAL_MAP_SLOT";
// USER_BACK_TRIAL_DAY and USER_BACK_TRIAL_ACTIVE are types beside the widget path USER_BACK_TRIAL,
// not sub types of it. Their states reach that button's dot only through a relation declared in
// the tree.
inline constexpr std::string_view USER_BACK_TRIAL_DAY = "USER_BACK_TRIAL_DAY";
inline constexpr std::string_view USER_BACK_TRIAL_ACTIVE = "USER_BACK_TRIAL_ACTIVE";
inline constexpr std::string_view ZSZZ_CAN_GET_REWARD_VOID = "ZSZZ_CAN_GET_REWARD_VOID";
inline constexpr std::string_view ZSZZ_FIGHT_COUNT_VOID = "ZSZZ_FIGHT_COUNT_VOID";

// One row per constant, in declaration order: the identifier as text, then its value, so code can
// go from a name to a node type or back by scanning the rows. A new constant needs a row here and
// a larger size. Too many rows fail to compile, but too large a size compiles and leaves trailing
// rows of two empty views. After a rename the compiler checks only the second column; the quoted
// name must be changed by hand. The outer double braces are needed because std::array wraps a
// plain array whose elements are themselves braced.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 178> kAll = {{
    {"GUILD_ASPL_ENTRANCE", GUILD_ASPL_ENTRANCE},
    {"COUNTRY_WAR_ENTRANCE", COUNTRY_WAR_ENTRANCE},
    {"ARENA_ENTRANCE", ARENA_ENTRANCE},
    {"HONOR_ARENA_ENTRANCE", HONOR_ARENA_ENTRANCE},
    {"ZSZZ_ENTRANCE", ZSZZ_ENTRANCE},
    {"GUILD_ASPL_GUESS", GUILD_ASPL_GUESS},
    {"BAG_DEBRIS_TOGGLE", BAG_DEBRIS_TOGGLE},
    {"LOBBY_PK_BUTTON", LOBBY_PK_BUTTON},
    {"LOBBY_DAILY_DUNGEON_BUTTON", LOBBY_DAILY_DUNGEON_BUTTON},
    {"LOBBY_FUSION_BUTTON", LOBBY_FUSION_BUTTON},
    {"LOBBY_SUMMON_BUTTON", LOBBY_SUMMON_BUTTON},
    {"LOBBY_OUTLAND_BUTTON", LOBBY_OUTLAND_BUTTON},
    {"TOP_INFO_BAG_BUTTON", TOP_INFO_BAG_BUTTON},
    {"TOP_INFO_WELFARE_BUTTON", TOP_INFO_WELFARE_BUTTON},
    {"TOP_INFO__FRIEND", TOP_INFO__FRIEND},
    {"TOP_INFO__HOLIDAY", TOP_INFO__HOLIDAY},
    {"TOP_INFO_GIFT_BUTTON", TOP_INFO_GIFT_BUTTON},
    {"TOP_INFO__RANK", TOP_INFO__RANK},
    {"TOP_INFO__TASK", TOP_INFO__TASK},
    {"TOP_INFO__FIRST_CHARGE", TOP_INFO__FIRST_CHARGE},
    {"TOP_INFO__CHECKBOARD", TOP_INFO__CHECKBOARD},
    {"TOP_INFO_PRIVILEGE_BUTTON", TOP_INFO_PRIVILEGE_BUTTON},
    {"TOP_INFO__USER_BACK", TOP_INFO__USER_BACK},
    {"TOP_INFO__MAIL", TOP_INFO__MAIL},
    {"TOP_INFO__RIGHT_BUTTON_GROUP", TOP_INFO__RIGHT_BUTTON_GROUP},
    {"TOP_INFO__MONTH", TOP_INFO__MONTH},
    {"TOP_INFO_LONGHUN", TOP_INFO_LONGHUN},
    {"PROFRESSION_WIZARD", PROFRESSION_WIZARD},
    {"PROFRESSION_ARCHER", PROFRESSION_ARCHER},
    {"PROFRESSION_SKY", PROFRESSION_SKY},
    {"PROFRESSION_SOLDIER", PROFRESSION_SOLDIER},
    {"WELFARE_TURNTABLE_FREE", WELFARE_TURNTABLE_FREE},
    {"WELFARE_NUTEXIANLI", WELFARE_NUTEXIANLI},
    {"WELFARE_TANXIAN", WELFARE_TANXIAN},
    {"WELFARE_TANXIAN_RECEIVE", WELFARE_TANXIAN_RECEIVE},
    {"WELFARE_RETURNTABLE", WELFARE_RETURNTABLE},
    {"GUILD_DUNGEON_ENTER", GUILD_DUNGEON_ENTER},
    {"GUILD_DUNGEON_OPEN", GUILD_DUNGEON_OPEN},
    {"GUILD_APPLE_SCHEDULE", GUILD_APPLE_SCHEDULE},
    {"GUILD_WAR_SCHDULE", GUILD_WAR_SCHDULE},
    {"GUILD_APPLE_MOBAI", GUILD_APPLE_MOBAI},
    {"GUILD_APPLE_PAIQIAN_BUFF", GUILD_APPLE_PAIQIAN_BUFF},
    {"GUILD_APPLE_PAIQIAN_HERO", GUILD_APPLE_PAIQIAN_HERO},
    {"GUILD_DUNGEON_FIGHT", GUILD_DUNGEON_FIGHT},
    {"GUILD_WAR_GUESS", GUILD_WAR_GUESS},
    {"COUNTRY_WAR_TEAM", COUNTRY_WAR_TEAM},
    {"COUNTRY_WAR_TASK", COUNTRY_WAR_TASK},
    {"COUNTRY_WAR_SHOP", COUNTRY_WAR_SHOP},
    {"COUNTRY_WAR_MESSAGE", COUNTRY_WAR_MESSAGE},
    {"COUNTRY_WAR_ZHAN_KUAN", COUNTRY_WAR_ZHAN_KUAN},
    {"COUNTRY_WAR_MING_REN_TANG", COUNTRY_WAR_MING_REN_TANG},
    {"FRIEND_DIALOG__REQUEST", FRIEND_DIALOG__REQUEST},
    {"ACTIVITY_HOLIDAY__TOGGLE_GOODS_EXCHANGE", ACTIVITY_HOLIDAY__TOGGLE_GOODS_EXCHANGE},
    {"ACTIVITY_HOLIDAY__TOGGLE_LOGIN", ACTIVITY_HOLIDAY__TOGGLE_LOGIN},
    {"ACTIVITY_HOLIDAY__TOGGLE_GIFT", ACTIVITY_HOLIDAY__TOGGLE_GIFT},
    {"ACTIVITY_HOLIDAY__TOGGLE_SUMMON_SCORE", ACTIVITY_HOLIDAY__TOGGLE_SUMMON_SCORE},
    {"ARENA_RANK_ICON", ARENA_RANK_ICON},
    {"KFHD_KFCZ", KFHD_KFCZ},
    {"KFHD_KFLXCZ", KFHD_KFLXCZ},
    {"KFHD_QMKH", KFHD_QMKH},
    {"KFHD_TSHJ", KFHD_TSHJ},
    {"KFHD_TSJL_R", KFHD_TSJL_R},
    {"KFHD_TSJL_R_PLUS", KFHD_TSJL_R_PLUS},
    {"KFHD_TSJL_SR", KFHD_TSJL_SR},
    {"KFHD_TSJL_SR_PLUS", KFHD_TSJL_SR_PLUS},
    {"KFHD_TSJL_SSR", KFHD_TSJL_SSR},
    {"KFHD_TSJL_SSR_PLUS", KFHD_TSJL_SSR_PLUS},
    {"KFHD_TSJL", KFHD_TSJL},
    {"KFHD_KFXF", KFHD_KFXF},
    {"PACKAGE_CENTER__SKIN_TOGGLE", PACKAGE_CENTER__SKIN_TOGGLE},
    {"PACKAGE_CENTER__SKIN_NORMAL_TOGGLE", PACKAGE_CENTER__SKIN_NORMAL_TOGGLE},
    {"PACKAGE_CENTER__SKIN_ACTIVITY_TOGGLE", PACKAGE_CENTER__SKIN_ACTIVITY_TOGGLE},
    {"PACKAGE_CENTER__MONTH_LIMIT_TOGGLE", PACKAGE_CENTER__MONTH_LIMIT_TOGGLE},
    {"PACKAGE_CENTER__WEEK_LIMIT_TOGGLE", PACKAGE_CENTER__WEEK_LIMIT_TOGGLE},
    {"PACKAGE_CENTER__GEM_TOGGLE", PACKAGE_CENTER__GEM_TOGGLE},
    {"PACKAGE_CENTER__GEM_PANEL_VIP", PACKAGE_CENTER__GEM_PANEL_VIP},
    {"ADVENTURE_ENTRANCE", ADVENTURE_ENTRANCE},
    {"ABYSS_ENTRANCE", ABYSS_ENTRANCE},
    {"WORLD_BOSS_ENTRANCE", WORLD_BOSS_ENTRANCE},
    {"SKY_TOWER__ENTRANCE", SKY_TOWER__ENTRANCE},
    {"TRIAL_ENTRANCE", TRIAL_ENTRANCE},
    {"HERO__TOGGLE_GEM", HERO__TOGGLE_GEM},
    {"HERO__GEM_AUTO_DRESS", HERO__GEM_AUTO_DRESS},
    {"HERO_FAVORABILITY", HERO_FAVORABILITY},
    {"HERO__TOGGLE_SKILL", HERO__TOGGLE_SKILL},
    {"HERO__AWAKE_BUTTUN", HERO__AWAKE_BUTTUN},
    {"HERO_GOD_AWAKE_BUTTON_HIGH", HERO_GOD_AWAKE_BUTTON_HIGH},
    {"HERO__TOGGLE_TRAIN", HERO__TOGGLE_TRAIN},
    {"HERO__TRAIN_BUTTON", HERO__TRAIN_BUTTON},
    {"HERO__TRAIN_BREAK_BUTTON", HERO__TRAIN_BREAK_BUTTON},
    {"HERO__TOGGLE_SPECIAL_ARMOR", HERO__TOGGLE_SPECIAL_ARMOR},
    {"HERO__SPECIAL_ARMOR_AUTO_DRESS", HERO__SPECIAL_ARMOR_AUTO_DRESS},
    {"HERO__TOGGLE_ARMOR", HERO__TOGGLE_ARMOR},
    {"HERO__ARMOR_BUTTON_DRESS", HERO__ARMOR_BUTTON_DRESS},
    {"HERO__ARMOR_AUTO_DRESS_DRESS", HERO__ARMOR_AUTO_DRESS_DRESS},
    {"HERO__RELIC_SLOT", HERO__RELIC_SLOT},
    {"HERO__ARMOR_BUTTON_ARMOR", HERO__ARMOR_BUTTON_ARMOR},
    {"HERO__ARMOR_AUTO_DRESS_ARMOR", HERO__ARMOR_AUTO_DRESS_ARMOR},
    {"HERO_PALACE_TOGGLE_SKIN", HERO_PALACE_TOGGLE_SKIN},
    {"HERO_PALACE_HERO_CAN_LINEUP", HERO_PALACE_HERO_CAN_LINEUP},
    {"HERO_PALACE_TOGGLE_AWAKE", HERO_PALACE_TOGGLE_AWAKE},
    {"HERO_PALACE_ONEKEY_COLLECT", HERO_PALACE_ONEKEY_COLLECT},
    {"HERO_GOD_AWAKE_BUTTON", HERO_GOD_AWAKE_BUTTON},
    {"HERO_ARCHIVE_TOGGLE_PALACE", HERO_ARCHIVE_TOGGLE_PALACE},
    {"HERO_ARCHIVE__TOGGLE_HERO", HERO_ARCHIVE__TOGGLE_HERO},
    {"HERO_ARCHIVE__TOGGLE_SKIN", HERO_ARCHIVE__TOGGLE_SKIN},
    {"HEOR_ARCHIVE_TOGGLE_TALENT", HEOR_ARCHIVE_TOGGLE_TALENT},
    {"RANK_ARENA_TOGGLE", RANK_ARENA_TOGGLE},
    {"RANK_ARENA_BUTTON", RANK_ARENA_BUTTON},
    {"TASK_DIALOG__TOGGLE_ACHIVEMENT", TASK_DIALOG__TOGGLE_ACHIVEMENT},
    {"TASK_DIALOG__TOGGLE_DAILY", TASK_DIALOG__TOGGLE_DAILY},
    {"TASK_DIALOG__TOGGLE_MAIN", TASK_DIALOG__TOGGLE_MAIN},
    {"HONOR_ARENA_SIGN_UP", HONOR_ARENA_SIGN_UP},
    {"HONOR_ARENA_GUESS", HONOR_ARENA_GUESS},
    {"WORLD_BOSS_CHANGE_NUM", WORLD_BOSS_CHANGE_NUM},
    {"CHECKBOARD_SCENE__BUTTON", CHECKBOARD_SCENE__BUTTON},
    {"PRIVILEGE_GEM_HUNTER", PRIVILEGE_GEM_HUNTER},
    {"PRIVILEGE_GROWTH", PRIVILEGE_GROWTH},
    {"PRIVILEGE_HOLYCORE_HUNTER", PRIVILEGE_HOLYCORE_HUNTER},
    {"PRIVILEGE_BOUNTY_SOCIETY", PRIVILEGE_BOUNTY_SOCIETY},
    {"PRIVILEGE_MONTH", PRIVILEGE_MONTH},
    {"OUTLAND_WARCRAFT_CITY", OUTLAND_WARCRAFT_CITY},
    {"OUTLAND_ANIMAL_ENTRANCE", OUTLAND_ANIMAL_ENTRANCE},
    {"OUTLAND_ANIMAL_ACQUIRE", OUTLAND_ANIMAL_ACQUIRE},
    {"OUTLAND_ANIMAL_STORY", OUTLAND_ANIMAL_STORY},
    {"USER_BACK_LOGIN", USER_BACK_LOGIN},
    {"USER_BACK_TRIAL", USER_BACK_TRIAL},
    {"USER_BACK_GIFT", USER_BACK_GIFT},
    {"USER_BACK_NEW_ENTRY", USER_BACK_NEW_ENTRY},
    {"SUMMON_TAB_HERO", SUMMON_TAB_HERO},
    {"SUMMON_HERO_GIFT_1", SUMMON_HERO_GIFT_1},
    {"SUMMON_HERO_GIFT_2", SUMMON_HERO_GIFT_2},
    {"SUMMON_HERO_GIFT_3", SUMMON_HERO_GIFT_3},
    {"SUMMON_HERO_GIFT_4", SUMMON_HERO_GIFT_4},
    {"SUMMON_HERO_GIFT_5", SUMMON_HERO_GIFT_5},
    {"SUMMON_HERO_FREE_1", SUMMON_HERO_FREE_1},
    {"SUMMON_HERO_FREE_2", SUMMON_HERO_FREE_2},
    {"SUMMON_HERO_FREE_3", SUMMON_HERO_FREE_3},
    {"SUMMON_HERO_FREE_4", SUMMON_HERO_FREE_4},
    {"SUMMON_HERO_FREE_5", SUMMON_HERO_FREE_5},
    {"SUMMON_HERO_TEN_1", SUMMON_HERO_TEN_1},
    {"SUMMON_HERO_TEN_2", SUMMON_HERO_TEN_2},
    {"SUMMON_HERO_TEN_3", SUMMON_HERO_TEN_3},
    {"SUMMON_HERO_TEN_4", SUMMON_HERO_TEN_4},
    {"SUMMON_HERO_TEN_5", SUMMON_HERO_TEN_5},
    {"SUMMON_TAB_RELIC", SUMMON_TAB_RELIC},
    {"SUMMON_RELIC_TEN", SUMMON_RELIC_TEN},
    {"ZSZZ_SIGN_UP", ZSZZ_SIGN_UP},
    {"MAIN_MENU__HERO", MAIN_MENU__HERO},
    {"MAIN_MENU__HOME", MAIN_MENU__HOME},
    {"MAIN_MENU__GUILD", MAIN_MENU__GUILD},
    {"LONGHUN_ITEM", LONGHUN_ITEM},
    {"GUILD_ASPL_SIGN_UP", GUILD_ASPL_SIGN_UP},
    {"BAG_DEBRIS", BAG_DEBRIS},
    {"HERO_PALACE_PANEL_QUALITY_TOGGLE", HERO_PALACE_PANEL_QUALITY_TOGGLE},
    {"GUILD_APPLE_SIGN_UP", GUILD_APPLE_SIGN_UP},
    {"GUILD_APPLE_PAIQIAN", GUILD_APPLE_PAIQIAN},
    {"GUILD_APPLE_SUPPORT", GUILD_APPLE_SUPPORT},
    {"GUILD_WAR_SIGN_UP", GUILD_WAR_SIGN_UP},
    {"COUNTRY_WAR_SIGN_UP", COUNTRY_WAR_SIGN_UP},
    {"FRIEND_DIALOG__CHAT", FRIEND_DIALOG__CHAT},
    {"HERO__GEM_SLOT", HERO__GEM_SLOT},
    {"HERO_PALACE_SKIN_SLOT", HERO_PALACE_SKIN_SLOT},
    {"HERO_PALACE_HERO", HERO_PALACE_HERO},
    {"HERO_PALACE_AWAKE_SLOT", HERO_PALACE_AWAKE_SLOT},
    {"HERO__TRAIN__VIRTUAL", HERO__TRAIN__VIRTUAL},
    {"HERO__SPECIAL_ARMOR_SLOT", HERO__SPECIAL_ARMOR_SLOT},
    {"HERO_ARCHIVE__HERO", HERO_ARCHIVE__HERO},
    {"HEOR_ARCHIVE_PANEL_TALENT__BTN", HEOR_ARCHIVE_PANEL_TALENT__BTN},
    {"HERO__DRESS_SLOT", HERO__DRESS_SLOT},
    {"HERO__ARMOR_SLOT", HERO__ARMOR_SLOT},
    {"HERO_SKIN_COLLECT_REDDOT", HERO_SKIN_COLLECT_REDDOT},
    {"HONOR_ARENA_POINT", HONOR_ARENA_POINT},
    {"ANIMAL_MAP_SLOT", ANIMAL_MAP_SLOT},
    {"USER_BACK_TRIAL_DAY", USER_BACK_TRIAL_DAY},
    {"USER_BACK_TRIAL_ACTIVE", USER_BACK_TRIAL_ACTIVE},
    {"ZSZZ_CAN_GET_REWARD_VOID", ZSZZ_CAN_GET_REWARD_VOID},
    {"ZSZZ_FIGHT_COUNT_VOID", ZSZZ_FIGHT_COUNT_VOID},
}};

}  // namespace Tavrel::RedDotNodes
