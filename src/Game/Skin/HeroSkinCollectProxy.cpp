/*
 * Turns collection rows and claim replies into lookups by threshold, and derives each collection's
 * red dot from the two. Initialize parses a row's reward steps and UnPack parses the claimed ones;
 * IfCanGetReward compares both with the count of usable skins from HeroSkinProxy. A full reply
 * replaces all claim records and reposts the dot of every table row, while a claim reply updates
 * one record, notifies the observers and reposts one dot.
 */
#include "Game/Skin/HeroSkinCollectProxy.h"

#include "Game/Player/UserSession.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "engine/core/Log.h"
#include "engine/util/Number.h"
#include "framework/core/Observer.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {
constexpr uint32_t kSuccess = 1;
}  // namespace

void HeroSkinCollectConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, collect_id, _name, is_open, is_left, icon, collect_progress, collect_reward);
}

// Pairs the two columns by position: progress "2|5" with reward "a#b" gives 2 to "a", 5 to "b" and
// a max_progress of 5.
void HeroSkinCollectConfig::Initialize() {
    dic_progress__reward.clear();
    max_progress = 0;
    if (collect_progress.empty() && collect_reward.empty()) return;
    const auto steps = Tavrel::splitText(collect_progress, '|');
    const auto rewards = Tavrel::splitText(collect_reward, '#');
    // The map was cleared above, so a row whose columns disagree keeps no steps and its red dot
    // stays off.
    if (steps.size() != rewards.size()) {
        engine::log::error("HeroSkinCollectConfig reward is error, collect_id: {}", collect_id);
        return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int32_t step = engine::tryParseNumber<int32_t>(steps[i]).value_or(0);
        max_progress = std::max(max_progress, step);
        dic_progress__reward[step] = rewards[i];
    }
}

void HeroSkinCollectInfo::UnPack(const ProtoMessage::MsgHeroSkinCollectInfo& message) {
    collect_id = message.collect_id();
    reward_get = message.reward_get();
    // The record is reused for later replies, so old claims must go before the new text is read;
    // "2|5" leaves 2 and 5 in the set.
    _hashset_reward_get.clear();
    if (reward_get.empty()) return;
    for (std::string_view piece : Tavrel::splitViews(reward_get, '|'))
        if (auto step = engine::tryParseNumber<int32_t>(piece)) _hashset_reward_get.insert(*step);
}

void HeroSkinCollectProxy::SyncAllCollectInfo(const ProtoMessage::MsgHeroSkinCollectInfoResult& result) {
    _collect_map.clear();
    for (const auto& message : result.info_list()) _collect_map[message.collect_id()].UnPack(message);
    // Runs over the table, not the reply, so a collection without a record gets its dot posted
    // too.
    _UpdateAllRedDot();
}

void HeroSkinCollectProxy::SyncOneCollectInfo(const ProtoMessage::MsgHeroSkinCollectInfo& message) {
    _collect_map[message.collect_id()].UnPack(message);
    // The record is updated first, so an observer that reads it here sees the new claim.
    Observer::getInstance().update(ObserverCode::SKIN_COLLECT_GET_REWARD);
    PostRedDot(message.collect_id());
}

const HeroSkinCollectInfo* HeroSkinCollectProxy::GetCollectInfo(int32_t collect_id) const {
    auto it = _collect_map.find(collect_id);
    // Points into the map: a later claim reply updates the record in place, but a full reply
    // clears the map and ends the pointer's validity.
    return it == _collect_map.end() ? nullptr : &it->second;
}

bool HeroSkinCollectProxy::IfCanGetReward(int32_t collect_id) const {
    engine::Ptr<HeroSkinCollectConfig> row = HeroSkinCollectConfig::Get(collect_id);
    if (!row) return false;
    const int owned = HeroSkinProxy::getInstance().GetSkinCountByCollectId(collect_id);
    const HeroSkinCollectInfo* info = GetCollectInfo(collect_id);
    // No record counts as nothing claimed. With steps 2 and 5 and three skins owned, the answer is
    // true until 2 is claimed, then false until a fifth skin arrives.
    for (const auto& [step, reward] : row->dic_progress__reward)
        if (owned >= step && (!info || !info->IfGetProgressReward(step))) return true;
    return false;
}

void HeroSkinCollectProxy::PostRedDot(int32_t collect_id) const {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::HERO_SKIN_COLLECT_REDDOT,
                                                IfCanGetReward(collect_id), std::to_string(collect_id), "");
}

void HeroSkinCollectProxy::_UpdateAllRedDot() const {
    for (const auto& [id, row] : HeroSkinCollectConfig::ConfigMap()) PostRedDot(id);
}

void HeroSkinCommand::RequestGetAllCollectInfo() {
    GameService::HttpPost<ProtoMessage::MsgHeroSkinCollectInfoResult>(
        "lobby/out/get_all_skin_collect_info", UserSession::packHttpParam(),
        {&HeroSkinCollectProxy::getInstance(), [](const ProtoMessage::MsgHeroSkinCollectInfoResult& result) {
             // With another result code the records and dots stay as they were.
             if (result.result_code() == kSuccess) HeroSkinCollectProxy::getInstance().SyncAllCollectInfo(result);
         }});
}

void HeroSkinCommand::RequestGetSkinCollectReward(int32_t collect_id, int32_t progress) {
    GameService::HttpPost<ProtoMessage::MsgHeroSkinCollectInfo>(
        "lobby/out/hero_skin_collect_get_reward",
        UserSession::packHttpParam({{"collect_id", collect_id}, {"progress", progress}}),
        {&HeroSkinCollectProxy::getInstance(), [](const ProtoMessage::MsgHeroSkinCollectInfo& message) {
             HeroSkinCollectProxy::getInstance().SyncOneCollectInfo(message);
         }});
}

template class Tavrel::ConfigSingleton<HeroSkinCollectConfigManager>;
