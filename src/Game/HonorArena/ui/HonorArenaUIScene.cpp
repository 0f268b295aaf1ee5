/*
 * Drives the arena's tabbed scene and three of its panels: sign-up, point fights and point
 * ranking. Showing the scene asks the shared data manager for a reload, and CheckMenuItemState
 * turns the manager's step, season and sign-up state into visible tabs and one active panel. The
 * panels read the manager when they draw: sign-up and point fights redraw on OnInfoReload and move
 * their countdown once a second, while the ranking fetches its list when shown. Listeners added in
 * OnShow are taken off in OnHide. Player actions go back through the manager, and its callbacks
 * redraw the panel or open the battle.
 */
#include "Game/HonorArena/ui/HonorArenaUIScene.h"

#include "Game/HonorArena/ui/HonorArenaShared.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Battle/SpineHero.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HonorArena/HonorArenaConfigs.h"
#include "Game/HonorArena/HonorArenaDataManager.h"
#include "Game/HonorArena/HonorArenaScreens.h"
#include "Game/HonorArena/ui/HonorArenaDialogs.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Login/EntryList.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "engine/text/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

const Tavrel::ScreenClass<HonorArenaUIScene> kScene{HonorArenaUIScene::PREFAB_PATH};
// Opening a HonorArenaScreen ends up in Open(), so a caller needs just that struct and not this
// scene's header. The struct's content is not read.
const Tavrel::ScreenEntry<HonorArenaScreen> kSceneEntry{[](const HonorArenaScreen&) { HonorArenaUIScene::Open(); }};

using honorarena::loadFrame;
using honorarena::openProfile;
using honorarena::setText;
using honorarena::show;
using Tavrel::TimeUtil;
using Step = HonorArenaStep;

constexpr int kFaqId = 72592;
constexpr const char* kSignUpFigure = "WEJL2";

HonorArenaDataManager& arena() { return HonorArenaDataManager::getInstance(); }

// An id without an entry gives an empty string, so a caller that wraps the name in brackets then
// shows "()".
std::string entryName(int32_t entry_id) {
    auto entry = EntryList::Get(static_cast<uint32_t>(entry_id));
    return entry ? entry->entry_name() : std::string{};
}

// The countdown of a panel to the end of the step: left untouched once the step has run out.
void showCountdown(const engine::Ref<engine::Text>& text) {
    if (!arena().hasStepInfo() || !text) return;
    // The end time is widened to 64 bits before the subtraction, so the difference is not worked
    // out in 32 bits.
    const std::string shown =
        honorArenaCountdown(int64_t{arena().info->step_info().timestamp_future()} - TimeUtil::now());
    if (!shown.empty()) text->setText(shown);
}

std::string seasonText() { return Lang::format("HONOR_ARENA_SEASON", arena().getSeason()); }

}  // namespace

// Splits seconds into hours, minutes and seconds: 93784 gives 26 hours with 184 seconds over,
// shown as "026 : 03 : 04". Exactly 0 still prints "000 : 00 : 00"; a negative value alone gives
// the empty string. Three digits is a minimum width, so 1000 hours or more simply take more room.
std::string honorArenaCountdown(int64_t left) {
    if (left < 0) return {};
    return fmt::format("{:03} : {:02} : {:02}", left / 3600, (left % 3600) / 60, left % 60);
}

// ---- sign-up ----

void PanelHonorArenaSignUp::OnAwake() {
    PanelSignUpUITplGen::OnAwake();
    _ui_pool = std::make_unique<Tavrel::SceneObjectPool<IconHero02UITpl>>();
    // The pool copies this icon, so it has to be set before _refreshTeam spawns anything.
    if (c_iconhero02uitpl) _ui_pool->SetTemplateObjectTemplate(c_iconhero02uitpl->node());
}

void PanelHonorArenaSignUp::OnShow() {
    PanelSignUpUITplGen::OnShow();
    // Subscribing covers later reloads, while the direct _refresh() at the end draws what the
    // manager already holds.
    arena().OnInfoReload.add({this, &PanelHonorArenaSignUp::_refresh});
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelHonorArenaSignUp::_updateTime});
    _refresh();
}

