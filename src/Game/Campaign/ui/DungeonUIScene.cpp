/*
 * Runs the campaign's main screen: an endless cycle of small waves, the row of stages, and the
 * ways to the boss, quick battle, lineup and world map. A one-second tick counts down to
 * StartDungeon(), which builds a report on the client and replays it; _OnFightFinish() then brings
 * back the waiting look with a new countdown. _fight_finish tells the two halves of the cycle
 * apart, and the countdown, lineup refresh and delayed callbacks all consult it. The tick runs
 * while the scene is on top, and leaving the top drops the running wave. Stage progress is read
 * from DungeonManager, and _UpdateDungeonInfo() redraws the row when the target stage has changed.
 */
#include "Game/Campaign/ui/DungeonUIScene.h"

#include <algorithm>
#include "Game/Campaign/CampaignScreens.h"

#include "Game/Battle/SkillTables.h"
#include "Game/Campaign/DungeonBattleReportCreator.h"
#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/DungeonMap.h"
#include "Game/Campaign/DungeonMapConfig.h"
#include "Game/Campaign/ui/DungeonBossFightUIScene.h"
#include "Game/Campaign/ui/DungeonNodeUITpl.h"
#include "Game/Campaign/ui/WorldMapUIScene.h"
#include "Game/Common/FunctionName.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/MonthCardUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/GiftPack/GiftDataManager.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Hero/HelloHero.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Lobby/TopBar.h"
#include "Game/Player/User.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/core/GameHelper.h"
#include "framework/core/Global.h"
#include "framework/core/MathUtil.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/LogService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIParticleSystem.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/NoticeBarUIFlow.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"
#include "update/VersionProxy.h"

namespace {

const Tavrel::ScreenClass<DungeonUIScene> kCampaign{DungeonUIScene::PREFAB_PATH};
const Tavrel::ScreenEntry<DungeonScreen> kDungeonScreen{[](const DungeonScreen& s) { DungeonUIScene::Open(s.param); }};

namespace F = ServerShared::FunctionName;

constexpr float kHelloDelay = 1.0f;
// On a move within a map these times add up: 0.3 s of waiting, 0.6 s of scrolling, then the nodes
// are rebuilt, and after 1.2 s more, about 2.1 s in total, the rate texts rise.
constexpr float kNodeScrollDelay = 0.3f;
constexpr float kNodeScrollTime = 0.6f;
constexpr float kRateTextDelay = 1.2f;
// The rate texts stack a line's height apart.
constexpr float kRateTextStack = 48.f;
constexpr int kEnemyGroupSlots = 6;
constexpr engine::Color kGreen = engine::Color::rgba8(0x7C, 0xFC, 0x7C);

void report(const char* key) { GameSDKManager::getInstance().ReportGameEvent("custom_active", key, "1"); }

}  // namespace

DungeonUIScene* DungeonUIScene::Instance() { return Tavrel::UIManager::instance().GetUI<DungeonUIScene>(); }

// Loads the scene if need be and attaches its observers, without pushing it on the scene stack.
// Uninitialize() in turn works on an existing scene and does not load one just to tear it down.
void DungeonUIScene::Initialize() {
    if (auto* scene = Tavrel::UIManager::instance().LoadUI<DungeonUIScene>()) scene->_Initialize();
}

void DungeonUIScene::Uninitialize() {
    if (auto* scene = Instance()) scene->_Uninitialize();
}

// Does nothing when the scene is already showing, so a second request cannot stack another push.
// The string parameter is ignored.
void DungeonUIScene::Open(const std::string&) {
    auto& scenes = Tavrel::SceneManager::instance();
    if (auto* scene = Instance(); scene && scene->IsShow()) return;
    scenes.pushScene<DungeonUIScene>();
}

// On the newest map the target is the highest stage reached. While the player still stands on an
// earlier map it is the stage before that: with three stages to a map, stage 4 reached and map 1
// current, the target is 3, the last stage of map 1.
int DungeonUIScene::targetDungeonId() {
    auto& dungeons = DungeonManager::getInstance();
    const int reached = dungeons.cur_max_dungeon_id();
    return dungeons.cur_map_id() >= dungeons.cur_max_map_id() ? reached : reached - 1;
}

