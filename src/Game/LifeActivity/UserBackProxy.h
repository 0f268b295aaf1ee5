#pragma once
// The returning-player activity: the player's start time, login days and claimed days, and gift purchases, as
// the server last told them (UserBackProxy), and the activity's three requests (UserBackCommand). The activity
// runs for USER_BACK_ACTIVITY_TIME seconds from its start, both ends included, while the "user_back" function
// is open. Every info reply fires ACTIVITY_USER_BACK_INFO and sets the login tab's red dot. Main thread only.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "ActivityProtocol.pb.h"
#include "engine/core/Object.h"
#include "protocol/ServerShared.h"

class UserBackProxy : public engine::Object {
  public:
    static UserBackProxy& getInstance();

    void OnInfoGet(const ProtoMessage::MsgActivityUserBackResult& reply);
    void OnLoginRewardGet(int32_t day);

    bool IfActivityOpen() const;
    // Seconds until the activity ends, 0 once it has.
    int32_t TimeLeft() const;
    ServerShared::TaskState GetLoginTaskState(int32_t day) const;
    int32_t GetGiftBuyCount(int32_t gift_id) const;
    bool CheckGiftCanBuy(int32_t gift_id) const;
    bool _CheckLoginRewardRedDot() const;

    int32_t login_count = 0;
    int32_t activity_start_time = 0;
    // The activity day the player is on, from 1, as of the last info reply.
    int32_t day_cur = 0;

    // The claimed days of "1|2|4" and the counts of "3:1|5:2"; empty pieces are skipped, unreadable ones too.
    static std::set<int32_t> parseDays(const std::string& text);
    static std::map<int32_t, int32_t> parseCounts(const std::string& text);

  private:
    UserBackProxy() = default;
    void postLoginRedDot() const;

    std::set<int32_t> _hash_set_login_reward_get;
    std::map<int32_t, int32_t> _dic_gift_id_buy_count;
};

namespace UserBackCommand {
void RequestInfo();
// A day beyond the login count is refused on the client with the text of code 156.
void RequestGetLoginReward(int32_t day);
// Moves the account to a new server entry; on success the game restarts.
void RequestGoTo();
}  // namespace UserBackCommand
