#pragma once
// The summon pack tab of the gift centre: one row per pack of the summon pack table that the player's level
// reaches (under review only the packs marked for it), with its picture, up to two rewards and the store price.

#include <array>

#include "Game/GiftPack/GiftSummonPackConfig.h"
#include "ItemSummonPackageUITplGen.h"
#include "PanelSummonPackageUITplGen.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThing;

class ItemSummonPackageUITpl
    : public engine::FreshCloneable<ItemSummonPackageUITpl, UICodeGenerate::ItemSummonPackageUITplGen> {
  public:
    void OnAwake() override;
    void setConfig(const GiftSummonPackConfig& config);
    const GiftSummonPackConfig* config() const { return _config; }

  protected:
    void _OnClickButton_buy() override;

  private:
    const GiftSummonPackConfig* _config = nullptr;
    std::array<engine::Ref<UIThing>, 2> _lst_thing;
};

class PanelSummonPackageUITpl : public UICodeGenerate::PanelSummonPackageUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnDestroyed() override;
    // The rows now listed, in order.
    std::vector<ItemSummonPackageUITpl*> rows() const { return _pool.GetActive(0); }

  private:
    Tavrel::SceneObjectPool<ItemSummonPackageUITpl> _pool;
};
