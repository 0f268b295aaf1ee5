#pragma once
// The friends dialog: the player's friends with the own summary and a search, recommended players, received
// requests and the blacklist, one tab each. Panels listen to the friend holders only while shown.
//
//   FriendsUIDialog::Open();   // always opens on the friends tab, which asks for the friend summary

#include <cstdint>
#include <string>
#include <vector>

#include "BlackListItemUITplGen.h"
#include "FriendItemUITplGen.h"
#include "FriendProtocol.pb.h"
#include "FriendRecommendItemUITplGen.h"
#include "FriendRequestItemUITplGen.h"
#include "FriendsUIDialogGen.h"
#include "PanelBlackListUITplGen.h"
#include "PanelFriendsRecommendUITplGen.h"
#include "PanelFriendsRequestUITplGen.h"
#include "PanelFriendsUITplGen.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/effects/UIEffects.h"

class IconPlayerUITpl;
namespace engine {
class Button;
}

enum class FriendPanelType : int32_t { None = 0, Friends = 1, Recommends = 2, Requests = 3, Blacklists = 4 };

namespace engine {
class Text;
}

// The fields every player row fills from a player summary: the head, the level and name, fight value and guild.
struct PlayerRowFields {
    engine::Node* head = nullptr;
    engine::Text* fight_value = nullptr;
    engine::Text* level_name = nullptr;
    engine::Text* guild_name = nullptr;
};
// Fills them; the head component is attached the first time and reused. Answers the head.
IconPlayerUITpl* ShowPlayerRow(const PlayerRowFields& fields, engine::Ref<IconPlayerUITpl>& head,
                               const ProtoMessage::MsgFriendBaseModel& p);

class FriendItemUITpl : public engine::FreshCloneable<FriendItemUITpl, UICodeGenerate::FriendItemUITplGen> {
  public:
    void ShowInfo(const ProtoMessage::MsgFriendModel& model);
    void ShowAdd();
    const std::string& uid() const { return _uid; }

  protected:
    void _OnClickButton_add() override;
    void _OnClickButton_chat() override;
    void _OnClickButton_outland() override;
    void _OnClickButton_view() override;

  private:
    PlayerRowFields fields() const;
    std::string _uid;
    engine::Ref<IconPlayerUITpl> _player_info;
};

class FriendRecommendItemUITpl
    : public engine::FreshCloneable<FriendRecommendItemUITpl, UICodeGenerate::FriendRecommendItemUITplGen> {
  public:
    std::string Uid;
    int32_t RequestTime = 0;
    void OnAwake() override;
    void ShowInfo(const ProtoMessage::MsgFriendBaseModel& model);
    void SetTimeActive();
    void SetTime(const std::string& text);

  protected:
    void _OnClickButton_add() override;

  private:
    PlayerRowFields fields() const;
    void onHead();
    engine::Ref<engine::Button> _btn_view;
    engine::Ref<IconPlayerUITpl> _player_info;
};

class FriendRequestItemUITpl
    : public engine::FreshCloneable<FriendRequestItemUITpl, UICodeGenerate::FriendRequestItemUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(const ProtoMessage::MsgFriendRequestModel& model);
    const std::string& uid() const { return _uid; }

  protected:
    void _OnClickButton_refuse() override;
    void _OnClickButton_agree() override;

  private:
    PlayerRowFields fields() const;
    void onHead();
    engine::Ref<engine::Button> _btn_view;
    std::string _uid;
    ProtoMessage::MsgFriendRequestModel _msg;
    engine::Ref<IconPlayerUITpl> _player_info;
};

class BlackListItemUITpl : public engine::FreshCloneable<BlackListItemUITpl, UICodeGenerate::BlackListItemUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(const ProtoMessage::MsgBlacklistModel& model);
    const std::string& uid() const { return _uid; }

  protected:
    void _OnClickButton_btn() override;

  private:
    PlayerRowFields fields() const;
    void onHead();
    engine::Ref<engine::Button> _btn_view;
    std::string _uid;
    engine::Ref<IconPlayerUITpl> _player_info;
};

