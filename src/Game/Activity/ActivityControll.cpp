/*
 * Runs the template activities and the first-charge rebate from login on, as a chain of requests.
 * The configuration reply stores the window and the lists, then asks for the rebate and for the
 * player's progress. The rebate reply, or a failure of the configuration or rebate request,
 * releases the login, while the progress reply recomputes the red dots. Screens read the stored
 * replies through the getters and learn of changes through observer codes.
 */
#include "Game/Activity/ActivityControll.h"

#include <algorithm>

#include "Game/GiftPack/GiftPackHooks.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Summon/SummonProxy.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "platform/ChargeManager.h"
#include "platform/GameSDKManager.h"

namespace {

// The gold charge panel's rebate badge.
const FirstChargeRebate kRebate{+[] { return ActivityControll::Instance().CheckActivityFirstChargeBackOpen(); }};

// A fresh product list (after a purchase, among others) also asks for the rebate's state, which a purchase changes.
// So does every other delivered purchase while the rebate is offered (a gift bought from its own screen is a
// top-up too), unless the product list's companion has asked already.
const bool kRebateWithProducts = [] {
    ChargeManager::setListCompanion([] { ActivityControll::Instance().RequestActivityFirstChargeBack(); });
    GameSDKManager::setDeliveryCompanion([] { ActivityControll::Instance().AskFirstChargeBackAfterPurchase(); });
    return true;
}();

// The login waits for the template activities before the link activities and the lobby.
const bool kLoginStep = LoginStartup::addGate("ActivityControll.Initialize", [](std::function<void()> done) {
    // The continuation is handed on and not called here, so the login waits until _RunInitCallBack
    // runs it.
    ActivityControll::Instance().Initialize(std::move(done));
});

// Puts tiers not yet received first, and sorts by id within both groups. With ids 1, 2, 3 and 1
// received, the order becomes 2, 3, 1. A null list means no progress has arrived, and then the id
// alone decides.
template <class Tier>
void sortTiers(std::vector<Tier>& tiers, const google::protobuf::RepeatedField<int32_t>* received) {
    auto got = [received](const Tier& tier) {
        return received && std::find(received->begin(), received->end(), tier.cfg_id()) != received->end();
    };
    std::stable_sort(tiers.begin(), tiers.end(), [&](const Tier& a, const Tier& b) {
        bool ga = got(a), gb = got(b);
        // When just one of the two is received, a goes first exactly if b is the received one.
        if (ga != gb) return gb;
        return a.cfg_id() < b.cfg_id();
    });
}

bool contains(const google::protobuf::RepeatedField<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void ActivityControll::Initialize(std::function<void()> init_call_back) {
    // Stored before the handlers are attached, so that a reply they lead to finds it.
    _init_call_back = std::move(init_call_back);
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTYFY_ACTIVITY_TPL,
                                          {this, [this](Tavrel::NetData&) { _RequestActivityInfo(); }});
    // This attachment is the sole way to _RequestActivityTplConfig; Initialize sends no request of
    // its own.
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &ActivityControll::_RequestActivityTplConfig},
                                   true);
    // A summon activity's dot depends on its free summons, so a change there has to recompute the
    // dots without a new progress reply.
    Observer::getInstance().attach(ObserverCode::SUMMON_PLACE_FREE_TIME, {this, &ActivityControll::CheckActivityRed},
                                   true);
}

void ActivityControll::_RunInitCallBack() {
    if (!_init_call_back) return;
    auto call = std::move(_init_call_back);
    // Emptied before the call, since a moved-from function is left in an unspecified state. A
    // later rebate reply then finds nothing to run, and a continuation set during the call is not
    // wiped.
    _init_call_back = nullptr;
    call();
}

// Serves both the configuration and the rebate request. Clearing the flag lets a later purchase
// ask again; once the login has gone on, that is its whole effect.
bool ActivityControll::_OnLoginStepFailed(GameService::ResultCode, const std::string&) {
    _first_charge_back_asked = false;
    _RunInitCallBack();
    return false;
}

void ActivityControll::_RequestActivityTplConfig(const engine::Any&) {
    GameService::HttpPost<ProtoMessage::MsgActivityTplConfigResult>(
        "lobby/out/activity_tpl_get_config", User::packHttpParam(), {this, &ActivityControll::_OnGetActivityTplConfig},
        {this, &ActivityControll::_OnLoginStepFailed}, false, false, false);
}

