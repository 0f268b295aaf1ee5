/*
 * Declares the dialog, its four tab panels and the row each panel lists. The generated bases
 * supply the bindings and the click handlers that are overridden here. FriendListPanel joins a
 * panel to its row type and handles pooling, so a concrete panel adds only its row template, its
 * listeners and its way of filling rows. The dialog refers to all four panels and tracks which one
 * is selected.
 */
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

// None stands for no tab selected, as before the first show and after closing. It has no panel, so
// passing it to ShowPanel does not change the selection.
enum class FriendPanelType : int32_t { None = 0, Friends = 1, Recommends = 2, Requests = 3, Blacklists = 4 };

namespace engine {
class Text;
}

// The fields every player row fills from a player summary: the head, the level and name, fight value and guild.
struct PlayerRowFields {
    // Any of these may be null, and ShowPlayerRow then skips that part. They are borrowed
    // pointers, gathered by fields() for a single call and not meant to be stored.
    engine::Node* head = nullptr;
    engine::Text* fight_value = nullptr;
    engine::Text* level_name = nullptr;
    engine::Text* guild_name = nullptr;
};
// Fills them; the head component is attached the first time and reused. Answers the head.
IconPlayerUITpl* ShowPlayerRow(const PlayerRowFields& fields, engine::Ref<IconPlayerUITpl>& head,
                               const ProtoMessage::MsgFriendBaseModel& p);

// A row of the friends tab that has two faces: a friend with chat and outland, or a search result
// with an add button.
class FriendItemUITpl : public engine::FreshCloneable<FriendItemUITpl, UICodeGenerate::FriendItemUITplGen> {
  public:
    void ShowInfo(const ProtoMessage::MsgFriendModel& model);
    void ShowAdd();
    // Empty until the first ShowInfo; the click handlers send whatever it holds.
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

// Shows either the add button or a countdown. The panel, not the row, starts the countdown and
// updates it.
class FriendRecommendItemUITpl
    : public engine::FreshCloneable<FriendRecommendItemUITpl, UICodeGenerate::FriendRecommendItemUITplGen> {
  public:
    // Public because the panel compares it with the uid in the success event to find the right
    // row.
    std::string Uid;
    // When the request was confirmed, in seconds; 0 while there is none. It lives only in the row
    // and is lost when the row is filled again.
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
    // Also marks that the head's click listener has been added, so OnAwake does not add a second
    // one.
    engine::Ref<engine::Button> _btn_view;
    engine::Ref<IconPlayerUITpl> _player_info;
};

// A received request, with refuse going through a prompt and agree sent at once.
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
    // Copy of the last request shown, read for the name in the refuse prompt.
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

// What every list tab shares: a pool of its row template (found by the binding key the panel names), rows
// spawned last under the template's parent in the panel's own group, and the effect camera over the list.
template <class Gen, class Row>
class FriendListPanel : public Gen {
  public:
    void OnAwake() override {
        // Comes first because rowTemplate() reads a binding of the generated class. Without a
        // template the pool is simply not given one.
        Gen::OnAwake();
        if (engine::Component* row = rowTemplate()) _ui_pool.SetTemplateObjectTemplate(row->node());
    }
    void OnDestroyed() override {
        // The pool is emptied while the panel still exists, before the generated class tears down.
        _ui_pool.UnloadAllAsset();
        Gen::OnDestroyed();
    }
    // Only the rows now in use; those returned by clearRows are not included.
    std::vector<Row*> rows() const { return _ui_pool.GetActive(group()); }

  protected:
    virtual engine::Component* rowTemplate() const = 0;
    // Spawning, despawning and listing must all use this same number, or clearRows would leave
    // rows on screen.
    int group() const { return static_cast<int>(this->id()); }
    void clearRows() { _ui_pool.Despawn(group()); }
    // May answer null, so callers must test the row before filling it.
    Row* spawnRow() {
        engine::Component* tmpl = rowTemplate();
        Row* row = _ui_pool.Spawn(tmpl ? tmpl->node()->parent() : nullptr, group());
        // A reused row could still sit at its old place among its siblings. Moving it to the end
        // makes the order on screen follow the order of spawning, which the sorted friends list
        // depends on.
        if (row) row->node()->setAsLastSibling();
        return row;
    }
    // Called once the rows are in place, with the node that holds them.
    void refreshEffects(engine::Node* content) { ui_effect_scroll_view_camera.Show(content, true, true); }

    Tavrel::SceneObjectPool<Row> _ui_pool;
    Tavrel::UIEffectScrollViewCamera ui_effect_scroll_view_camera;
};

class PanelFriendsUITpl : public FriendListPanel<UICodeGenerate::PanelFriendsUITplGen, FriendItemUITpl> {
  public:
    void OnShow() override;
    void OnHide() override;
    // Replaces the rows with the given friends, sorted, and refreshes the player's own summary.
    void RefreshUI(const std::vector<ProtoMessage::MsgFriendModel>& friends);
    // Shows search results in the order received; friends and strangers may be mixed.
    void SearchFriendInfoSucc(const std::vector<ProtoMessage::MsgFriendModel>& found);
    // Online friends first, then by fight value, higher first; equal ones keep their order.
    static std::vector<ProtoMessage::MsgFriendModel> Sorted(std::vector<ProtoMessage::MsgFriendModel> friends);

  protected:
    void _OnClickButton_search() override;
    void _OnClickButton_copy_code() override;

  private:
    engine::Component* rowTemplate() const override { return c_frienditemuitpl.get(); }
    void onFriends();
    void onRemoved();
    void onRequested(const std::string& uid);
};

class PanelFriendsRecommendUITpl
    : public FriendListPanel<UICodeGenerate::PanelFriendsRecommendUITplGen, FriendRecommendItemUITpl> {
  public:
    void OnShow() override;
    void OnHide() override;
    void RefreshUI();
    void RequestToBeFriendSucc(const std::string& uid);
    // Runs once a second while the tab is shown and rewrites the text of rows with a running
    // countdown.
    void OnSecondUpdate();
    const std::vector<engine::Ref<FriendRecommendItemUITpl>>& requestRows() const { return _ui_list; }

  private:
    engine::Component* rowTemplate() const override { return c_friendrecommenditemuitpl.get(); }
    // Rows in the order they were spawned, cleared when the tab is next shown and not when it is
    // hidden.
    std::vector<engine::Ref<FriendRecommendItemUITpl>> _ui_list;
};

class PanelFriendsRequestUITpl
    : public FriendListPanel<UICodeGenerate::PanelFriendsRequestUITplGen, FriendRequestItemUITpl> {
  public:
    void OnShow() override;
    void OnHide() override;
    // Safe to call with no requests: the list is then empty and the hint is shown.
    void Refresh();

  private:
    engine::Component* rowTemplate() const override { return c_friendrequestitemuitpl.get(); }
};

class PanelBlackListUITpl : public FriendListPanel<UICodeGenerate::PanelBlackListUITplGen, BlackListItemUITpl> {
  public:
    void OnShow() override;
    void OnHide() override;
    void RefreshUI();

  private:
    engine::Component* rowTemplate() const override { return c_blacklistitemuitpl.get(); }
};

// Switches between the tabs and keeps the friend count in its header current.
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

    // These four answer null if the prefab lacks the panel's binding, or before OnAwake has run.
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
    // Typed as the common base so that ShowPanel can hide whichever tab is open without knowing
    // its class. Empty while the dialog is closed.
    engine::Ref<Tavrel::UITemplate> _select_panel;
    FriendPanelType _select_type = FriendPanelType::None;
};
