#pragma once
// The player's relics. RELIC_UPDATE fires on the global bus after every relic change.

#include <memory>
#include <string>
#include <vector>

#include "RelicProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"

// One relic with the quality of its quality-level row.
struct RelicInfo {
    std::string relic_id;
    int quality = 0;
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
