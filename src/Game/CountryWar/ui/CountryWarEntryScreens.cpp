/*
 * Covers the way into the country war: the season preview pop-up, the sign-up scene, the hours of
 * a war day and the preheat scene. At load time the preview's set-up is registered with the proxy;
 * once run, it watches season updates and opens the preview at most once a day per account. The
 * preview's enter button asks the server for the war's state and then routes by the guild's
 * standing. The sign-up and preheat scenes redraw from the proxy on each info update and go to the
 * lobby if the player is removed from the guild. Subscriptions made on show are undone on hide.
 */
#include "Game/CountryWar/ui/CountryWarEntryScreens.h"

#include "Game/Arena/ZSZZProxy.h"
#include "Game/CountryWar/CountryWarCommand.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "Game/CountryWar/CountryWarScreens.h"
#include "Game/CountryWar/CountryWarUtils.h"
#include "Game/CountryWar/ui/CountryWarWidgets.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Guild/GuildScreens.h"
#include "Game/Guild/GuildUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyLoginPopupManager.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "engine/ui/Button.h"
#include "engine/util/Format.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScenePopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace {

// Each constant pairs a screen class with its layout path and takes effect by being constructed,
// although nothing below reads it by name.
const Tavrel::ScreenClass<CountryWarPreviewUIDialog> kPreview{"CountryWar/CountryWarPreviewUIDialog"};
const Tavrel::ScreenClass<CountryWarSignUpUIScene> kSignUp{"CountryWar/CountryWarSignUpUIScene"};
const Tavrel::ScreenClass<CountryWarDailyTimeUIDialog> kDailyTime{"CountryWar/CountryWarDailyTimeUIDialog"};
const Tavrel::ScreenClass<CountryWarPreheatUIScene> kPreheat{"CountryWar/CountryWarPreheatUIScene"};
const Tavrel::ScreenClass<CountryWarActivityUIScene> kActivity{"CountryWar/CountryWarActivityUIScene"};
// Lets other code open the scene through a CountryWarSignUpScreen value without knowing the scene
// class. The value itself is ignored.
const Tavrel::ScreenEntry<CountryWarSignUpScreen> kSignUpEntry{
    [](const CountryWarSignUpScreen&) { CountryWarSignUpUIScene::Open(); }};

// A day on which the device's greetings were marked shown (the journeys start so), for every account.
constexpr const char* kPreviewMarked = "CountryWarPreviewUIDialog";

// The login reply runs the preview's one-time set-up through the holder; the preview is one of the day's
// greetings.
const bool kPreviewHooked = [] {
    // This runs during static initialization, so both registrations must work before main starts
    // and can't count on globals of other source files being constructed.
    CountryWarProxy::SetPreviewInitialize(&CountryWarPreviewUIDialog::Initialize);
    LobbyLoginPopupManager::AddDailyGreetingMark(
        [](int32_t when) { Tavrel::LocalData::getInstance().setInt(kPreviewMarked, when); });
    return true;
}();

constexpr int kHelpFaq = 186920;
constexpr int kPreheatFaq = 1888888;
// The lowest player level that gets the preview: level 11 is passed over, level 12 qualifies.
constexpr int32_t kPreviewLevel = 12;
// The preview and the sign-up scene read the same display row, so both promise the same rewards.
constexpr int32_t kRewardRow = 1;

CountryWarProxy& war() { return CountryWarProxy::getInstance(); }

std::string seasonOrdinal(int32_t season) { return Lang::format("第N届", season); }

// An hour of the day as "09:00".
std::string hours(int32_t hour) { return (hour < 10 ? "0" : "") + std::to_string(hour) + ":00"; }

// A guild object with an empty gid counts as no guild, so testing the pointer alone is not enough.
bool hasGuild() {
    const auto& guild = GuildProxy::getInstance().Guild();
    return guild && !guild->gid().empty();
}

}  // namespace

// ---- season preview ----

std::string CountryWarPreviewUIDialog::ShownKey() { return User::uid + "CountryWarPreviewUIDialog"; }

void CountryWarPreviewUIDialog::Initialize() {
    // A repeated call must not attach the season check a second time.
    if (_has_init) return;
    _has_init = true;
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_SEASON_UPDATE, {&CountryWarPreviewUIDialog::_CheckShow});
}