// Any one of four things permits the skip: a round past kSkipFreeRound, no VIP row for the
// player's experience, a stage past kSkipFreeStage, or a VIP level above kSkipFreeVipLevel. A
// refusal also puts up the prompt, so call this for a real attempt to leave, not to look up a
// button's state.
bool DungeonUIScene::canSkipBossFight(int round) {
    if (round > kSkipFreeRound) return true;
    auto vip = VipConfigManager::getInstance().getConfigByExp(User::vip_exp);
    if (!vip || DungeonManager::getInstance().cur_max_dungeon_id() > kSkipFreeStage || vip->level > kSkipFreeVipLevel)
        return true;
    Prompt::autoAlert(Lang::get("IGNORE_BOSS_FIGHT_CONDITION"));
    return false;
}

// Maps the target's place in the map to the scroll range: in a map from stage 4 to stage 6, stage
// 4 gives 0, stage 5 gives 0.5 and stage 6 gives 1. The result stays within that range just as
// long as the target belongs to the map.
float DungeonUIScene::nodeScrollPosition(int first, int last, int target) {
    // A map of one stage has nowhere to scroll.
    if (last == first) return 0.f;
    return (1.f / static_cast<float>(last - first)) * static_cast<float>(target - first);
}

// Does the work needed once per scene: clears the top slot, fills the node pool, hides unused
// enemy places, wires the play control and starts listening to the hero roster.
void DungeonUIScene::OnAwake() {
    BattleUISceneGen::OnAwake();
    engine::Node* top_slot = c_topinfo_slot->node();
    for (int i = top_slot->childCount() - 1; i >= 0; --i) top_slot->child(i)->destroy();

    engine::Node* node_tpl = c_dungeonnodeuitpl->node();
    node_tpl->setActive(false);
    // Nodes are made ahead and kept inactive. If the template cannot be made the loop stops early,
    // and _rebuildNodes() creates what is lacking when it needs it.
    for (int i = 0; i < kNodePreload; ++i) {
        engine::Node* node = Tavrel::uiHost().instantiateTemplate(std::string(Tavrel::UIManager::kTemplateFolder) +
                                                                  DungeonNodeUITpl::kTemplatePath);
        if (!node) break;
        node->setParent(c_dungeonnodelist_content->node(), false);
        node->setActive(false);
        _node_pool.emplace_back(node->addComponent<DungeonNodeUITpl>());
    }

    engine::Node* enemies = c_avatar_spine_enemygroupuitpl->node();
    // A wave has one monster: the group's other places stay empty.
    for (int i = 2; i <= kEnemyGroupSlots; ++i)
        for (const char* part : {"SceneObject_hero_skin_0", "EnemyHPUITpl_0", "EntityUITpl_0", "AppearEffect_"})
            if (engine::Node* unused = enemies->findDeep(part + std::to_string(i))) unused->setActive(false);
    enemies->setActive(false);
    c_searching_animation->node()->setActive(false);
    c_enemy_spotted->node()->setActive(false);
    DungeonMap::showOn(c_dungeon_map.get());
    if (auto* hud = c_hudtext_change.get()) hud->overlapPositionSpacing = kRateTextStack;

    // The play control gets its widgets before init() below; its group nodes must also be in place
    // by then.
    _battle_play_control.text_round = c_text_round;
    _battle_play_control.psme = c_psm_extension.get();
    _battle_play_control.enemygroupuitpl = c_avatar_spine_enemygroupuitpl->node();
    _battle_play_control.playergroupuitpl = c_playergroupuitpl->node();
    _battle_play_control.clear_anim = c_clear_aniamtion->node();
    _battle_play_control.timeout_anim = c_timeout_aniamtion->node();
    _battle_play_control.defeat_anim = c_defeat_animation->node();
    // The portraits wake while their group is shown, so they are ready before the first wave.
    c_playergroupuitpl->node()->setActive(true);
    _battle_play_control.init();
    c_playergroupuitpl->node()->setActive(false);

    auto& heroes = HeroProxy::getInstance();
    // Bound on waking and not in _Initialize(), so a scene that was merely preloaded hears the
    // roster arrive and can begin its first wave.
    heroes.OnChangeHeroPositionSucc.add({this, &DungeonUIScene::_onLineupChanged});
    heroes.OnHeroSync.add({this, &DungeonUIScene::_onHeroSync});
}

