/*
 * Declares the dialog as a layer over its generated base: the overrides receive button and toggle
 * events, and the private methods fill the panels. Items are held in two maps, and the current
 * pick is kept apart from them, so emptying a map does not lose the pick. The public accessors
 * only read this state.
 */
#pragma once
// The choice of the player's avatar, face frame and chat bubble, in three panels. Avatars are hero skins:
// default looks in the normal list, advanced looks in the other. Commits close the dialog at once; the new
// face or frame shows once the server agrees. Opens on the normal avatars.

#include <map>
#include <string>

#include "ChangeAvatarUIDialogGen.h"
#include "Game/Player/Avatars.h"
#include "Game/Player/FaceFrameConfig.h"
#include "Game/Player/ui/ChangeAvatarChatBubbleUITpl.h"
#include "Game/Player/ui/ItemFaceFrameChangeUITpl.h"
#include "Game/Player/widgets/ItemAvatarChangeUITpl.h"
#include "engine/core/Any.h"

class ChangeAvatarUIDialog : public UICodeGenerate::ChangeAvatarUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/ChangeAvatarUIDialog";
    // Selects which panel is active; AvatarType below is a further choice within the Face panel
    // only.
    enum class PanelType { Face = 0, FaceFrame = 1, ChatBubble = 2 };
    enum class AvatarType { NORMAL = 1, ADVANCE = 2 };

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    PanelType panel() const { return _panel_type; }
    int32_t selectedFace() const { return _select_face_config_id; }
    const std::map<std::string, engine::Ref<ItemAvatarChangeUITpl>>& avatarItems() const { return _item_face_maps; }
    const std::map<int32_t, engine::Ref<ItemFaceFrameChangeUITpl>>& frameItems() const { return _item_face_frame_maps; }

  protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void _OnClickButton_close() override;
    void _OnClickButton_commit() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_face_frame_commit() override;
    void _OnClickButton_face_frame_cancel() override;
    void _OnClickToggle_tab_face(bool on) override;
    void _OnClickToggle_tab_face_frame(bool on) override;
    void _OnClickToggle_tab_chat_bubble(bool on) override;
    void _OnClickToggle_tab_normal(bool on) override;
    void _OnClickToggle_tab_advanced(bool on) override;

  private:
    void _onFaceFrameDataUpdate(const engine::Any& = {});
    void _ShowPanel(PanelType type);
    void _ShowFacePanel(AvatarType type);
    void _ShowFaceFramePanel();
    void _SetAvatarInfo(const Avatars::Face& face, bool selected);
    void _setFaceFrameInfo(engine::Ptr<FaceFrameConfig> row, bool worn);
    void _onUpdateAvatar(ItemAvatarChangeUITpl* item);
    void _onUpdateFaceFrame(ItemFaceFrameChangeUITpl* item);
    void _Clear();
    void clearFrames();
    void close();

    PanelType _panel_type = PanelType::Face;
    AvatarType _select_face_type = AvatarType::NORMAL;
    // Holds a skin id, not a picture. It is 0 until a worn avatar is found in a list or the player
    // picks one, and it outlives the rebuilding of the items.
    int32_t _select_face_config_id = 0;
    // Keyed by picture, the same kind of value as User::face, so the worn avatar can be looked up
    // directly.
    std::map<std::string, engine::Ref<ItemAvatarChangeUITpl>> _item_face_maps;
    // Keyed by the frame's cfg_id. Being non-empty also means the frame list has been built for
    // this showing.
    std::map<int32_t, engine::Ref<ItemFaceFrameChangeUITpl>> _item_face_frame_maps;
    // The config row of the picked frame, or null if there is none.
    engine::Ptr<FaceFrameConfig> _face_frame_select;
    // Stays empty if the prefab has no chat bubble panel.
    engine::Ref<ChangeAvatarChatBubbleUITpl> _chat_bubble_ui_tpl;
};