void CountryWarPreviewUIDialog::_CheckShow(const engine::Any&) {
    const auto& cfg = war().season_cfg();
    // A failed condition leaves no mark, so a later season update on the same day can still open
    // the preview, for example after the player has reached the level.
    if (!cfg || User::level < kPreviewLevel || !GuildUtils::IsGuildLevelEnough(cfg->guild_level_condition())) return;
    auto& store = Tavrel::LocalData::getInstance();
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    // Either mark blocks the preview: this account's last showing or the device-wide greeting
    // mark. With 864000 as today's time, a mark of 900000 is later and blocks; the next day's
    // 950400 is past it, so the preview may open again.
    if (store.getInt(ShownKey()) > today || store.getInt(kPreviewMarked) > today) return;
    // Written before the pop-up is created, so another season update on the same day finds the
    // mark and doesn't create a second one.
    store.setInt(ShownKey(), Tavrel::TimeUtil::now());
    Tavrel::ScenePopUpManager::Create<CountryWarPreviewUIDialog>({}, Tavrel::DialogExclusiveLevel::COUNTRY_WAR_PREVIEW)
        .Limit("LobbyUIScene")
        .Limit("DungeonUIScene")
        .Show();
}

void CountryWarPreviewUIDialog::OnAwake() {
    CountryWarPreviewUIDialogGen::OnAwake();
    if (c_toggle_state) {
        auto* group = c_toggle_state->node()->getOrAddComponent<Tavrel::ToggleGroupEx>();
        // The children are taken as toggle items only if the group has none yet, so items already
        // set up are kept and a second pass adds no duplicates. Child order matters: OnShow picks
        // item 0 for the register stage and item 1 otherwise.
        if (group->_group_items.empty())
            for (std::size_t i = 0; i < c_toggle_state->node()->childCount(); ++i)
                group->_group_items.emplace_back(c_toggle_state->node()->child(i));
        _toggle_group = group;
    }
}

// Gives -1 when the layout has no state toggle.
int CountryWarPreviewUIDialog::state_index() const { return _toggle_group ? _toggle_group->current_index() : -1; }

void CountryWarPreviewUIDialog::OnShow() {
    CountryWarPreviewUIDialogGen::OnShow();
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_SEASON_UPDATE,
                                   {this, &CountryWarPreviewUIDialog::_OnSeason});
    if (CountryWarUtils::IsInRegisterStage()) {
        if (_toggle_group) _toggle_group->SetIndex(0, true);
        // Called once by hand so that the countdown is filled in at once and not only at the first
        // tick. Outside the register stage no countdown runs.
        _OnSecondUpdate();
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &CountryWarPreviewUIDialog::_OnSecondUpdate});
    } else if (_toggle_group) {
        _toggle_group->SetIndex(1, true);
    }
}

void CountryWarPreviewUIDialog::OnHide() {
    CountryWarPreviewUIDialogGen::OnHide();
    cw::returnIcons(ownerKey());
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &CountryWarPreviewUIDialog::_OnSecondUpdate});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_SEASON_UPDATE,
                                   {this, &CountryWarPreviewUIDialog::_OnSeason});
    // The static check is dropped too, so once the preview has been closed further season updates
    // don't reopen it. Initialize won't attach it again while _has_init is set.
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_SEASON_UPDATE, {&CountryWarPreviewUIDialog::_CheckShow});
}

void CountryWarPreviewUIDialog::_OnSeason(const engine::Any&) {
    const auto& cfg = war().season_cfg();
    if (!cfg) return;
    cw::setText(c_text_schedule, seasonOrdinal(cfg->season()));
    _ShowThing();
}

void CountryWarPreviewUIDialog::_ShowThing() {
    // Season updates can repeat while the preview is open, so the icons of the last fill go back
    // first.
    cw::returnIcons(ownerKey());
    auto row = CountryWarSeasonDisplayRewardConfig::Get(kRewardRow);
    if (!row) return;
    // Unlike the sign-up scene, which lists both kinds side by side, the preview shows only the
    // reward of the current kind of war.
    cw::showRewards(c_bonus_group ? c_bonus_group->node() : nullptr,
                    CountryWarUtils::IsCurrentPVP() ? row->pvp_reward : row->pve_reward, ownerKey());
}

void CountryWarPreviewUIDialog::_OnSecondUpdate() { cw::setText(c_count_down, CountryWarUtils::GetPrewarmTime()); }