void DungeonUIScene::_Initialize() {
    // The scene may have been preloaded and have started its first wave already; that wave goes on.
    if (_fight_finish) _SwitchUI(false);
    _refreshTeamRedDot();
    auto& bus = DungeonManager::getInstance().observer();
    bus.attach(DungeonManager::OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE, {this, &DungeonUIScene::_OnFastFightCountChange},
               true);
    bus.attach(DungeonManager::OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT, {this, &DungeonUIScene::_OnStartBossFightResult},
               false);
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &DungeonUIScene::_OnUserLevelChange}, false);
}

// Stops a running replay before the observers are detached. A detach has to name the same event
// and method as the attach it undoes.
void DungeonUIScene::_Uninitialize() {
    _battle_play_control.reset();
    DungeonManager::getInstance().observer().detach(DungeonManager::OBSERVE_EVENT_FAST_FIGHT_COUNT_CHANGE,
                                                    {this, &DungeonUIScene::_OnFastFightCountChange});
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &DungeonUIScene::_OnUserLevelChange});
}

// Brings the screen up to date with progress made while it was hidden: the target stage through
// _UpdateDungeonInfo() and the chest through its timestamp.
void DungeonUIScene::OnShowScene(const engine::Any& param) {
    BattleUISceneGen::OnShowScene(param);
    TopBar::dock(c_topinfo_slot);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::BATTLE);
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->showNotice();
    _UpdateDungeonInfo();
    _ShowBaoXiangState();
    // The greeting is spoken a second after the scene shows, unless it has been given before or
    // the newbie guide is running.
    if (!HelloHero::ShowedHello() && !GuideSignals::duringNewbieGuide())
        Tavrel::Global::Instance()->registerScheduleOnce(kHelloDelay, {this, [] { HelloHero::PlayHelloSound(); }});
    // Attached while the scene shows and detached in OnHideScene(), so the music signal does not
    // reach a hidden campaign.
    Observer::getInstance().attach(ObserverCode::GUIDE_BATTLE_BGM_START, {this, &DungeonUIScene::_PlayBgm}, true);
}

void DungeonUIScene::_PlayBgm(const engine::Any&) {
    postSound("bgm_tansuo");
    postSound("battle_amb");
}

void DungeonUIScene::OnHideScene() {
    BattleUISceneGen::OnHideScene();
    Observer::getInstance().detach(ObserverCode::GUIDE_BATTLE_BGM_START, {this, &DungeonUIScene::_PlayBgm});
    if (auto* notices = Tavrel::NoticeBarUIFlow::Instance()) notices->hideNotice();
}

// Starts what must run only in the foreground. OnLeaveTop() is its mirror: the tick, the frame
// setting, the play control and the particle layer are each switched back there.
void DungeonUIScene::OnTop() {
    BattleUISceneGen::OnTop();
    _on_top = true;
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &DungeonUIScene::_OnDungeonCDCountDown});
    Tavrel::GameHelper::SetFrame(true);
    _battle_play_control.onTop();
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance())
        particles->setCurrentRenderLayer(_battle_play_control.getSkillLayer());
    GuideSignals::campaignShown();
    // ShowAward() turns this effect on; coming back to the top puts it out.
    c_baoxianfshengji_effect->node()->setActive(false);
}

