#pragma once
// The hero skins the player owns, by skin id in the order they were stored, kept current by the skin list
// request and by every sync block that carries skins.

#include <cstdint>

#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Singleton.h"

struct HeroSkinInfo {
    int32_t skin_cid = 0;
    engine::Ptr<HeroSkinUnlockConfig> config;
};

class HeroSkinProxy : public Singleton<HeroSkinProxy>, public engine::Object {
  public:
    const engine::OrderedMap<int32_t, HeroSkinInfo>& GetHadSkinDic() const { return _had; }
    // Adds the owned skins of a skin part; nothing when absent or refused.
    void SyncData(const ProtoMessage::MsgHeroSkinInfoResult* result);

  private:
    engine::OrderedMap<int32_t, HeroSkinInfo> _had;
};

namespace HeroSkinCommand {
// Posts "lobby/out/hero_skin_load_info" and stores the player's skins.
void RequestHeroSkinInfo();
}  // namespace HeroSkinCommand