void PanelHonorArenaSignUp::OnHide() {
    // Listeners are removed by the same object and method pair that OnShow added, so the two lists
    // must be kept in step.
    arena().OnInfoReload.remove({this, &PanelHonorArenaSignUp::_refresh});
    if (_spine_hero) Tavrel::SpineManager::destroySpine(_spine_hero);
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelHonorArenaSignUp::_updateTime});
    PanelSignUpUITplGen::OnHide();
}

void PanelHonorArenaSignUp::_refresh() {
    // The figure is made before the step check, so it appears even while the arena info is still
    // missing. The null test keeps repeated refreshes from making a second one.
    if (!_spine_hero && c_sceneobject_hero_skin)
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kSignUpFigure, c_sceneobject_hero_skin->node(), true,
                                                                   Tavrel::SpineMaterialType::NOMRAL, false);
    if (!arena().hasStepInfo()) return;
    setText(c_text_season, seasonText());
    _updateTime();
    // Sign-up decides three things here: whether the button group shows, which countdown text is
    // used, and whose lineup is drawn, the manager's or this panel's own.
    const bool signed_up = arena().ifSignedUp();
    show(c_buttongroup_2, !signed_up);
    setText(c_text_tips, Lang::get(signed_up ? "HONOR_ARENA_POINT_COUNT_DOWN" : "HONOR_ARENA_SIGN_UP_COUNT_DOWN"));
    // The main lineup seeds the cache just while it is empty, so a reload does not throw away a
    // lineup the player has edited but not yet registered.
    if (_team_cache.empty()) _team_cache = HeroProxy::getInstance().main_hid;
    _refreshTeam(signed_up ? arena().getTeam() : _team_cache);
}

void PanelHonorArenaSignUp::_updateTime() { showCountdown(c_text_sign_up_time_remain); }

// Takes hero ids joined with '|' and rebuilds the icon row from the pool.
void PanelHonorArenaSignUp::_refreshTeam(const std::string& team) {
    if (!_ui_pool) return;
    // The old icons go back to the pool first; otherwise each refresh would add a second row
    // behind the first.
    _ui_pool->DespawnToHideLayer(0);
    engine::Node* parent = c_iconhero02uitpl ? c_iconhero02uitpl->node()->parent() : nullptr;
    const int max = Tavrel::CommonGlobalConfig::Instance().BATTLE_TEAM_HERO_COUNT_MAX;
    int shown = 0;
    for (const auto& hid : Tavrel::splitText(team, '|')) {
        HeroRef hero = HeroProxy::getInstance().getHero(hid);
        // An id that finds no hero is skipped without using up a place: "a|x|b" with x unknown
        // shows a and b. The limit counts icons shown, not ids read.
        if (!hero) continue;
        if (shown >= max) break;
        if (IconHero02UITpl* icon = _ui_pool->Spawn(parent, 0)) {
            // A reused node may still sit at its old place among its siblings, so each one is
            // moved to the end to keep the order of the lineup.
            icon->node()->setAsLastSibling();
            icon->UpdateTileListItemData(hero);
            ++shown;
        }
    }
}

void PanelHonorArenaSignUp::_OnClickbtn_edit() {
    PanelSignUpUITplGen::_OnClickbtn_edit();
    // The editor starts from the same lineup the panel displays: the manager's once signed up, the
    // local one before that.
    const std::string team = arena().ifSignedUp() ? arena().getTeam() : _team_cache;
    HeroLineupScreen lineup;
    lineup.heroes = Tavrel::splitText(team, '|');
    lineup.lock_main_hero = true;
    lineup.substitutes = true;
    lineup.lock_main_hero_drag = false;
    // The edited lineup comes back to onLineup as a list of ids, which joins it into the '|' form
    // again.
    lineup.commit = {this, &PanelHonorArenaSignUp::onLineup};
    Tavrel::openScreen(lineup);
}