// The order matters at the end: the replay is reset first, then _OnFightFinish() marks the wave as
// over. The waiting look may return while another screen is on top, but its countdown stands still
// until OnTop() registers the tick again.
void DungeonUIScene::OnLeaveTop() {
    BattleUISceneGen::OnLeaveTop();
    _on_top = false;
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &DungeonUIScene::_OnDungeonCDCountDown});
    Tavrel::GameHelper::SetFrame(false);
    _battle_play_control.onLeaveTop();
    if (auto* particles = Tavrel::UIParticleSystemManager::getInstance()) particles->setCurrentRenderLayer(0);
    c_enemy_spotted->node()->setActive(false);
    // The running wave is dropped, without its drop flight; the waiting look comes back with a fresh countdown.
    _battle_play_control.reset();
    _OnFightFinish();
}

void DungeonUIScene::updateDungeonName(int dungeon_id) { (void)DungeonConfig::Get(dungeon_id); }

// Chooses between the boss button and the next-map button, then, if the target stage is a new one,
// changes the background, scrolls the row and rebuilds it. The scroll and what follows run later
// through the scheduler, so the values they need are captured here.
void DungeonUIScene::_UpdateDungeonInfo() {
    auto& dungeons = DungeonManager::getInstance();
    const int map_id = dungeons.cur_map_id();
    const bool on_max_map = map_id >= dungeons.cur_max_map_id();
    c_button_bosschallenge->node()->setActive(on_max_map);
    c_button_next_map->node()->setActive(!on_max_map);
    const int target = targetDungeonId();
    if (target == kCommentStage) User::triggerComment(ServerShared::CommentTriggerType::DUNGEON_3_1, 0, 3);
    // With the same target as last time the row is left alone; without this, every showing of the
    // scene would scroll and rebuild it again.
    if (target == _last_target_dungeon_id) return;
    // A last target of 0 means that the scene has shown none yet. Such a first drawing is not a
    // move, so it plays no unlock and no rate texts.
    const bool moved = _last_target_dungeon_id != 0;
    _last_target_dungeon_id = target;
    if (auto row = DungeonConfig::Get(target)) {
        Tavrel::AnimatorList* animators = nullptr;
        Tavrel::DynamicBackgroundManager::SetBg(row->bg_path, c_bg_cav->node(), !_fight_finish, &animators);
        // Kept for _freezeBackground(), which stops the scenery during a wave and lets it run on
        // afterwards.
        _bg_animators = animators;
    }
    updateDungeonName(target);

    const auto& stages = DungeonConfigManager::getInstance().GetDungeonIdList(map_id);
    if (stages.empty()) return;
    const int first = stages.front();
    const int last = stages.back();
    // On the first drawing the row has to hold its nodes before it can be scrolled. After a move
    // the old row stays visible during the scroll and is rebuilt at its end.
    if (!moved) _rebuildNodes(map_id, target, false);
    const float position = nodeScrollPosition(first, last, target);
    // A move to the first stage of a map has no earlier node in that map to glide from, so the row
    // jumps to the start with zero delay and zero duration.
    const bool animate = moved && target != first;
    auto scroll = [this, map_id, target, moved, first, position, animate] {
        // Looked up when the delayed call runs, as the list may be gone by then.
        engine::ScrollRect* list = c_dungeonnode_list.get();
        if (!list) return;
        engine::Ref<engine::ScrollRect> held(list);
        engine::tween::floatTo({list, [list] { return list->horizontalNormalizedPosition(); }},
                               {list, [list](float v) { list->setHorizontalNormalizedPosition(v); }}, position,
                               animate ? kNodeScrollTime : 0.f)
            .onComplete({this, [this, map_id, target, moved, first] {
                             // The rebuild passes moved on, so the new target plays its unlock
                             // once the scroll has brought it into view.
                             _rebuildNodes(map_id, target, moved);
                             if (!moved) return;
                             // On the first stage of a map the texts come without the extra wait;
                             // otherwise they wait until the unlock, which takes 1 s, is over.
                             Tavrel::Global::Instance()->registerScheduleOnce(target == first ? 0.f : kRateTextDelay,
                                                                              {this, &DungeonUIScene::_showRateTexts});
                         }});
    };
    Tavrel::Global::Instance()->registerScheduleOnce(animate ? kNodeScrollDelay : 0.f, {this, scroll});
}

