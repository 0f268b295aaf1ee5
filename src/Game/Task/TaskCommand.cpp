/*
 * Carries the tasks' traffic with the server and keeps no task data itself. At login, initialize
 * hooks up the two pushes, the day-change refresh and TaskProxy. A refresh runs in two steps,
 * counters first and task states second, and the second request leaves only from the first one's
 * reply. Replies and pushes are parsed into messages and handed to TaskProxy, which stores and
 * judges them.
 */
#include "Game/Task/TaskCommand.h"

#include "Game/Common/PushRead.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "Game/Task/TaskProxy.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"

namespace {
// Registered during static initialisation, so the login sequence finds the step without naming
// this class.
const bool kLoginStep = LoginStartup::add("TaskCommand.initialize", [] { TaskCommand::initialize(); });

// Replies that belong to no screen name this owner, which lives for the process.
engine::Object& processOwner() {
    // Built on first use, so it exists whenever a request first needs it.
    static engine::Object owner;
    return owner;
}

// The login refresh's second request, sent once the counters are stored.
void requestTaskInfoAll(Tavrel::HttpForm form) {
    GameService::HttpPost<ProtoMessage::MsgTaskInfoResult>(
        "lobby/out/get_task_info_all", form,
        {static_cast<void (*)(const ProtoMessage::MsgTaskInfoResult&)>(&TaskCommand::_onTaskInfoResult)}, {}, false,
        false, false);
}
}  // namespace

void TaskCommand::initialize() {
    // A repeated call must not register the pushes and the day-change listener a second time.
    if (_init) return;
    _init = true;
    using Packet = void (*)(Tavrel::NetData&);
    // The cast picks the packet overload; _onTaskConditionChange also has one that takes a parsed
    // message.
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_USER_TASK_CHANGE,
                                          {static_cast<Packet>(&TaskCommand::_onTaskConditionChange)});
    Tavrel::NotifyService::RegisterNotify(LOBBY_NOTIFY_USER_TASK_CHANGE_2, {&TaskCommand::_onTaskInfoResultData});
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {&TaskCommand::_requestTaskInfo});
    TaskProxy::getInstance().initialize();
}

void TaskCommand::_requestTaskInfo(const engine::Any&) {
    Tavrel::HttpForm form = UserSession::packHttpParam();
    GameService::HttpPost<ProtoMessage::MsgTaskConditionResult>(
        "lobby/out/get_task_condition", form,
        {&processOwner(),
         [form](const ProtoMessage::MsgTaskConditionResult& result) {
             // The counters must be stored before the states are asked for, so that the states are
             // judged against current counts. The form is captured by value because this function
             // has returned by the time the reply arrives.
             TaskProxy::getInstance().onTaskConditionChange(result);
             requestTaskInfoAll(form);
         }},
        {}, false, false, false);
}

void TaskCommand::requestGetTaskReward(int task_id) {
    GameService::HttpPost<ProtoMessage::MsgTaskInfoResult>(
        "lobby/out/get_task_reward", UserSession::packHttpParam({{"task_id", task_id}}),
        {static_cast<void (*)(const ProtoMessage::MsgTaskInfoResult&)>(&TaskCommand::_onTaskInfoResult)}, {}, true,
        false, true);
}

void TaskCommand::requestGetTaskActiveReward(int active_cfg_id, int task_type) {
    using Reply = void (*)(const ProtoMessage::MsgTaskConditionResult&);
    // The reply holds counters and activity records rather than task states, so it goes the same
    // way as a condition push.
    GameService::HttpPost<ProtoMessage::MsgTaskConditionResult>(
        "lobby/out/get_task_active_reward",
        UserSession::packHttpParam({{"active_cfg_id", active_cfg_id}, {"task_type", task_type}}),
        {static_cast<Reply>(&TaskCommand::_onTaskConditionChange)}, {}, true, false, true);
}

void TaskCommand::checkPassportBindTask() {
    GameService::HttpPost("lobby/out/check_passport_bind_task", UserSession::packHttpParam(),
                          engine::Callback<void()>{}, {}, false, false, false);
}

void TaskCommand::_onTaskConditionChange(Tavrel::NetData& packet) {
    ProtoMessage::MsgTaskConditionResult result;
    // A push that cannot be read leaves the stored counters as they were.
    if (Utils::readPushOrAlert(packet.readString(), result)) TaskProxy::getInstance().onTaskConditionChange(result);
}

void TaskCommand::_onTaskConditionChange(const ProtoMessage::MsgTaskConditionResult& result) {
    TaskProxy::getInstance().onTaskConditionChange(result);
}

void TaskCommand::_onTaskInfoResultData(Tavrel::NetData& packet) {
    ProtoMessage::MsgTaskInfoResult result;
    Tavrel::NetUtil::parseFromHttpStr(packet.readString(), result);
    _onTaskInfoResult(result);
}

void TaskCommand::_onTaskInfoResult(const ProtoMessage::MsgTaskInfoResult& result) {
    TaskProxy::getInstance().onTaskInfoResult(result);
    // Sent after the proxy has stored the result, so listeners that read it see the new states.
    Observer::getInstance().update(ObserverCode::ACTIVITY_HOLIDAY_INFO);
}
