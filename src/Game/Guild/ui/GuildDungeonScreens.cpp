/*
 * Runs the guild dungeon screens: the boss page with its damage bar, the damage ranking, the
 * replay of an attack and the result popup. Data comes from GuildDungeonManager, whose observer
 * events trigger the redraws; the page and the ranking attach when shown and detach when hidden.
 * For the replay, Initialize attaches a handler once, which loads the scene and starts playing.
 * Battles then alternate with stories through PlayFight, _OnFightFinish and _EndStory until
 * _finished is set, and the damage passes to the popup. There a list of slider entries is built
 * first and then played step by step.
 */
#include "Game/Guild/ui/GuildDungeonScreens.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/Thing.h"

#include <algorithm>
#include <sstream>

#include "Game/Battle/PlayerGroupSlots.h"
#include "Game/Battle/widgets/BattleReportUITpl.h"
#include "Game/Campaign/DungeonMap.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guild/GuildConfigs.h"
#include "Game/Guild/GuildDungeonManager.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LevelUpNotice.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Player/User.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "engine/ui/Slider.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

namespace {
using WidgetRefs::setText;
using namespace ProtoMessage;
const Tavrel::ScreenClass<GuildDungeonUIScene> kScene{"Guild/GuildDungeonUIScene"};
const Tavrel::ScreenClass<GuildDungeonRankUIDialog> kRank{"Guild/GuildDungeonRankUIDialog"};
const Tavrel::ScreenClass<GuildDungeonDamageItemRankUITpl> kRankRow{"Guild/Tpl/GuildDungeonDamageItemRankUITpl"};
const Tavrel::ScreenClass<GuildDungeonBattleUIScene> kBattle{"Guild/GuildDungeonBattleUIScene"};
const Tavrel::ScreenClass<GuildDungeonFightResultUIDialog> kResult{"Guild/GuildDungeonFightResultUIDialog"};

// The value itself does not matter: initialising the constant runs the lambda at start-up, which
// registers the role without an explicit call. The factory is given a maker, so each call of it
// yields a new object.
const bool kNpcRole = [] {
    EntityInfoFactory::registerNpcRole(GuildDungeonNpcEntityInfo::kNpcRole,
                                       [] { return std::make_unique<GuildDungeonNpcEntityInfo>(); });
    return true;
}();

GuildDungeonManager& dungeon() { return GuildDungeonManager::getInstance(); }

// The chest goods as an item of count 0.
ThingPtr chestThing(int32_t goods_id) { return ThingFactory::create("5:" + std::to_string(goods_id) + ":0"); }

// A real number in its short form: 12.5, 100.
std::string shortReal(double value) {
    // Default stream formatting drops trailing zeros, so 12.5 stays 12.5 and 100.0 becomes 100,
    // where std::to_string would give 12.500000.
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

// ---------------- dungeon scene ----------------

void GuildDungeonUIScene::Open() { Tavrel::SceneManager::instance().pushScene<GuildDungeonUIScene>(); }

void GuildDungeonUIScene::OnAwake() {
    GuildDungeonUISceneGen::OnAwake();
    for (const auto* bound : {&c_uithinguitpl_1, &c_uithinguitpl_2, &c_uithinguitpl_3}) {
        // A slot the layout lacks is passed over, so _things may hold fewer than three icons and
        // later loops go by its size. The icons stay hidden until _UpdateInfo runs.
        if (!*bound) continue;
        auto* icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>((*bound)->node());
        _things.push_back(icon);
        icon->node()->setActive(false);
    }
}

void GuildDungeonUIScene::OnShowScene(const engine::Any& param) {
    GuildDungeonUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::GUILD);
    // OnHideScene detaches this same object and method pair, so a hidden page is not redrawn by
    // later updates.
    dungeon().observer.attach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_IFNO, {this, &GuildDungeonUIScene::_UpdateInfo},
                              true);
}