void PanelHonorArenaSignUp::onLineup(const std::vector<std::string>& heroes) {
    std::string team;
    // The separator goes before every id but the first, so a, b, c becomes "a|b|c" and an empty
    // list stays an empty string.
    for (std::size_t i = 0; i < heroes.size(); ++i) team += (i ? "|" : "") + heroes[i];
    // A registered player's lineup is compared with the one the server holds, so a lineup whose save was
    // refused can be sent again; before sign-up only this panel's own lineup counts.
    const std::string& current = arena().ifSignedUp() ? arena().getTeam() : _team_cache;
    // This comparison has to come before the cache is overwritten: before sign-up, current may
    // refer to the cache itself, and the two would then always match.
    if (team == current) return Prompt::autoAlert(Lang::get("HONOR_ARENA_SAME_HERO_GROUP"));
    _team_cache = team;
    // Nothing is sent before sign-up. The lineup waits in the cache until the join button submits
    // it.
    if (!arena().ifSignedUp()) return _refreshTeam(_team_cache);
    engine::Ref<PanelHonorArenaSignUp> self{this};
    // The reply may come after the panel has gone, so the callback tests its handle first. It
    // draws the cache as it stands when the reply arrives, not a copy from the time of sending.
    arena().SaveSignUpInfo(_team_cache, {this, [self] {
                                             if (!self) return;
                                             self->_refreshTeam(self->_team_cache);
                                             Prompt::autoAlert(Lang::get("SUCCESS"));
                                         }});
}

void PanelHonorArenaSignUp::_OnClickbtn_join() {
    PanelSignUpUITplGen::_OnClickbtn_join();
    // Eligibility is tested before the confirmation, so a player who cannot sign up sees the
    // condition and no dialog.
    if (!arena().checkCanSign()) return Prompt::autoAlert(Lang::get("HONOR_ARENA_SIGN_UP_CONDITION"));
    engine::Ref<PanelHonorArenaSignUp> self{this};
    Prompt::OKCancel options;
    options.ok_click_callback = {
        this, [self] {
            if (!self) return;
            // The lineup is read when OK is pressed, not when the dialog opens. The success
            // message is bound to the manager instead of this panel, as it needs nothing from the
            // panel.
            arena().SaveSignUpInfo(self->_team_cache,
                                   {&arena(), [] { Prompt::autoAlert(Lang::get("HONOR_ARENA_SIGN_UP_SUCCESS")); }});
        }};
    Prompt::alertOKCancel(Lang::get("CONFIRM_SIGN_UP_HONOR_ARENA"), options);
}

void PanelHonorArenaSignUp::_OnClickButton_help() {
    PanelSignUpUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// ---- point fights ----

void HonorArenaPointEnemyUITpl::showEnemy(const ProtoMessage::MsgHonorArenaUserBriefInfo& enemy) {
    // The row keeps its own copy because the caller passes an element of a local vector that is
    // gone once _showEnemy returns. The click, fight and result handlers all read this copy.
    _enemy = std::make_shared<const ProtoMessage::MsgHonorArenaUserBriefInfo>(enemy);
    setText(c_text_point, std::to_string(enemy.point()));
    if (c_img_user_face) c_img_user_face->setSprite(Utils::loadUserFace(enemy.face(), ownerKey()));
    setText(c_text_fightpower, std::to_string(enemy.team_fight_power()));
    setText(c_text_level, "Lv." + std::to_string(enemy.level()));
    setText(c_text_user_name, enemy.name());
    setText(c_text_user_guild, "(" + entryName(enemy.entry_id()) + ")");
    loadFrame(c_image_face_frame, enemy.face_frame_id());
}

void HonorArenaPointEnemyUITpl::_OnClickbuttn_click() {
    HonorArenaPointEnemyUITplGen::_OnClickbuttn_click();
    if (_enemy) openProfile(_enemy->uid());
}

void HonorArenaPointEnemyUITpl::_OnClickbtn_fight() {
    HonorArenaPointEnemyUITplGen::_OnClickbtn_fight();
    // The sign-up test also guards the read of user_info() below, and a row that was never filled
    // has no opponent to fight.
    if (!_enemy || !arena().ifSignedUp()) return;
    // Despite its name, the count is treated as fights left: any value other than 0 starts a
    // fight, and 0 leads to the offer to buy more.
    if (arena().info->user_info().fight_count_today() != 0)
        return arena().Fight(_enemy->uid(), {this, &HonorArenaPointEnemyUITpl::onFought});
    Prompt::OKCancel options;
    options.ok_click_callback = {&arena(), [] { arena().PromptBuyFightCount(); }};
    Prompt::alertOKCancel(Lang::get("HONOR_ARENA_FIGHT_COUNT_BUY_TIPS"), options);
}

// Turns the manager's reply into a battle screen with the player as attacker and this row's
// opponent as defender.
void HonorArenaPointEnemyUITpl::onFought(int32_t point_change, const ProtoMessage::MsgLobbyBattleReport& report) {
    const bool win = report.report().is_attack_win();
    PvpBattleScreen battle;
    battle.attacker_name = User::name;
    battle.defender_name = _enemy ? _enemy->name() : std::string{};
    battle.report = std::make_shared<const ProtoMessage::MsgLobbyBattleReport>(report);
    battle.win = win;
    // Two rewards are listed: the point change under a text label of its own, and honor by its
    // money type with no label. The honor line stays after a defeat, with amount 0.
    battle.award = {{0, Lang::get("POINT"), point_change},
                    {static_cast<int32_t>(ServerShared::MoneyType::HONOR),
                     {},
                     win ? HonorArenaConstConfig::Instance().point_fight_honor_award : 0}};
    battle.result_type = FightResultType::PVP;
    Tavrel::openScreen(battle);
}

void PanelHonorArenaPointFight::OnAwake() {
    PanelScoreLeagueUITplGen::OnAwake();
    // Widgets missing from the prefab are left out, so the list can hold fewer than three rows.
    // Its order is the order in which opponents are filled in.
    for (const auto* row :
         {&c_honorarenapointenemyuitpl1, &c_honorarenapointenemyuitpl2, &c_honorarenapointenemyuitpl3})
        if (*row)
            _enemy_ui_list.push_back(
                Tavrel::SceneObjectEx::AddComponentIfNeeded<HonorArenaPointEnemyUITpl>((*row)->node()));
}

void PanelHonorArenaPointFight::OnShow() {
    PanelScoreLeagueUITplGen::OnShow();
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &PanelHonorArenaPointFight::_updateTime});
    arena().OnInfoReload.add({this, &PanelHonorArenaPointFight::_refresh});
    // The fight count has its own event, so a change of the count can update one label without
    // redrawing the whole panel.
    arena().FightCountChange.add({this, &PanelHonorArenaPointFight::_fightCountChange});
    _refresh();
}