void CountryWarPreviewUIDialog::_OnClickButton_Enter() {
    CountryWarPreviewUIDialogGen::_OnClickButton_Enter();
    // Ignores further taps while an entry is under way. With a guild, the flag stays set until
    // Route runs on the reply.
    if (_is_entering) return;
    _is_entering = true;
    if (!hasGuild()) {
        Tavrel::openScreen(GuildScreen{"6"});
        _is_entering = false;
    } else {
        // The callback is a static function because the dialog closes just below, before the reply
        // comes; it must not depend on this instance.
        CountryWarCommand::RequestGetInfo({&CountryWarPreviewUIDialog::Route});
    }
    onBtnCloseClick();
}

void CountryWarPreviewUIDialog::Route() {
    CountryWarCommand::OpenByStanding(true);
    _is_entering = false;
}

// ---- sign-up ----

void CountryWarSignUpUIScene::Open() { Tavrel::SceneManager::instance().pushScene<CountryWarSignUpUIScene>(); }

void CountryWarSignUpUIScene::OnAwake() {
    CountryWarSignUpUISceneGen::OnAwake();
    // Gives every reward slot a click-tips component, reusing one that is already there. An
    // unbound slot becomes a null entry, so the arrays keep their positions and each later use
    // tests for null.
    auto attach = [](const engine::Ref<Tavrel::UIBinder>& bound) -> UIThingClickTips* {
        return bound ? Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(bound->node()) : nullptr;
    };
    _lst_pve_things = {attach(c_uithinguitpl_pve_1), attach(c_uithinguitpl_pve_2), attach(c_uithinguitpl_pve_3)};
    _lst_pvp_things = {attach(c_uithinguitpl_pvp_1), attach(c_uithinguitpl_pvp_2), attach(c_uithinguitpl_pvp_3)};
}

void CountryWarSignUpUIScene::OnShowScene(const engine::Any& param) {
    // The tick, the kick-out notice and the info observer set up here are all taken down in
    // OnHideScene; a new one needs its counterpart there.
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &CountryWarSignUpUIScene::_OnSecondUpdate});
    CountryWarSignUpUISceneGen::OnShowScene(param);
    GuildProxy::getInstance().OnNotifyBeKickOut.add({this, &CountryWarSignUpUIScene::_OnNotifyBeKickOut});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_UPDATE_INFO,
                                   {this, &CountryWarSignUpUIScene::_UpdateInfo});
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::MAIN);
    _ShowBonus();
    // Fills in the countdown now instead of leaving it to the first tick.
    _OnSecondUpdate();
}

void CountryWarSignUpUIScene::OnHideScene() {
    CountryWarSignUpUISceneGen::OnHideScene();
    GuildProxy::getInstance().OnNotifyBeKickOut.remove({this, &CountryWarSignUpUIScene::_OnNotifyBeKickOut});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_UPDATE_INFO,
                                   {this, &CountryWarSignUpUIScene::_UpdateInfo});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &CountryWarSignUpUIScene::_OnSecondUpdate});
}

// The filling step only switches on slots that receive a thing, so without this a shorter reward
// list would leave old icons visible.
void CountryWarSignUpUIScene::_HideThing() {
    for (auto* icon : _lst_pve_things)
        if (icon) icon->node()->setActive(false);
    for (auto* icon : _lst_pvp_things)
        if (icon) icon->node()->setActive(false);
}

void CountryWarSignUpUIScene::_ShowBonus() {
    _HideThing();
    auto row = CountryWarSeasonDisplayRewardConfig::Get(kRewardRow);
    if (!row) return;
    auto fill = [](const std::array<UIThingClickTips*, 3>& icons, const std::string& items) {
        // A reward string that can't be turned into things counts as an empty list, which leaves
        // its slots hidden.
        auto things = ThingFactory::CreateThings(items, false).value_or(std::vector<ThingPtr>{});
        // Bounded by both lists: two things in three slots leave the third hidden, and of five
        // things only the first three are shown.
        for (std::size_t i = 0; i < icons.size() && i < things.size(); ++i) {
            if (!icons[i] || !things[i]) continue;
            icons[i]->node()->setActive(true);
            icons[i]->showThing(things[i]);
        }
    };
    fill(_lst_pve_things, row->pve_reward);
    fill(_lst_pvp_things, row->pvp_reward);
}

void CountryWarSignUpUIScene::_OnSecondUpdate() { cw::setText(c_count_down, CountryWarUtils::GetPrewarmTime()); }