void GuildDungeonUIScene::OnHideScene() {
    GuildDungeonUISceneGen::OnHideScene();
    dungeon().observer.detach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_IFNO,
                              {this, &GuildDungeonUIScene::_UpdateInfo});
    Tavrel::SpineManager::destroySpine(_spine_hero);
    for (auto* icon : _things) icon->node()->setActive(false);
}

void GuildDungeonUIScene::_UpdateInfo(const engine::Any&) {
    const auto boxes = GuildDungeonCommonConfig::Instance().boxes();
    // Icons and box ids are matched by position, and the shorter of the two lists ends the loop.
    // This part needs no dungeon info, so the chests show even while Info is null.
    for (std::size_t i = 0; i < _things.size() && i < boxes.size(); ++i) {
        if (ThingPtr thing = chestThing(boxes[i])) _things[i]->showThing(thing, false, false, false, false, true);
        _things[i]->node()->setActive(true);
    }
    const auto& info = dungeon().Info;
    if (!info) return;
    auto stage = GuildDungeonConfig::Get(info->cur_dungeon_id());
    auto npc = stage ? GuildDungeonNpcConfig::Get(stage->npc_id) : nullptr;
    // The figure is built only while _spine_hero is null, so repeated updates during one visit do
    // not load a second one over it.
    if (!_spine_hero && npc && c_boss_area) {
        _spine_hero = Tavrel::SpineManager::getInstance().getSpine(npc->spine_name, c_boss_area->node(), true);
        if (auto* figure = dynamic_cast<engine::Component*>(_spine_hero)) figure->node()->setLocalScale(kBossScale);
    }
    if (stage) setText(c_text_title, stage->name());
    const int32_t allowance = dungeon().BattleCountAllowance().value_or(0);
    // An allowance of 5 with 2 battles fought shows 3 left.
    setText(c_text_remain, Lang::get("剩余次数：") + std::to_string(allowance - info->battle_count()));
    _UpdateDamage();
}

// Measures max_damage_value against the health of every stage up to the current one, not of the
// current stage alone. With max_hp of 1000 and 3000 for ids 1 and 2, current id 2 and a damage of
// 1000, the total is 4000 and the ratio 0.25.
void GuildDungeonUIScene::_UpdateDamage() {
    const auto& info = dungeon().Info;
    if (!info) return;
    int64_t total = 0;
    for (const auto& [id, row] : GuildDungeonConfig::ConfigMap())
        if (row->id <= info->cur_dungeon_id()) total += row->max_hp;
    // The total stays 0 when no row matches, and the test avoids dividing by it.
    const double ratio = total > 0 ? static_cast<double>(info->max_damage_value()) / static_cast<double>(total) : 0.0;
    if (c_slider_damage) c_slider_damage->setValueWithoutNotify(static_cast<float>(ratio));
    setText(c_text_damage,
            Lang::format("GUILD_DUNGEON_DES", std::to_string(info->max_damage_value()) + "/" + std::to_string(total)));
    // The marker moves linearly with the ratio: 0 puts it at x = -20, 0.25 at 160 and 1 at 700.
    if (c_image_damage_end)
        c_image_damage_end->node()->setAnchoredPosition({static_cast<float>(ratio * 720.0 - 20.0), 0.0f});
}

void GuildDungeonUIScene::_OnClickButton_return() {
    GuildDungeonUISceneGen::_OnClickButton_return();
    Tavrel::SceneManager::instance().popScene();
}

void GuildDungeonUIScene::_OnClickButton_rank() {
    GuildDungeonUISceneGen::_OnClickButton_rank();
    Tavrel::PopUpManager::instance().AddPopUp<GuildDungeonRankUIDialog>({.mask_alpha = 0.5f});
}

void GuildDungeonUIScene::_OnClickButton_fight() {
    GuildDungeonUISceneGen::_OnClickButton_fight();
    std::string team;
    // Joins the hero ids with a bar, as in h1|h2|h3; the separator goes in front of each id but
    // the first. With no heroes in battle the string is empty and is sent all the same.
    for (const auto& hid : HeroProxy::getInstance().lst_hid_in_battle) team += (team.empty() ? "" : "|") + hid;
    dungeon().RequestFight(team);
}

