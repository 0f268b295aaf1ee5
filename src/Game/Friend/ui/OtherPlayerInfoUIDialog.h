#pragma once
// Another player's card: name, guild and zone, VIP level, fight value, signature, lineup and substitutes, and
// the friend, blacklist, chat and outland actions. Every successful profile lookup, from any screen, opens it:
//
//   FriendCommand::GetOtherUserInfo(uid);   // the reply shows this dialog with the profile
//
// The player's own card shows no chat, friend or blacklist action. A hero icon asks for that hero's details.

#include <memory>
#include <string>

#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "OtherPlayerInfoUIDialogGen.h"
#include "engine/core/Object.h"
#include "framework/core/SceneObjectPool.h"

class IconPlayerUITpl;
namespace ProtoMessage {
class MsgCoreUserInfo;
class MsgOtherUserHeroInfoResult;
class MsgOtherUserInfoResult;
}  // namespace ProtoMessage

class OtherPlayerInfoUIDialog
    : public engine::FreshCloneable<OtherPlayerInfoUIDialog, UICodeGenerate::OtherPlayerInfoUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "PopUp/OtherPlayerInfoUIDialog";

    // Once at login: every profile reply opens the card from then on.
    static void Initialize();
    static void _GetOtherUserInfoSucc(const ProtoMessage::MsgOtherUserInfoResult& msg);
    // The shown player's uid; empty before the first showing.
    static const std::string& Uid();

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    void Refresh(const ProtoMessage::MsgOtherUserInfoResult* msg);
    void RefreshBlacklist();
    void RefreshFriend();
    void OnClickHeroIcon(const HeroRef& hero);
    void GetOtherUserHeroInfoSucc(const ProtoMessage::MsgOtherUserHeroInfoResult& msg);

    const ProtoMessage::MsgOtherUserInfoResult* shown() const { return _msg.get(); }

  protected:
    void _OnClickButton_chat() override;
    void _OnClickButton_del_chat() override;
    void _OnClickButton_add_blacklist() override;
    void _OnClickButton_remove_blacklist() override;
    void _OnClickButton_add_friend() override;
    void _OnClickButton_remove_friend() override;
    void _OnClickButton_outland() override;

  private:
    bool isSelf() const;
    // The shown player, or an empty one before the first profile.
    const ProtoMessage::MsgCoreUserInfo& shownUser() const;
    void onFriendRequested(const std::string& uid) { RefreshFriend(); }

    // The profile shown, null before the first.
    std::shared_ptr<const ProtoMessage::MsgOtherUserInfoResult> _msg;
    Tavrel::SceneObjectPool<IconHero02UITpl> _ui_pool;
    engine::Ref<IconPlayerUITpl> _player_info;
};
