#pragma once
// The player's relics. RELIC_UPDATE fires on the global bus after every relic change.

#include <memory>
#include <string>
#include <vector>

#include "Game/Item/Thing.h"
#include "RelicProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"

// The name and description of a relic kind.
struct RelicConfig {
    std::string name;
    std::string desc;
};

// One relic with the quality of its quality-level row.
struct RelicInfo {
    std::string relic_id;
    int quality = 0;
    RelicConfig config_relic;
    // The exclusive attribute's description, in two rows.
    std::string attr_exclusive_desc_two_row;

    RelicInfo() = default;
    // The relic an item names, for its tip; the item's own name and description stand in for the relic table's.
    explicit RelicInfo(const IThing& thing)
        : quality(thing.quality()), config_relic{thing.name(), thing.description()} {
        NotBuiltYet("relics");
    }
};
using RelicInfoPtr = std::shared_ptr<RelicInfo>;

class RelicProxy {
  public:
    static RelicProxy& getInstance() {
        static RelicProxy instance;
        return instance;
    }
    // Applies changed and deleted relics.
    void OnUpdateInfo(const ProtoMessage::MsgRelicChangedResult& result) { NotBuiltYet("relics"); }
    // The relics no hero wears, higher quality level first, then lower config id; the arguments do not filter.
    std::vector<RelicInfoPtr> GetLstRelicUndress(int job = 0, int hero_cfg_id = 0) const {
        NotBuiltYet("relics");
        return {};
    }
    int GetUndressCount() const { return static_cast<int>(GetLstRelicUndress().size()); }
};