void GuildDungeonUIScene::_OnClickButton_change_team() {
    GuildDungeonUISceneGen::_OnClickButton_change_team();
    Tavrel::openScreen(HeroArrayScreen{});
}

void GuildDungeonUIScene::_OnClickButton_help() {
    GuildDungeonUISceneGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

// ---------------- damage ranking ----------------

void GuildDungeonDamageItemRankUITpl::_ShowRank(int32_t rank) {
    // The rank widget is fetched on first use and then kept. It is switched on at each call
    // because UpdateSelf hides it for a player without a rank.
    if (!_rank_value) _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    if (!_rank_value) return;
    _rank_value->node()->setActive(true);
    _rank_value->setRankValue(rank);
}

void GuildDungeonDamageItemRankUITpl::UpdateInfo(const MsgGuildDungeonMemberdModel& rank_info, int32_t rank) {
    // The row keeps its own copy because the head button reads the record later, when the list
    // behind this reference may have been replaced.
    _rank_info = std::make_shared<MsgGuildDungeonMemberdModel>(rank_info);
    _ShowRank(rank);
    // The player's own row takes the name held in User instead of the one in the ranking data.
    const std::string& name = rank_info.uid() == User::uid ? User::name : rank_info.name();
    setText(c_text_user_name, "Lv." + std::to_string(rank_info.level()) + " " + name);
    setText(c_text_damage_value, Lang::get("伤害：") + std::to_string(rank_info.dungeon_damage_value()));
    if (c_image_head) c_image_head->setSprite(Utils::loadUserFace(rank_info.face(), ownerKey()));
    if (c_image_face_frame)
        c_image_face_frame->node()->getOrAddComponent<FaceBorder>()->LoadBorder(rank_info.face_frame_id(), -1);
}

void GuildDungeonDamageItemRankUITpl::UpdateSelf(int32_t rank, int32_t damage_value) {
    // Without a record the head button does nothing, since its handler acts only when one is
    // present.
    _rank_info.reset();
    setText(c_text_user_name, "Lv." + std::to_string(User::level) + " " + User::name);
    // Ranks start at 1, so the 0 that _UpdateInfo passes for a player missing from the list hides
    // the rank widget and selects the text for not having taken part.
    if (rank < 1) {
        if (c_rankvalueuitpl) c_rankvalueuitpl->node()->setActive(false);
        setText(c_text_damage_value, Lang::get("未参与"));
    } else {
        _ShowRank(rank);
        setText(c_text_damage_value, Lang::get("伤害：") + std::to_string(damage_value));
    }
    if (c_image_head) c_image_head->setSprite(Utils::loadUserFace(User::face, ownerKey()));
    if (c_image_face_frame)
        c_image_face_frame->node()->getOrAddComponent<FaceBorder>()->LoadBorder(User::face_frame_id, -1);
}

void GuildDungeonDamageItemRankUITpl::_OnClickButton_head() {
    if (_rank_info && _rank_info->uid() != User::uid) FriendCommand::GetOtherUserInfo(_rank_info->uid());
}

void GuildDungeonRankUIDialog::OnBind() {
    GuildDungeonRankUIDialogGen::OnBind();
    if (c_self_rank)
        _self_rank = Tavrel::SceneObjectEx::AddComponentIfNeeded<GuildDungeonDamageItemRankUITpl>(c_self_rank->node());
    if (c_guilddungeondamageitemrankuitpl) _pool.SetTemplateObjectTemplate(c_guilddungeondamageitemrankuitpl->node());
}

void GuildDungeonRankUIDialog::OnShowDialog(const engine::Any& param) {
    GuildDungeonRankUIDialogGen::OnShowDialog(param);
    // The handler is attached before the request goes out, so the answer cannot arrive with nobody
    // listening.
    dungeon().observer.attach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_RANK_INFO,
                              {this, &GuildDungeonRankUIDialog::_UpdateInfo}, false);
    dungeon().RequestGetRank();
}

