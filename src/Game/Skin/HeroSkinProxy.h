#pragma once
// The hero skins the player owns, by skin id in the order they were stored, kept current by the skin list
// request and by every sync block that carries skins. Skins the server reported but the player doesn't own are
// remembered too, so a skin item can tell a first unlock from an extension.

#include <cstdint>
#include <map>
#include <vector>

#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "HeroProtocol.pb.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"
#include "framework/core/Singleton.h"

struct HeroSkinInfo {
    int32_t skin_cid = 0;
    engine::Ptr<HeroSkinUnlockConfig> config;
};

// What the server last said of one skin.
struct HeroSkinRecord {
    bool is_had = false;
    // Server seconds; 0 or less: owned without end.
    int end_time = 0;
};

class HeroSkinProxy : public Singleton<HeroSkinProxy>, public engine::Object {
  public:
    const engine::OrderedMap<int32_t, HeroSkinInfo>& GetHadSkinDic() const { return _had; }
    // The owned skins whose row lists the hero, in the order they were stored.
    std::vector<HeroSkinInfo> GetSkinsForHcid(int32_t hero_cid) const;
    // Adds the owned skins of a skin part; nothing when absent or refused. The palace then rechecks the skin-star
    // dot of the first updated skin's hero.
    void SyncData(const ProtoMessage::MsgHeroSkinInfoResult* result);
    // The last report of a skin; null before the server told anything of it.
    static engine::Ptr<HeroSkinRecord> GetSkin(int skin_cid);

  private:
    engine::OrderedMap<int32_t, HeroSkinInfo> _had;
    std::map<int32_t, HeroSkinRecord> _records;
};
