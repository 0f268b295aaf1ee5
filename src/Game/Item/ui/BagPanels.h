#pragma once
// The bag's own tab panels, the goods and the shards; the other tabs are their features' (BagTabs). Each lists
// what the player owns of its kind under "Content_thing" and returns exactly its own icons to the pool (its
// identity is the spawn group). Only the shown panel listens for changes.

#include "Game/Item/ThingPtr.h"
#include "Game/Item/widgets/BagTabs.h"
#include "PanelBagDebrisUITplGen.h"
#include "PanelBagGoodsUITplGen.h"
#include "engine/core/Any.h"

class UIThing;

class PanelBagGoods : public UICodeGenerate::PanelBagGoodsUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  private:
    void refresh(const engine::Any& ids = {});
    void onGoodsClick(int cfg_id);
    BagTabIcons _icons{static_cast<int>(id())};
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
    BagTabIcons _icons{static_cast<int>(id())};
};
