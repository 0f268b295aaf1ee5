#pragma once
// The lineup tab: the guild's members in fighting order, the first ones who fight and the reserves after them.
// The leader and vice leaders may arrange it automatically or move a member up; anyone may preview the next
// opponent's lineup against the guild's.

#include "GuildASPLBuZhenItemUITplGen.h"
#include "GuildASPLBuZhenUITplGen.h"
#include "GuildASPLProtocol.pb.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class GuildASPLBuZhenItemUITpl
    : public engine::FreshCloneable<GuildASPLBuZhenItemUITpl, UICodeGenerate::GuildASPLBuZhenItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgGuildASPLMemberInfo& member);
    const ProtoMessage::MsgGuildASPLMemberInfo& member() const { return _member; }

  protected:
    void _OnClickButton_head() override;
    void _OnClickButton_team() override;
    void _OnClickButton_up() override;

  private:
    ProtoMessage::MsgGuildASPLMemberInfo _member;
};

class GuildASPLBuZhenUITpl
    : public engine::FreshCloneable<GuildASPLBuZhenUITpl, UICodeGenerate::GuildASPLBuZhenUITplGen> {
  public:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // The rows of the fighters (up) or of the reserves, in order.
    std::vector<GuildASPLBuZhenItemUITpl*> rows(bool up) const;
    // Both refuse with a toast unless the player leads or vice-leads and the order may change now.
    static bool MayArrange();

  protected:
    void _OnClickButton_auto_set() override;
    void _OnClickButton_view() override;

  private:
    void _UpdateInfo(const engine::Any&);
    void _UpdateOpponentInfo(const engine::Any& reply);

    Tavrel::SceneObjectPool<GuildASPLBuZhenItemUITpl> _ui_pool;
    ProtoMessage::MsgGuildASPLOpponentInfo _opponent_info;
};
