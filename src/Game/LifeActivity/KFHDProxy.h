#pragma once
// The server-opening event: six tabs, each running from the server's opening (User::entry_open_time) for its
// own time (the run-time table), while the server runs the event and the tab's function is open. KFHDProxy
// answers which tabs run, the time they have left, their red dots and which hero-claim levels are still
// claimable; KFHDCommand asks for the event's state, claims a hero and, once the race has ended unpaid, asks
// for the race reward. Main thread only.

#include <cstdint>
#include <map>

#include "ActivityProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/assets/GameConfigManager.h"
#include "protocol/ServerShared.h"

struct ActivityKfhdDuringTimeConfigManager;
struct ActivityKfhdDuringTimeConfig
    : Tavrel::ConfigRow<ActivityKfhdDuringTimeConfig, ActivityKfhdDuringTimeConfigManager, int32_t> {
    int32_t kfhd_type = 0;
    int32_t during_time = 0;
    void FromRow(const Tavrel::DataRow& row) override;
};
struct ActivityKfhdDuringTimeConfigManager : Tavrel::GameConfigManager<int32_t, ActivityKfhdDuringTimeConfig> {
    ActivityKfhdDuringTimeConfigManager() : GameConfigManager("cfg/activity/cfg_activity_kfhd_during_time") {}
};

class KFHDProxy : public engine::Object {
  public:
    using KFHDType = ServerShared::KFHDType;
    // Hero-claim levels, R (2) to SSR+ (7); a level's heroes are counted one level below.
    static constexpr int32_t kFirstClaimLevel = 2;
    static constexpr int32_t kLastClaimLevel = 7;

    static KFHDProxy& getInstance();

    // Attaches the task and hero refreshes of the red dots (once per login).
    void Initialize();

    bool IfOpen(KFHDType type) const;
    bool IfQMKHOpen() const { return IfOpen(KFHDType::QMKH); }
    bool IfTSJLOpen() const { return IfOpen(KFHDType::TSJL); }
    bool IfTSHJOpen() const { return IfOpen(KFHDType::TSHJ); }
    bool IfKFCZOpen() const { return IfOpen(KFHDType::CHARGE); }
    bool IfKFLXCZOpen() const { return IfOpen(KFHDType::CHARGE_KEEP); }
    bool IfKFXFOpen() const { return IfOpen(KFHDType::COST); }
    // Seconds left of a tab, never negative; the function switch is not asked.
    int32_t GetTimeLeft(KFHDType type) const;
    // The longest time left of the race, hero-claim, QMKH and charge tabs.
    int32_t GetKFHDTimeLeft() const;
    bool IfKFHDRedDot() const;
    // The server listed the level and it is not claimed yet.
    bool CheckTSJLCanGet(int32_t quality_level) const;

    void OnKFHDInfo(const ProtoMessage::MsgActivityKFHDInfoResult& reply);
    bool if_tshj_get_reward = false;

  private:
    KFHDProxy() = default;
    void _OnTaskUpdate(const engine::Any& = {});
    void _OnHeroUpdate(const engine::Any& = {});

    bool _red_dot_qmkh = false, _red_dot_tsjl = false, _red_dot_tshj = false, _red_dot_kfcz = false,
         _red_dot_kflxcz = false, _red_dot_kfxf = false;
    // True means claimed, whatever the name says.
    engine::OrderedMap<int32_t, bool> _dic__quality_level__can_get;
    bool _initialized = false;
};

namespace KFHDCommand {
void KFHDGetInfo();
void TSJLGetHero(int32_t quality_level);
}  // namespace KFHDCommand

extern template class Tavrel::ConfigSingleton<ActivityKfhdDuringTimeConfigManager>;