// Hides the whole pool and then takes nodes from its front, one per stage, so a shorter map leaves
// the rest hidden. The delayed scroll can call this after the scene was hidden, and then it does
// nothing.
void DungeonUIScene::_rebuildNodes(int map_id, int target, bool moved) {
    if (!IsShow()) return;
    for (auto& node : _node_pool)
        if (node) node->node()->setActive(false);
    const auto& stages = DungeonConfigManager::getInstance().GetDungeonIdList(map_id);
    if (stages.empty()) return;
    const int first = stages.front();
    const int last = stages.back();
    engine::Node* content = c_dungeonnodelist_content->node();
    std::size_t used = 0;
    for (int dungeon_id : stages) {
        // A slot can be empty because the pool is too short or because its node no longer exists.
        // Both lead to a new node, which refills the old slot or lengthens the pool.
        DungeonNodeUITpl* node = used < _node_pool.size() ? _node_pool[used].get() : nullptr;
        if (!node) {
            engine::Node* made = Tavrel::uiHost().instantiateTemplate(std::string(Tavrel::UIManager::kTemplateFolder) +
                                                                      DungeonNodeUITpl::kTemplatePath);
            if (!made) break;
            made->setParent(content, false);
            node = made->addComponent<DungeonNodeUITpl>();
            if (used < _node_pool.size())
                _node_pool[used] = node;
            else
                _node_pool.emplace_back(node);
        }
        ++used;
        node->node()->setActive(true);
        // Puts the nodes in stage order in the row, wherever a reused one stood before.
        node->node()->setAsLastSibling();
        // The number within the map assumes that a map's stage ids follow one another: with 4 as
        // the first stage, id 5 becomes 2, and on map 2 the label reads "2-2".
        node->UpdatePosition(map_id, dungeon_id, dungeon_id == target, dungeon_id - first + 1, last, moved);
    }
}

// Shows the rates last stored in DungeonManager; the reward dialog is one place that stores them.
// The three lines are appended together and kept apart by the spacing set in OnAwake().
void DungeonUIScene::_showRateTexts() {
    const auto& rates = DungeonManager::getInstance().offline_award_per_min;
    auto line = [](const char* key, int rate) {
        return Lang::get(key) + " \xE2\x9E\x94 " + std::to_string(rate) + "/min";
    };
    const std::string lines[] = {line("Exp", rates.exp_per_min()), line("COIN", rates.coin_per_min()),
                                 line("HERO_EXP", rates.hero_exp_per_min())};
    if (auto* hud = c_hudtext_change.get())
        for (const std::string& text : lines) hud->append(text, kGreen);
}

// Starts one wave if none is running. A missing stage or an empty monster list returns without
// touching the countdown.
void DungeonUIScene::StartDungeon() {
    if (!_fight_finish) return;
    auto row = DungeonConfig::Get(targetDungeonId());
    if (!row || row->normal_monster_npc_id_list.empty()) return;
    const auto& monsters = row->normal_monster_npc_id_list;
    // The pick is used directly as an index, so the code relies on random() leaving out its upper
    // bound: with three monsters it must give 0, 1 or 2.
    const int pick = Tavrel::MathUtil::random(0, static_cast<int>(monsters.size()));
    auto npc = NpcConfig::Get(monsters[pick]);
    auto heroes = HeroProxy::getInstance().getHeroListInBattle();
    // _fight_finish stays true on this way out, and _onHeroSync() takes that as the sign that no
    // wave began.
    if (heroes.empty() || !npc) {
        // Nobody to fight (or nothing to fight): skip this wave and wait for the next one.
        _cd_left_time = kCountdownTicks;
        return;
    }
    // The fight is worked out here in full, before anything is seen; the replay merely plays the
    // report. The shared pointer keeps it alive through the delay below.
    auto report =
        std::make_shared<ProtoMessage::MsgLobbyBattleReport>(DungeonBattleReportCreator::Create(heroes, {npc}));
    // Set before the delay and not when the replay starts, so that the tick and a lineup change
    // already treat the announced wave as running.
    _fight_finish = false;
    _freezeBackground(true);
    _SwitchUI(true);
    Tavrel::Global::Instance()->registerScheduleOnce(kEnemySpottedTime, {this, [this, report] {
                                                                             // Leaving the top during the announcement has ended
                                                                             // this wave, so its replay must not start.
                                                                             if (_fight_finish) return;
                                                                             c_enemy_spotted->node()->setActive(false);
                                                                             _startReplay(report);
                                                                         }});
}

