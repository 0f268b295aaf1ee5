// Gallery sample of the newbie activity: an account made three days ago, on day 4 of its trial, which ends at the
// fourteenth midnight after the day it was made, with the trial's record as a task reply carries it, the first
// chest opened and a few tasks claimed.
#include "Game/LifeActivity/ui/ActivityNewbieUIScene.h"
#include "Game/Player/User.h"
#include "Game/Task/TaskProxy.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/GallerySample.h"

namespace {
void feedNewbieRecord() {
    const engine::CivilTime made = Tavrel::TimeUtil::getDateTime(Tavrel::TimeUtil::now() - 3 * 24 * 3600);
    User::create_day = engine::CivilTime{made.year, made.month, made.day};
    ProtoMessage::MsgTaskInfoResult reply;
    reply.set_result_code(1);
    for (int task_id : {1100801, 1200001, 1200002, 1200008})
        if (auto* info = reply.add_task_infos()) {
            info->set_task_id(task_id);
            info->set_state(3);
        }
    auto* record = reply.mutable_newbie_active();
    record->set_active_value(140);
    record->set_reward_record("1");
    record->set_dungeon_id_today(Tavrel::TimeUtil::dateTimeParseUnixTimestamp(User::create_day) + 14 * 24 * 3600);
    // A task reply carries every activity record, so the day's, the celebration's and the returning player's go with
    // it as the player holds them: the daily tab shown later in the run still reads the day's points and chests.
    TaskProxy& tasks = TaskProxy::getInstance();
    if (tasks.daily_active) *reply.mutable_daily_active() = *tasks.daily_active;
    if (tasks.qmkh_active) *reply.mutable_qmkh_active() = *tasks.qmkh_active;
    if (tasks.user_back_active) *reply.mutable_user_back_active() = *tasks.user_back_active;
    tasks.onTaskInfoResult(reply);
}
}  // namespace

// The sample player's own creation day comes back once the scene has read the trial's day from it: the goddess
// events and the lucky place open only a week after it, and the gallery shows them later in the same run.
GALLERY_SAMPLE(ActivityNewbieUIScene) {
    const engine::CivilTime created = User::create_day;
    feedNewbieRecord();
    ActivityNewbieUIScene::Open();
    User::create_day = created;
}
