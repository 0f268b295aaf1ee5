#pragma once
// The player's heroes as most features ask for them, without the holder's class: a hero by id or config id, the
// main hero and the hero the hero screens show (each null when absent), a hero's face and a record made apart
// from the store. Code that syncs heroes, walks the lists or listens to the holder includes Game/Hero/HeroProxy.h.
//
//   if (HeroRef hero = Heroes::find(hid)) icon->setSprite(Heroes::avatar(hero->cid, hero->skin_cid));

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"

namespace ProtoMessage {
class MsgHeroInfo;
}  // namespace ProtoMessage

namespace Heroes {

HeroRef find(const std::string& hid);
HeroRef find(int32_t cid);
// The first owned hero of the config ids.
HeroRef find(const std::vector<int32_t>& cids);
bool owned(int32_t cid);
HeroRef mainHero();
HeroRef shownHero();

// The small avatar of a hero in a skin: the skin's own, else the hero's default skin's, else the plain one.
std::string avatar(int32_t hero_cid, int32_t skin_cid);
// The default skin of a hero; 0 (logged) when the skins have none.
int32_t defaultSkin(int32_t hero_cid);
// The skin a hero wears, or its default skin when it wears none.
int32_t wornSkin(const HeroInfo& hero);
// The name a hero of this config id goes by: the held hero's (the player's own for the main hero, a vowed hero's
// private one), else its table's.
std::string name(int32_t cid);
// A record apart from the store, for other players' heroes and previews.
HeroRef record(const ProtoMessage::MsgHeroInfo& msg);

}  // namespace Heroes