void PanelHonorArenaPointFight::OnHide() {
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &PanelHonorArenaPointFight::_updateTime});
    arena().OnInfoReload.remove({this, &PanelHonorArenaPointFight::_refresh});
    arena().FightCountChange.remove({this, &PanelHonorArenaPointFight::_fightCountChange});
    PanelScoreLeagueUITplGen::OnHide();
}

void PanelHonorArenaPointFight::_updateTime() { showCountdown(c_text_time); }

void PanelHonorArenaPointFight::_refresh() {
    // Without step info the panel keeps what it shows; a later reload event calls this again.
    if (!arena().hasStepInfo()) return;
    _updateTime();
    setText(c_text_season, seasonText());
    const bool signed_up = arena().ifSignedUp();
    show(c_group_player_info, signed_up);
    show(c_text_out, !signed_up);
    // What follows reads the player's own arena record, which is used here just for a signed-up
    // player. Others see the season, the countdown and the c_text_out notice.
    if (!signed_up) return;
    const auto& user = arena().info->user_info();
    setText(c_text_user_name, fmt::format("Lv.{0} {1}", User::level, User::name));
    setText(c_text_fightpower,
            Lang::format("HONOR_ARENA_FIGHT_POWER", HeroProxy::getInstance().getFightValue(user.team())));
    setText(c_text_point, Lang::format("HONOR_ARENA_POINT", std::to_string(user.point())));
    // Until the player has fought for points, a hint takes the place of the rank number.
    setText(c_text_rank, Lang::format("HONOR_ARENA_RANK", user.point_fighted() ? std::to_string(user.point_rank())
                                                                               : Lang::get("HONOR_ARENA_RANK_TIPS")));
    const int32_t price = arena().getCurrentRefreshEnemyPrice();
    setText(c_text_price, price == 0 ? Lang::get("FREE") : std::to_string(price));
    _fightCountChange(user.fight_count_today());
    _showEnemy(user);
}

// Used by both _refresh and the FightCountChange event, so the label has one format whichever of
// them writes it.
void PanelHonorArenaPointFight::_fightCountChange(int32_t count) {
    setText(c_text_left_challenge_count, Lang::format("ARENA_CHALLENGE_COUNT", count));
}

