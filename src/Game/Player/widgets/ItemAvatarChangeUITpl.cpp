/*
 * Fills one avatar item and passes its selection to the owner through a toggle shared with the
 * other avatars of the group.
 */
#include "Game/Player/widgets/ItemAvatarChangeUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ItemAvatarChangeUITpl> kItemAvatar{ItemAvatarChangeUITpl::OBJECT_TEMPLATE_PATH};
}

void ItemAvatarChangeUITpl::SetAvatarInfo(int32_t skin, const std::string& picture, bool unlocked,
                                          engine::ToggleGroup* group, UpdateSelAvatar callback, bool selected) {
    skin_id = skin;
    auto sprite = Utils::loadUserFace(picture, ownerKey());
    c_image_face->setSprite(sprite);
    // Without a picture the image is switched off and does not draw an empty face.
    c_image_face->setEnabled(sprite != nullptr);
    c_image_mask->node()->setActive(!unlocked);
    c_toggle_avatar->setGroup(group);
    _UpdateSelAvatar = std::move(callback);
    c_toggle_avatar->setIsOn(selected);
    // Set directly as well, so the mark is right even when the toggle already had this value and
    // reports no change.
    c_image_select->node()->setActive(selected);
}

void ItemAvatarChangeUITpl::SelAvatar() { c_toggle_avatar->setIsOn(true); }

void ItemAvatarChangeUITpl::_OnClickToggle_avatar(bool on) {
    ItemAvatarChangeUITplGen::_OnClickToggle_avatar(on);
    c_image_select->node()->setActive(on);
    // Only switching on is reported; an avatar that loses the selection just drops its mark.
    if (on && _UpdateSelAvatar) _UpdateSelAvatar(this);
}

void ItemAvatarChangeUITpl::OnHide() {
    skin_id = 0;
    ItemAvatarChangeUITplGen::OnHide();
}
