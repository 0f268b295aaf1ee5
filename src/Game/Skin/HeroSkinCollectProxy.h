#pragma once
// Skin collections: each row of the collection table lists reward steps, a step being a count of owned skins of
// the collection and the items it pays once. The server keeps which steps were claimed; this holds its answer
// and posts one red dot per collection with a step reached and not claimed.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "HeroProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Singleton.h"
#include "framework/ui/text/LocalisedText.h"

struct HeroSkinCollectConfigManager;

struct HeroSkinCollectConfig : Tavrel::ConfigRow<HeroSkinCollectConfig, HeroSkinCollectConfigManager, int32_t> {
    int32_t collect_id = 0;
    bool is_open = false;
    bool is_left = false;
    std::string icon;  // under the collection picture folder
    std::string collect_progress, collect_reward;
    // Threshold to its reward item text, in column order; empty when the two columns disagree.
    engine::OrderedMap<int32_t, std::string> dic_progress__reward;
    int32_t max_progress = 0;

    const std::string& name() const { return _name.get(); }
    void FromRow(const Tavrel::DataRow& row) override;
    void Initialize();

  private:
    Tavrel::LocalisedText _name;
};

struct HeroSkinCollectConfigManager : Tavrel::GameConfigManager<int32_t, HeroSkinCollectConfig> {
    HeroSkinCollectConfigManager() : GameConfigManager("cfg/hero/cfg_hero_skin_collect") {}

  protected:
    void OnConfigLoaded(const int32_t&, HeroSkinCollectConfig& config) override { config.Initialize(); }
};

struct HeroSkinCollectInfo {
    int32_t collect_id = 0;
    std::string reward_get;
    std::set<int32_t> _hashset_reward_get;

    void UnPack(const ProtoMessage::MsgHeroSkinCollectInfo& message);
    bool IfGetProgressReward(int32_t progress) const { return _hashset_reward_get.contains(progress); }
};

class HeroSkinCollectProxy : public Singleton<HeroSkinCollectProxy>, public engine::Object {
  public:
    void SyncAllCollectInfo(const ProtoMessage::MsgHeroSkinCollectInfoResult& result);
    void SyncOneCollectInfo(const ProtoMessage::MsgHeroSkinCollectInfo& message);
    const HeroSkinCollectInfo* GetCollectInfo(int32_t collect_id) const;
    bool IfCanGetReward(int32_t collect_id) const;
    // The collection's red dot, by its id in decimal.
    void PostRedDot(int32_t collect_id) const;

  private:
    void _UpdateAllRedDot() const;
    std::map<int32_t, HeroSkinCollectInfo> _collect_map;
};

namespace HeroSkinCommand {
void RequestGetAllCollectInfo();
void RequestGetSkinCollectReward(int32_t collect_id, int32_t progress);
}  // namespace HeroSkinCommand

extern template class Tavrel::ConfigSingleton<HeroSkinCollectConfigManager>;
