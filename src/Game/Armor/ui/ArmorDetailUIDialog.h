#pragma once
// Any owned armor piece in full, read-only, with a way to sell it. The bag's armor page opens it with the
// piece as show parameter; the sale asks first, then sells that one piece and closes.
//
//   Tavrel::PopUpOptions options;
//   options.param = armor;                  // a HeroArmorPtr
//   Tavrel::PopUpManager::instance().AddPopUp<ArmorDetailUIDialog>(options);

#include "ArmorDetailUIDialogGen.h"
#include "Game/Armor/HeroArmor.h"
#include "engine/core/Ref.h"

class PanelArmorInfo;

class ArmorDetailUIDialog : public UICodeGenerate::ArmorDetailUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    const HeroArmorPtr& shownArmor() const { return _armor_info; }

  protected:
    void _OnClickButton_close1() override;
    void _OnClickButton_close2() override;
    void _OnClickButton_sell() override;

  private:
    void onSellConfirmed();

    engine::Ref<PanelArmorInfo> _panel_armor;
    HeroArmorPtr _armor_info;
};