void GuildDungeonRankUIDialog::OnHideDialog() {
    GuildDungeonRankUIDialogGen::OnHideDialog();
    dungeon().observer.detach(GuildDungeonManager::UPDATE_GUILD_DUNGEON_RANK_INFO,
                              {this, &GuildDungeonRankUIDialog::_UpdateInfo});
    _pool.DespawnToHideLayer(kGroup);
}

void GuildDungeonRankUIDialog::OnDestroyed() {
    _pool.UnloadAllAsset();
    GuildDungeonRankUIDialogGen::OnDestroyed();
}

void GuildDungeonRankUIDialog::_UpdateInfo(const engine::Any&) {
    // The list is rebuilt from nothing: the old rows go back to the pool first, or a second update
    // would append the ranking below the first.
    _pool.DespawnToHideLayer(kGroup);
    int32_t own_rank = 0, own_damage = 0;
    const auto& ranks = dungeon().Ranks;
    if (ranks && c_guilddungeondamageitemrankuitpl) {
        engine::Node* parent = c_guilddungeondamageitemrankuitpl->node()->parent();
        for (std::size_t i = 0; i < ranks->size(); ++i) {
            const auto& member = (*ranks)[i];
            // The rank is simply the position in Ranks, index 0 being rank 1, so the list has to
            // arrive already sorted.
            const auto rank = static_cast<int32_t>(i + 1);
            if (member.uid() == User::uid) own_rank = rank, own_damage = member.dungeon_damage_value();
            if (auto* row = _pool.Spawn(parent, kGroup)) {
                row->UpdateInfo(member, rank);
                // A reused row may still sit anywhere among its siblings; moving it last keeps the
                // display in ranking order.
                row->node()->setAsLastSibling();
            }
        }
    }
    // Runs even when there is no ranking yet; own_rank is then still 0 and the player shows as not
    // taking part.
    if (_self_rank) _self_rank->UpdateSelf(own_rank, own_damage);
}

// ---------------- the dungeon's bosses in battle ----------------

std::string GuildDungeonNpcEntityInfo::getName() {
    // This getter and the three below look the row up anew by config id and fall back to an empty
    // or zero value when there is none, so an unknown boss id gives blanks and not a null access.
    auto row = GuildDungeonNpcConfig::Get(getCfgId());
    return row ? row->name() : std::string();
}
int32_t GuildDungeonNpcEntityInfo::getJob() {
    auto row = GuildDungeonNpcConfig::Get(getCfgId());
    return row ? row->job : 0;
}
std::string GuildDungeonNpcEntityInfo::getAvatarPath() {
    auto row = GuildDungeonNpcConfig::Get(getCfgId());
    return row ? row->avatar_path : std::string();
}
std::string GuildDungeonNpcEntityInfo::getSpineName() {
    auto row = GuildDungeonNpcConfig::Get(getCfgId());
    return row ? row->spine_name : std::string();
}

// ---------------- battle replay ----------------

void GuildDungeonBattleUIScene::Initialize() {
    // The flag lets Initialize be called repeatedly while attaching only once, so one fight event
    // does not start several replays. The handler is paired with the manager and not with a scene,
    // because the scene is loaded only inside _OnStartFight.
    static bool done = false;
    if (done) return;
    done = true;
    GuildDungeonManager::getInstance().observer.attach(
        GuildDungeonManager::UPDATE_GUILD_DUNGEON_FIGHT,
        {&GuildDungeonManager::getInstance(), &GuildDungeonBattleUIScene::_OnStartFight}, false);
}

