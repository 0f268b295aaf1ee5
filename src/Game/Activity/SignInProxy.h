#pragma once
// The monthly sign-in: one reward for each day of the server's current month and four boxes that open as the
// signed days add up. The server keeps the record; the proxy keeps a per-day and per-box view of it, rebuilt
// from every info reply, and the dialog redraws from the proxy's own bus. Days count from 1 and the record's
// fields are bit masks with bit d-1 for day d.

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/assets/GameConfigManager.h"
#include "framework/core/Observer.h"

struct SignInDayInfo {
    enum class Status { FUTURE = 0, MAKEUP = 1, CAN_MAKEUP = 2, SIGN_IN_AND_NOT_RECEVIED = 3, RECEVIED = 4 };
    Status status = Status::FUTURE;
    std::string reward;  // empty when the day has no reward
    int day = 0;
};

struct SignInBoxInfo {
    enum class Status { RECEVIED = 0, CAN_RECEVIE = 1, CANNOT_RECEVIE = 2 };
    Status status = Status::CANNOT_RECEVIE;
    std::string reward;
    int num = 0;
};

struct ActivitySignInConfigManager;

// One display option per month, keyed by the month number the server sends.
struct ActivitySignInConfig : Tavrel::ConfigRow<ActivitySignInConfig, ActivitySignInConfigManager, int32_t> {
    int32_t year_month = 0;
    int32_t spine_reverse = 0;  // 1: the hero figure is mirrored

    static ActivitySignInConfigManager& Manager() { return getManager(); }
    void FromRow(const Tavrel::DataRow& row) override;
};

struct ActivitySignInConfigManager : Tavrel::GameConfigManager<int32_t, ActivitySignInConfig> {
    ActivitySignInConfigManager() : GameConfigManager("cfg/activity/cfg_activity_sign_in") {}
};

class SignInProxy : public engine::Object {
  public:
    static constexpr int UPDATE_INFO = 1;
    static constexpr int ON_RECEVIE_BOX = 2;
    static constexpr int ON_DO_SIGN_IN = 3;
    static constexpr int kBoxCount = 4;

    static SignInProxy& getInstance();

    // Once after login: asks for the month when the sign-in is open and follows every day change.
    void Init();
    void _SyncServerData(const engine::Any& = {});

    // Rebuilds the view from the record; a null config keeps the stored one. A new month rebuilds both lists.
    void UpdateInfo(const ProtoMessage::MsgActivitySignInInfo& info, const ProtoMessage::MsgActivitySignInConfig* cfg);
    void OnDoSignInSuccess(int day);
    void OnRecevieBoxSuccess(int num);

    static bool IsRecorded(std::uint32_t mask, int day);
    // The red dot: a box to open or a signed day whose reward waits.
    bool CanRecevie() const;
    // Whether the dialog greets the player after login: today's reward waits.
    bool CheckShowSignInAfterEnter() const;
    // The signed count that opens box n (1 to 4).
    static int BoxThreshold(int num);
    // Days of the server's current month.
    static int DaysOfMonth();

    Observer observer;
    std::vector<SignInDayInfo> day_info;
    std::vector<SignInBoxInfo> box_info;
    int make_up_res = 0;
    int recevie_count = 0;
    int display_hero = 0;
    int make_up_times = 0;
    int make_up_cost = 0;
    int year_month = 0;
    ProtoMessage::MsgActivitySignInConfig config;

  private:
    void openReachedBoxes();
};

// The sign-in requests. None blocks input; a refusal takes the request layer's common handling.
namespace SignInCommand {
void RequestSignInInfo(bool update_dialog, bool update_red_point, bool first);
void RequestDoSignIn(int day);
void RequestReceiveSignInBox(int box_index);
void RequestSignInReceiveAll();
}  // namespace SignInCommand

extern template class Tavrel::ConfigSingleton<ActivitySignInConfigManager>;
