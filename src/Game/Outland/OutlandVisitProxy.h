#pragma once
// Visits between outlands. The player's own visit state (the speed-up window that likes and assists start, as
// the server keeps it), the players liked and assisted today, and the other player's outland while one is
// visited: the main scene is in visit mode exactly while last_other_outland is set. The holder's own bus says
// when the visit data changed (DATA_REFRESH) and when the main scene switched outland in place
// (CHANGE_OUTLAND_IN_SCENE, true when it stayed on the same visited player).
//
//   OutlandVisitCommand::RequestEnterOtherOutland(friend_uid, true);   // opens the main scene on that outland

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "Game/Outland/OutlandBuilding.h"
#include "OutlandProtcol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

// Another player's outland as a visit shows it.
class OtherOutlandInfo {
  public:
    OtherOutlandInfo() = default;
    explicit OtherOutlandInfo(const ProtoMessage::MsgOtherOutlandInfoResult& result);

    ProtoMessage::MsgOutlandVisitInfo msg_visit_info;
    ProtoMessage::MsgOutlandPlayerInfo msg_player_info;
    std::map<int32_t, std::unique_ptr<OutlandResBuildingInfo>> map_building_infos;
    // The sum of the levels the reply listed.
    int32_t outland_level = 0;

    OutlandResBuildingInfo* GetBuilding(int32_t building_id) const;
    std::map<int32_t, OutlandResBuildingInfo*> buildingsById() const;
    // The visited outland's speed-up percent; it still counts at the moment its window ends.
    int32_t GetSpeedUpValue() const;
};

enum class OutlandVisitType : int32_t { Like = 1, Assist = 2 };

class OutlandVisitProxy : public engine::Object {
  public:
    static constexpr int DATA_REFRESH = 1;
    static constexpr int CHANGE_OUTLAND_IN_SCENE = 4;

    static OutlandVisitProxy& getInstance();
    Observer& observer() { return _observer; }

    // Once per login: asks for the own visit state now and at each day change, and takes the be-visited push.
    void Init();
    void UpdateVisitInfo(const ProtoMessage::MsgSelfOutlandVisitInfoResult& result);
    void OnLikeSuccess(const ProtoMessage::MsgOutlandVisitInfo& self_visit_info, const std::string& other_uid);
    void OnAssistSuccess(const ProtoMessage::MsgOutlandVisitInfo& self_visit_info, const std::string& other_uid);
    // The own speed-up: (seconds left, percent), or (0, 0) once it has run out.
    std::pair<int32_t, int32_t> CurSpeedUpAndTimeRemain() const;
    // Likes and assists still allowed today; below zero when the server's lists hold more than the limit.
    int32_t LikeCountRemain() const;
    int32_t AssistCountRemain() const;
    // The own visit state, null until the first reply.
    const ProtoMessage::MsgOutlandVisitInfo* SelfVisitInfo() const {
        return self_visit_info ? &*self_visit_info : nullptr;
    }
    // The push of a like or assist that the player's outland received.
    void OnBeVisited(const ProtoMessage::MsgOutlandBeVisitedNotify& notify);

    std::optional<ProtoMessage::MsgOutlandVisitInfo> self_visit_info;
    std::set<std::string> players_be_assisted_today;
    std::set<std::string> players_be_liked_today;
    std::unique_ptr<OtherOutlandInfo> last_other_outland;

  private:
    OutlandVisitProxy() = default;
    void _OnDayChange(const engine::Any&);

    Observer _observer;
    bool _initialised = false;
};

// The visit requests. None blocks input; a refusal shows its code's text and changes nothing.
namespace OutlandVisitCommand {
void RequestRefreshOutlandVisitInfo();
// Back to the own outland; with push_scene the main scene opens, else the open one switches.
void RequestEnterSelfOutland(bool push_scene);
// Enters that player's outland; with push_scene the visit opens over the current scene after closing the pop-ups.
void RequestEnterOtherOutland(const std::string& uid, bool push_scene);
void RequestOutlandBeVisitedLog();
void RequestLikeOtherOutland(const std::string& other_uid);
void RequestAssistOtherOutland(const std::string& other_uid);
}  // namespace OutlandVisitCommand
