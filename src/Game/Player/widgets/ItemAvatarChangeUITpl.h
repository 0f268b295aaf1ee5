#pragma once
// One avatar of the avatar choice: a skin's small avatar, masked when not owned. The mask takes the taps
// meant for a locked avatar, so a locked one cannot be picked.

#include <cstdint>
#include <string>

#include "ItemAvatarChangeUITplGen.h"
#include "engine/core/Callback.h"

class ItemAvatarChangeUITpl : public UICodeGenerate::ItemAvatarChangeUITplGen {
  public:
    using UpdateSelAvatar = engine::Callback<void(ItemAvatarChangeUITpl*)>;

    // The callback is stored before the toggle takes `selected`, so an item built selected reports at once.
    void SetAvatarInfo(int32_t skin_id, const std::string& picture, bool unlocked, engine::ToggleGroup* group,
                       UpdateSelAvatar callback, bool selected);
    void SelAvatar();

    // The skin shown; 0 while none is.
    int32_t skin_id = 0;

  protected:
    void _OnClickToggle_avatar(bool on) override;
    void OnHide() override;

  private:
    UpdateSelAvatar _UpdateSelAvatar;
};
