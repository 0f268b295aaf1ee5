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
class Node;
class Object;
class Text;
}  // namespace engine
namespace Tavrel {
class ISpineHero;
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

// The featured hero's skins, behind the skin gates: at once when its default skin is known, else once the skin
// data has been asked for and names it. Nothing for no hero (0).
void openFeaturedHeroSkin(engine::Object* owner, int32_t hero_cid);

// The featured hero's name (in both texts) and quality mark: the hero's quality for ordinary fragments, the god
// hero's for god fragments (the mark is left as it was without a row). Any text may be null.
void showFeaturedHeroNames(int32_t hero_cid, ServerShared::ThingType kind, engine::Text* name, engine::Text* name_s,
                           engine::Text* star_s);

// The featured hero's figure: kept while the place names the same one, replaced otherwise. A place that names
// none shows the fallback figure only when `unnamed_fallback` says so.
struct FeaturedHeroFigure {
    Tavrel::ISpineHero* spine = nullptr;
    std::string name;
    void Show(const std::string& figure, engine::Node* parent, bool unnamed_fallback = false);
    void Destroy();
};
