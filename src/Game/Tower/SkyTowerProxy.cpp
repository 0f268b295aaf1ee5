/*
 * Keeps what the server reports about the towers and tells the observer when it changes. Reply
 * handlers unpack a message and pass its parts to the apply functions, which write the fields
 * first and notify afterwards, so listeners read the new values. Fight replies also open a battle
 * screen, whose close callback fires SKY_MOVE, and pass on the user's sync data. Fights left need
 * the maximum from ProfressionTowerProxy, and a profession info reply in turn starts that proxy's
 * red dots. The static objects at the end give the item code access to the stone count and the
 * double reward test.
 */
#include "Game/Tower/SkyTowerProxy.h"

#include "Game/Activity/HotActivityProxy.h"
#include "Game/Battle/BattleScreens.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "Game/Tower/ProfressionTowerProxy.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/ObserverCode.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"

namespace {
constexpr const char* kFightBackground = "ShenZhiXiaGu";

std::vector<ThingPtr> rewardsOf(const std::string& text) {
    if (text.empty()) return {};
    // A text that CreateThings cannot turn into things also ends as an empty list, so callers need
    // no failure case.
    return ThingFactory::CreateThings(text, false).value_or(std::vector<ThingPtr>{});
}

// V is deduced from the fallback, so the fallback must have the map's value type; that is why
// GetTeam passes std::string{} and not a literal. The lookup uses find, so asking about an unknown
// tower adds no entry.
template <class Map, class V>
V valueOr(const Map& map, TowerType tower, V fallback) {
    auto found = map.find(tower);
    return found == map.end() ? fallback : found->second;
}
}  // namespace

void SkyTowerLayerInfo::setRecord(const ProtoMessage::MsgSkyTowerLayerRecord& record) {
    // Copied because the reply message is only borrowed for this call. A later record of the same
    // type replaces the earlier one.
    auto copy = std::make_shared<ProtoMessage::MsgSkyTowerLayerRecord>(record);
    if (record.type() == static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_EARLY))
        record_early = std::move(copy);
    else if (record.type() == static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_VALUE_MIN))
        record_fight_value_min = std::move(copy);
}

// The pointer leads into the stored record, and replacing that record with setRecord can leave it
// dangling. Copy the name at once, as getLayerRecordName does.
const std::string* SkyTowerLayerInfo::getRecordName(int32_t type) const {
    const ProtoMessage::MsgSkyTowerLayerRecord* record = nullptr;
    if (type == static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_EARLY)) record = record_early.get();
    if (type == static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_VALUE_MIN))
        record = record_fight_value_min.get();
    if (!record || record->name().empty()) return nullptr;
    return &record->name();
}

SkyTowerProxy& SkyTowerProxy::getInstance() {
    return engine::instanceUntilStartOver<SkyTowerProxy>([] { return new SkyTowerProxy; });
}

int32_t SkyTowerProxy::GetLayer(TowerType tower) const { return valueOr(_dic_layer, tower, -1); }

std::string SkyTowerProxy::GetTeam(TowerType tower) const { return valueOr(_dic_team, tower, std::string{}); }

void SkyTowerProxy::SetTeam(TowerType tower, const std::string& team) { _dic_team[tower] = team; }

int32_t SkyTowerProxy::GetBattle_num(TowerType tower) const {
    // With 3 allowed and 1 made, 2 are left. Before the settings arrive the maximum reads as 0, so
    // 1 fight made gives -1; callers should test for > 0, not for != 0.
    return ProfressionTowerProxy::getInstance().GetBattleMaxNum(tower) - valueOr(_dic_battle_num, tower, 0);
}

std::vector<int32_t> SkyTowerProxy::GetIgoreCid(TowerType tower) const {
    std::vector<int32_t> ignored;
    // The tower's enum number is compared directly with the hero's job, so the profession values
    // of TowerType have to stay equal to the job numbers.
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList())
        if (hero && hero->job != static_cast<int32_t>(tower)) ignored.push_back(hero->cid);
    return ignored;
}

// The pointer stays valid when other layers are added, because std::map does not move its
// elements. Null means no record of that layer has come.
SkyTowerLayerInfo* SkyTowerProxy::getLayerInfo(int32_t layer) {
    auto found = _dic__layer__info.find(layer);
    return found == _dic__layer__info.end() ? nullptr : &found->second;
}

std::string SkyTowerProxy::getLayerRecordName(int32_t layer, int32_t type) {
    const SkyTowerLayerInfo* info = getLayerInfo(layer);
    const std::string* name = info ? info->getRecordName(type) : nullptr;
    return name ? *name : Lang::get("SKY_TOWER_RECORD_UNHAVE");
}

std::string SkyTowerProxy::GetTime(int32_t seconds) { return Tavrel::TimeUtil::GetTimeStrHHMMSS(seconds); }

bool SkyTowerProxy::in_skytower_scene_and_double_reward() const {
    return in_skytower_scene &&
           HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::WISH_TRAIN) != nullptr;
}

void SkyTowerProxy::applyTowerInfo(const ProtoMessage::MsgSkyTowerInfo& info) {
    _dic_layer[TowerType::Common] = info.layer();
    _dic_team[TowerType::Common] = info.team();
    observer.update(ObserverCode::SKY_TOWER_INFO);
}

