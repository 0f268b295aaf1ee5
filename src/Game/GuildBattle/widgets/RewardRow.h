#pragma once
// One row of a guild competition's rank rewards: the standing (a medal for places 1 to 3, the number for 4 to
// 32, "not qualified" otherwise) and the reward items, each opening its tips when tapped. The guild war's and
// the country war's reward rows share the binding base GuildWarRewardUITplGen.
//
//   row->ShowPointAward(4, "1:2:300|5:10001:2");

#include <cstdint>
#include <string>

#include "GuildWarRewardUITplGen.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace GuildBattle {

// Shows a standing on the three medals and the text, and the items of `award` under `icons`, whose old icons
// (spawned for `group`) go back to the shared icon pool first.
void ShowStandingAward(int32_t start, const std::string& award, engine::Image* medal_1, engine::Image* medal_2,
                       engine::Image* medal_3, engine::Text* other, engine::Node* icons, int group);

}  // namespace GuildBattle

class GuildWarRewardUITpl : public engine::FreshCloneable<GuildWarRewardUITpl, UICodeGenerate::GuildWarRewardUITplGen> {
  public:
    void ShowPointAward(int32_t start, const std::string& award);
};
