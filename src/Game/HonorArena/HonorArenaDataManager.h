#pragma once
// The honor arena: a season tournament between the players of several servers. The server walks the season
// through its steps (sign-up, point fights, six promotion rounds, the wait for the next season); the client
// mirrors the last state it was told, sends the player's actions, replays the fights and keeps three red dots.
//
// HonorArenaDataManager is the one state holder. Every honor arena request goes through it; a request that
// does not fit the step the server is in (code 162) reloads the info without a toast. Panels add their redraw
// to OnInfoReload while shown.
//
//   auto& arena = HonorArenaDataManager::getInstance();
//   arena.OnInfoReload.add({this, &Panel::_refresh});
//   arena.Fight(uid, {this, &Panel::onFought});

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArenaProtocol.pb.h"
#include "BattleProtocol.pb.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "framework/net/HttpForm.h"
#include "framework/net/ResultCode.h"

namespace ProtoMessage {
class MsgLobbyUserInfoResult;
class MsgOtherUserInfoResult;
}  // namespace ProtoMessage

namespace Tavrel {
class NetData;
}

enum class HonorArenaStep : int32_t {
    SIGN_UP = 0,
    POINT = 1,
    WAITING_PROMOTION_64_32 = 2,
    WAITING_PROMOTION_32_16 = 3,
    WAITING_PROMOTION_16_8 = 4,
    WAITING_PROMOTION_8_4 = 5,
    WAITING_PROMOTION_4_2 = 6,
    WAITING_PROMOTION_2_1 = 7,
    WAITING_NEXT_SEASON = 8,
};

namespace HonorArenaStepExtensions {
// A promotion round waits: steps 2 to 7; anything else, numbers outside the steps too, is not.
bool isPromotion(int32_t step);
}  // namespace HonorArenaStepExtensions

// Callbacks run in the order added; a call runs the entries held when it starts, so one that adds or removes
// others (a panel shown or hidden by an earlier entry) changes the next call only.
template <class... Args>
class HonorArenaListeners {
  public:
    using Entry = engine::Callback<void(Args...)>;
    void add(Entry entry) { _entries.push_back(std::move(entry)); }
    void remove(const Entry& entry) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (*it == entry) {
                _entries.erase(it);
                return;
            }
    }
    void operator()(Args... args) const {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot) entry(args...);
    }
    std::size_t size() const { return _entries.size(); }

  private:
    std::vector<Entry> _entries;
};

class HonorArenaDataManager : public engine::Object {
  public:
    static constexpr int kLevelOpen = 15;
    static constexpr int kMinTeamSize = 6;
    static constexpr int kAwardDelayMax = 10;  // the award try waits 0 to 9 s
    static constexpr const char* kVisitKey = "HONOR_ARENA_TIME";

    using Done = engine::Callback<void()>;
    template <class Msg>
    using Got = engine::Callback<void(const Msg&)>;
    using Fought = engine::Callback<void(int32_t point_change, const ProtoMessage::MsgLobbyBattleReport& report)>;
    using GroupGot =
        engine::Callback<void(int32_t stage, const ProtoMessage::MsgHonorArenaPromotionUserInfoList& list)>;

    static HonorArenaDataManager& getInstance();
    static HonorArenaDataManager& Instance() { return getInstance(); }

    // The lobby's start-up: the step-change push and the red-dot handler, once.
    static void Initialize();
    // Whether the arena has opened for this account: from the Monday after the week it was made.
    static bool IsOpen();

    // The last info reply; none before the first.
    std::shared_ptr<ProtoMessage::MsgHonorArenaInfo> info;
    HonorArenaListeners<> OnInfoReload;
    HonorArenaListeners<int32_t> FightCountChange;
    // The scene's tab choice, set by the scene while it exists (shown or not); each info reload runs it.
    Done CheckMenuItemState;

    // ---- reads ----
    int32_t getStep() const;
    int32_t getSeason() const;
    bool hasStepInfo() const { return info && info->has_step_info(); }
    bool ifSignedUp() const { return info && info->has_user_info(); }
    std::string getTeam() const;
    bool currentStepIsPromotion() const;
    bool checkCanSign() const;
    int32_t getCurrentRefreshEnemyPrice() const;
    int32_t _getCurrentBuyFightCountPrice() const;
    // The guessing info of the current step; none once the stored step moved on.
    ProtoMessage::MsgHonorArenaGuess* cur_step_guess_info();
    void set_cur_step_guess_info(const ProtoMessage::MsgHonorArenaGuess& guess);
    bool alreadyGuess();
    bool noGuessTarget();
    // Whether the lineup may be registered: six or more slots, one of them the main hero.
    static bool _checkTeamValid(const std::string& team);

    // ---- requests ----
    void onGetUserInfo(const ProtoMessage::MsgLobbyUserInfoResult& result);
    void ReloadInfo();
    void SaveSignUpInfo(const std::string& team, Done succes_call_back = {});
    void SetPromotionTeam(const std::string& team, Done succes_call_back = {});
    void GetOtherUserInfo(const std::string& target_uid, Got<ProtoMessage::MsgOtherUserInfoResult> success_call_back);
    void FetchPromotionGroupInfo(int32_t zone, int32_t group, int32_t stage, GroupGot success_call_back);
    void FetchPointRankList(int32_t zone, Got<ProtoMessage::MsgHonorArenaUserBriefInfoList> success_call_back);
    void FetchPromotionReport(const std::string& target_uid, int32_t achievement,
                              Got<ProtoMessage::MsgHonorArenaPromotionReport> success_call_back);
    void FetchSeasonZone(int32_t season, Got<ProtoMessage::MsgHonorArenaSeasonZone> success_call_back);
    void FetchHistory(int32_t season, int32_t zone,
                      Got<ProtoMessage::MsgHonorArenaPromotionUserInfoList> success_call_back);
    void FetchGuessingInfo(Got<ProtoMessage::MsgHonorArenaGuess> success_call_back);
    void SetGuessingTarget(const std::string& target_uid, Done success_call_back);
    void FetchPointReport(Got<ProtoMessage::MsgHonorArenaPointReportList> success_call_back);
    void RefreshEnemy(Done success_call_back);
    void Fight(const std::string& enemy_uid, Fought success_call_back);
    // Confirms the price, then buys one fight; FightCountChange gets the fights left before plus one.
    void PromptBuyFightCount();
    void TryGetAward();

    // ---- replies and the push, reachable for tests ----
    void onInfo(const ProtoMessage::MsgHonorArenaInfo& reply);
    void onStepChange(int32_t step);
    void onInfoReloaded();
    bool _onHttpFail(ServerShared::ResultCode code, const std::string& message);

  private:
    void _buyFightCount(Done success_call_back);
    void replaceUserInfo(const ProtoMessage::MsgHonorArenaUserInfo& user);
    void sendAwardTry();
    bool stepIs(HonorArenaStep step) const { return hasStepInfo() && getStep() == static_cast<int32_t>(step); }

    bool _has_tried_get_award = false;
    std::optional<ProtoMessage::MsgHonorArenaGuess> _cur_step_guess_info;
    int32_t _guess_info_step = 0;
};
