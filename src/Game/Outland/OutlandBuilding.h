#pragma once
// The player's resource buildings: the records the server sends, the requests that change them, and what a
// building holds at this moment, worked out on the server clock for display (the server counts the real amount
// when it is collected). A building's record is changed in place, so a screen may keep it while it is shown.
//
//   auto& buildings = OutlandBuildingProxy::getInstance();
//   if (auto* record = buildings.GetOutlandResBuilidingInfo(2)) shown = buildings.CalculateRes(*record);
//   buildings.observer.attach(OutlandBuildingProxy::UPDATE_BUILDING_INFO, {this, &Map::redraw}, false);

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "OutlandProtcol.pb.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/core/Observer.h"

struct OutlandBuildingConfig;

// One resource building of an outland, the player's own or a visited one.
class OutlandResBuildingInfo {
  public:
    int32_t building_id = 0;
    int32_t level = 0;
    int32_t last_collect_time = 0;
    // Held at the last settlement, from which production is counted.
    int32_t tmp_collection = 0;
    int32_t last_tmp_collection_time = 0;
    // Worker slots in order, "|" between them: an animal config id, or "0" for an empty slot.
    std::string animals;

    void CopyFrom(const ProtoMessage::MsgOutlandResBuildingInfo& msg);

    engine::Ptr<OutlandBuildingConfig> GetCurConfig() const;
    engine::Ptr<OutlandBuildingConfig> GetNextLevelConfig() const;
    bool IsLevelMax() const;
    // The slot's worker entry (slot from 1); "0" for a slot the text has no entry for.
    std::string WorkerOfSlot(int32_t slot) const;
    // The percent the workers add, from the viewing player's own animals whose talent names this building.
    int32_t _CalculateAnimalAdd() const;
    // Made per production period at this or the next level, with extra_speed_up percent more; 0 without a row.
    float GetCurProductSpeed(float extra_speed_up) const;
    float GetNextLevelProductSpeed(float extra_speed_up) const;
};

class OutlandBuildingProxy : public engine::Object {
  public:
    // On observer: one building changed (its id), or every building after collect-all (0).
    static constexpr int UPDATE_BUILDING_INFO = 1;

    static OutlandBuildingProxy& getInstance();

    Observer observer;

    // The own building, or null while it is not unlocked.
    OutlandResBuildingInfo* GetOutlandResBuilidingInfo(int32_t building_id);
    bool IsAnimalWorking(int32_t animal_cid) const;
    void UpdateResBuildingInfo(const ProtoMessage::MsgBuildingChangeResult& result);
    void UpdateResBuildingInfo(const ProtoMessage::MsgOutlandResBuildingInfo& msg);
    void RemoveWorkingAnimal(const std::string& animal_cid_text);
    void UpdateAllResBuildingInfo(const ProtoMessage::MsgOutlandBuildingInfoResult& result);
    // The sum of the own buildings' levels.
    int32_t GetSelfOutlandLevel() const;

    static std::string GetBuildingIconFullPath(int32_t building_id, int32_t level);
    // Whether the row of building_level + 1 exists and its prerequisite stands on the own buildings.
    static bool CanBuildingUnlockOrUpgrade(int32_t building_id, int32_t building_level);
    // Whether a row's "building:level" prerequisite stands among these buildings; an empty one always does.
    static bool NeedMetAmong(const std::string& need, const std::map<int32_t, OutlandResBuildingInfo*>& buildings);
    bool IsNeedMet(const std::string& need);
    // What the building holds now. Without visit info the player's own counts; before any has come, no
    // speed-up.
    int32_t CalculateRes(const OutlandResBuildingInfo* building,
                         const ProtoMessage::MsgOutlandVisitInfo* visit_info = nullptr) const;

    const std::map<int32_t, std::unique_ptr<OutlandResBuildingInfo>>& buildings() const {
        return _res_building_info_map;
    }
    std::map<int32_t, OutlandResBuildingInfo*> buildingsById() const;

  private:
    OutlandBuildingProxy() = default;

    std::map<int32_t, std::unique_ptr<OutlandResBuildingInfo>> _res_building_info_map;
    std::set<std::string> _working_animals;
};

// The building requests. None blocks input; a refusal shows its code's text and changes nothing, and a reply
// whose own result code is not 1 is ignored.
namespace OutlandBuildingCommand {
void RequestAllResBuildingInfo();
void RequestResBuildingUnlock(int32_t building_id);
void RequestResBuildingUpgrade(int32_t building_id);
// animal_cid 0 takes the worker out; old_worker is the slot's entry before the change.
void RequestResBuildingChangeWorker(int32_t building_id, int32_t slot, int32_t animal_cid, std::string old_worker);
void RequestResBuildingCollect(int32_t building_id);
void RequestResBuildingCollectAll();
}  // namespace OutlandBuildingCommand
