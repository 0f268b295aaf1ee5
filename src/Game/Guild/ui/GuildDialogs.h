/*
 * Declares the popups through which a guild is viewed and managed, each built on a generated base
 * with virtual button handlers. Three of the edit dialogs share one template that ties them to an
 * event of GuildProxy: showing subscribes, hiding unsubscribes, and the event closes the dialog.
 * The mail dialog stands apart and has its own closing. In the emblem choice, each item carries a
 * callback that takes the item itself, so that a choice can be reported to whoever set the item
 * up.
 */
#pragma once
// The guild's dialogs: a member's card with the actions the player's position allows, another guild's card,
// the four edit dialogs of the administration tab and the emblem choice.

#include <map>
#include <string>

#include "ChangeGuildEmblemUIDialogGen.h"
#include "EditGuildJoinConditionUIDialogGen.h"
#include "EditGuildMailContentUIDialogGen.h"
#include "EditGuildNameUIDialogGen.h"
#include "EditGuildNoticeUIDialogGen.h"
#include "Game/Guild/GuildProxy.h"
#include "GuildInfoUIDialogGen.h"
#include "GuildMemberSettingUIDialogGen.h"
#include "GuildProtocol.pb.h"
#include "ItemEmblemChangeUITplGen.h"
#include "engine/core/Any.h"
#include "engine/ui/Event.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/PopUpManager.h"

struct GuildEmblemConfig;

class GuildMemberSettingUIDialog : public UICodeGenerate::GuildMemberSettingUIDialogGen {
  public:
    static void Open(const std::string& uid);
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void ShowActions();
    void SetInfo(const std::string& uid);
    void Close();

  protected:
    void _OnClickButton_Close() override;
    void _OnClickButton_turn_leader() override;
    void _OnClickButton_leave() override;
    void _OnClickButton_remove() override;
    void _OnClickButton_set_vice_leader() override;
    void _OnClickButton_del_vice_leader() override;
    void _OnClickButton_friends() override;
    void _OnClickButton_privatechat() override;

  private:
    void OnSetMemberPositionSuc(const ProtoMessage::MsgGuildSetMemberPositionResult&);
    void OnRemoveMemberSuc(const ProtoMessage::MsgGuildKickOutResult&);
    void OnLeaveGuildSuc();
    // Yields an empty string while no member is set, so callers need no null check but must expect
    // an empty id.
    std::string _uid() const { return _member ? _member->uid() : std::string(); }
    std::shared_ptr<ProtoMessage::MsgGuildMemberModel> _member;
};

class GuildInfoUIDialog : public UICodeGenerate::GuildInfoUIDialogGen {
  public:
    static void Open(const ProtoMessage::MsgGuildModel& guild);
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

  private:
    // Held by value: Open receives a reference, and the dialog's own copy does not depend on how
    // long the caller's object lives.
    ProtoMessage::MsgGuildModel _model;
};

// A guild edit dialog: it closes once the guild holder reports the edit done (`Done`), and on cancel or the
// cross, the cross with its own sound; the dialog itself checks and sends the edit on ok.
template <class Gen, engine::Event<> GuildProxy::*Done>
class GuildEditDialog : public Gen {
  public:
    void OnShowDialog(const engine::Any& param = {}) override {
        // A derived class that overrides this, as the name dialog does, has to call it too;
        // otherwise the event is never subscribed and a finished edit leaves the dialog open.
        Gen::OnShowDialog(param);
        (GuildProxy::getInstance().*Done).add({this, &GuildEditDialog::Close});
    }
    // Removes the same object and method pair that OnShowDialog added, so the event keeps no
    // pointer to a hidden dialog.
    void OnHideDialog() override {
        Gen::OnHideDialog();
        (GuildProxy::getInstance().*Done).remove({this, &GuildEditDialog::Close});
    }
    void Close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

  protected:
    void _OnClickButton_cancel() override {
        Gen::_OnClickButton_cancel();
        Close();
    }
    void _OnClickButton_close() override {
        // The base depends on the template parameter, so postSound is found only through this->.
        this->postSound("btn_close");
        Close();
    }
};

// Closes on the guild being loaded, not on an event of its own, so whatever raises OnLoadGuildSuc
// while the dialog is open closes it too.
class EditGuildNameUIDialog
    : public GuildEditDialog<UICodeGenerate::EditGuildNameUIDialogGen, &GuildProxy::OnLoadGuildSuc> {
  public:
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_ok() override;
};

class EditGuildNoticeUIDialog
    : public GuildEditDialog<UICodeGenerate::EditGuildNoticeUIDialogGen, &GuildProxy::OnEditAnnouncementSuc> {
  public:
    static constexpr std::size_t kWeightLimit = 200;

  protected:
    // The notice's ok and cancel make no click of their own.
    void _OnClickButton_ok() override;
    // Goes straight to Close and so skips the Gen handler that the template's version runs first.
    void _OnClickButton_cancel() override { Close(); }
};

class EditGuildJoinConditionUIDialog
    : public GuildEditDialog<UICodeGenerate::EditGuildJoinConditionUIDialogGen, &GuildProxy::OnEditFightValueSuc> {
  protected:
    void _OnClickButton_ok() override;
};

// Not built on GuildEditDialog, so it inherits no subscription that would close it and declares
// Close and the three button handlers itself.
class EditGuildMailContentUIDialog : public UICodeGenerate::EditGuildMailContentUIDialogGen {
  public:
    static constexpr int kWeightLimit = 100;
    void Close();

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_close() override;
};

class ItemEmblemChangeUITpl
    : public engine::FreshCloneable<ItemEmblemChangeUITpl, UICodeGenerate::ItemEmblemChangeUITplGen> {
  public:
    using UpdateSelEmblem = engine::Callback<void(ItemEmblemChangeUITpl*)>;
    void setEmblemInfo(GuildEmblemConfig* row, bool show, engine::ToggleGroup* group, UpdateSelEmblem selected,
                       bool is_selected);
    void selEmblem();
    GuildEmblemConfig* emblemCfg = nullptr;

  protected:
    void _OnClickToggle_emblem(bool on) override;

  private:
    UpdateSelEmblem _UpdateSelEmblem;
};

class ChangeGuildEmblemUIDialog : public UICodeGenerate::ChangeGuildEmblemUIDialogGen {
  public:
    void OnBind() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    const std::map<int32_t, ItemEmblemChangeUITpl*>& items() const { return _item_emblem_maps; }
    // Null as long as nothing has been chosen, which callers have to check for.
    GuildEmblemConfig* selected() const { return _emblem_select; }

  protected:
    void _OnClickButton_cancel() override;
    void _OnClickButton_commit() override;
    void _OnClickButton_close() override;

  private:
    static constexpr int kGroup = 1;
    void _ShowEmblemPanel();
    void _setEmblemInfo(GuildEmblemConfig* row, bool show, bool selected);
    void _onUpdateEmblem(ItemEmblemChangeUITpl* item);
    std::map<int32_t, ItemEmblemChangeUITpl*> _item_emblem_maps;
    GuildEmblemConfig* _emblem_select = nullptr;
    Tavrel::SceneObjectPool<ItemEmblemChangeUITpl> _pool;
};
