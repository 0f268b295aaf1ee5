/*
 * Drives one battle replay at a time over widgets that are created once and reused. showBattle
 * clears the last run, copies the report and starts a player that is given this controller.
 * _onBattleStart builds the entity infos and statistics records and queues the reserves before it
 * places the fighters, since placing reads both. Deaths draw on the same queues, and the end goes
 * through finishBattle. The queues hold raw pointers into the report copy, so _report has to
 * outlive them.
 */
#include "Game/Battle/BattlePlayControl.h"

#include "BattleProtocol.pb.h"
#include "Game/Battle/BattleEnums.h"
#include "Game/Battle/BattleSound.h"
#include "Game/Battle/BattleWidgetEffects.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Global.h"

namespace {

constexpr float kRoundBannerWait = 0.5f;
constexpr float kSubstituteEffectLife = 1.5f;
constexpr const char* kSubstituteEffect = "Tibu_Effect";

int activeCount() { return Tavrel::CommonGlobalConfig::Instance().BATTLE_ACTIVE_COUNT; }
int teamCount() { return Tavrel::CommonGlobalConfig::Instance().BATTLE_TEAM_HERO_COUNT_MAX; }

// Sums of the server's 32-bit values wrap instead of overflowing.
int32_t wrapAdd(int32_t a, int32_t b) {
    // Unsigned arithmetic wraps modulo 2^32, while signed overflow is undefined in C++: 2147483647
    // + 1 gives -2147483648 here.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

BattlePlayControl::BattlePlayControl() {
    // The outer key is the side's fighter count capped at the active limit, the inner key a
    // fighter's order among those placed, the value a widget index. With two fighters the second
    // goes to index 5; with three the indexes are 0, 1 and 2.
    ENEMY_UI_IDX_MAPPING = {
        {1, {{0, 0}}},
        {2, {{0, 0}, {1, 5}}},
        {3, {{0, 0}, {1, 1}, {2, 2}}},
        {4, {{0, 0}, {1, 1}, {2, 2}, {3, 5}}},
        {5, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
}

BattlePlayControl::~BattlePlayControl() {
    // The player was created with a pointer to this controller, so it must not go on once the
    // controller is gone.
    if (_battle_player) _battle_player->stop();
}

BattlePlayControl::Slot BattlePlayControl::slot(IEntityBattleUI* ui) {
    Slot s;
    s.ui = ui;
    // Without a life object the slot counts as dead, and get() returns null even though ui is set.
    if (ui && ui->lifeObject()) s.life = ui->lifeObject()->life();
    return s;
}

// Dead and empty slots are left out, so places in the result need not match widget indexes.
std::vector<IEntityBattleUI*> BattlePlayControl::alive(const std::vector<Slot>& slots) {
    std::vector<IEntityBattleUI*> out;
    for (const auto& s : slots)
        if (auto* ui = s.get()) out.push_back(ui);
    return out;
}

void BattlePlayControl::init() {
    // A slot is pushed even when no widget was made, which keeps widget i at index i - 1 as
    // _GetUIIdx expects. A second call would append a second set.
    for (int i = 1; i <= teamCount(); ++i) _attackers_ui.push_back(slot(_createTeammateBattleUI(i)));
    for (int i = 1; i <= getMaxEnemyCount(); ++i) _defenders_ui.push_back(slot(_createEnemyBattleUI(i)));
    _InitSound();
}

void BattlePlayControl::_InitSound() {
    // Widgets start unheard until setSoundEnable(true); the flag keeps a repeated call from muting
    // them again.
    if (sound_init) return;
    sound_init = true;
    for (auto* ui : teammates()) BattleSound::setListened(ui->transform(), false);
    for (auto* ui : teammates_defenders()) BattleSound::setListened(ui->transform(), false);
}

std::vector<IEntityBattleUI*> BattlePlayControl::teammates() const { return alive(_attackers_ui); }
std::vector<IEntityBattleUI*> BattlePlayControl::teammates_defenders() const { return alive(_defenders_ui); }

void BattlePlayControl::showBattle(const ProtoMessage::MsgLobbyBattleReport& report, FinishCallback finish) {
    reset();
    _playing = true;
    // reset leaves the active lists and m_statistical alone, so they have to be emptied here.
    _active_attackers.clear();
    _active_defenders.clear();
    m_changedic = {};
    m_statistical.attackdic = {};
    m_statistical.beattackdic = {};
    m_statistical.otherface = nullptr;
    // The copy is complete before the old message is released, so the argument may be the very
    // message report() returns.
    _report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(report);
    _battle_player = BattlePlayer::create(_report, this);
    // Stored before play, because a replay can reach finishBattle inside that call.
    _battle_finish_call_back = std::move(finish);
    // Held here: the finish callback may start another battle, which drops the controller's hold.
    auto player = _battle_player;
    player->play();
}

void BattlePlayControl::_onBattleStart(ProtoMessage::MsgLobbyBattleReport* report) {
    _entity_fight_info_dic = {};
    _is_attack_win = report->report().is_attack_win();
    // Both sides get their infos before anyone is placed, because _onEntityBattleStart skips an
    // entity whose info is not found.
    initEntities(report, false);
    initEntities(report, true);
    const int active = activeCount();
    // Positions above the active count are reserves: with a count of 3, position 3 is placed and
    // position 4 waits. Position 0 is no reserve. Reserves step in by report order.
    for (auto& entity : *report->mutable_entity_attack())
        if (entity.battle_position() > active) _lst_attack_wait.push_back(&entity);
    for (auto& entity : *report->mutable_entity_defend())
        if (entity.battle_position() > active) _lst_defend_wait.push_back(&entity);
    ShowTeamate(report);
    ShowEnemy(report);
}

void BattlePlayControl::initEntities(ProtoMessage::MsgLobbyBattleReport* report, bool defend) {
    auto& all = defend ? _all_defenders : _all_attackers;
    auto& table = defend ? m_statistical.beattackdic : m_statistical.attackdic;
    auto* side = defend ? report->mutable_entity_defend() : report->mutable_entity_attack();
    for (auto& entity : *side) {
        auto info = EntityInfoFactory::createEntityInfo(&entity, _report);
        if (!info) continue;
        all.set(entity.entity_id(), info);
        TongjiNature& record = _GetTongJiInfo(entity.entity_id());
        record.path = info->getAvatarPath();
        record.name = info->getName();
        record.cfgid = info->getCfgId();
        if (entity.has_attr_all()) {
            for (const auto& attr : entity.attr_all().attr_fight()) {
                // Only the first MAX_HP entry counts; without one the HP fields are left as they
                // are.
                if (attr.attr_type() != static_cast<int32_t>(ServerShared::AttributeFight::MAX_HP)) continue;
                record.hp_max = attr.attr_value();
                record.hp_left = wrapAdd(record.hp_left, attr.attr_value());
                break;
            }
        }
        // The table shares the record instead of copying it, so later SetStatistical calls show in
        // m_statistical at once. The entry exists because _GetTongJiInfo has just created it.
        table.set(entity.entity_id(), *m_changedic.find(entity.entity_id()));
    }
}

// Creates the record on first use, so an id that initEntities did not meet still gets one, outside
// the two tables.
TongjiNature& BattlePlayControl::_GetTongJiInfo(int32_t entity_id) {
    auto& record = m_changedic[entity_id];
    if (!record) record = std::make_shared<TongjiNature>();
    return *record;
}

void BattlePlayControl::ShowTeamate(ProtoMessage::MsgLobbyBattleReport* report) { placeSide(report, false); }
void BattlePlayControl::ShowEnemy(ProtoMessage::MsgLobbyBattleReport* report) { placeSide(report, true); }

void BattlePlayControl::placeSide(ProtoMessage::MsgLobbyBattleReport* report, bool defend) {
    auto* side = defend ? report->mutable_entity_defend() : report->mutable_entity_attack();
    auto& widgets = defend ? _defenders_ui : _attackers_ui;
    auto& wait = defend ? _lst_defend_wait : _lst_attack_wait;
    const int limit = activeCount();
    const int active = std::min(side->size(), limit);
    std::set<int32_t> used;
    auto place = [&](ProtoMessage::MsgBattleEntityInfo& entity, int order) {
        const int at = _GetUIIdx(entity, active, order);
        // An index with no widget behind it, negative or past the end, leaves the fighter
        // unplaced.
        if (at < 0 || at >= static_cast<int>(widgets.size())) return;
        if (auto* widget = widgets[at].get()) _onEntityBattleStart(widget, &entity, defend);
    };
    int n = 0;
    for (auto& entity : *side) {
        if (entity.battle_position() > limit) continue;
        used.insert(entity.battle_position());
        place(entity, n++);
    }
    if (wait.empty() || static_cast<int>(used.size()) >= limit) return;
    // Fills free positions from the front of the queue. With a limit of 6 and positions 1, 2, 4, 7
    // and 8, the fighter at 7 moves to 3 and the one at 8 to 5, while 6 stays free.
    for (int p = 1; p <= limit && !wait.empty(); ++p) {
        if (used.count(p)) continue;
        auto* entity = wait.front();
        wait.pop_front();
        // Once the position is set, _GetUIIdx returns p - 1 and the order argument plays no part.
        entity->set_battle_position(p);
        place(*entity, p);
    }
}

int BattlePlayControl::_GetUIIdx(const ProtoMessage::MsgBattleEntityInfo& entity, int count, int order) const {
    if (entity.battle_position() != 0) return entity.battle_position() - 1;
    auto row = ENEMY_UI_IDX_MAPPING.find(count);
    if (row == ENEMY_UI_IDX_MAPPING.end()) return -1;
    auto at = row->second.find(order);
    return at == row->second.end() ? -1 : at->second;
}

void BattlePlayControl::_onEntityBattleStart(IEntityBattleUI* widget, ProtoMessage::MsgBattleEntityInfo* entity,
                                             bool is_enemy) {
    auto& all = is_enemy ? _all_defenders : _all_attackers;
    auto* info = all.find(entity->entity_id());
    if (!info) return;
    widget->show(*info, is_enemy);
    // Keys are entity ids, so after a substitution the dead fighter's id and the reserve's both
    // lead to this widget.
    _entity_fight_info_dic.set(entity->entity_id(), slot(widget));
    widget->on_dead = BattleDeadCallback{this, &BattlePlayControl::_OnEntityDead};
    widget->entity_ids.insert(entity->entity_id());
    (is_enemy ? _active_defenders : _active_attackers).push_back(slot(widget));
    widget->onBattleStart();
}

void BattlePlayControl::_OnEntityDead(IEntityBattleUI* widget) {
    if (!widget) return;
    auto& wait = widget->isEnemy() ? _lst_defend_wait : _lst_attack_wait;
    auto* dead = widget->getMsgEntityInfo();
    if (wait.empty() || !dead) return;
    BattleWidgetEffects::play(kSubstituteEffect, widget->skillEffectCenterTranform(), kSubstituteEffectLife);
    auto* entity = wait.front();
    wait.pop_front();
    // The reserve inherits the dead fighter's position; the widget itself switches to the new
    // entity in the next call.
    entity->set_battle_position(dead->battle_position());
    _onEntityBattleStart(widget, entity, widget->isEnemy());
    if (auto* teammate = dynamic_cast<ISkillProgressUI*>(widget)) teammate->setSkillProgress(1);
}

IEntityBattleUI* BattlePlayControl::getEntity(int32_t entity_id) {
    // A registered id whose widget is gone returns null here, without the search below, which
    // serves ids found only in a widget's entity_ids.
    if (auto* found = _entity_fight_info_dic.find(entity_id)) return found->get();
    for (auto& [id, s] : _entity_fight_info_dic) {
        auto* ui = s.get();
        if (ui && ui->entity_ids.count(entity_id)) return ui;
    }
    return nullptr;
}

std::vector<IEntityBattleUI*> BattlePlayControl::getAllEntities() {
    std::vector<IEntityBattleUI*> out;
    // A widget that has taken a reserve appears once for each id registered to it.
    for (auto& [id, s] : _entity_fight_info_dic)
        if (auto* ui = s.get()) out.push_back(ui);
    return out;
}

std::vector<std::shared_ptr<IEntityInfo>> BattlePlayControl::getAllDefendEntities() {
    std::vector<std::shared_ptr<IEntityInfo>> out;
    for (auto& [id, info] : _all_defenders) out.push_back(info);
    return out;
}

std::vector<std::shared_ptr<IEntityInfo>> BattlePlayControl::getAllAttackEntities() {
    std::vector<std::shared_ptr<IEntityInfo>> out;
    for (auto& [id, info] : _all_attackers) out.push_back(info);
    return out;
}

void BattlePlayControl::setRoundText(int round, BattleCallback callback) {
    auto* text = text_round.get();
    // Without a text the callback runs at once and _current_round stays unchanged.
    if (!text) {
        callback();
        return;
    }
    _current_round = round;
    text->setText(std::to_string(round));
    // Switching the group off first re-activates one that is already showing. The wait below
    // applies on screen or off.
    if (onScreen()) {
        if (auto* group = group_round.get()) {
            group->setActive(false);
            group->setActive(true);
        }
    }
    Tavrel::Global::Instance()->registerScheduleOnce(kRoundBannerWait, std::move(callback));
}

int BattlePlayControl::logEntityAttackStep(int32_t entity_id) {
    // One counter serves all entities. Steps by 10, 20 and 10 again give entity 10 the list {1, 3}
    // and entity 20 the list {2}.
    ++_total_step_count;
    _log_entity_attack_step[entity_id].push_back(_total_step_count);
    return _total_step_count;
}

// The pointer leads into the map and is no longer valid after reset.
const std::vector<int>* BattlePlayControl::getEntityAttackStepIdxList(int32_t entity_id) const {
    auto it = _log_entity_attack_step.find(entity_id);
    return it == _log_entity_attack_step.end() ? nullptr : &it->second;
}

void BattlePlayControl::SetStatistical(int32_t entity_id, int32_t defend_id, int32_t value) {
    TongjiNature& source = _GetTongJiInfo(entity_id);
    // Zero and negative values count as damage: -30 adds 30 to the source's damage and the
    // target's bedamage and takes 30 off the target's hp_left. A value of 20 adds 20 to the
    // source's triat and to the target's hp_left, which is not clamped.
    if (value < 1) {
        source.damage = wrapSub(source.damage, value);
        TongjiNature& target = _GetTongJiInfo(defend_id);
        target.bedamage = wrapSub(target.bedamage, value);
        target.hp_left = wrapAdd(target.hp_left, value);
        return;
    }
    source.triat = wrapAdd(source.triat, value);
    TongjiNature& target = _GetTongJiInfo(defend_id);
    target.hp_left = wrapAdd(target.hp_left, value);
}

void BattlePlayControl::setSoundEnable(bool enable) {
    for (auto* ui : teammates()) BattleSound::setListened(ui->transform(), enable);
    for (auto* ui : teammates_defenders()) BattleSound::setListened(ui->transform(), enable);
}

void BattlePlayControl::onTop() {
    setSoundEnable(true);
    for (auto* ui : teammates()) ui->onTop();
    for (auto* ui : teammates_defenders()) ui->onTop();
    if (auto* group = group_round.get()) group->setActive(false);
}

void BattlePlayControl::onLeaveTop() {
    setSoundEnable(false);
    for (auto* ui : teammates()) ui->onLeaveTop();
    for (auto* ui : teammates_defenders()) ui->onLeaveTop();
}

void BattlePlayControl::ShowRun() {
    for (auto* ui : teammates()) ui->playRun();
}

void BattlePlayControl::onBattleEnd() { finishBattle(); }

void BattlePlayControl::finishBattle() {
    for (auto* ui : getAllEntities()) ui->onBattleEnd();
    _playing = false;
    m_statistical.iswin = _is_attack_win;
    // Moved out and cleared before the call: if the callback starts another battle, clearing
    // afterwards would wipe the new battle's callback.
    auto finish = std::move(_battle_finish_call_back);
    _battle_finish_call_back = {};
    finish(_is_attack_win);
}

void BattlePlayControl::hideAllEntity() {
    for (auto* ui : teammates()) ui->hide();
    for (auto* ui : teammates_defenders()) ui->hide();
}

void BattlePlayControl::reset() {
    _playing = false;
    hideAllEntity();
    // A showBattle call further up the stack may still hold the player, so releasing it alone
    // would not end it.
    if (_battle_player) _battle_player->stop();
    _battle_player = nullptr;
    _battle_finish_call_back = {};
    _log_entity_attack_step.clear();
    _total_step_count = 0;
    _current_round = 0;
    // The queued pointers refer to the old report, which the next showBattle replaces.
    _lst_attack_wait.clear();
    _lst_defend_wait.clear();
    _all_attackers = {};
    _all_defenders = {};
    // The tables in m_statistical still share these records, so dropping the dictionary does not
    // destroy them.
    m_changedic = {};
    if (psme) psme->reset();
    if (battle_report) battle_report->reset();
}