class PanelFriendsUITpl : public UICodeGenerate::PanelFriendsUITplGen {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;
    void RefreshUI(const std::vector<ProtoMessage::MsgFriendModel>& friends);
    void SearchFriendInfoSucc(const std::vector<ProtoMessage::MsgFriendModel>& found);
    // Online friends first, then by fight value, higher first; equal ones keep their order.
    static std::vector<ProtoMessage::MsgFriendModel> Sorted(std::vector<ProtoMessage::MsgFriendModel> friends);
    std::vector<FriendItemUITpl*> rows() const;

  protected:
    void _OnClickButton_search() override;
    void _OnClickButton_copy_code() override;

  private:
    void onFriends();
    void onRemoved();
    void onRequested(const std::string& uid);
    Tavrel::SceneObjectPool<FriendItemUITpl> _ui_pool;
    Tavrel::UIEffectScrollViewCamera ui_effect_scroll_view_camera;
};

class PanelFriendsRecommendUITpl : public UICodeGenerate::PanelFriendsRecommendUITplGen {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;
    void RefreshUI();
    void RequestToBeFriendSucc(const std::string& uid);
    void OnSecondUpdate();
    const std::vector<engine::Ref<FriendRecommendItemUITpl>>& rows() const { return _ui_list; }

  private:
    Tavrel::SceneObjectPool<FriendRecommendItemUITpl> _ui_pool;
    std::vector<engine::Ref<FriendRecommendItemUITpl>> _ui_list;
    Tavrel::UIEffectScrollViewCamera ui_effect_scroll_view_camera;
};

class PanelFriendsRequestUITpl : public UICodeGenerate::PanelFriendsRequestUITplGen {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;
    void Refresh();
    std::vector<FriendRequestItemUITpl*> rows() const;

  private:
    Tavrel::SceneObjectPool<FriendRequestItemUITpl> _ui_pool;
    Tavrel::UIEffectScrollViewCamera ui_effect_scroll_view_camera;
};

class PanelBlackListUITpl : public UICodeGenerate::PanelBlackListUITplGen {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;
    void RefreshUI();
    std::vector<BlackListItemUITpl*> rows() const;

  private:
    Tavrel::SceneObjectPool<BlackListItemUITpl> _ui_pool;
    Tavrel::UIEffectScrollViewCamera ui_effect_scroll_view_camera;
};

class FriendsUIDialog : public UICodeGenerate::FriendsUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Friends/FriendsUIDialog";
    // The parameter is not read: the dialog always opens on the friends tab.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void ShowPanel(FriendPanelType type);
    void SetFriendCountTitle();
    FriendPanelType shownPanel() const { return _select_type; }

    PanelFriendsUITpl* friendsPanel() const { return _panel_friends.get(); }
    PanelFriendsRecommendUITpl* recommendsPanel() const { return _panel_recommends.get(); }
    PanelFriendsRequestUITpl* requestsPanel() const { return _panel_requests.get(); }
    PanelBlackListUITpl* blacklistPanel() const { return _panel_blacklists.get(); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickToggle_MyFriends(bool on) override;
    void _OnClickToggle_FriendsRecommend(bool on) override;
    void _OnClickToggle_FriendsRequest(bool on) override;
    void _OnClickToggle_Blacklist(bool on) override;

  private:
    engine::Ref<PanelFriendsUITpl> _panel_friends;
    engine::Ref<PanelFriendsRecommendUITpl> _panel_recommends;
    engine::Ref<PanelFriendsRequestUITpl> _panel_requests;
    engine::Ref<PanelBlackListUITpl> _panel_blacklists;
    engine::Ref<Tavrel::UITemplate> _select_panel;
    FriendPanelType _select_type = FriendPanelType::None;
};
