/*
 * Keeps the trial run's state from the server's replies and tells the rest of the game when it
 * changes. Both reply handlers pass through the same two updates, run info first and combatant
 * states second, and each update fires its own event. The fight handler opens the battle screen
 * before applying either, because the reply already carries the state after the fight. The
 * entrance's red dot is worked out again whenever run info arrives.
 */
#include "Game/Tower/TrialProxy.h"

#include "Game/Activity/HotActivityProxy.h"
#include "Game/Battle/BattleScreens.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/GiftPack/VipConfig.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingHooks.h"
#include "Game/Player/User.h"
#include "Game/Tower/TrialConfigs.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
TrialStageInfoConfigManager& stages() { return TrialStageInfoConfigManager::getInstance(); }
}  // namespace

TrialProxy& TrialProxy::getInstance() {
    // The lambda is written inside a member function, which lets it reach the private constructor.
    return engine::instanceUntilStartOver<TrialProxy>([] { return new TrialProxy; });
}

const ProtoMessage::MsgTrialEntityState* TrialProxy::getEntityState(const std::string& hid) const {
    auto found = _dic__hid__msg_entity.find(hid);
    // The pointer leads into the map, so a later reply for the same hid changes the record it
    // points to.
    return found == _dic__hid__msg_entity.end() ? nullptr : &found->second;
}

bool TrialProxy::ifDead(const std::string& hid) const {
    const auto* state = getEntityState(hid);
    // Health is in thousandths: 1 still counts as alive, 0 as dead.
    return !state || state->hp_left_permillage() < 1;
}

bool TrialProxy::double_reward() {
    return HotActivityConfigManager::getInstance().GetActivityOpenTimeConfig(ActivityHotId::WISH_GEM) != nullptr;
}

bool TrialProxy::in_trial_scene_and_double_reward() const { return in_trial_scene && double_reward(); }

int32_t TrialProxy::refreshesLeft() const {
    auto& table = VipConfig::getManager();
    table.Load();
    auto vip = table.GetConfig(User::vip_level());
    // Goes below zero if more refreshes were used than the current level grants, so callers test
    // for more than 0.
    return vip ? vip->trial_count - refresh_count : 0;
}

void TrialProxy::onGetTrialInfo(const ProtoMessage::MsgTrialInfoResult& result) {
    _updateTrialInfo(result.has_trial_info() ? &result.trial_info() : nullptr);
    _updateTrialEntitys(result.entitys());
}

void TrialProxy::onGetTrialFightInfo(const ProtoMessage::MsgTrialFightResult& result) {
    // The result shows the stage that was fought, before the reply moves the run on.
    const int32_t fought = stage;
    // Looked up with the difficulty still stored from before this reply. A missing row, an empty
    // reward or a list that yields no things gives the screen no rewards.
    auto row = stages().getConfig(difficulty, fought);
    std::vector<ThingPtr> rewards;
    if (row && !row->reward.empty())
        rewards = ThingFactory::CreateThings(row->reward, false).value_or(std::vector<ThingPtr>{});
    Tavrel::openScreen(
        MonsterBattleScreen{.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.battle_report()),
                            .result_type = FightResultType::TRIAL,
                            .rewards = std::move(rewards),
                            .bg_path = "ShenZhiXiaGu",
                            .title = Lang::format("TRIAL_STAGE", fought)});
    // Must stay after the screen is opened, since it overwrites stage and may raise the
    // stage-clear alert.
    _updateTrialInfo(result.has_trial_info() ? &result.trial_info() : nullptr);
    _updateTrialEntitys(result.entitys());
    User::SyncData(result.has_user_sync_data() ? &result.user_sync_data() : nullptr);
}

void TrialProxy::_updateTrialInfo(const ProtoMessage::MsgTrialInfo* info) {
    // A reply without run info leaves the stored state as it was and fires no TRIAL_INFO.
    if (!info) return;
    const int32_t old_stage = stage;
    difficulty = info->difficulty();
    difficulty_max = info->difficulty_max();
    stage = info->stage();
    refresh_count = info->refresh_count();
    refresh_time = info->refresh_time();
    // Announces the clear once, on the step past the last stage: with 10 stages, going from 10 to
    // 11 alerts, while another reply at 11 does not, as old_stage is then 11 too. A first reply
    // that jumps from the initial 1 to 11 stays silent as well.
    if (difficulty >= 1 && stage > stages().getStageMax(difficulty) && stage == old_stage + 1)
        Prompt::alertOK(Lang::get("TRIAL_STAGE_CLEAR"), "");
    // Sent after all five fields are stored, so listeners and the red dot check see one consistent
    // run.
    Observer::getInstance().update(ObserverCode::TRIAL_INFO);
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::TRIAL_ENTRANCE, _CheckShowRedDot());
}

void TrialProxy::_updateTrialEntitys(
    const google::protobuf::RepeatedPtrField<ProtoMessage::MsgTrialEntityState>& entitys) {
    // Merges by hid: a record in the reply replaces the stored one, and those it leaves out are
    // kept. The event fires even for an empty list.
    for (const auto& entity : entitys) _dic__hid__msg_entity[entity.hid()] = entity;
    Observer::getInstance().update(ObserverCode::TRIAL_ENTITY_INFO);
}

bool TrialProxy::_CheckShowRedDot() const {
    if (!LevelOpenConfig::CheckLevelOpen(ServerShared::LevelOpenID::TRIAL)) return false;
    if (refreshesLeft() > 0) return true;
    // Past the last stage there is no row, so a finished run shows the dot only while refreshes
    // are left.
    auto row = stages().getConfig(difficulty, stage);
    return row && row->type == static_cast<int32_t>(ServerShared::TrialStageType::REWARD);
}

namespace {
// The plus sign turns the lambda into a plain function pointer. The proxy is fetched when the
// function is called, not during static initialisation.
const DoubleRewardScene kTrialDoubles{+[] { return TrialProxy::getInstance().in_trial_scene_and_double_reward(); }};
}  // namespace