void DungeonUIScene::_startReplay(std::shared_ptr<ProtoMessage::MsgLobbyBattleReport> report) {
    _battle_play_control.showBattle(*report, {this, &DungeonUIScene::_onWaveEnd});
}

// The result is ignored: the drops fly after a won wave and a lost one alike.
void DungeonUIScene::_onWaveEnd(bool) {
    _OnFightFinish();
    _ShowFightReward();
}

// Marks the wave as over at once, but leaves its last picture standing for kWaitingLookDelay. The
// call remembers the counter's present value: if ShowWaitingLookNow() raises it from 0 to 1 in the
// meantime, the remembered 0 no longer matches and the late call does nothing, where it would
// otherwise restart the countdown.
void DungeonUIScene::_OnFightFinish() {
    _fight_finish = true;
    Tavrel::Global::Instance()->registerScheduleOnce(kWaitingLookDelay, {this, [this, due = _waiting_looks_now] {
                                                                             if (due == _waiting_looks_now)
                                                                                 _ShowWaitingLook();
                                                                         }});
}

// The counter is raised first, which cancels waiting looks that are still scheduled.
void DungeonUIScene::ShowWaitingLookNow() {
    ++_waiting_looks_now;
    _ShowWaitingLook();
}

// Also catches up on lineup changes made during the wave, which _onLineupChanged() passed over.
// Refilling the countdown is what lets the next wave come.
void DungeonUIScene::_ShowWaitingLook() {
    _freezeBackground(false);
    _battle_play_control.reflashTeamate();
    _battle_play_control.ShowRun();
    _SwitchUI(false);
    _cd_left_time = kCountdownTicks;
}

// From 3 ticks the count would go 2, 1, 0 and start a wave on the third call. It then rests at 0,
// and the first test keeps it there until _ShowWaitingLook() refills it.
void DungeonUIScene::_OnDungeonCDCountDown() {
    if (_cd_left_time <= 0 || !_fight_finish) return;
    if (--_cd_left_time == 0) StartDungeon();
}

void DungeonUIScene::_freezeBackground(bool frozen) {
    // Empty when no background animators have been stored or they are gone; then there is nothing
    // to stop or resume.
    auto* animators = _bg_animators.get();
    if (!animators) return;
    if (frozen)
        animators->stop();
    else
        animators->resume();
}

// The player's group is shown in both looks. The "enemy spotted" sign is touched only while the
// play control is on screen, so a change made in the background cannot bring it up.
void DungeonUIScene::_SwitchUI(bool fight) {
    c_img_mask->node()->setActive(fight);
    c_searching_animation->node()->setActive(!fight);
    c_playergroupuitpl->node()->setActive(true);
    if (_battle_play_control.onScreen()) c_enemy_spotted->node()->setActive(fight);
}

void DungeonUIScene::_OnFastFightCountChange(const engine::Any&) {
    // The dot marks a free quick battle, that is, a cost below 1.
    c_image_red_point_quick_battle->node()->setActive(DungeonManager::getInstance().fast_fight_cost() < 1);
}

void DungeonUIScene::_OnUserLevelChange(const engine::Any&) { _refreshTeamRedDot(); }

void DungeonUIScene::_refreshTeamRedDot() {
    c_image_red_point_team->node()->setActive(HeroProxy::getInstance().HaveNewOpenArraySlot());
}

