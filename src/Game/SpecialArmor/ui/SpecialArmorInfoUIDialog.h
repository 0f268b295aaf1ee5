#pragma once
// One special armor: name, star, both attributes at its star and its story. Opened from a hero's slot it offers
// change (the select dialog for the part), take off and star up (the devour scene); the bag opens it in view
// mode (SetShow), where only the confirm button is left and closes it. Closing always returns to the normal
// mode. The show parameter is the armor; anything else closes the dialog.

#include <glm/vec2.hpp>

#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "SpecialArmorInfoUIDialogGen.h"

class IconArmorSpecialUITpl;

class SpecialArmorInfoUIDialog : public UICodeGenerate::SpecialArmorInfoUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Armor/SpecialArmorInfoUIDialog";

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    // The normal mode: change, take off and star up.
    void SetResert();
    // View mode: the background centred, only the confirm button.
    void SetShow();
    bool isViewMode() const { return isjustShow; }
    const SpecialArmorPtr& shownArmor() const { return _armor; }

  protected:
    void _OnClickButton_change() override;
    void _OnClickButton_devour() override;
    void _OnClickButton_undress() override;
    void onBtnCloseClick() override;

  private:
    engine::Ref<IconArmorSpecialUITpl> _icon;
    SpecialArmorPtr _armor;
    glm::vec2 localvec{0};
    bool isjustShow = false;
};
