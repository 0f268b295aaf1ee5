#pragma once
// One animal the player owns, as the server last reported it, with its talent value at its level and its table
// row. The animal store keeps one AnimalInfo per animal, under its config id and its record id, and updates it
// in place, so a screen that holds one sees every change.

#include <cstdint>
#include <string>

#include "AnimalProtocol.pb.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "engine/core/Ref.h"

class AnimalInfo {
  public:
    std::string aid;
    int32_t cid = 0;
    int32_t exp = 0;
    int32_t level = 0;
    // 0: the animal's default skin.
    int32_t skin_cid = 0;
    // Server time, seconds since 1970.
    int32_t unlock_time = 0;
    bool if_get_acquire_reward = false;
    // The talent's value in percent at the current level; 0 without a talent row.
    int32_t talent_attr_value = 0;
    engine::Ptr<OutlandAnimalConfig> animal_config;

    // A record whose config id is 0 changes nothing.
    void UnpackAnimalInfo(const ProtoMessage::MsgAnimalInfo& message);
    // Higher level first: 0 for equal levels, 1 when this one is lower, -1 when it is higher.
    int CompareTo(const AnimalInfo& other) const;
};

using AnimalInfoPtr = engine::Shared<AnimalInfo>;