void PanelHonorArenaPointFight::_showEnemy(const ProtoMessage::MsgHonorArenaUserInfo& user) {
    // An opponent list not marked valid leaves the rows as they are, neither cleared nor refilled.
    if (!user.enemy_valid()) return;
    // Sorting works on a copy, since the message belongs to the manager. Higher points come first
    // and equal points keep their received order: 10, 30, 30 becomes 30, 30, 10.
    std::vector<ProtoMessage::MsgHonorArenaUserBriefInfo> enemies(user.enemy().begin(), user.enemy().end());
    std::stable_sort(enemies.begin(), enemies.end(),
                     [](const auto& a, const auto& b) { return a.point() > b.point(); });
    show(c_text_enemy_list, !enemies.empty());
    show(c_text_no_enemy, enemies.empty());
    // Walks the rows, not the opponents: with two opponents and three rows the third row is
    // hidden, and opponents beyond the last row are not shown.
    for (std::size_t i = 0; i < _enemy_ui_list.size(); ++i) {
        HonorArenaPointEnemyUITpl* row = _enemy_ui_list[i];
        const bool filled = i < enemies.size();
        row->node()->setActive(filled);
        if (filled) row->showEnemy(enemies[i]);
    }
}

void PanelHonorArenaPointFight::_OnClickbtn_award() {
    PanelScoreLeagueUITplGen::_OnClickbtn_award();
    HonorArenaAwardUIDialog::Open(true);
}

void PanelHonorArenaPointFight::_OnClickbtn_refresh() {
    PanelScoreLeagueUITplGen::_OnClickbtn_refresh();
    Prompt::OKCancel options;
    engine::Ref<PanelHonorArenaPointFight> self{this};
    // The refresh is sent after the player confirms the price, and _refresh is handed over as the
    // callback so that the new opponents and price are drawn. The handle is tested because the
    // dialog may outlive the panel.
    options.ok_click_callback = {this, [self] {
                                     if (self) arena().RefreshEnemy({self.get(), &PanelHonorArenaPointFight::_refresh});
                                 }};
    Prompt::alertOKCancel(Lang::format("HONOR_ARENA_REFREASH_ENEMY_CHECK", arena().getCurrentRefreshEnemyPrice()),
                          options);
}

void PanelHonorArenaPointFight::_OnClickbtn_add_challenge_count() {
    PanelScoreLeagueUITplGen::_OnClickbtn_add_challenge_count();
    arena().PromptBuyFightCount();
}

void PanelHonorArenaPointFight::_OnClickbtn_report() {
    PanelScoreLeagueUITplGen::_OnClickbtn_report();
    HonorArenaFightReportUIDialog::Open();
}

// ---- point ranking ----

void HonorArenaUserRankUITpl::setInfo(const ProtoMessage::MsgHonorArenaUserBriefInfo& entry) {
    // The entry is copied so that a click can still find the uid after the received list has gone.
    _info = entry;
    if (auto* badge = RankValueUITpl::On(c_rankvalueuitpl)) badge->setRankValue(entry.rank());
    if (c_img_user_face) c_img_user_face->setSprite(Utils::loadUserFace(entry.face(), ownerKey()));
    // The player's own row works out its power from the arena lineup as it is now; other rows use
    // the figure sent with the entry.
    const int64_t power =
        entry.uid() == User::uid ? HeroProxy::getInstance().getFightValue(arena().getTeam()) : entry.team_fight_power();
    setText(c_text_fightpower, std::to_string(power));
    setText(c_text_point, std::to_string(entry.point()));
    loadFrame(c_image_face_frame, entry.face_frame_id());
    setText(c_text_user_name, "Lv." + std::to_string(entry.level()) + " " + entry.name());
    setText(c_text_user_guild, "(" + entryName(entry.entry_id()) + ")");
}

void HonorArenaUserRankUITpl::_OnClickbutton_info() {
    HonorArenaUserRankUITplGen::_OnClickbutton_info();
    // A row not yet filled has no uid, and the player's own row does not open the other-player
    // dialog.
    if (_info.uid().empty() || _info.uid() == User::uid) return;
    openProfile(_info.uid());
}

