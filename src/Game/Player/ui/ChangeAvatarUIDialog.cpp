/*
 * Runs three panels behind one set of tabs, with _ShowPanel() as the single switch between them.
 * The avatar list is rebuilt on each showing and on each change between normal and advanced, while
 * the face frame list is built once and kept until the dialog hides. Presses on items only record
 * a pick in _select_face_config_id or _face_frame_select; the commit handlers compare that pick
 * with what User holds and send a request only if it differs. Chat bubbles are handed to their own
 * component, which sends its changes without a commit.
 */
#include "Game/Player/ui/ChangeAvatarUIDialog.h"

#include "Game/Player/FaceFrameManager.h"
#include "Game/Player/PlayerScreens.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/ItemSpawn.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIBinder.h"
#include "framework/ui/text/Lang.h"

namespace {
// Nothing here reads this constant. It exists for what its constructor does with the prefab path
// during static initialisation, so it has to stay even though it looks unreferenced.
const Tavrel::ScreenClass<ChangeAvatarUIDialog> kChangeAvatar{ChangeAvatarUIDialog::PREFAB_PATH};

}  // namespace

// Lets other code open the dialog with a ChangeAvatarScreen value, without including this dialog's
// header.
static const Tavrel::ScreenEntry<ChangeAvatarScreen> kChangeAvatarScreenEntry{
    [](const ChangeAvatarScreen&) { Tavrel::PopUpManager::instance().AddPopUp<ChangeAvatarUIDialog>({}); }};

void ChangeAvatarUIDialog::OnAwake() {
    ChangeAvatarUIDialogGen::OnAwake();
    if (auto binder = c_changeavatarchatbubbleuitpl) {
        engine::Node* panel = binder->node();
        // The panel's node carries only a binder at first, so the working component is added here,
        // or reused if it is already there. If the binder is missing, the reference stays empty,
        // which is why later uses test it.
        _chat_bubble_ui_tpl = panel->getOrAddComponent<ChangeAvatarChatBubbleUITpl>();
    }
}

void ChangeAvatarUIDialog::OnDestroyed() {
    _Clear();
    clearFrames();
    ChangeAvatarUIDialogGen::OnDestroyed();
}

void ChangeAvatarUIDialog::OnShowDialog(const engine::Any& param) {
    ChangeAvatarUIDialogGen::OnShowDialog(param);
    // Attached for the time the dialog is shown and detached in OnHideDialog() with the same
    // object and method pair; the two calls have to stay matched.
    FaceFrameManager::getInstance().observer.attach(FaceFrameManager::OBSERVER_FACE_FRAME_DATA_UPDATE,
                                                    {this, &ChangeAvatarUIDialog::_onFaceFrameDataUpdate});
    _ShowPanel(PanelType::Face);
}

void ChangeAvatarUIDialog::OnHideDialog() {
    FaceFrameManager::getInstance().observer.detach(FaceFrameManager::OBSERVER_FACE_FRAME_DATA_UPDATE,
                                                    {this, &ChangeAvatarUIDialog::_onFaceFrameDataUpdate});
    // The tabs go back to face and normal, the state OnShowDialog() starts from, so tabs and panel
    // agree at the next opening. The WithoutNotify form keeps the toggle handlers from running,
    // which would otherwise build panels in a dialog that is closing.
    c_toggle_tab_face->setIsOnWithoutNotify(true);
    c_toggle_tab_face_frame->setIsOnWithoutNotify(false);
    c_toggle_tab_chat_bubble->setIsOnWithoutNotify(false);
    c_toggle_tab_normal->setIsOnWithoutNotify(true);
    c_toggle_tab_advanced->setIsOnWithoutNotify(false);
    clearFrames();
    _Clear();
    ChangeAvatarUIDialogGen::OnHideDialog();
}

void ChangeAvatarUIDialog::_onFaceFrameDataUpdate(const engine::Any&) {
    c_image_red_point_face_frame->node()->setActive(FaceFrameManager::getInstance().RedPoint());
}

