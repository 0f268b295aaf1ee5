#pragma once
// The player's gems: one stack per gem config id, held only for ids the gem table knows and only while the count
// is above 0. The login user info fills it; the sync block, the gem-change push and the replies of the two merge
// requests keep it current, and every change announces GEM_CHANGE on the global bus. Counts are absolute, never
// deltas. The server decides what a merge yields; the screens only preview it.
//
//   for (const HeroGemPtr& gem : GemManager::getInstance().GetGems()) ...   // ascending config id

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "CommonProtocol.pb.h"
#include "Game/Gem/GemConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
class MsgAttributeSingle;
}  // namespace ProtoMessage
namespace Tavrel {
class NetData;
}

// One owned stack.
struct HeroGem {
    int32_t cfg_id = 0;
    int32_t count = 0;
    engine::Ptr<GemConfig> config;  // null when the id is not in the table

    explicit HeroGem(const ProtoMessage::MsgCoreGemInfo& info);
};
using HeroGemPtr = engine::Shared<HeroGem>;

class GemManager : public engine::Object {
  public:
    using GemInfos = google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreGemInfo>;

    static GemManager& getInstance();

    // Registers the gem-change push and the user-data and sync-block parts; later calls do nothing.
    void initialize();
    void onUserInfoResult(const ProtoMessage::MsgLobbyUserInfoResult& result);
    // The sync block's gems: the changed stacks, then the deleted ids, then GEM_CHANGE once more.
    void SyncGems(const ProtoMessage::MsgCoreGemInfoResult* result);
    // The push: a refusal toasts the code's text and changes nothing.
    void _onGemChange(Tavrel::NetData& data);
    // The reply of both merge requests; its deleted list is not applied.
    void _onGemChange(const ProtoMessage::MsgCoreGemInfoResult& result);
    // In ascending config id: count 0 removes the stack, any other count replaces it; unknown ids are dropped.
    // Fires GEM_CHANGE once, also when nothing changed.
    void _updateGems(const GemInfos* gem_infos);
    void _removeGems(const google::protobuf::RepeatedField<int32_t>* ids);
    // Replaces the whole store in the received order, skipping counts below 1; fires GEM_CHANGE once.
    void resetGems(const GemInfos* gem_infos);

    int64_t getGemCount(int32_t cfg_id) const;
    std::vector<HeroGemPtr> GetGems() const;
    // The stacks whose row suits the job, in the store's order.
    std::vector<HeroGemPtr> getUsefulGems(int32_t hero_job) const;
    // Attribute type to value from an armor's gem attributes; a later entry of a type wins.
    static std::map<int32_t, int32_t> getGemsInArmor(
        const google::protobuf::RepeatedPtrField<ProtoMessage::MsgAttributeSingle>& gem_attr);

    // For a gem slot of the shown hero (0: its first empty slot): whether the how-to-get path for the slot's
    // level-1 gem was opened because no owned gem is of a type the hero lacks, the gem types the hero wears, and
    // the owned gems by type ascending, then level descending.
    struct GemCheck {
        bool how_to_get_shown = false;
        std::vector<int32_t> used_types;
        std::vector<HeroGemPtr> gems;
    };
    GemCheck CheckGemCanUseInHero(int32_t slot_id) const;

    void requestGemUpgrade(int32_t cfg_id, int32_t count);
    void requestGemOneKeyUpgrade(int32_t cfg_id);

    engine::OrderedMap<int32_t, HeroGemPtr> dic_gem;

  private:
    GemManager() = default;
    bool _init = false;
};
