#pragma once
// One relic: its kind, quality level, random attributes and wearer, with the table rows they resolve to. The
// store keeps one RelicInfo per relic and updates it in place, so screens holding it see each change; Copy gives
// a snapshot. Attribute values are always shown scaled by the relic's current level (ScaledValue).

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "Game/Relic/RelicConfigs.h"
#include "RelicProtocol.pb.h"
#include "engine/core/Ref.h"

class IThing;

enum class RelicState : int32_t { CAN_STRENGTHEN = 1, WAIT_STRENGTHEN = 2, QUALITY_LEVEL_MAX = 3 };

class RelicInfo {
  public:
    std::string relic_id;
    int32_t cfg_id = 0;
    // Ids of cfg_relic_attr_random rows joined by "|", in attribute order.
    std::string attr_random_ids;
    int32_t quality_level = 0;
    std::string dressed_hid;
    RelicState state = RelicState::WAIT_STRENGTHEN;
    engine::Ptr<RelicConfig> config_relic;
    engine::Ptr<RelicAttrExclusiveConfig> config_attr_exclusive;
    engine::Ptr<RelicQualityLevelConfig> config_quality_level;
    // One entry per id of attr_random_ids; null for an id without a row.
    std::vector<engine::Ptr<RelicAttrRandomConfig>> lst_config_random;

    RelicInfo() = default;
    // The relic an item names, at its kind's first level; any other item gives an empty relic.
    explicit RelicInfo(const IThing& thing);
    RelicInfo(int32_t cfg_id, int32_t quality_level);

    void FromProto(const ProtoMessage::MsgRelicInfo& message);
    engine::Shared<RelicInfo> Copy() const;
    void SetQualityLevel(int32_t level);

    bool is_dressed() const { return !dressed_hid.empty(); }
    bool IfQualityLevelMax() const;
    // Only N, R and SR relics are offered for the automatic strengthening.
    bool CanAutoStrengthen() const;
    bool HaveAttrExclusiveHero(int32_t hero_cid) const;
    bool HaveAttrExclusiveJob(int32_t job) const;
    // The colour of the current quality level (the icon frame); 0 without its row.
    int32_t quality() const;
    const std::string& name() const;
    const std::string& desc() const;

    // A table value scaled by this relic's level.
    int32_t ScaledValue(int32_t value) const;
    // The exclusive attribute's description and value on one row or two; empty without one.
    std::string attr_exclusive_desc() const { return _exclusiveDesc(" "); }
    std::string attr_exclusive_desc_two_row() const { return _exclusiveDesc("\n"); }
    // As above, greyed when a hero is given and the attribute favours neither that hero nor its job.
    std::string GetAttrExclusiveDesc(const HeroInfo* hero, bool need_two_row) const;

  private:
    void _InitConfig(bool if_quality_level_init);
    std::string _exclusiveDesc(const char* separator) const;
};

using RelicInfoPtr = engine::Shared<RelicInfo>;

// The optional-attribute points the player has collected by resetting relics.
struct UesrRelicResetInfo {
    int32_t optional_value = 0;
};
