#pragma once
// The player's hero skins.

#include "engine/core/Callback.h"
#include "engine/core/NotBuiltYet.h"
#include "engine/core/Ref.h"

struct HeroSkinRecord {
    bool is_had = false;
    // 0 or less: owned without end.
    int end_time = 0;
};

class HeroSkinProxy {
  public:
    static engine::Ptr<HeroSkinRecord> GetSkin(int skin_cid) {
        NotBuiltYet("skin");
        return nullptr;
    }
};

class HeroSkinCommand {
  public:
    static void RequestHeroSkinInfo(engine::Callback<void()> loaded) {
        NotBuiltYet("skin");
        loaded();
    }
};
