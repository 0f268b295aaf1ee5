#pragma once
// The two player-bound promotions beside the activity centre: a seven-day login reward and a summon
// promotion. Both states are fetched at login, and the login continuation given to Initialize runs once when
// the summon state has answered, or at once when either login request fails, so login is never blocked.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LinkActivity.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "framework/net/GameService.h"

class LinkActivityProxy : public engine::Object {
  public:
    enum class LinkActivityType { ACTIVITY_LOGIN = 0, ACTIVITY_SUMMON = 1 };
    static constexpr std::int32_t kLoginShowSeconds = 604800;
    static constexpr std::int32_t kSummonShowSeconds = 1209600;
    static constexpr int kLoginRunning = 1;

    static LinkActivityProxy& getInstance();

    void Initialize(std::function<void()> call_back);
    void RequestGetLoginConfig(const engine::Any& = {});
    void RequsetGetSummonInfo(const engine::Any& = {});
    void RequestGetLoginInfo(const engine::Any& = {});
    // Claims the day's login reward; toasts "already received" and sends nothing when there is none.
    void SignInLogin();

    const ProtoMessage::MsgLinkActivityLoginItem* GetNowReward() const;
    const ProtoMessage::MsgLinkActivityLoginItem* GetNowReward(int day) const;
    // Seconds the promotion is still shown, never negative; `time` keeps the unclamped value.
    std::int32_t GetShowTime(LinkActivityType type);
    void SetSuiPian(std::int32_t cid, std::int32_t num) { max_suipian_dic[cid] = num; }
    std::int32_t GetSuiPian(std::int32_t cid) const;

    std::vector<ProtoMessage::MsgLinkActivityLoginItem> loginconfigs;
    std::optional<ProtoMessage::MsgUserLinkActivityLoginInfo> logininfo;
    std::optional<ProtoMessage::MsgLinkActivitySummonInfo> summoninfo;
    std::map<std::int32_t, std::int32_t> max_suipian_dic;
    std::int32_t time = 0;

    // Reply handlers, public for the tests that feed replies.
    void _OnGetLoginConfig(const ProtoMessage::MsgLinkActivityLoginConfig& result);
    void _OnGetSummonInfo(const ProtoMessage::MsgLinkActivitySummonInfo& result);
    void _OnGetLoginInfo(const ProtoMessage::MsgUserLinkActivityLoginInfo& result);
    bool _OnStartUpFailed(GameService::ResultCode code, const std::string& msg);

  private:
    void _RunInitCallBack();
    static inline std::function<void()> _init_call_back;
};
