#pragma once
// The task requests and pushes. initialize (once, at login) registers the condition push (100010) and the
// task-info push (100025) and asks for the counters, then the task states, now and at every day change. Claims
// block input until the reply; every reply and push goes to TaskProxy, which judges the tasks again. Failures
// take the request layer's usual handling and leave the store as it was.

#include "TaskProtocol.pb.h"
#include "engine/core/Any.h"

namespace Tavrel {
class NetData;
}

class TaskCommand {
  public:
    static constexpr int LOBBY_NOTIFY_USER_TASK_CHANGE = 100010;
    static constexpr int LOBBY_NOTIFY_USER_TASK_CHANGE_2 = 100025;

    static void initialize();
    static void requestGetTaskReward(int task_id);
    // task_type names the record the chest belongs to: daily 2, newbie trial 11, returning player 16, qmkh 20.
    static void requestGetTaskActiveReward(int active_cfg_id, int task_type);
    static void checkPassportBindTask();

    static void _requestTaskInfo(const engine::Any& = {});
    static void _onTaskConditionChange(Tavrel::NetData& packet);
    static void _onTaskConditionChange(const ProtoMessage::MsgTaskConditionResult& result);
    static void _onTaskInfoResultData(Tavrel::NetData& packet);
    static void _onTaskInfoResult(const ProtoMessage::MsgTaskInfoResult& result);

  private:
    inline static bool _init = false;
};
