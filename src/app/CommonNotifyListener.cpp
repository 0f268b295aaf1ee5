/*
 * Links player progress to the check for extra resource packs. RegisterNotifies() and
 * UnRegisterNotifies() form a pair around the lobby's life, and installProgress() separately gives
 * the check a way to read the current progress.
 */
#include "app/CommonNotifyListener.h"

#include "DungeonProtocol.pb.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Player/User.h"
#include "engine/core/StartOverInstance.h"
#include "update/UpdateExtraPackCtrl.h"

CommonNotifyListener& CommonNotifyListener::getInstance() {
    return engine::instanceUntilStartOver<CommonNotifyListener>([] { return new CommonNotifyListener; });
}

void CommonNotifyListener::RegisterNotifies() {
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &CommonNotifyListener::onLevelChange}, false);
    DungeonManager::getInstance().observer().attach(DungeonManager::OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT,
                                                    {this, &CommonNotifyListener::onBossFightResult}, false);
}

// Names the same object and method pairs as RegisterNotifies(); keep the two in step when adding
// an event, or its handler stays attached after the lobby has gone.
void CommonNotifyListener::UnRegisterNotifies() {
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &CommonNotifyListener::onLevelChange});
    DungeonManager::getInstance().observer().detach(DungeonManager::OBSERVE_EVENT_GET_BOSS_FIGHT_RESULT,
                                                    {this, &CommonNotifyListener::onBossFightResult});
}

void CommonNotifyListener::installProgress() {
    // The level and stage are read each time the check asks, not when this is installed.
    Game::UpdateExtraPackCtrl::setProgressProvider([] {
        return std::pair<int32_t, int32_t>{User::level, DungeonManager::getInstance().cur_max_dungeon_id()};
    });
}

void CommonNotifyListener::onLevelChange(const engine::Any&) { Game::UpdateExtraPackCtrl::Instance().OnLevelChange(); }

void CommonNotifyListener::onBossFightResult(const engine::Any& result) {
    const auto* message = result.tryGet<ProtoMessage::MsgLobbyStartBossFightResult>();
    // A payload of another type gives a null message and counts as a fight not won, as does a
    // report without an attack win.
    Game::UpdateExtraPackCtrl::Instance().OnBossFightResult(message &&
                                                            message->battle_report().report().is_attack_win());
}