// The login does not wait for the progress, so this request has no failure handler to release it.
void ActivityControll::_RequestActivityInfo() {
    GameService::HttpPost<ProtoMessage::MsgActivityTplInfoResult>(
        "lobby/out/activity_tpl_get_info", User::packHttpParam(), {this, &ActivityControll::_OnGetActivityTplInfo}, {},
        false, false, false);
}

// The reply to a claim is the whole progress, so it goes through the same handler as a plain
// request and refreshes the dots too.
void ActivityControll::RequestActivityChargeReward(int task_id) {
    GameService::HttpPost<ProtoMessage::MsgActivityTplInfoResult>(
        "lobby/out/activity_tpl_get_charge_reward", User::packHttpParam({{"task_id", task_id}}),
        {this, &ActivityControll::_OnGetActivityTplInfo}, {}, false, false, false);
}

void ActivityControll::RequestActivityCostReward(int task_id) {
    GameService::HttpPost<ProtoMessage::MsgActivityTplInfoResult>(
        "lobby/out/activity_tpl_get_cost_reward", User::packHttpParam({{"task_id", task_id}}),
        {this, &ActivityControll::_OnGetActivityTplInfo}, {}, false, false, false);
}

void ActivityControll::RequestActivityFirstChargeBack() {
    // Set before the post, so that a reply or failure, however early, clears it afterwards. The
    // flag does not stop this method: a direct call sends even while another request is on its
    // way.
    _first_charge_back_asked = true;
    GameService::HttpPost<ProtoMessage::MsgActivityFirstChargeBackResult>(
        "lobby/out/activity_first_charge_back_get_info", User::packHttpParam(),
        {this, &ActivityControll::_RequestActivityFirstChargeBack}, {this, &ActivityControll::_OnLoginStepFailed},
        false, false, false);
}

void ActivityControll::AskFirstChargeBackAfterPurchase() {
    if (_first_charge_back_asked || !CheckActivityFirstChargeBackOpen()) return;
    RequestActivityFirstChargeBack();
}

void ActivityControll::_OnGetActivityTplConfig(const ProtoMessage::MsgActivityTplConfigResult& result) {
    // Without a window the template activities are closed: absent, not an empty window.
    _activity_global_config.reset();
    if (result.has_config_global()) _activity_global_config = result.config_global();
    // Asked even when no window came, because the login is waiting for this reply.
    RequestActivityFirstChargeBack();
    // At this point the window is new but the lists are still the previous ones; the same code is
    // fired again when the progress arrives.
    Observer::getInstance().update(ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO);
    _activity_tpl_config_list.assign(result.config_activity().begin(), result.config_activity().end());
    // Activities that share a sort_id keep the server's order.
    std::stable_sort(_activity_tpl_config_list.begin(), _activity_tpl_config_list.end(),
                     [](const auto& a, const auto& b) { return a.sort_id() < b.sort_id(); });
    _activity_charge_config_list.assign(result.config_charge().begin(), result.config_charge().end());
    _activity_cost_config_list.assign(result.config_cost().begin(), result.config_cost().end());
    // Comes after the lists are filled, as the progress reply walks them to set the dots.
    _RequestActivityInfo();
}

// Handles the reply, despite its name. The result is stored before the continuation and the
// observers run, so both read the new state.
void ActivityControll::_RequestActivityFirstChargeBack(const ProtoMessage::MsgActivityFirstChargeBackResult& result) {
    _first_charge_back_asked = false;
    _activity_first_charge_back = result;
    _RunInitCallBack();
    Observer::getInstance().update(ObserverCode::UPDATE_ACTIVITY_FIRSTCHANGE_INFO);
}

void ActivityControll::_OnGetActivityTplInfo(const ProtoMessage::MsgActivityTplInfoResult& result) {
    _activity_info = result;
    Observer::getInstance().update(ObserverCode::UPDATE_ACTIVITY_TPL_TIME_INFO);
    CheckActivityRed();
}

// Posts for each configured activity, false included, so that a dot goes out once its reward is
// taken.
void ActivityControll::CheckActivityRed(const engine::Any&) {
    for (const auto& activity : _activity_tpl_config_list) {
        bool red = CheckHaveReward(static_cast<ActivityTplType>(activity.activity_type()), activity.activity_id());
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::LONGHUN_ITEM, red,
                                                    std::to_string(activity.activity_id()));
    }
}

