/*
 * Declares the row, the panel, the reward row and the reward dialog as extensions of generated UI
 * classes. The same row class serves the scrolling list and the player's fixed row, and the panel
 * feeds both from observer updates. The reward dialog is independent of the panel's state and is
 * filled from configuration when shown.
 */
#pragma once
// The arena tab of the rank screen: the top hundred, the player's own row, and the daily rank reward with its
// receive button and the countdown to the next settlement; and the reward table dialog it opens.

#include <memory>
#include <vector>

#include "ArenaProtocol.pb.h"
#include "ArenaRankItemUITplGen.h"
#include "ArenaRankRewardUIDialogGen.h"
#include "ArenaRankRewardUITplGen.h"
#include "PanelArenaRankUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/widgets/ScrollRectTiles.h"
#include "framework/ui/widgets/UITileListController.h"

class RankValueUITpl;
class UIThingClickTips;

// Works in two roles: the tile list drives it through UpdateTileListItemData, and the panel calls
// setInfo directly for the player's own row.
class ArenaRankItemUITpl : public engine::FreshCloneable<ArenaRankItemUITpl, UICodeGenerate::ArenaRankItemUITplGen>,
                           public Tavrel::IUITileListItemRenderer<ProtoMessage::MsgArenaUserBriefInfo> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Null is allowed and empties the row. The unnamed flag has no effect.
    void setInfo(const ProtoMessage::MsgArenaUserBriefInfo* entry, bool = false);
    void UpdateTileListItemData(const ProtoMessage::MsgArenaUserBriefInfo& entry, int) override { setInfo(&entry); }
    // Holds a default message until the first entry is set, and keeps the last entry after the row
    // is emptied.
    const ProtoMessage::MsgArenaUserBriefInfo& entry() const { return _entry; }

  protected:
    void _OnClickButton_head() override;

  private:
    void onFace(const engine::Any& = {});
    ProtoMessage::MsgArenaUserBriefInfo _entry;
    bool _has_entry = false;
    RankValueUITpl* _rank_value = nullptr;
};

class PanelArenaRankUITpl : public engine::FreshCloneable<PanelArenaRankUITpl, UICodeGenerate::PanelArenaRankUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    ArenaRankItemUITpl* selfRow() const { return _self; }
    // The rows that exist: only those in view (and one more), rebound as the list scrolls.
    std::vector<ArenaRankItemUITpl*> rows() const;
    // The rank whose reward the box shows, which can be yesterday's and differ from the current
    // one; 0 before the first own info.
    int32_t shownRewardRank() const { return _reward_rank; }

  protected:
    void _OnClickButton_receive() override;
    void _OnClickButton_help() override;

  private:
    void onRankList(const engine::Any& payload);
    void onSelfInfo(const engine::Any& = {});
    void showReward(int64_t rank);
    void _UpdateReceiveState();

    ArenaRankItemUITpl* _self = nullptr;
    engine::Ref<UIThingClickTips> _thing_1, _thing_2;
    // Must stay declared before _list, which is given its address: members are destroyed in
    // reverse order, so the list goes before the tiles it points to.
    Tavrel::ScrollRectTiles _scroll_tiles;
    Tavrel::UITileListController<ProtoMessage::MsgArenaUserBriefInfo, ArenaRankItemUITpl> _list;
    bool _first_list = false;
    int32_t _reward_rank = 0;
};

class ArenaRankRewardUITpl
    : public engine::FreshCloneable<ArenaRankRewardUITpl, UICodeGenerate::ArenaRankRewardUITplGen> {
  public:
    void showPointAward(int start, int end, const std::string& award);
    // "1", "4-10", "11+".
    static std::string BandText(int start, int end);
};

class ArenaRankRewardUIDialog : public UICodeGenerate::ArenaRankRewardUIDialogGen {
  public:
    static void Open();
    ArenaRankRewardUIDialog();
    ~ArenaRankRewardUIDialog() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    std::vector<ArenaRankRewardUITpl*> rows() const;

  protected:
    void _OnClickBtn_close() override;

  private:
    std::unique_ptr<Tavrel::SceneObjectPool<ArenaRankRewardUITpl>> _pool;
};