void CountryWarSignUpUIScene::_UpdateInfo(const engine::Any&) {
    const auto& cfg = war().season_cfg();
    // Without a season config PVP counts as closed, so its button stays hidden and the not-open
    // picture shows.
    const bool pvp_open = cfg && cfg->is_pvp_open() != 0;
    cw::show(c_button_pvp_signup, pvp_open);
    cw::show(c_image_not_open, !pvp_open);
    if (cfg) cw::setText(c_text_schedule, seasonOrdinal(cfg->season()));
    const auto& guild = GuildProxy::getInstance().Guild();
    // Without a guild the PVE label carries the hint to join one, and the sign-up state below
    // isn't evaluated.
    if (!guild) return cw::setText(c_text_sign_up, Lang::get("请先加入公会"));
    // The presence of season_info is what marks the guild as signed up; _SignUp tests the same
    // thing.
    if (const auto& info = war().season_info) {
        // The side the guild took reads "signed up"; the other one stops taking taps for good.
        const bool pvp = info->pvp();
        cw::setText(pvp ? c_text_pvp_sign_up : c_text_sign_up, Lang::get("已报名"));
        cw::setText(pvp ? c_text_sign_up : c_text_pvp_sign_up, Lang::get("报名"));
        const auto& other = pvp ? c_button_pve_signup : c_button_pvp_signup;
        if (other) other->setInteractable(false);
        cw::show(pvp ? c_image_pve_grey : c_image_pvp_grew, true);
        cw::show(pvp ? c_image_pve_yellow : c_image_pvp_yellow, false);
        return;
    }
    cw::setText(c_text_pvp_sign_up, Lang::get("报名"));
    // The shortfall is shown on the PVE label only. With a condition of 5, a guild of level 4
    // reads as too low and one of level 5 may sign up.
    if (cfg && guild->level() < cfg->guild_level_condition())
        cw::setText(c_text_sign_up, Lang::get("公会等级不足"));
    else
        cw::setText(c_text_sign_up, Lang::get("报名"));
}

// Both buttons end up here. The checks run in a fixed order and the first that fails picks the
// message, so a member of a guild below the level hears about the level, not about waiting for the
// leader.
void CountryWarSignUpUIScene::_SignUp(bool pvp) {
    const auto& guild = GuildProxy::getInstance().Guild();
    if (!guild) return Prompt::autoAlert(Lang::get("请先加入公会"));
    if (war().season_info) return Prompt::autoAlert(Lang::get("已报名"));
    const auto& cfg = war().season_cfg();
    // If the season config hasn't arrived, the level check is skipped and the request is left to
    // the remaining checks.
    if (cfg && guild->level() < cfg->guild_level_condition())
        return Prompt::autoAlert(Lang::format("公会{0}级时开启", cfg->guild_level_condition()));
    if (!GuildProxy::getInstance().IsLeader()) return Prompt::autoAlert(Lang::get("等待会长报名"));
    Prompt::OKCancel options;
    // The request is sent from the OK callback only. The lambda copies pvp, since this function
    // has returned by the time the player answers.
    options.ok_click_callback = {this, [pvp] { CountryWarCommand::RequestSignup(pvp); }};
    // A tap beside the dialog doesn't close it, so the choice of war kind needs a deliberate
    // answer.
    options.click_mask_close = false;
    options.waiting_seconds = 3;
    Prompt::alertOKCancel(Lang::format("COUNTRY_WAR_SIGN_UP_CONFIRM_TIPS", pvp ? "PVP" : "PVE"), options);
}

void CountryWarSignUpUIScene::_OnClickButton_pve_signup() {
    CountryWarSignUpUISceneGen::_OnClickButton_pve_signup();
    _SignUp(false);
}

void CountryWarSignUpUIScene::_OnClickButton_pvp_signup() {
    CountryWarSignUpUISceneGen::_OnClickButton_pvp_signup();
    _SignUp(true);
}

void CountryWarSignUpUIScene::_OnClickButton_help() {
    CountryWarSignUpUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpFaq});
}

