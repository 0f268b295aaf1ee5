#pragma once
// The two wish ranking dialogs, on the rank lists' shared screens: the zone ranking of a running wish instance
// with the player's own row, and the table of rewards by rank range of a wish kind.
//
// The rank layer skips a request when the last one was at most 10 s ago and it holds a full list, and keys its
// list by rank type, not by instance: the dialog remembers which instance it last asked for, draws the held
// rows at once when it is the same, and asks again, forced, when it is another.

#include <memory>
#include <vector>

#include "Game/Activity/HotActivityConfigManager.h"
#include "Game/Rank/RankInfo.h"
#include "Game/Rank/widgets/RankDialogBindings.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/effects/UIEffects.h"

class RankValueUITpl;
class UIThingClickTips;

class ItemActivityHotWishRankUITpl
    : public engine::FreshCloneable<ItemActivityHotWishRankUITpl, UICodeGenerate::ItemCommonRankUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const std::shared_ptr<RankInfoActivityHotWishScore>& info);
    void SetScore(int score);

  protected:
    void _OnClickButton_head() override;

  private:
    void redraw();
    std::shared_ptr<RankInfoActivityHotWishScore> _rank_info;
    RankValueUITpl* _rank_value = nullptr;
};

class ActivityHotWishRankUIDialog : public UICodeGenerate::CommonRankUIDialogGen {
  public:
    // Opens the ranking of the wish instance with that cfg id.
    static void Open(int cfg_id);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    std::vector<ItemActivityHotWishRankUITpl*> rows() const;

  protected:
    void _OnClickButton_close() override;

  private:
    void _UpdateInfo(const engine::Any& = {});

    engine::Ref<ItemActivityHotWishRankUITpl> _item_self;
    Tavrel::SceneObjectPool<ItemActivityHotWishRankUITpl> _pool;
    Tavrel::UIEffectScrollViewCamera _ui_effect_scroll_view;
    // The instance of the ranking the rank layer holds; 0 before any request.
    inline static int _last_request_cfg_id = 0;
};

class ItemActivityHotWishRankRewardUITpl
    : public engine::FreshCloneable<ItemActivityHotWishRankRewardUITpl, UICodeGenerate::ItemRankRewardUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const ProtoMessage::MsgActivityHotWishRankRewardConfig& config);

  private:
    std::vector<engine::Ref<UIThingClickTips>> _lst_reward;
};

class ActivityHotWishRankRewardUIDialog : public UICodeGenerate::RankRewardUIDialogGen {
  public:
    static void Open(ActivityHotId id);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    std::vector<ItemActivityHotWishRankRewardUITpl*> rows() const;

  protected:
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

  private:
    Tavrel::SceneObjectPool<ItemActivityHotWishRankRewardUITpl> _pool;
};