bool ActivityControll::CheckHaveReward(ActivityTplType type, int activity_id) {
    if (type == ActivityTplType::COST || type == ActivityTplType::CHARGE) {
        if (!_activity_info) return false;
        if (type == ActivityTplType::COST) {
            // The getter has just sorted unreceived tiers to the front, so a received front tier
            // means all are received. Say tier 1 needs 100, tier 2 needs 500 and tier 1 is
            // received: tier 2 is in front, a count of 300 gives false and 500 gives true.
            const auto& tiers = GetActivityTplCostConfig();
            if (tiers.empty()) return false;
            return _activity_info->cost_count() >= tiers.front().cost_need() &&
                   !contains(_activity_info->cost_task_get(), tiers.front().cfg_id());
        }
        const auto& tiers = GetActivityTplChargeConfig();
        if (tiers.empty()) return false;
        return _activity_info->charge_count() >= tiers.front().charge_need() &&
               !contains(_activity_info->charge_task_get(), tiers.front().cfg_id());
    }
    // Types other than the two rebates are judged by the free summons at the activity's place; an
    // unknown id gives false.
    const auto* activity = GetActivityTplItemConfig(activity_id);
    if (!activity) return false;
    return SummonProxy::Instance().GetSummonFreeCount(activity->summon_place()) > 0;
}

std::vector<ProtoMessage::MsgActivityTplConfig> ActivityControll::GetActivityTplConfig() const {
    std::vector<ProtoMessage::MsgActivityTplConfig> visible;
    for (const auto& activity : _activity_tpl_config_list) {
        // The level needed is itself enough: a place that needs level 20 is hidden at 19 and
        // listed at 20.
        if (activity.activity_type() == static_cast<int>(ActivityTplType::SUMMON) &&
            SummonProxy::Instance().GetPlaceNeedLevel(activity.summon_place()) > User::level)
            continue;
        visible.push_back(activity);
    }
    return visible;
}

// The pointer leads into the stored list and must not be kept past the next configuration reply,
// which refills it.
const ProtoMessage::MsgActivityTplConfig* ActivityControll::GetActivityTplItemConfig(int activity_id) const {
    for (const auto& activity : _activity_tpl_config_list)
        if (activity.activity_id() == activity_id) return &activity;
    return nullptr;
}

// Returns the member itself, so a later call may reorder what an earlier caller still holds.
const std::vector<ProtoMessage::MsgActivityTplChargeConfig>& ActivityControll::GetActivityTplChargeConfig() {
    sortTiers(_activity_charge_config_list, _activity_info ? &_activity_info->charge_task_get() : nullptr);
    return _activity_charge_config_list;
}

const std::vector<ProtoMessage::MsgActivityTplCostConfig>& ActivityControll::GetActivityTplCostConfig() {
    sortTiers(_activity_cost_config_list, _activity_info ? &_activity_info->cost_task_get() : nullptr);
    return _activity_cost_config_list;
}

// Both ends of the window count as open.
bool ActivityControll::CheckActivityIsOpen() const {
    if (!_activity_global_config) return false;
    std::int32_t now = Tavrel::TimeUtil::now();
    return _activity_global_config->open_time() <= now && now <= _activity_global_config->end_time();
}

bool ActivityControll::CheckActivityFirstChargeBackTimeOpen() const {
    if (!_activity_first_charge_back || !_activity_first_charge_back->has_config()) return false;
    const auto& config = _activity_first_charge_back->config();
    std::int32_t now = Tavrel::TimeUtil::now();
    return config.open_time() <= now && now <= config.end_time();
}

bool ActivityControll::CheckActivityFirstChargeBackOpen() const {
    // Also guarantees that the reply and its configuration exist before they are read below.
    if (!CheckActivityFirstChargeBackTimeOpen()) return false;
    const auto& config = _activity_first_charge_back->config();
    std::int32_t last = _activity_first_charge_back->last_back_time();
    // The offer is spent when the last rebate falls inside this window, after its opening. For a
    // window from 1000 to 2000, a last time of 0 or 900 leaves it on offer, and 1500 ends it.
    return last <= config.open_time() || last > config.end_time();
}

ProtoMessage::MsgActivityFirstChargeBackConfig ActivityControll::GetActivityFirstChargeBackConfi() const {
    return _activity_first_charge_back ? _activity_first_charge_back->config()
                                       : ProtoMessage::MsgActivityFirstChargeBackConfig{};
}

// Looks at no window, so a rebate taken in an earlier one counts as well.
bool ActivityControll::CheckFirstAchieve() const {
    return _activity_first_charge_back && _activity_first_charge_back->last_back_time() != 0;
}