void PanelHonorArenaPointRank::OnAwake() {
    PanelScoreLeagueRankUITplGen::OnAwake();
    _pool = std::make_unique<Tavrel::SceneObjectPool<HonorArenaUserRankUITpl>>();
    // The row widget in the prefab serves as the template and must be set before _showRankList
    // spawns rows.
    if (c_honorarenauserrankuitpl) _pool->SetTemplateObjectTemplate(c_honorarenauserrankuitpl->node());
}

void PanelHonorArenaPointRank::OnShow() {
    PanelScoreLeagueRankUITplGen::OnShow();
    // The zone to ask for comes from the arena info, so without step info no request is made. The
    // list is fetched on showing and this panel does not listen for reloads.
    if (arena().hasStepInfo())
        arena().FetchPointRankList(arena().info->user_server_zone(), {this, &PanelHonorArenaPointRank::_showRankList});
}

void PanelHonorArenaPointRank::_showRankList(const ProtoMessage::MsgHonorArenaUserBriefInfoList& list) {
    if (!_pool) return;
    // Rows of the previous list return to the pool before the new ones are spawned, so repeated
    // replies do not pile up.
    _pool->DespawnToHideLayer(0);
    show(c_text_no_user, list.list().empty());
    engine::Node* content = c_scroll_view_content ? c_scroll_view_content->node() : nullptr;
    for (const auto& entry : list.list())
        if (HonorArenaUserRankUITpl* row = _pool->Spawn(content, 0)) {
            // Moving each row to the end keeps the list in the order received, whatever place a
            // reused node had before.
            row->node()->setAsLastSibling();
            row->node()->setName("Rank_" + entry.uid());
            row->setInfo(entry);
        }
}

// ---- scene ----

void HonorArenaUIScene::Open() { Tavrel::SceneManager::instance().pushScene<HonorArenaUIScene>(); }

void HonorArenaUIScene::OnAwake() {
    HonorPVPUISceneGen::OnAwake();
    // The pointer argument serves only to tell the lambda which panel class to add; it is null and
    // never dereferenced. A missing host gives a null panel, which _showPanel and shownPanel both
    // allow for.
    auto attach = [](const engine::Ref<Tavrel::UIBinder>& host, auto* type) {
        using Panel = std::remove_pointer_t<decltype(type)>;
        return host ? Tavrel::SceneObjectEx::AddComponentIfNeeded<Panel>(host->node()) : nullptr;
    };
    _panel_sign_up = attach(c_panelsignupuitpl, static_cast<PanelHonorArenaSignUp*>(nullptr));
    _panel_history = attach(c_paneldisplayuitpl, static_cast<PanelHonorArenaHistory*>(nullptr));
    _panel_promotion = attach(c_panelpromotionleagueuitpl, static_cast<PanelHonorArenaPromotionFight*>(nullptr));
    _panel_point = attach(c_panelscoreleagueuitpl, static_cast<PanelHonorArenaPointFight*>(nullptr));
    _panel_point_rank = attach(c_panelscoreleaguerankuitpl, static_cast<PanelHonorArenaPointRank*>(nullptr));
    // Entries may be null. A panel left out of this list would never be hidden when another one is
    // chosen.
    _panel_list = {_panel_sign_up, _panel_history, _panel_promotion, _panel_point, _panel_point_rank};
    // This is a single slot filled by assignment, not an event with add and remove, so a newly
    // built scene takes it over. It is set last because the callback uses the panels attached
    // above.
    arena().CheckMenuItemState = {this, &HonorArenaUIScene::CheckMenuItemState};
}

void HonorArenaUIScene::OnShowScene(const engine::Any& param) {
    HonorPVPUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    arena().ReloadInfo();
    // Picks the tabs at once from what the manager holds at this point; the manager can call the
    // same method again through the slot set in OnAwake.
    CheckMenuItemState();
    // The user id is part of the key, so accounts sharing a device keep separate visit times.
    Tavrel::LocalData::getInstance().setInt(User::uid + HonorArenaDataManager::kVisitKey, TimeUtil::now());
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HONOR_ARENA_POINT, false);
}

