#pragma once
// Sample data that several features' gallery samples share: the sample world's heroes and goods.
// Built with the samples, into the journey driver's client only.

#include <cstdint>
#include <memory>

#include "CommonProtocol.pb.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingManager.h"
#include "engine/core/Object.h"

namespace sample {

// Goods of the sample world: a summon ticket and a custom box.
constexpr int kTicket = 3000004;
constexpr int kCustomBox = 40001;

// The first hero of the sample player's sorted roster; null when the roster is empty.
HeroRef firstHero();

ProtoMessage::MsgThing thing(ThingType type, int id, int count);

// Gold, diamonds and summon tickets, as a fight or a chest gives them.
ThingManager::Things rewards();

// Owns the callbacks of the samples' requests for the whole run.
engine::Object& requestOwner();

// Keeps the player's guild as the holder has it now (the guild, the own record and the member list) and puts it
// back when the gallery closes the screens: a sample that sets a guild of its own calls it first, so that the
// screens after it show the guild the sample world's replies give.
void keepGuild();

}  // namespace sample
