#pragma once
// The relics the hero shown on the hero screen may put on: every unworn relic, higher level first, each with its
// attributes and a button that dresses the hero with it. Without a shown hero the dialog closes at once.

#include <memory>

#include "Game/Relic/RelicInfo.h"
#include "ItemRelicSelectUITplGen.h"
#include "RelicSelectUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

class RelicAttributeFixdUITpl;
class UIThingRelic;

// One relic of the list.
class ItemRelicSelectUITpl
    : public engine::FreshCloneable<ItemRelicSelectUITpl, UICodeGenerate::ItemRelicSelectUITplGen> {
  public:
    engine::Callback<void(const RelicInfoPtr&)> act_click;

    void OnAwake() override;
    // The exclusive attribute is greyed when it favours neither the hero nor its job.
    void SetInfo(const RelicInfoPtr& relic, const HeroInfo* hero);

  protected:
    void _OnClickButton_exchange() override;

  private:
    engine::Ref<RelicAttributeFixdUITpl> _relic_attr;
    engine::Ref<UIThingRelic> _icon_relic;
    RelicInfoPtr _relic;
};

class RelicSelectUIDialog : public UICodeGenerate::RelicSelectUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Relic/RelicSelectUIDialog";
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    int itemCount() const;

  private:
    void _OnRelicSelect(const RelicInfoPtr& relic);

    Tavrel::SceneObjectPool<ItemRelicSelectUITpl> _pool;
};
