/*
 * Builds a set of hero avatars to pick from and stores the pick as the hero displayed in the
 * lobby. OnShowDialog creates the items and fills two maps, one from avatar path to item and one
 * from item to hero row. A click on an avatar only updates _face_select through the second map;
 * nothing reaches the player account until the commit button is pressed. OnHide destroys the items
 * and empties both maps, which the next showing needs in order to build again.
 */
#include "Game/Hero/ui/ChangeSpineUIDialog.h"
#include "Game/Hero/Heroes.h"

#include "Game/Hero/HeroLayout.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/ItemAvatarChangeUITpl.h"
#include "Game/Player/widgets/ItemSpawn.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<ChangeSpineUIDialog> kDialog{"Lobby/ChangeSpineUIDialog"};
}  // namespace

static const Tavrel::ScreenEntry<ChangeSpineScreen> kChangeSpineScreenEntry{
    [](const ChangeSpineScreen&) { ChangeSpineUIDialog::Open(); }};

void ChangeSpineUIDialog::Open(const std::string&) { Tavrel::PopUpManager::instance().AddPopUp<ChangeSpineUIDialog>(); }

void ChangeSpineUIDialog::OnShowDialog(const engine::Any& param) {
    ChangeSpineUIDialogGen::OnShowDialog(param);
    // Existing items mean the list is already built, and a second pass would add nothing new.
    if (!_item_face_maps.empty() || !c_togglegroup_avatar) return;
    HeroProxy& store = HeroProxy::getInstance();
    int32_t lobby_cid = User::lobby_show_hero_cid();
    // With no lobby hero stored, the main hero is preselected; without a main hero either, the id
    // stays 0.
    if (lobby_cid == 0)
        if (HeroRef main = store.getMainHero()) lobby_cid = main->cid;
    for (const HeroRef& hero : store.getHeroList()) {
        engine::Ptr<HeroConfig> row = hero->hero_config;
        // Heroes sharing an avatar path get one item, made for the first of them in the list.
        if (!row || _item_face_maps.count(row->avatar_path)) continue;
        auto* item = spawnItem<ItemAvatarChangeUITpl>(c_togglegroup_avatar->node());
        if (!item) continue;
        HeroLayout::keepOwnSize(item->node());
        const bool lobby_kind = hero->cid == lobby_cid;
        // Both maps and the selection are set before SetAvatarInfo receives the callback, so
        // _onUpdateAvatar finds the row even if it is called straight away.
        _item_face_maps[row->avatar_path] = item;
        _item_rows[item] = row;
        if (lobby_kind) _face_select = row;
        const int32_t skin = Heroes::defaultSkin(hero->cid);
        item->SetAvatarInfo(skin, Heroes::avatar(hero->cid, skin), true, c_togglegroup_avatar.get(),
                            {this, &ChangeSpineUIDialog::_onUpdateAvatar}, lobby_kind);
    }
}

void ChangeSpineUIDialog::OnHide() {
    for (auto& [path, item] : _item_face_maps)
        if (item) item->node()->destroy();
    _item_face_maps.clear();
    // The keys are raw pointers to the items just destroyed, so they must not outlive them.
    _item_rows.clear();
    ChangeSpineUIDialogGen::OnHide();
}

ItemAvatarChangeUITpl* ChangeSpineUIDialog::item(const std::string& avatar_path) const {
    auto found = _item_face_maps.find(avatar_path);
    return found == _item_face_maps.end() ? nullptr : found->second.get();
}

void ChangeSpineUIDialog::_onUpdateAvatar(ItemAvatarChangeUITpl* item) {
    auto found = _item_rows.find(item);
    if (found != _item_rows.end()) _face_select = found->second;
}

void ChangeSpineUIDialog::close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void ChangeSpineUIDialog::_OnClickButton_commit() {
    ChangeSpineUIDialogGen::_OnClickButton_commit();
    if (!_face_select) return;
    // Ownership is looked up again at this moment; if the hero is not found, nothing is sent and
    // the dialog stays open. The skin sent is the one the hero wears, whereas the avatar was drawn
    // with the default skin.
    HeroRef owned = HeroProxy::getInstance().getHero(_face_select->cid);
    if (!owned) return;
    User::changeLobbyShowHero(owned->skin_cid);
    close();
}

void ChangeSpineUIDialog::_OnClickButton_close() {
    // The dialog base closes it; the button sounds both the click and the close.
    ChangeSpineUIDialogGen::_OnClickButton_close();
    postSound("btn_close");
}

void ChangeSpineUIDialog::_OnClickButton_cancel() {
    ChangeSpineUIDialogGen::_OnClickButton_cancel();
    // The stored value is a skin id once a hero has been chosen, which keys no item; the dialog closes anyway.
    if (ItemAvatarChangeUITpl* stored = item(User::lobby_show_hero)) stored->SelAvatar();
    close();
}
