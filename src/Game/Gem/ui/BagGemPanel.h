#pragma once
// The bag's gem tab: every gem kind the player holds, with the gem tickets above; a gem opens its detail.

#include "Game/Item/widgets/BagTabs.h"
#include "PanelBagGemUITplGen.h"
#include "engine/core/Any.h"

class PanelBagGem : public UICodeGenerate::PanelBagGemUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  private:
    void refresh(const engine::Any& = {});
    void onGemClick(int cfg_id);

    BagTabIcons _icons{static_cast<int>(id())};
};