void GuildDungeonBattleUIScene::_OnStartFight(const engine::Any& arg) {
    auto* scene = Tavrel::UIManager::instance().LoadUI<GuildDungeonBattleUIScene>();
    if (!scene) return;
    const auto* result = arg.tryGet<MsgGuildDungeonFightResult>();
    // The message is copied, so the replay can go on reading it battle after battle once the
    // event's argument is gone.
    scene->_msg_result = result ? std::make_shared<MsgGuildDungeonFightResult>(*result) : nullptr;
    // The index and the flag have to be reset before PlayFight: it reads the index, and
    // _OnFightFinish would do nothing while _finished is still set from an earlier attack.
    scene->_cur_play_index = 0;
    ++scene->_attack;
    scene->_finished = false;
    // The replay starts before the scene shows.
    scene->PlayFight();
    Tavrel::SceneManager::instance().pushScene(scene);
}

void GuildDungeonBattleUIScene::OnAwake() {
    GuildDungeonBattleUISceneGen::OnAwake();
    // The play control is handed its widgets here, and init() comes only after the last of them.
    // Optional widgets are checked one by one, so a layout without one of them just does not pass
    // it on.
    _battle_play_control.text_round = c_text_round;
    _battle_play_control.psme = c_psm_extension.get();
    if (c_group_round) _battle_play_control.group_round = c_group_round->node();
    if (c_entityspinebattleuitpl) _battle_play_control.single_enemy_spine = c_entityspinebattleuitpl->node();
    if (c_playergroupuitpl) _battle_play_control.playergroupuitpl = c_playergroupuitpl->node();
    if (c_image_effect) _battle_play_control.imgae_effect_bg = c_image_effect->node();
    if (c_battlereportuitpl) {
        engine::Node* log = c_battlereportuitpl->node();
        _battle_report = Tavrel::SceneObjectEx::AddComponentIfNeeded<BattleReportUITpl>(log);
        log->setActive(true);
        _battle_report->hide();
        _battle_play_control.battle_report = _battle_report.get();
    }
    if (c_dungeon_map) DungeonMap::showOn(c_dungeon_map.get());
    _battle_play_control.init();
    if (c_playergroupuitpl) PlayerGroupSlots::hideBeyondTeamSize(c_playergroupuitpl->node());
}

// Plays the battle at _cur_play_index. The index is checked first because fights() needs a valid
// one; with nothing to play the attack ends with skip_all set, so no story is started.
void GuildDungeonBattleUIScene::PlayFight() {
    if (!_msg_result || _cur_play_index < 0 || _cur_play_index >= _msg_result->fights_size())
        return _OnFightFinish(true);
    const auto& fight = _msg_result->fights(_cur_play_index);
    auto stage = GuildDungeonConfig::Get(fight.dungeon_id());
    Tavrel::AnimatorList* animators = nullptr;
    if (c_bg_cav)
        Tavrel::DynamicBackgroundManager::SetBg(stage ? stage->bg_path : std::string(), c_bg_cav->node(), true,
                                                &animators);
    _battle_play_control.showBattle(fight.lobby_report(), {this, &GuildDungeonBattleUIScene::_OnReplayEnd});
}

// Decides what follows a battle: the story of the stage just played if another battle is left,
// otherwise the result. With three battles, index 0 gives 0 + 1 < 3 and a story, after which
// _EndStory moves on to index 1; at index 2 the test 3 < 3 fails and the result opens. The first
// line keeps a late second call from popping another scene.
void GuildDungeonBattleUIScene::_OnFightFinish(bool skip_all) {
    if (_finished) return;
    if (!skip_all && _msg_result && _cur_play_index + 1 < _msg_result->fights_size()) {
        auto stage = GuildDungeonConfig::Get(_msg_result->fights(_cur_play_index).dungeon_id());
        if (GuideManager* guide = GuideManager::Instance(); guide && stage) {
            guide->StartStoryDialog(stage->story_id, {this, &GuildDungeonBattleUIScene::_EndStory});
            return;
        }
    }
    // Set before popScene, because OnHideScene treats an attack that is not finished as broken off
    // and resets the control.
    _finished = true;
    // The type has to stay int32_t: the popup reads its parameter with tryGet<int32_t>, and a
    // parameter of another type would be shown as 0 damage.
    const int32_t damage = _msg_result ? _msg_result->damage_value() : 0;
    Tavrel::SceneManager::instance().popScene();
    Tavrel::PopUpManager::instance().AddPopUp<GuildDungeonFightResultUIDialog>(
        {.param = damage, .show_mask = false, .click_mask_close = false, .mask_alpha = 0.5f});
}

