#pragma once
// The animal requests: the reloads at login, acquiring an animal, its one-time acquisition reward, and feeding
// or punishing it. Every reply goes to AnimalProxy. Feeding and punishing share one gate, closed while either is
// in flight; the goods buttons test it before they send. Input stays free during all of them.
//
//   if (AnimalCommand::if_train_animal_can_request) AnimalCommand::RequestFeedAnimal(cid, row.cid);

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

namespace AnimalCommand {

using Action = engine::Callback<void()>;

// What a training reply plays on the animal scene. The scene installs its player while it is loaded; a reply
// that comes when none is loaded plays nothing.
enum class TrainEffect { LevelUp, Feed, Punish };
void SetTrainEffectPlayer(engine::Callback<void(TrainEffect)> player);

// The feed and punishment gate: false while one of the two is in flight.
inline bool if_train_animal_can_request = true;

// Registers the animal and favour-item pushes, once.
void Initialize();
void ReloadAnimalData(Action succ_callback = {});
void RequestAnimalInfo(const std::string& aid);
void ReloadAnimalFavorabilityData();
void RequestAcquireAnimal(int32_t anim_cfg_id, Action succ_callback = {});
void RequestFeedAnimal(int32_t anim_cfg_id, int32_t feed_cid, Action succ_callback = {});
void RequestPunishmentAnimal(int32_t anim_cfg_id, int32_t punish_cid, Action succ_callback = {});
void RequestGetAcquireReward(int32_t anim_cfg_id, Action succ_callback = {});

}  // namespace AnimalCommand
