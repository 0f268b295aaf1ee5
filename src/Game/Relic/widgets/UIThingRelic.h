#pragma once
// The relic icon: the item icon with the relic's small picture, the frame colour of its quality level and the
// level badge. Lists take it from UIThingRelicPool, which clears it on the way back.
//
//   UIThingRelic* icon = UIThingRelicPool::getInstance().Spawn(c_content_thing->node(), group);
//   icon->SetRelic(relic, 1);
//   icon->act_relic_click = {this, &PanelBagRelic::onRelicClick};

#include <cstdint>
#include <memory>

#include "Game/Item/widgets/UIThing.h"
#include "Game/Relic/RelicInfo.h"
#include "framework/core/SceneObjectPool.h"

class UIThingRelic : public engine::FreshCloneable<UIThingRelic, UIThing> {
  public:
    engine::Callback<void(const RelicInfoPtr&)> act_relic_click;

    // Shows the relic with its pictures at that opacity; null only forgets the relic shown.
    void SetRelic(const RelicInfoPtr& relic, float alpha);
    // An empty material slot of that level: the level's background and badge, no picture, count or frame.
    void ShowQualityLevelOnly(int32_t quality_level, float alpha);
    const RelicInfoPtr& relic() const { return _relic; }
    void clear() override;
    void OnPointerClick(engine::PointerEventData& e) override;

  protected:
    bool answersClicks() const override { return act_relic_click || UIThing::answersClicks(); }
    void _SetQualityLevel(int thing_type) override;

  private:
    void _ShowBadge(int32_t quality_level);
    void _SetAlpha(float icon, float background);

    RelicInfoPtr _relic;
};

class UIThingRelicPool : public Tavrel::SceneObjectPoolAutoSetTemplate<UIThingRelic> {
  public:
    UIThingRelicPool();
    static UIThingRelicPool& getInstance();
};
