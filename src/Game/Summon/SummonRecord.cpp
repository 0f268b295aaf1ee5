/*
 * Replaces the remembered hero config ids with those owned now.
 */
#include "Game/Summon/SummonRecord.h"

#include "Game/Hero/HeroProxy.h"

void SummonRecord::RecordHero() {
    HASH_SET_HCID_HAVE.clear();
    for (const HeroRef& hero : HeroProxy::getInstance().getHeroList()) HASH_SET_HCID_HAVE.insert(hero->cid);
}