// During a wave the portraits belong to the replay and are left alone; _ShowWaitingLook() brings
// in the new lineup afterwards.
void DungeonUIScene::_onLineupChanged() {
    if (_fight_finish) _battle_play_control.reflashTeamate();
}

void DungeonUIScene::_onHeroSync() {
    if (_fight_finish) _battle_play_control.reflashTeamate();
    if (_first_start_fight) return;
    // The first wave waits for a sync that leaves a lineup to fight it: one that brings no hero, pushed before the
    // roster is in, starts none and leaves the first wave to the next.
    StartDungeon();
    // StartDungeon() clears _fight_finish when a wave begins, so this turns true after a real
    // start and stays false after a failed one. A wave that is already running counts as the first
    // start too.
    _first_start_fight = !_fight_finish;
}

// The checks run from the hardest to the softest: a locked function or an older map ends the
// attempt, while a full armor bag just asks first. The server's answer comes back through the
// observer to _OnStartBossFightResult(), which pushes the fight scene.
void DungeonUIScene::_OnClickButton_bosschallenge() {
    BattleUISceneGen::_OnClickButton_bosschallenge();
    if (!Utils::CheckFunctionOpenAndPrompt(F::BATTLE_CHALLENGE_BOSS)) return;
    auto& dungeons = DungeonManager::getInstance();
    if (dungeons.cur_map_id() < dungeons.cur_max_map_id()) {
        Prompt::autoAlert(Lang::get("请切换地图 ！"));
        return;
    }
    if (!BagProxy::getInstance().IfArmorFull()) {
        dungeons.StartBossFight();
        report("start_checkpoint_boss");
        Tavrel::LogService::LogButtonClick("battle_boss");
        return;
    }
    // Confirming starts the fight despite the full bag; cancelling is a choice of its own and
    // leads to the fusion screen.
    Prompt::OKCancel options;
    options.ok_text = Lang::get("STILL_FIGHT");
    options.cancel_text = Lang::get("GO_TO_RONGLIAN");
    options.ok_click_callback = {this, &DungeonUIScene::_startBossFight};
    options.cancel_click_callback = {this, [] { LinkUtils::linkStart(LinkType::GOTO_FUSION, ""); }};
    Prompt::alertOKCancel(Lang::get("REACH_MAX_BAG_ARMOR_CAPACITY"), std::move(options));
}

void DungeonUIScene::_startBossFight() { DungeonManager::getInstance().StartBossFight(); }

// The monthly card's own quick battle is offered before the ordinary one. Declining it does not
// fall through to the ordinary one; the player has to press the button again.
void DungeonUIScene::_OnClickButton_quicklybattle() {
    BattleUISceneGen::_OnClickButton_quicklybattle();
    if (!Utils::CheckFunctionOpenAndPrompt(F::BATTLE_FAST)) return;
    if (_CheckCanMonthVipFast()) {
        Prompt::OKCancel options;
        options.ok_click_callback = {this, [] { DungeonManager::getInstance().StartFastFight__MonthVip(); }};
        Prompt::alertOKCancel(Lang::get("MONTH_VIP_FAST_FIGHT_TIPS"), std::move(options));
    } else {
        _DoFastFight();
    }
    Tavrel::LogService::LogButtonClick("battle_quickly_battle");
}

// True while the card is active and its last quick battle lies before getTimeOfToday(), so using
// it closes the offer for the time being.
bool DungeonUIScene::_CheckCanMonthVipFast() const {
    return GiftDataManager::getInstance().ifMonthCardActive() &&
           GiftDataManager::getMonthVipFastFightTime() < Tavrel::TimeUtil::getTimeOfToday();
}