// Exactly one panel is left active. The type is stored first because the tab handlers compare
// against it to tell whether their panel is already up. The face panel starts with the normal list
// whichever list was shown before.
void ChangeAvatarUIDialog::_ShowPanel(PanelType type) {
    _panel_type = type;
    c_sceneobject_face->node()->setActive(type == PanelType::Face);
    c_togglegrouptabs_face->node()->setActive(type == PanelType::Face);
    c_sceneobject_face_frame->node()->setActive(type == PanelType::FaceFrame);
    if (_chat_bubble_ui_tpl) _chat_bubble_ui_tpl->node()->setActive(type == PanelType::ChatBubble);
    switch (type) {
        case PanelType::Face:
            c_text_title->setText(Lang::get("更换头像"));
            _ShowFacePanel(AvatarType::NORMAL);
            break;
        case PanelType::FaceFrame:
            c_text_title->setText(Lang::get("更换头像框"));
            _ShowFaceFramePanel();
            break;
        case PanelType::ChatBubble:
            if (_chat_bubble_ui_tpl) _chat_bubble_ui_tpl->SetInfo();
            break;
    }
}

void ChangeAvatarUIDialog::_Clear() {
    for (auto& [name, item] : _item_face_maps)
        if (item) item->node()->destroy();
    _item_face_maps.clear();
}

void ChangeAvatarUIDialog::clearFrames() {
    for (auto& [id, item] : _item_face_frame_maps)
        if (item) item->node()->destroy();
    _item_face_frame_maps.clear();
}

// Rebuilds the list from nothing for one type. The picked id is overwritten only when this list
// holds the worn avatar. For example, with skin 12 picked among the normal ones and the worn
// avatar in neither list, a look at the advanced list leaves 12 picked, and commit still acts on
// it.
void ChangeAvatarUIDialog::_ShowFacePanel(AvatarType type) {
    _Clear();
    _select_face_type = type;
    for (const Avatars::Face& face : Avatars::list(type == AvatarType::ADVANCE)) {
        bool selected = face.owned && User::face == face.picture;
        if (selected) _select_face_config_id = face.skin_id;
        _SetAvatarInfo(face, selected);
    }
}

void ChangeAvatarUIDialog::_SetAvatarInfo(const Avatars::Face& face, bool selected) {
    // Items are keyed by picture, so skins that share one picture get a single item, that of the
    // first one listed.
    if (_item_face_maps.contains(face.picture)) return;
    engine::Node* parent = c_togglegroup_avatar->node();
    auto* item = spawnItem<ItemAvatarChangeUITpl>(parent);
    if (!item) return;
    item->node()->setActive(true);
    _item_face_maps[face.picture] = item;
    // Nothing is picked until the player picks: the group may have every avatar off.
    auto* group = parent->getOrAddComponent<engine::ToggleGroup>();
    group->setAllowSwitchOff(true);
    item->SetAvatarInfo(face.skin_id, face.picture, face.owned, group, {this, &ChangeAvatarUIDialog::_onUpdateAvatar},
                        selected);
}

void ChangeAvatarUIDialog::_onUpdateAvatar(ItemAvatarChangeUITpl* item) {
    // An item without a skin id leaves the earlier pick in place, so 0 never replaces a real
    // choice.
    if (item && item->skin_id) _select_face_config_id = item->skin_id;
}

void ChangeAvatarUIDialog::_ShowFaceFramePanel() {
    // A list already built is kept, and with it the player's pick, when the tab is left and
    // entered again. OnHideDialog() empties the map, so the next showing reads the owned frames
    // afresh.
    if (!_item_face_frame_maps.empty()) return;
    auto owned = FaceFrameManager::getInstance().GetFaceFrames();
    _face_frame_select = nullptr;
    for (const auto& [id, row] : FaceFrameConfig::ConfigMap()) {
        // Frame 0 is listed without being owned; any other row needs a match among the owned
        // frames. With frames 3 and 5 owned, the rows listed are 0, 3 and 5, as far as the config
        // has them.
        bool listed = id == 0 || std::ranges::any_of(owned, [id](const auto& f) { return f.face_frame_id() == id; });
        if (!listed) continue;
        // The worn frame counts as the pick from the start, so a commit without any press finds no
        // difference and sends nothing.
        if (id == User::face_frame_id) _face_frame_select = row.get();
        _setFaceFrameInfo(row.get(), id == User::face_frame_id);
    }
}

void ChangeAvatarUIDialog::_setFaceFrameInfo(engine::Ptr<FaceFrameConfig> row, bool worn) {
    if (_item_face_frame_maps.contains(row->cfg_id)) return;
    auto* item = spawnItem<ItemFaceFrameChangeUITpl>(c_togglegroup_face_frame->node());
    if (!item) return;
    item->node()->setActive(true);
    item->SetInfo(row, {this, &ChangeAvatarUIDialog::_onUpdateFaceFrame});
    item->SetSelect(worn);
    _item_face_frame_maps[row->cfg_id] = item;
}

