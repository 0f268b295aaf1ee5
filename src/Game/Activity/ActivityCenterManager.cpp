/*
 * Fetches the goddess blessing, stores the reply and then raises an event for its listeners. Apart
 * from that it keeps a time stamp in local data, from which it tells whether the activity centre
 * was visited today.
 */
#include "Game/Activity/ActivityCenterManager.h"

#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/LocalData.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

ActivityCenterManager& ActivityCenterManager::getInstance() {
    return engine::instanceUntilStartOver<ActivityCenterManager>([] { return new ActivityCenterManager; });
}

void ActivityCenterManager::requestInfo_goddessBless() {
    GameService::HttpPost<ProtoMessage::MsgActivityGoddessBlessConfigResult>(
        "lobby/out/activity_get_goddess_bless_cfg", User::packHttpParam(),
        {this, &ActivityCenterManager::_onInfo_goddessBless}, {}, false, false, false);
}

void ActivityCenterManager::_onInfo_goddessBless(const ProtoMessage::MsgActivityGoddessBlessConfigResult& result) {
    // Resetting on a reply without a configuration keeps an old blessing from still counting:
    // GetArmorDrop then returns 0.
    if (result.has_cfg())
        info_goddessBless = result.cfg();
    else
        info_goddessBless.reset();
    goddess_bless_has_buy = result.buy();
    goddess_bless_end_time = result.end_time();
    OnInfoGoddessBless.invoke();
}

float ActivityCenterManager::GetArmorDrop() const {
    return info_goddessBless ? info_goddessBless->amp_armor_drop_rate() : 0.f;
}

// Built from the current user at each call, so records stay apart by server and name: server 12
// and name "Ann" give "12AnnACRecord:".
std::string ActivityCenterManager::recordKey() { return std::to_string(User::server_id) + User::name + "ACRecord:"; }

void ActivityCenterManager::recordACToday() {
    Tavrel::LocalData::getInstance().setInt(recordKey(), Tavrel::TimeUtil::now());
}

bool ActivityCenterManager::haveNewActivityOrNewDay() {
    int stored = Tavrel::LocalData::getInstance().getInt(recordKey());
    return !Tavrel::TimeUtil::isSameDay(stored, Tavrel::TimeUtil::now());
}