// Hides the step tabs, then shows those that fit the current step and selects one. For a step in
// range this also moves the player back to that step's panel, even from the history tab.
void HonorArenaUIScene::CheckMenuItemState() {
    const int32_t step = arena().getStep();
    const bool signed_up = arena().ifSignedUp();
    show(c_toggle_history, arena().getSeason() > 1);
    for (const auto* tab : {&c_toggle_join, &c_toggle_point, &c_toggle_point_rank, &c_toggle_64_2, &c_toggle_2_1})
        show(*tab, false);
    // The panel is switched directly and not left to the tab's handler, so it appears even if the
    // tab widget is missing. Should setIsOn call the handler, showing the same panel again changes
    // nothing.
    auto select = [this](const engine::Ref<engine::Toggle>& tab, Tavrel::UITemplate* panel) {
        show(tab, true);
        _showPanel(panel);
        if (tab) tab->setIsOn(true);
    };
    // A step outside the known range leaves the step tabs hidden and the current panel untouched.
    if (step < 0 || step > static_cast<int32_t>(Step::WAITING_NEXT_SEASON)) return;
    if (step == static_cast<int32_t>(Step::SIGN_UP)) return select(c_toggle_join, _panel_sign_up);
    // A signed-up player gets both tabs and starts on the fights; anyone else gets the ranking
    // alone.
    if (step == static_cast<int32_t>(Step::POINT)) {
        show(c_toggle_point, signed_up);
        show(c_toggle_point_rank, true);
        return signed_up ? select(c_toggle_point, _panel_point) : select(c_toggle_point_rank, _panel_point_rank);
    }
    // The remaining steps are split by number, so the order of the enum matters: up to
    // WAITING_PROMOTION_8_4 the first promotion tab is used, after it the second. Both show the
    // same panel.
    if (step <= static_cast<int32_t>(Step::WAITING_PROMOTION_8_4)) return select(c_toggle_64_2, _panel_promotion);
    select(c_toggle_2_1, _panel_promotion);
}

void HonorArenaUIScene::_showPanel(Tavrel::UITemplate* panel) {
    // The others are hidden before the chosen one is shown, so two panels are not active together.
    // The chosen one is skipped, which spares it being switched off and on again. A null argument
    // hides them all.
    for (Tavrel::UITemplate* each : _panel_list)
        if (each && each != panel) each->node()->setActive(false);
    if (panel) panel->node()->setActive(true);
}

// Relies on _showPanel leaving at most one panel active; if there were more, the first in
// _panel_list would be returned.
Tavrel::UITemplate* HonorArenaUIScene::shownPanel() const {
    for (Tavrel::UITemplate* each : _panel_list)
        if (each && each->node()->activeSelf()) return each;
    return nullptr;
}

void HonorArenaUIScene::_OnClickButton_close() {
    HonorPVPUISceneGen::_OnClickButton_close();
    Tavrel::SceneManager::instance().popScene();
}

// The tab handlers act just on being switched on. The tab that goes off needs no work, because
// _showPanel hides its panel when the new one appears.
void HonorArenaUIScene::_OnClicktoggle_join(bool on) {
    HonorPVPUISceneGen::_OnClicktoggle_join(on);
    if (on) _showPanel(_panel_sign_up);
}

void HonorArenaUIScene::_OnClicktoggle_point(bool on) {
    HonorPVPUISceneGen::_OnClicktoggle_point(on);
    if (on) _showPanel(_panel_point);
}

void HonorArenaUIScene::_OnClicktoggle_point_rank(bool on) {
    HonorPVPUISceneGen::_OnClicktoggle_point_rank(on);
    if (on) _showPanel(_panel_point_rank);
}

void HonorArenaUIScene::_OnClicktoggle_64_2(bool on) {
    HonorPVPUISceneGen::_OnClicktoggle_64_2(on);
    if (on) _showPanel(_panel_promotion);
}

// Shares its panel with the other promotion tab, so moving between the two leaves the panel
// active.
void HonorArenaUIScene::_OnClicktoggle_2_1(bool on) {
    HonorPVPUISceneGen::_OnClicktoggle_2_1(on);
    if (on) _showPanel(_panel_promotion);
}

void HonorArenaUIScene::_OnClicktoggle_history(bool on) {
    HonorPVPUISceneGen::_OnClicktoggle_history(on);
    if (on) _showPanel(_panel_history);
}
