#pragma once
// The template activities: one server-defined activity centre (a global window and a list of activities shown
// as tabs: charge rebates, cost rebates and limited summons) and the first-charge rebate offer. Started once at
// login; the configuration is asked again after every server day change and the progress on push 100040.
//
// The login continuation given to Initialize runs once: on the first first-charge rebate reply, or on the
// first failure of the configuration or first-charge request, so that a refused call never strands the login.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "engine/core/Any.h"
#include "framework/core/Singleton.h"
#include "framework/net/GameService.h"

enum class ActivityTplType { NONE = 0, CHARGE = 1, COST = 2, SUMMON = 3 };

class ActivityControll : public Singleton<ActivityControll>, public engine::Object {
  public:
    static constexpr int LOBBY_NOTYFY_ACTIVITY_TPL = 100040;

    void Initialize(std::function<void()> init_call_back);

    void RequestActivityFirstChargeBack();
    // After a delivered purchase: asks the rebate's state again while the rebate is offered, since the purchase may
    // have spent it, unless a request of it is on its way.
    void AskFirstChargeBackAfterPurchase();
    void RequestActivityChargeReward(int task_id);
    void RequestActivityCostReward(int task_id);

    const std::optional<ProtoMessage::MsgActivityTplGlobalConfig>& GetActivityTplGlobalConfig() const {
        return _activity_global_config;
    }
    const std::optional<ProtoMessage::MsgActivityTplInfoResult>& GetActivityTplInfo() const { return _activity_info; }
    // The activities the player may see: summon activities above the player's level are left out.
    std::vector<ProtoMessage::MsgActivityTplConfig> GetActivityTplConfig() const;
    const ProtoMessage::MsgActivityTplConfig* GetActivityTplItemConfig(int activity_id) const;
    // Sorted in place at each call: tiers not yet received first, then by id.
    const std::vector<ProtoMessage::MsgActivityTplChargeConfig>& GetActivityTplChargeConfig();
    const std::vector<ProtoMessage::MsgActivityTplCostConfig>& GetActivityTplCostConfig();

    // The red-dot rule: only the first tier in display order decides a rebate; false before any progress.
    bool CheckHaveReward(ActivityTplType type, int activity_id);
    void CheckActivityRed(const engine::Any& = {});
    bool CheckActivityIsOpen() const;
    bool CheckActivityFirstChargeBackTimeOpen() const;
    bool CheckActivityFirstChargeBackOpen() const;
    ProtoMessage::MsgActivityFirstChargeBackConfig GetActivityFirstChargeBackConfi() const;
    bool CheckFirstAchieve() const;

    // Reply handlers, public for the tests that feed replies.
    void _OnGetActivityTplConfig(const ProtoMessage::MsgActivityTplConfigResult& result);
    void _OnGetActivityTplInfo(const ProtoMessage::MsgActivityTplInfoResult& result);
    void _RequestActivityFirstChargeBack(const ProtoMessage::MsgActivityFirstChargeBackResult& result);

  private:
    void _RequestActivityTplConfig(const engine::Any&);
    void _RequestActivityInfo();
    bool _OnLoginStepFailed(GameService::ResultCode code, const std::string& msg);
    void _RunInitCallBack();

    std::optional<ProtoMessage::MsgActivityTplGlobalConfig> _activity_global_config;
    std::vector<ProtoMessage::MsgActivityTplConfig> _activity_tpl_config_list;
    std::vector<ProtoMessage::MsgActivityTplChargeConfig> _activity_charge_config_list;
    std::vector<ProtoMessage::MsgActivityTplCostConfig> _activity_cost_config_list;
    std::optional<ProtoMessage::MsgActivityTplInfoResult> _activity_info;
    std::optional<ProtoMessage::MsgActivityFirstChargeBackResult> _activity_first_charge_back;
    bool _first_charge_back_asked = false;  // a request of the rebate's state is on its way
    static inline std::function<void()> _init_call_back;
};
