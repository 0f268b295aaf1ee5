#pragma once
// Previews merging a whole gem stack upward as far as it goes (the gems made, the gems used and the coin) and
// sends the merge; the server decides what it yields. The show parameter is the gem's table row. At the top
// level of its type the dialog says so and its upgrade button takes no touches.

#include <vector>

#include "Game/Gem/GemConfig.h"
#include "GemOneKeyUpgradeUIDialogGen.h"

class UIThing;
class UIThingClickTips;

class GemOneKeyUpgradeUIDialog : public UICodeGenerate::GemOneKeyUpgradeUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Bag/GemOneKeyUpgradeUIDialog";

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int64_t coinCost() const { return coin_cost; }
    const std::vector<engine::Ref<UIThingClickTips>>& madeIcons() const { return lst_gem_upgrade; }

  protected:
    void _OnClickButton_upgrade() override;

  private:
    void returnIcons();

    int32_t cfg_id = 0;
    int64_t coin_cost = 0;
    engine::Ref<UIThingClickTips> ui_thing_need;
    std::vector<engine::Ref<UIThingClickTips>> lst_gem_upgrade;
};