bool GuildDungeonBattleUIScene::_EndStory(GuideStoryDialogConfig&) {
    // A story that ends after the player left the attack starts nothing.
    if (_finished) return true;
    ++_cur_play_index;
    PlayFight();
    return true;
}

void GuildDungeonBattleUIScene::_OnClickButton_return() {
    postSound("btn_return");
    // Playback is reset before the scene goes. The popup still shows the damage of the whole
    // attack, because damage_value comes with the message and is not added up during the replay.
    _battle_play_control.reset();
    _OnFightFinish(true);
}

void GuildDungeonBattleUIScene::_OnClickButton_report() {
    if (_battle_report) _battle_report->show();
}

void GuildDungeonBattleUIScene::OnShowScene(const engine::Any& param) {
    GuildDungeonBattleUISceneGen::OnShowScene(param);
    if (auto* bar = Tavrel::NoticeBarUIFlow::Instance()) bar->showNotice();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    // Paired with the bgm_main that OnHideScene posts; changing one without the other leaves the
    // wrong music on.
    postSound("bgm_battle");
}

void GuildDungeonBattleUIScene::OnHideScene() {
    GuildDungeonBattleUISceneGen::OnHideScene();
    // Left some other way than by the return button (the main menu): the attack ends with the page, so neither
    // a later battle's end nor the story between two battles opens over the page the player went to.
    if (!_finished) {
        _finished = true;
        _battle_play_control.reset();
    }
    if (c_bg_cav) Tavrel::DynamicBackgroundManager::ClearBg(c_bg_cav->node());
    postSound("bgm_main");
    if (auto* bar = Tavrel::NoticeBarUIFlow::Instance()) bar->hideNotice();
}

void GuildDungeonBattleUIScene::OnTop() {
    GuildDungeonBattleUISceneGen::OnTop();
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    // Level-up notices are held while the battle is on top and released by showWaiting in
    // OnLeaveTop, so the two calls have to stay paired.
    LevelUpNotice::holdBack();
    if (_battle_report) _battle_report->hide();
    _battle_play_control.onTop();
    // UI particles use the control's skill layer while this scene is on top; OnLeaveTop sets the
    // layer back to 0 for the pages that follow.
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->setCurrentRenderLayer(_battle_play_control.getSkillLayer());
}

void GuildDungeonBattleUIScene::OnLeaveTop() {
    GuildDungeonBattleUISceneGen::OnLeaveTop();
    LevelUpNotice::showWaiting();
    if (_battle_report) _battle_report->hide();
    _battle_play_control.onLeaveTop();
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance()) particles->setCurrentRenderLayer(0);
}

// ---------------- fight result ----------------

void GuildDungeonFightResultUIDialog::OnAwake() {
    GuildDungeonFightResultUIDialogGen::OnAwake();
    _Clear();
}

void GuildDungeonFightResultUIDialog::OnShowDialog(const engine::Any& param) {
    GuildDungeonFightResultUIDialogGen::OnShowDialog(param);
    postSound("fight_win");
    const auto* damage = param.tryGet<int32_t>();
    // _ShowResult only appends to the lists, so it relies on _Clear having run in OnAwake or at
    // the last hide; two calls in a row would double the entries and icons.
    _ShowResult(damage ? *damage : 0);
    wantUpdate(true);
}

void GuildDungeonFightResultUIDialog::OnHideDialog() {
    GuildDungeonFightResultUIDialogGen::OnHideDialog();
    _Clear();
}

