#pragma once
// The bag's tab panels. Each lists what the player owns of its kind under "Content_thing" and returns exactly
// its own icons to the pool (its identity is the spawn group). Only the shown panel listens for changes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Item/Thing.h"
#include "Game/Item/widgets/BagSaleUIDialog.h"
#include "Game/Item/widgets/BagTabs.h"
#include "Game/Relic/RelicInfo.h"
#include "PanelBagDebrisUITplGen.h"
#include "PanelBagGoodsUITplGen.h"
#include "PanelBagRelicUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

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

class RelicSellUIDialog : public BagSaleUIDialog {
  protected:
    const SaleKind& kind() const override;
    std::vector<SalePiece> pieces() const override;
    void listen(bool on) override;
    void sell(const std::string& ids) override;
};
