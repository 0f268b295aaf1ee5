#pragma once
// The heroes' trained base attributes.

#include <string>

#include "HeroProtocol.pb.h"

class HeroTrainProxy {
  public:
    static HeroTrainProxy& getInstance();
    // The trained values of a hero; all 0 for a hero never trained.
    ProtoMessage::MsgHeroTrainInfo getTrainInfo(const std::string& hid) const;
    void UnPack(const std::string& hid, const ProtoMessage::MsgHeroTrainInfo& info, bool attributes_only,
                int train_count);
};