void GuildDungeonFightResultUIDialog::_Clear() {
    if (c_slider_hp) c_slider_hp->setValueWithoutNotify(0);
    auto& pool = UIThingClickTipsPool::getInstance();
    // The pool is shared, so the icons must be given back. The chest icons in _thing_goods are
    // also in _icons, which is why that list is only emptied: despawning from both would return
    // the same icon twice.
    for (auto* icon : _icons) pool.Despawn(icon);
    _icons.clear();
    _click_close = false;
    _slider_play_index = 0;
    _silder_change_model_list.clear();
    _thing_goods.clear();
}

// Turns the damage into one slider entry per reward row, up to the first row not reached. With
// rows at 100 and 300 and a damage of 200, the first entry runs from 0 to 1 and ends at 100; the
// second starts at 100/300, about 0.33, and ends at 200/300, about 0.67. The rows have to come in
// rising order of damage, since the loop stops at the first one above the player's.
void GuildDungeonFightResultUIDialog::_ShowResult(int32_t damage_value) {
    const auto chests = GuildDungeonCommonConfig::Instance().boxes();
    int32_t guild_exp = 0, previous = 0;
    std::string collected;
    for (const auto& [id, row] : GuildDungeonRewardConfig::ConfigMap()) {
        // The row's damage is the divisor for the start and end values below, so zero must not get
        // through.
        if (row->damage <= 0) continue;
        SliderChangeModel entry;
        entry.SliderStartValue = static_cast<float>(previous) / static_cast<float>(row->damage);
        entry.Damage = row->damage;
        // Damage equal to the row's counts as reached. A row that is missed adds no goods and no
        // guild_exp, only a partly filled entry.
        if (damage_value < row->damage) {
            entry.SliderEndValue = static_cast<float>(damage_value) / static_cast<float>(row->damage);
            entry.CurDamage = damage_value;
            _silder_change_model_list.push_back(entry);
            break;
        }
        if (auto things = ThingFactory::CreateThings(row->thing_des, false))
            for (const auto& thing : *things) {
                if (!thing) continue;
                // The three counters follow the order of the chest ids. The chest icons are
                // spawned in that order too, which lets _ShowGoods and _ShowEnd match them by
                // position.
                if (thing->thing_id() == chests[0]) ++entry.ThingGoods1;
                if (thing->thing_id() == chests[1]) ++entry.ThingGoods2;
                if (thing->thing_id() == chests[2]) ++entry.ThingGoods3;
            }
        guild_exp += row->guild_exp;
        // Joins the reward texts with a bar, so a single CreateThings call below covers all the
        // rows reached.
        collected = collected.empty() ? row->thing_des : collected + "|" + row->thing_des;
        entry.SliderEndValue = 1;
        entry.CurDamage = row->damage;
        _silder_change_model_list.push_back(entry);
        previous = row->damage;
    }
    setText(c_text_guild_exp, Lang::get("公会经验：") + std::to_string(guild_exp));
    auto& pool = UIThingClickTipsPool::getInstance();
    engine::Node* grid = c_thing_award ? c_thing_award->node() : nullptr;
    if (!collected.empty())
        if (auto things = ThingFactory::CreateThings(collected, true))
            for (const auto& thing : *things) {
                // Chests are left out here because the next loop gives each of them an icon of its
                // own, won or not; otherwise they would appear twice.
                if (!thing || std::find(chests.begin(), chests.end(), thing->thing_id()) != chests.end()) continue;
                if (auto* icon = pool.Spawn(grid)) {
                    icon->node()->setAsLastSibling();
                    icon->showThing(thing, false, false, false, false, true);
                    _icons.push_back(icon);
                }
            }
    for (int32_t chest : chests)
        if (auto* icon = pool.Spawn(grid)) {
            icon->node()->setAsLastSibling();
            if (ThingPtr thing = chestThing(chest)) icon->showThing(thing, false, false, false, false, true);
            // The chest starts at 0 and is raised by _ShowGoods once the slider completes an entry
            // that holds it.
            icon->setCount(0, true);
            _icons.push_back(icon);
            _thing_goods.push_back(icon);
        }
    // From here on update() drives the slider, so the entries and icons that Step uses have to be
    // in place by now.
    _slider_play = true;
}

