// The campaign scene's boss fight, from the server's reply to its start: the stage's background and boss, the
// rewards and the report the fight scene replays.
#include <memory>

#include "BattleProtocol.pb.h"
#include "DungeonProtocol.pb.h"
#include "Game/Battle/SkillTables.h"
#include "Game/Campaign/DungeonConfig.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Item/ThingFactory.h"
#include "framework/ui/SceneManager.h"

void DungeonUIScene::_OnStartBossFightResult(const engine::Any& reply) {
    const auto* result = reply.tryGet<ProtoMessage::MsgLobbyStartBossFightResult>();
    if (!result) return;
    Tavrel::SceneManager::instance().pushScene<DungeonBossFightUIScene>(engine::Any(bossFightOf(*result)));
}

DungeonBossFightUIScene::BossFightShowParam DungeonUIScene::bossFightOf(
    const ProtoMessage::MsgLobbyStartBossFightResult& result) {
    // The holder has not stored the new progress yet: this is still the stage that was fought.
    auto stage = DungeonConfig::Get(DungeonManager::getInstance().cur_max_dungeon_id());
    DungeonBossFightUIScene::BossFightShowParam param;
    if (stage) {
        param.bg_path = stage->bg_path;
        if (auto boss = NpcConfig::Get(stage->boss_monster_npc_id)) param.boss_job = boss->job;
    }
    for (const auto& thing : result.battle_rewards())
        if (auto made = ThingFactory::create(thing)) param.rewards.push_back(made);
    param.result_type = FightResultType::DUNGEON;
    param.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(result.battle_report());
    // A free function: the rule owns nothing that could go away before the fight ends.
    param.can_return = +[](int round) { return canSkipBossFight(round); };
    return param;
}
