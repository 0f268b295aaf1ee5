#pragma once
// The unworn special armors of one part, most stars first, then most exp; choosing one puts it on the hero on
// display and closes the dialog. The show parameter is the part; a part out of range closes the dialog, and a
// part with nothing unworn closes it and opens the how-to-get dialog instead.

#include <memory>
#include <string>

#include "Game/Common/ScreenTemplatePool.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "ItemSpecialArmorSelectUITplGen.h"
#include "SpecialArmorSelectUIDialogGen.h"
#include "engine/core/Callback.h"
#include "framework/ui/effects/UIEffects.h"

class IconArmorSpecialUITpl;

// One row: the armor's icon, name, star and attributes, and a button that chooses it.
class ItemSpecialArmorSelectUITpl
    : public engine::FreshCloneable<ItemSpecialArmorSelectUITpl, UICodeGenerate::ItemSpecialArmorSelectUITplGen> {
  public:
    engine::Callback<void(const std::string&)> func_click;

    void OnAwake() override;
    // None clears the row.
    void SetArmor(const SpecialArmorPtr& armor);
    void clear();
    const SpecialArmorPtr& armor() const { return _armor; }

  protected:
    void _OnClickButton_change() override;

  private:
    void ensureBound();

    engine::Ref<IconArmorSpecialUITpl> _icon;
    SpecialArmorPtr _armor;
};

class SpecialArmorSelectUIDialog : public UICodeGenerate::SpecialArmorSelectUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Armor/SpecialArmorSelectUIDialog";

    SpecialArmorSelectUIDialog();
    ~SpecialArmorSelectUIDialog() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    int32_t part() const { return _armor_type; }

  private:
    void _OnArmorSelect(const std::string& armor_id);

    Tavrel::UIEffectScrollViewCamera _ui_effect_scroll_view_camera;
    int32_t _armor_type = 0;
    std::unique_ptr<ScreenTemplatePool<ItemSpecialArmorSelectUITpl>> _pool;
};
