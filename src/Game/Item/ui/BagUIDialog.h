#pragma once
// The bag: six tabs (armor, gems, goods, shards, special armor, relics), each a panel of the dialog's own
// template, bound by the feature that holds its kind (Game/Item/widgets/BagTabs.h). The show parameter picks the
// opening tab: a BagTab, or its number as text (then forgotten); without one the armor tab opens when the armor
// bag is full, else the goods tab. The opening tab skips the tab checks; a tab the player picks runs them and
// stays unselected when they fail.

#include <string>

#include "BagUIDialogGen.h"
#include "Game/Item/widgets/BagTabs.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace Tavrel {
class EffectController;
}

class BagUIDialog : public UICodeGenerate::BagUIDialogGen {
  public:
    // Opens the bag; the parameter is the tab's number as text, empty for the default tab.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void PlayOpenSound() override;
    int shownTab() const { return _panel_control.GetCurrentShowType(); }
    // The selection effect playing on the chosen tab, if any.
    Tavrel::EffectController* tabEffect() const { return _effect_toggle.get(); }

  protected:
    void _OnClickbtn_close() override;

  private:
    void onTabClick(engine::Toggle* toggle);
    void onLevelChange(const engine::Any& = {});
    template <class Panel, class Binder>
    Panel* attach(const engine::Ref<Binder>& binder);

    Tavrel::PanelToggleControl _panel_control;
    engine::Ref<Tavrel::EffectController> _effect_toggle;
};
