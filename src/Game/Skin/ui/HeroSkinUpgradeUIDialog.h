#pragma once
// The upgrade of one skin: its current and next level with up to three attribute totals each, and the cost of
// the next level. Opened with the skin id while the skin is below its highest level; closes on success.

#include <array>
#include <cstdint>
#include <string>

#include "HeroSkinUpgradeUIDialogGen.h"

class UIThing;

class HeroSkinUpgradeUIDialog
    : public engine::FreshCloneable<HeroSkinUpgradeUIDialog, UICodeGenerate::HeroSkinUpgradeUIDialogGen> {
  public:
    static constexpr int kFaqId = 194794;
    static void Open(int32_t skin_cid);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_upgrade() override;
    void _OnClickButton_help() override;
    // Cancel closes the dialog, as its close button does.
    void _OnClickButton_cancel() override;

  private:
    void _Refresh();
    void _Close();
    int32_t _skin_cid = 0;
    std::array<engine::Ref<engine::Text>, 3> list_cur_attr, list_next_attr;
    // The next level's lines wear the layout's gain colour only where the upgrade changes them.
    engine::Color _gain_color;
    UIThing* _cosume_thing = nullptr;
    std::string _consume_goods;
};