void GuildDungeonFightResultUIDialog::update() {
    if (_slider_play) Step();
}

void GuildDungeonFightResultUIDialog::_ShowGoods(const SliderChangeModel& entry) {
    const int32_t counts[] = {entry.ThingGoods1, entry.ThingGoods2, entry.ThingGoods3};
    // Chests the entry does not hold keep their number, and an icon without a thing is skipped
    // because its count is read here.
    for (std::size_t i = 0; i < _thing_goods.size() && i < 3; ++i)
        if (counts[i] > 0 && _thing_goods[i]->thing)
            _thing_goods[i]->setCount(static_cast<int>(_thing_goods[i]->thing->count()) + counts[i], true);
}

// Advances the animation by one step per update. Below an entry's end the slider grows by kStep;
// once the end is reached the entry's chests are shown and the slider jumps to the next entry's
// start. After the last entry, the following call stops the animation and lets a single click
// close the dialog. An empty list ends on the first call.
void GuildDungeonFightResultUIDialog::Step() {
    if (_slider_play_index >= _silder_change_model_list.size()) {
        _click_close = true;
        _slider_play = false;
        return;
    }
    const SliderChangeModel& entry = _silder_change_model_list[_slider_play_index];
    float value = c_slider_hp ? c_slider_hp->value() : 0.0f;
    if (value >= entry.SliderEndValue) {
        _ShowGoods(entry);
        ++_slider_play_index;
        if (_slider_play_index < _silder_change_model_list.size()) {
            value = _silder_change_model_list[_slider_play_index].SliderStartValue;
        }
    } else {
        value += kStep;
    }
    if (c_slider_hp) c_slider_hp->setValueWithoutNotify(value);
    // The slider can overshoot its end by part of a step, so the figure is capped: with Damage 300
    // and CurDamage 200, a value of 0.7 would give 210, but 200 is shown.
    const double shown = std::min(static_cast<double>(value) * entry.Damage, static_cast<double>(entry.CurDamage));
    setText(c_text_progress, shortReal(shown) + "/" + std::to_string(entry.Damage));
}

// Puts up the final state from the entries, wherever the animation stood: the last entry's figures
// and, for each chest, the sum over all entries. Two of a chest in one entry and one in a later
// entry give 3. The totals are set and not added, so chests already counted are not counted again.
void GuildDungeonFightResultUIDialog::_ShowEnd() {
    if (_silder_change_model_list.empty()) return;
    const SliderChangeModel& last = _silder_change_model_list.back();
    if (c_slider_hp && last.Damage > 0)
        c_slider_hp->setValueWithoutNotify(static_cast<float>(last.CurDamage) / static_cast<float>(last.Damage));
    setText(c_text_progress, std::to_string(last.CurDamage) + "/" + std::to_string(last.Damage));
    int32_t sums[3] = {0, 0, 0};
    for (const auto& entry : _silder_change_model_list)
        sums[0] += entry.ThingGoods1, sums[1] += entry.ThingGoods2, sums[2] += entry.ThingGoods3;
    for (std::size_t i = 0; i < _thing_goods.size() && i < 3; ++i) _thing_goods[i]->setCount(sums[i], true);
}

void GuildDungeonFightResultUIDialog::_OnClickButton_hide() {
    GuildDungeonFightResultUIDialogGen::_OnClickButton_hide();
    // A click during the animation jumps to its end and only the next one closes; once Step has
    // run out, one click is enough. Clearing _slider_play keeps later updates from moving the
    // slider away from the final state.
    if (_click_close) return Tavrel::PopUpManager::instance().RemovePopUp(this);
    _click_close = true;
    _slider_play = false;
    _ShowEnd();
}
