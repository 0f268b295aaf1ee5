#pragma once
// The fragments of a summon's featured hero against the next step they buy: composing the hero, its next awake
// star (ordinary fragments), its advance or its next god-awake star (god fragments). The summon panels that
// fill a fragment bar read it, and their action button acts on it.
//
//   HeroFragmentGoal goal = readHeroFragmentGoal(hero_cid, ThingType::Debris);
//   if (goal.at_max) ...  // nothing left to collect: the bar shows full

#include <cstdint>
#include <string>

#include "protocol/ServerShared.h"

namespace engine {
class Object;
}

struct HeroFragmentGoal {
    int32_t held = 0;        // fragments of the kind held now
    int32_t last_shown = 0;  // the count the summon holder kept when the bar last showed it
    bool owned = false;
    bool at_max = false;  // owned, and its (god) awake level at its maximum
    int32_t need = 0;     // fragments of the next step; 0 when its row is missing
    std::string text;     // what the step gives, for an owned hero; empty otherwise
};

HeroFragmentGoal readHeroFragmentGoal(int32_t hero_cid, ServerShared::ThingType kind);

// The action: compose a hero not owned, awaken an owned one with ordinary fragments, or go to god awakening.
void composeOrAwaken(engine::Object* owner, int32_t hero_cid, ServerShared::ThingType kind, bool compose);
