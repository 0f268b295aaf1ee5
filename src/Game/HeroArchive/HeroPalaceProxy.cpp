#include "Game/HeroArchive/HeroPalaceProxy.h"

#include "engine/core/NotBuiltYet.h"

HeroPalaceProxy& HeroPalaceProxy::getInstance() {
    static HeroPalaceProxy instance;
    return instance;
}

void HeroPalaceProxy::CheckRedDot(HeroPalaceCheckRedDotType type, int32_t hero_cid) { NotBuiltYet("hero palace"); }
