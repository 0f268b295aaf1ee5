#pragma once
// The bag's tab panels. Each lists what the player owns of its kind under "Content_thing" and returns exactly
// its own icons to the pool (its identity is the spawn group). Only the shown panel listens for changes.

#include <vector>

#include "Game/Item/Thing.h"
#include "Game/Relic/RelicInfo.h"
#include "PanelBagArmorSpecialUITplGen.h"
#include "PanelBagArmorUITplGen.h"
#include "PanelBagDebrisUITplGen.h"
#include "PanelBagGemUITplGen.h"
#include "PanelBagGoodsUITplGen.h"
#include "PanelBagRelicUITplGen.h"
#include "engine/core/Any.h"

class UIThing;

// Icons of one panel, taken from and returned to the shared icon pool.
class PanelIcons {
  public:
    explicit PanelIcons(int group) : _group(group) {}
    UIThing* spawn(engine::Node* parent);
    void despawnAll();

  private:
    int _group;
};

class PanelBagGoods : public UICodeGenerate::PanelBagGoodsUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  private:
    void refresh(const engine::Any& ids = {});
    void onGoodsClick(int cfg_id);
    PanelIcons _icons{static_cast<int>(id())};
};

class PanelBagDebris : public UICodeGenerate::PanelBagDebrisUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;
    void refresh(const engine::Any& = {});

  protected:
    void _OnClickButton_exchange() override;

  private:
    void onDebrisClick(const ThingPtr& thing);
    PanelIcons _icons{static_cast<int>(id())};
};

class PanelBagArmor : public UICodeGenerate::PanelBagArmorUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_add_limit() override;
    void _OnClickButton_fusion() override;
    void _OnClickButton_sell_out() override;

  private:
    void refreshCount(const engine::Any& = {});
};

class PanelBagRelic : public UICodeGenerate::PanelBagRelicUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_add_limit() override;
    void _OnClickButton_sell_out() override;
    void _OnClickButton_strengthen() override;

  private:
    void refreshCount(const engine::Any& = {});
    void rebuild(const engine::Any& = {});
    void onRelicClick(const RelicInfoPtr& relic);
};

// The gem and special-armor panels list the stores of their own features.
class PanelBagGem : public UICodeGenerate::PanelBagGemUITplGen {
  public:
    void OnShow() override;
};
class PanelBagArmorSpecialUITpl : public UICodeGenerate::PanelBagArmorSpecialUITplGen {
  public:
    void OnShow() override;
};
