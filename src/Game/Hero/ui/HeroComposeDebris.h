#pragma once
// The shard pieces of a hero to be composed: HeroComposeDebris is one piece, held or missing, and
// HeroComposeDebrisGroup binds its pieces from the nested templates "DebrisUITpl1", "DebrisUITpl2", ... and
// marks each one held when the player has a shard of that piece.
//
//   group->setDebrisCount(4);                   // binds pieces 1 to 4, once
//   group->showDebris({{1, shard}, {3, other}});  // pieces 1 and 3 held when their count is above 0

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game/Item/Thing.h"
#include "HeroComposeDebrisGroupUITplGen.h"
#include "HeroComposeDebrisUITplGen.h"

class HeroComposeDebris : public engine::FreshCloneable<HeroComposeDebris, UICodeGenerate::HeroComposeDebrisUITplGen> {
  public:
    void setHave(bool have);
    bool have() const;
};

class HeroComposeDebrisGroup
    : public engine::FreshCloneable<HeroComposeDebrisGroup, UICodeGenerate::HeroComposeDebrisGroupUITplGen> {
  public:
    static constexpr const char* kPieceKey = "DebrisUITpl";
    // Appends pieces 1 to count to the bound ones (a second call appends again); below 1 binds nothing.
    void setDebrisCount(int32_t count);
    // pieces: piece number -> the held shard of that piece.
    void showDebris(const std::map<int32_t, ThingPtr>& pieces);
    const std::vector<engine::Ref<HeroComposeDebris>>& pieces() const { return _lst_debris; }

  private:
    std::vector<engine::Ref<HeroComposeDebris>> _lst_debris;
};
