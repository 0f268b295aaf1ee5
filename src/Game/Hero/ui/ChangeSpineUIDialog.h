#pragma once
// The lobby's chooser of the hero who stands in the lobby: one avatar per owned hero kind, the current one
// ticked; Confirm sends the chosen hero's worn skin through the player account. The list is rebuilt on every
// showing. Cancel and Close always close the dialog.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChangeSpineUIDialogGen.h"
#include "Game/Hero/HeroConfig.h"
#include "engine/core/Any.h"

class ItemAvatarChangeUITpl;

class ChangeSpineUIDialog : public engine::FreshCloneable<ChangeSpineUIDialog, UICodeGenerate::ChangeSpineUIDialogGen> {
  public:
    // The parameter is not read.
    static void Open(const std::string& param = {});

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;
    int itemCount() const { return static_cast<int>(_item_face_maps.size()); }
    int32_t selectedCid() const { return _face_select ? _face_select->cid : 0; }
    ItemAvatarChangeUITpl* item(const std::string& avatar_path) const;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_commit() override;

  private:
    void _onUpdateAvatar(ItemAvatarChangeUITpl* item);
    void close();

    std::map<std::string, engine::Ref<ItemAvatarChangeUITpl>> _item_face_maps;
    std::map<const ItemAvatarChangeUITpl*, engine::Ptr<HeroConfig>> _item_rows;
    engine::Ptr<HeroConfig> _face_select;
};
