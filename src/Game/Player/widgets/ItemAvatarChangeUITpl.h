#pragma once
// One avatar of the avatar choice: the skin's small avatar, masked when not owned. The mask takes the taps
// meant for a locked avatar, so a locked one cannot be picked.

#include "Game/Skin/HeroSkinUnlockConfig.h"
#include "ItemAvatarChangeUITplGen.h"
#include "engine/core/Callback.h"

class ItemAvatarChangeUITpl : public UICodeGenerate::ItemAvatarChangeUITplGen {
  public:
    using UpdateSelAvatar = engine::Callback<void(ItemAvatarChangeUITpl*)>;

    // The callback is stored before the toggle takes `selected`, so an item built selected reports at once.
    void SetAvatarInfo(engine::Ptr<HeroSkinUnlockConfig> skin, bool unlocked, engine::ToggleGroup* group,
                       UpdateSelAvatar callback, bool selected);
    void SelAvatar();

    engine::Ptr<HeroSkinUnlockConfig> skin_config;

  protected:
    void _OnClickToggle_avatar(bool on) override;
    void OnHide() override;

  private:
    UpdateSelAvatar _UpdateSelAvatar;
};