void ChangeAvatarUIDialog::_onUpdateFaceFrame(ItemFaceFrameChangeUITpl* item) {
    // The pressed item is in this map too, so it has to be marked after the loop, not before. The
    // marks are kept exclusive by hand here, with no toggle group involved.
    for (auto& [id, other] : _item_face_frame_maps)
        if (other) other->SetSelect(false);
    item->SetSelect(true);
    _face_frame_select = item->Config();
}

void ChangeAvatarUIDialog::close() { Tavrel::PopUpManager::Instance()->RemovePopUp(this); }

void ChangeAvatarUIDialog::_OnClickButton_close() {
    postSound("btn_close");
    onBtnCloseClick();
}

// A worn avatar outside the lists shown (an advanced one, say) with nothing picked names no row: then
// nothing is sent and the dialog just closes.
void ChangeAvatarUIDialog::_OnClickButton_commit() {
    ChangeAvatarUIDialogGen::_OnClickButton_commit();
    // The pick is a skin id while User::face is a picture, so the id is turned into its picture
    // before the two are compared. Two skins with the same picture therefore count as no change.
    auto picture = Avatars::faceOf(_select_face_config_id);
    if (picture && *picture != User::face) User::changeFace(_select_face_config_id);
    close();
}

void ChangeAvatarUIDialog::_OnClickButton_cancel() {
    ChangeAvatarUIDialogGen::_OnClickButton_cancel();
    // Puts the mark back on the worn avatar before closing. It may be absent from the list on
    // show, for instance when the normal list is up and an advanced avatar is worn; then there is
    // nothing to mark.
    if (auto found = _item_face_maps.find(User::face); found != _item_face_maps.end() && found->second)
        found->second->SelAvatar();
    close();
}

void ChangeAvatarUIDialog::_OnClickButton_face_frame_commit() {
    ChangeAvatarUIDialogGen::_OnClickButton_face_frame_commit();
    // The pick is null when the worn frame was not among the listed rows and no other was pressed.
    if (_face_frame_select && _face_frame_select->cfg_id != User::face_frame_id)
        FaceFrameManager::getInstance().RequestChangeFaceFrame(_face_frame_select->cfg_id);
    close();
}

void ChangeAvatarUIDialog::_OnClickButton_face_frame_cancel() {
    ChangeAvatarUIDialogGen::_OnClickButton_face_frame_cancel();
    close();
}

void ChangeAvatarUIDialog::_OnClickToggle_tab_face(bool on) {
    ChangeAvatarUIDialogGen::_OnClickToggle_tab_face(on);
    // Toggles also report being switched off, hence the test of on. The panel test avoids
    // rebuilding the avatar list when the face tab is already showing.
    if (on && _panel_type != PanelType::Face) _ShowPanel(PanelType::Face);
}

void ChangeAvatarUIDialog::_OnClickToggle_tab_face_frame(bool on) {
    ChangeAvatarUIDialogGen::_OnClickToggle_tab_face_frame(on);
    if (on && _panel_type != PanelType::FaceFrame) _ShowPanel(PanelType::FaceFrame);
}

void ChangeAvatarUIDialog::_OnClickToggle_tab_chat_bubble(bool on) {
    ChangeAvatarUIDialogGen::_OnClickToggle_tab_chat_bubble(on);
    // Unlike the other two tabs this one has no test for the current panel, so each switch to on
    // fetches the bubble list again.
    if (on) _ShowPanel(PanelType::ChatBubble);
}

void ChangeAvatarUIDialog::_OnClickToggle_tab_normal(bool on) {
    ChangeAvatarUIDialogGen::_OnClickToggle_tab_normal(on);
    // Switches only from the other list, because _ShowFacePanel() destroys and respawns every
    // item. _ShowFacePanel() updates _select_face_type, so a repeated event does nothing.
    if (on && _select_face_type == AvatarType::ADVANCE) _ShowFacePanel(AvatarType::NORMAL);
}

void ChangeAvatarUIDialog::_OnClickToggle_tab_advanced(bool on) {
    ChangeAvatarUIDialogGen::_OnClickToggle_tab_advanced(on);
    if (on && _select_face_type == AvatarType::NORMAL) _ShowFacePanel(AvatarType::ADVANCE);
}
