#pragma once
// Plays a named skill effect template on a widget's anchor and reports its trigger point and its end.
//
// The effect's object comes from the skill effect templates; it is attached to the anchor and destroyed when its
// life is over. A missing template (or an empty name) still runs both callbacks, the trigger first, at once.

#include <string>

#include "Game/Battle/BattleInterfaces.h"
#include "engine/assets/TemplateInstance.h"
#include "engine/core/Component.h"

namespace BattleWidgetEffects {

// Trigger point and life used for effects whose table row gives no trigger time.
inline constexpr float kDefaultTrigger = 0.3f;
inline constexpr float kDefaultLife = 1.0f;

// Returns the effect's node, or null when nothing was shown.
engine::Node* play(const std::string& name, engine::Node* anchor, float life, BattleCallback on_trigger = {},
                   float trigger = 0, BattleCallback on_finish = {});

}  // namespace BattleWidgetEffects

// The picture of a skill effect template: shown on the effect's node each time it is enabled, popping in and
// fading out over `life` seconds. Templates name it "BattleEffectPicture" with the fields "picture" (a picture asset
// path), "size" ("w,h") and "life".
class BattleEffectPicture : public engine::Cloneable<BattleEffectPicture>, public engine::StoredFields {
  public:
    std::string picture;
    glm::vec2 size{120, 120};
    float life = BattleWidgetEffects::kDefaultLife;
    void readFields(const engine::TemplateComponent& stored) override;

  protected:
    void awake() override;
    void onEnable() override;
};