void CountryWarSignUpUIScene::_OnClickButton_return() {
    CountryWarSignUpUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

// Signing up needs a guild, so losing it ends the stay here: the player is told why and taken to
// the lobby.
void CountryWarSignUpUIScene::_OnNotifyBeKickOut() {
    Prompt::autoAlert(Lang::get("您已被踢出公会"));
    Tavrel::openScreen(LobbyScreen{});
}

// ---- the hours of a war day ----

void CountryWarDailyTimeUIDialog::OnAwake() {
    CountryWarDailyTimeUIDialogGen::OnAwake();
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // The hours come from the global config, so writing them once on awake is enough. A start of 9
    // and an end of 21 read as "09:00-21:00".
    cw::setText(c_strategy_time,
                hours(global.COUNTRY_WAR_STRATEGY_START_TIME) + "-" + hours(global.COUNTRY_WAR_STRATEGY_END_TIME));
    cw::setText(c_battle_time,
                hours(global.COUNTRY_WAR_BATTLE_START_TIME) + "-" + hours(global.COUNTRY_WAR_BATTLE_END_TIME));
    cw::setText(c_settle_time, hours(global.COUNTRY_WAR_SETTLE_TIME));
}

// ---- preheat ----

void CountryWarPreheatUIScene::OnAwake() {
    CountryWarPreheatUISceneGen::OnAwake();
    // The bound icon is hidden because OnShowScene puts the rewards into the bonus group.
    cw::show(c_uithinguitpl, false);
}

void CountryWarPreheatUIScene::OnShowScene(const engine::Any& param) {
    CountryWarPreheatUISceneGen::OnShowScene(param);
    GuildProxy::getInstance().OnNotifyBeKickOut.add({this, &CountryWarPreheatUIScene::_OnNotifyBeKickOut});
    Observer::getInstance().attach(ObserverCode::COUNTRY_WAR_UPDATE_INFO,
                                   {this, &CountryWarPreheatUIScene::_UpdateInfo});
    // Clears whatever this scene still holds under its key, so showing it again doesn't add a
    // second set of icons.
    cw::returnIcons(ownerKey());
    // The rewards come from row 1 of the rank reward table used here, not from the season display
    // row of the preview and sign-up. Without that row the group stays empty.
    if (auto row = ZszzRankRewardConfig::Get(1))
        cw::showRewards(c_bonus_group ? c_bonus_group->node() : nullptr, row->reward, ownerKey());
}

void CountryWarPreheatUIScene::OnHideScene() {
    CountryWarPreheatUISceneGen::OnHideScene();
    GuildProxy::getInstance().OnNotifyBeKickOut.remove({this, &CountryWarPreheatUIScene::_OnNotifyBeKickOut});
    Observer::getInstance().detach(ObserverCode::COUNTRY_WAR_UPDATE_INFO,
                                   {this, &CountryWarPreheatUIScene::_UpdateInfo});
    cw::returnIcons(ownerKey());
}

void CountryWarPreheatUIScene::_UpdateInfo(const engine::Any&) {
    const auto& info = war().season_info;
    const auto& guild = GuildProxy::getInstance().Guild();
    // The season's texts all need its info, so nothing is written until it is there; the guild
    // rank also needs a guild and is otherwise left as it was.
    if (!info) return;
    cw::setText(c_text_season, Lang::format("COUNTRY_WAR_DESC_9", info->season()));
    cw::setText(c_text_open_time,
                Lang::format("COUNTRY_WAR_DESC_10", Tavrel::TimeUtil::GetStrMMDD(info->start_time())));
    cw::setText(c_text_qualification, Lang::format("COUNTRY_WAR_DESC_11", info->guild_level_condition()));
    if (guild) cw::setText(c_text_guild_rank, Lang::format("COUNTRY_WAR_DESC_12", guild->rank()));
}

void CountryWarPreheatUIScene::_OnClickButton_guild_rank() {
    CountryWarPreheatUISceneGen::_OnClickButton_guild_rank();
    Tavrel::openScreen(GuildScreen{"5"});
}

void CountryWarPreheatUIScene::_OnClickButton_help() {
    CountryWarPreheatUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kPreheatFaq});
}

void CountryWarPreheatUIScene::_OnClickButton_ok() {
    CountryWarPreheatUISceneGen::_OnClickButton_ok();
    // Confirming only leaves the scene, exactly as the return button does; nothing is sent to the
    // server.
    Tavrel::SceneManager::instance().popScene();
}

void CountryWarPreheatUIScene::_OnClickButton_return() {
    CountryWarPreheatUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

// The same reaction as in the sign-up scene; OnHideScene removes this listener, so only a shown
// scene answers.
void CountryWarPreheatUIScene::_OnNotifyBeKickOut() {
    Prompt::autoAlert(Lang::get("您已被踢出公会"));
    Tavrel::openScreen(LobbyScreen{});
}
