#pragma once
// The dress info dialog (one dress with its part, quality and set bonuses; a worn dress offers take off,
// exchange and strengthen) and the dress select dialog (the unworn dresses of one part, best quality first; a
// pick dresses the hero shown on the hero screen).
//
//   HeroDressInfoUIDialog::Open(dress);
//   HeroDressSelectUIDialog::Open(DressPartType::TOU_SHI);

#include <array>

#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/widgets/DressWidgets.h"
#include "HeroDressInfoUIDialogGen.h"
#include "HeroDressSelectUIDialogGen.h"
#include "framework/core/SceneObjectPool.h"

class HeroDressInfoUIDialog : public UICodeGenerate::HeroDressInfoUIDialogGen {
  public:
    static void Open(const HeroDressPtr& dress);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    const HeroDressPtr& dress() const { return _dress; }

  protected:
    void _OnClickButton_undress() override;
    void _OnClickButton_exchange() override;
    void _OnClickButton_strengthen() override;

  private:
    HeroDressPtr _dress;
    engine::Ref<ItemDressSelectUITpl> _item_dress;
    std::array<engine::Ref<ItemDressGroupAttrUITpl>, 3> _lst_item_group;
};

class HeroDressSelectUIDialog : public UICodeGenerate::HeroDressSelectUIDialogGen {
  public:
    static void Open(DressPartType part);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    std::vector<ItemDressSelectUITpl*> cells() const { return _pool.GetActive(0); }

  private:
    void _OnDressSelect(const HeroDressPtr& dress);
    Tavrel::SceneObjectPool<ItemDressSelectUITpl> _pool;
};