void DungeonUIScene::_DoFastFight() {
    auto& dungeons = DungeonManager::getInstance();
    const int taken = dungeons.fast_fight_chance_count();
    auto& vips = VipConfigManager::getInstance();
    auto vip = vips.getConfigByExp(User::vip_exp);
    // A player without a VIP row gets a limit of 0 and so ends in the branch below, where the VIP
    // dialog opens.
    const int limit = vip ? vip->fast_fight_buy_count : 0;
    const int level = vip ? vip->level : 0;
    if (taken >= limit) {
        // At the top VIP level with the limit just used up, there is nothing higher to buy, so a
        // plain message replaces the VIP dialog.
        if (vip && level == vips.level_max() && taken == limit)
            Prompt::autoAlert(Lang::get("VIP_MAX_FAST_FIGHT_MAX"));
        else
            Utils::ShowBuyVipDialog(static_cast<int32_t>(Utils::VipFunction::QUICK_BATTLE_BUY_TIMES));
        return;
    }
    // The price depends on how many were already taken. A missing price row counts as cost 0 and
    // is announced as free.
    auto price = FastFightCostConfigManager::getInstance().getConfigByCurrentCount(taken);
    const int cost = price ? price->cost : 0;
    // Above 0 here, since the used-up case has returned: a limit of 5 with 2 taken leaves 3.
    const int left = limit - taken;
    const std::string text =
        cost < 1 ? Lang::format("FAST_FIGHT_FREE", level, left) : Lang::format("FAST_FIGHT_COST", cost, level, left);
    Prompt::OKCancel options;
    options.ok_click_callback = {this, [] { DungeonManager::getInstance().StartFastFight(); }};
    // Without an active monthly card a paid fast fight first offers the card.
    if (!VersionProxy::Instance().IsReview() && cost > 0 &&
        !Utils::CheckMonthCardAndShowBuyDialog(
            "MONTH_CARD_FAST_FIGHT", level, left, cost, [] { DungeonManager::getInstance().StartFastFight(); },
            "month_card_fast_fight"))
        return;
    Prompt::alertOKCancel(text, std::move(options));
}

void DungeonUIScene::_OnClickButton_team() {
    BattleUISceneGen::_OnClickButton_team();
    if (!Utils::CheckFunctionOpenAndPrompt(F::BATTLE_LINEUP)) return;
    // Marks the new lineup slots as seen before the dot is redrawn; in the other order the dot
    // would still show the old state.
    HeroProxy::getInstance().UpdateNewOpenArraySlot();
    _refreshTeamRedDot();
    Tavrel::openScreen(HeroArrayScreen{});
}

void DungeonUIScene::_OnClickbutton_world() {
    BattleUISceneGen::_OnClickbutton_world();
    _OnClickNextMap();
}

void DungeonUIScene::_OnClickButton_next_map() {
    BattleUISceneGen::_OnClickButton_next_map();
    _OnClickNextMap();
}

// Shared by the world button and the next-map button. The map opens on the player's current map
// id, and open pop-ups are cleared so that none stays over it.
void DungeonUIScene::_OnClickNextMap() {
    if (!Utils::CheckFunctionOpenAndPrompt(F::BATTLE_SWITCH_DUNGEON)) return;
    Tavrel::SceneManager::instance().pushScene<WorldMapUIScene>(
        engine::Any(DungeonManager::getInstance().cur_map_id()));
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Tavrel::LogService::LogButtonClick("battle_world_map");
}

// Leaves usable just the button that the current step asks for: the boss button at kGuideBossStep,
// the world button at the first sub-step of kGuideWorldStep. Quick battle and the main menu are
// blocked throughout.
void DungeonUIScene::EnterGuideMode(int step, int sub_step) {
    _guide_mode = true;
    c_button_bosschallenge->setInteractable(step == kGuideBossStep);
    c_button_world->setInteractable(step == kGuideWorldStep && sub_step == 1);
    c_button_quicklybattle->setInteractable(false);
    MainMenu::setButtonsMask(true);
}

// Frees the three buttons and the main menu whatever the step was, so it is also right after a
// guide that ended early.
void DungeonUIScene::ExitGuideMode(int, int) {
    _guide_mode = false;
    c_button_bosschallenge->setInteractable(true);
    c_button_world->setInteractable(true);
    c_button_quicklybattle->setInteractable(true);
    MainMenu::setButtonsMask(false);
}
