#include "Game/HeroGrowth/HeroTrainProxy.h"

#include "engine/core/NotBuiltYet.h"

HeroTrainProxy& HeroTrainProxy::getInstance() {
    static HeroTrainProxy instance;
    return instance;
}

ProtoMessage::MsgHeroTrainInfo HeroTrainProxy::getTrainInfo(const std::string& hid) const {
    NotBuiltYet("hero training");
    return {};
}

void HeroTrainProxy::UnPack(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& info, bool attributes_only,
                            int train_count) {
    NotBuiltYet("hero training");
}