void SkyTowerProxy::applyProfressionInfo(const ProtoMessage::MsgProfressionTowerInfo& info) {
    const auto tower = static_cast<TowerType>(info.type());
    _dic_layer[tower] = info.layer();
    _dic_team[tower] = info.team();
    _dic_battle_num[tower] = info.fight_num();
    // Runs for each tower in a reply, so a reply with three infos makes three calls and three
    // notifications. The test is needed because calling an empty std::function throws.
    if (OnChangeTeamSucc) OnChangeTeamSucc();
    observer.update(ObserverCode::SKY_TOWER_INFO);
}

void SkyTowerProxy::applyStoneInfo(const ProtoMessage::MsgSkyStoneInfo& info) {
    stone_count = info.stone_count();
    refresh_time = info.refresh_time();
    stone_count_buy = info.stone_count_buy();
    refresh_time_buy = info.refresh_time_buy();
    observer.update(ObserverCode::SKY_TOWER_INFO);
}

void SkyTowerProxy::onGetSkyTowerInfo(const ProtoMessage::MsgSkyTowerInfoResult& result) {
    applyTowerInfo(result.tower_info());
    applyStoneInfo(result.stone_info());
}

void SkyTowerProxy::OnGetProfressionInfo(const ProtoMessage::MsgProfressionTowerInfoResult& result) {
    for (const auto& info : result.infos()) applyProfressionInfo(info);
    // Comes after the loop because the dots compare every profession tower's layer and fights,
    // which must all be stored by then.
    ProfressionTowerProxy::getInstance().UpdateProfressionRedDot();
}

void SkyTowerProxy::onSkyTowerSweep(const ProtoMessage::MsgSkyStoneInfoResult& result) {
    applyStoneInfo(result.stone_info());
}

void SkyTowerProxy::onStoneBuy(const ProtoMessage::MsgSkyStoneInfoResult& result) {
    applyStoneInfo(result.stone_info());
}

void SkyTowerProxy::onLayerRecord(const ProtoMessage::MsgSkyTowerLayerRecordResult& result) {
    // The index operator creates the layer's entry when its first record arrives; further records
    // fill the same entry.
    for (const auto& record : result.records()) _dic__layer__info[record.layer()].setRecord(record);
    observer.update(ObserverCode::SKY_TOWER_LAYER_INFO);
}

void SkyTowerProxy::fireMove() { observer.update(ObserverCode::SKY_MOVE); }

void SkyTowerProxy::onSkyTowerFight(int32_t layer, const ProtoMessage::MsgSkyTowerFightResult& result) {
    applyTowerInfo(result.tower_info());
    std::string reward;
    // Looks up the layer that was fought, not GetLayer, which applyTowerInfo may already have
    // moved on.
    auto row = SkyTowerInfoConfig::Get(layer);
    // The reward text stays empty unless the row exists, the fight was won and the server marks it
    // as the first win; the battle screen then gets an empty reward list.
    if (row && result.battle_report().report().is_attack_win() && result.is_first() == 1) reward = row->reward_first;
    Tavrel::openScreen(
        MonsterBattleScreen{.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.battle_report()),
                            .result_type = FightResultType::SKY_TOWER,
                            .rewards = rewardsOf(reward),
                            .bg_path = kFightBackground,
                            .title = Lang::format("SKY_TOWER_LAYER", layer),
                            .close_callback = {this, &SkyTowerProxy::fireMove}});
    // Reading an absent protobuf message yields default values, so without this test a reply
    // lacking stone info would set the counts to 0.
    if (result.has_stone_info()) applyStoneInfo(result.stone_info());
    User::SyncData(result.has_user_sync_data() ? &result.user_sync_data() : nullptr);
}

void SkyTowerProxy::onSkyTowerFight(TowerType tower, int32_t layer,
                                    const ProtoMessage::MsgProfressionTowerBattleResult& result) {
    for (const auto& info : result.infos()) applyProfressionInfo(info);
    const ProfressionTowerConfig* record = ProfressionConfigManager::getInstance().Find(tower, layer);
    // This job stays in use when the layer has no record, its NPC list is empty or the NPC is not
    // in the tower's table. Otherwise the first NPC in the list decides.
    int32_t boss_job = 1;
    if (record && !record->normal_monster_npc_id_list.empty() && tower != TowerType::Common)
        if (NpcFields* npc = towerNpc(tower, record->normal_monster_npc_id_list.front())) boss_job = npc->job;
    const bool won = result.lobby_battle_report().report().is_attack_win();
    BossFightScreen param;
    param.boss_job = boss_job;
    param.bg_path = kFightBackground;
    // The condition groups as (won && record), so record is only followed when it is not null. A
    // loss or an unknown layer gives an empty reward list.
    param.rewards = rewardsOf(won && record ? record->reward_first : std::string{});
    param.result_type = FightResultType::DUNGEON;
    param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.lobby_battle_report());
    param.close_call_back = {this, &SkyTowerProxy::fireMove};
    Tavrel::openScreen(param);
    User::SyncData(result.has_user_sync_data() ? &result.user_sync_data() : nullptr);
}

namespace {
// The lambda reads the proxy at each call, so the count stays current and constructing this static
// object does not create the proxy.
const Utils::ThingCount kSkyStones{ServerShared::ThingType::SkyStone,
                                   [](int32_t) -> int64_t { return SkyTowerProxy::getInstance().stone_count; }};
}  // namespace

namespace {
// The unary plus turns the lambda into a plain function pointer.
const DoubleRewardScene kSkyTowerDoubles{
    +[] { return SkyTowerProxy::getInstance().in_skytower_scene_and_double_reward(); }};
}  // namespace
