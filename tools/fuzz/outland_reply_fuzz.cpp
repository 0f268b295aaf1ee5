// The outland's replies: the building list and each building change, the visit state, another player's
// outland, a like, an assist, the visit log and the entrance. Each goes out as the outland's screens send it and
// comes back over the client's HTTP road; then what the map, the building dialog and the gate read (the amounts
// held now, the speed-up left, the counts left, the entrance bits) runs over whatever was stored.
#include "Game/Outland/OutlandBuilding.h"
#include "Game/Outland/OutlandEntranceProxy.h"
#include "Game/Outland/OutlandVisitProxy.h"
#include "ReplyRoad.h"

namespace {

void readAll() {
    auto& buildings = OutlandBuildingProxy::getInstance();
    for (const auto& [id, record] : buildings.buildings()) {
        (void)buildings.CalculateRes(record.get());
        (void)record->GetNextLevelProductSpeed(20);
        (void)record->WorkerOfSlot(3);
        (void)OutlandBuildingProxy::CanBuildingUnlockOrUpgrade(id, record->level);
    }
    (void)buildings.GetSelfOutlandLevel();
    auto& visits = OutlandVisitProxy::getInstance();
    (void)visits.CurSpeedUpAndTimeRemain();
    (void)visits.LikeCountRemain();
    if (const OtherOutlandInfo* other = visits.last_other_outland.get()) {
        (void)other->GetSpeedUpValue();
        for (const auto& [id, record] : other->map_building_infos)
            (void)buildings.CalculateRes(record.get(), &other->msg_visit_info);
    }
    auto& entrance = OutlandEntranceProxy::Instance();
    (void)entrance.IsRewardAllRecevied();
    (void)entrance.CanRecevieReward();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ReplyRoad road;
    // The visit log and the notices that replies open are drawn from the outland's own layouts.
    static const bool layouts = [] {
        playertest::addLayouts({playertest::sourceDir() / "src/Game/Outland/ui"});
        return true;
    }();
    (void)layouts;
    static const std::vector<fuzz::Request> requests = {
        {"buildings", [] { OutlandBuildingCommand::RequestAllResBuildingInfo(); }},
        {"unlock", [] { OutlandBuildingCommand::RequestResBuildingUnlock(4); }},
        {"upgrade", [] { OutlandBuildingCommand::RequestResBuildingUpgrade(1); }},
        {"worker", [] { OutlandBuildingCommand::RequestResBuildingChangeWorker(1, 1, 1001, "0"); }},
        {"collect", [] { OutlandBuildingCommand::RequestResBuildingCollect(2); }},
        {"collect all", [] { OutlandBuildingCommand::RequestResBuildingCollectAll(); }},
        {"visit state", [] { OutlandVisitCommand::RequestRefreshOutlandVisitInfo(); }},
        {"visit", [] { OutlandVisitCommand::RequestEnterOtherOutland("101", false); }},
        {"like", [] { OutlandVisitCommand::RequestLikeOtherOutland("101"); }},
        {"assist", [] { OutlandVisitCommand::RequestAssistOtherOutland("101"); }},
        {"visit log", [] { OutlandVisitCommand::RequestOutlandBeVisitedLog(); }},
        {"entrance", [] { OutlandEntranceCommand::RequestEntranceInfo(); }},
        {"home", [] { OutlandVisitCommand::RequestEnterSelfOutland(false); }},
    };
    road.play(requests, data, size, readAll);
    return 0;
}
