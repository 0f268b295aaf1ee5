/*
 * Each class here adds behaviour to a generated layout class by way of FreshCloneable and
 * overrides some of its lifecycle or click methods. The panels share one shape: a redraw method, a
 * method for the seconds tick, and an optional time config kept between calls. The scene shows
 * them one at a time; the task and wish panels can stand for more than one activity, so they must
 * be given the id before they are activated. HotActivityScoreBonusUITpl is not a panel but a row
 * of the wish track, pooled by HotActivityWishRewardUITpl and filled through UpdateInfo.
 */
#pragma once
// The five panels of the hot activity scene, one per kind of activity: the task list (charge and spending
// tasks), the hot shop, the wish-score track with its two reward rows, and the charge-keep and cost-keep days.
// The scene activates the panel of the chosen activity; each panel draws itself from the held configuration
// and state, listens while shown and counts down to its activity's end, closing the scene when it has passed.

#include <optional>
#include <vector>

#include "Game/Activity/ui/HotActivityItems.h"
#include "Game/Activity/widgets/HotActivityHero.h"
#include "Game/Common/ScreenTemplatePool.h"
#include "HotActivityConsumeUITplGen.h"
#include "HotActivityRechargeUITplGen.h"
#include "HotActivityScoreBonusUITplGen.h"
#include "HotActivityShopUITplGen.h"
#include "HotActivityTaskUITplGen.h"
#include "HotActivityWishRewardUITplGen.h"
#include "framework/ui/effects/UIEffects.h"

// Forward declarations are enough because the header uses these types just through pointers and
// refs. A source that calls their members has to include the full headers.
class UIThing;
namespace engine {
class Text;
}
class UIThingClickTips;
namespace Tavrel {
class ISpineHero;
}

namespace HotActivity {
// Pops the hot activity scene once the window has run out.
bool CloseWhenEnded(const std::optional<ProtoMessage::MsgActivityHotTimeConfig>& config, int remaining_below);
// Writes the count-down once a second; at the end, or past it, closes the scene instead.
void TickCountDown(const std::optional<ProtoMessage::MsgActivityHotTimeConfig>& config, engine::Text* text);
}  // namespace HotActivity

class HotActivityTaskUITpl
    : public engine::FreshCloneable<HotActivityTaskUITpl, UICodeGenerate::HotActivityTaskUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // Stores the id and redraws nothing. The scene therefore calls it before setActive(true), so
    // that the panel finds the right id when it shows.
    void SetActivityId(ActivityHotId id) { _current_act_id = id; }
    std::vector<ItemHotActivityTaskUITpl*> rows() const;

  protected:
    void _OnClickButton_help() override;

  private:
    // The defaulted argument lets one method serve both as an observer callback, which receives an
    // Any, and as a direct call with no event.
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondsUpdate();

    Tavrel::SceneObjectPool<ItemHotActivityTaskUITpl> _pool;
    ActivityHotId _current_act_id = ActivityHotId::NONE;
    // Empty until a config has been stored, so code that reads it has to allow for no value;
    // CloseWhenEnded and TickCountDown take the optional itself.
    std::optional<ProtoMessage::MsgActivityHotTimeConfig> _time_config;
};

// There is no SetActivityId here, nor in the charge-keep and cost-keep panels: the scene passes
// them no id and simply shows them.
class HotActivityShopUITpl
    : public engine::FreshCloneable<HotActivityShopUITpl, UICodeGenerate::HotActivityShopUITplGen> {
  public:
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ItemHotActivityShopBuyShelfUITpl*> shelves() const;

  private:
    void _OnUpdate(const engine::Any& = {});
    void _OnMoneyChange(const engine::Any& = {});
    void _OnSecondsUpdate();

    // Null from construction, so code that uses the hero must expect that none is there yet.
    Tavrel::ISpineHero* _spine_hero = nullptr;
    ScreenTemplatePool<ItemHotActivityShopBuyShelfUITpl> _pool;
    std::optional<ProtoMessage::MsgActivityHotTimeConfig> _time_config;
};

class HotActivityScoreBonusUITpl
    : public engine::FreshCloneable<HotActivityScoreBonusUITpl, UICodeGenerate::HotActivityScoreBonusUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(ActivityHotId id, const ProtoMessage::MsgActivityHotWishRewardConfig& level,
                    const ProtoMessage::MsgActivityHotWishScoreInfo& info);
    // The two getters return stored flags and work nothing out, so their answer is as old as the
    // last write to those flags. Before that it is false.
    bool canReceiveNormal() const { return _can_receive_normal; }
    bool canReceiveAdvance() const { return _can_receive_advance; }
    // Both icon getters lend a raw pointer out of a ref that the row keeps. The result is null
    // while the ref is empty.
    UIThing* normalIcon() const { return _noraml_reward.get(); }
    UIThing* advancedIcon() const { return _advanced_reward.get(); }

  private:
    void _OnNormalBonusClick(int);
    void _OnAdvancedBonusClick(int);

    engine::Ref<UIThing> _noraml_reward, _advanced_reward;
    // Received and can-receive are separate flags for each reward, so a reward can also be in
    // neither state, which is how a new row starts.
    bool _received_normal = false, _received_advanced = false;
    bool _can_receive_normal = false, _can_receive_advance = false;
    ActivityHotId _current_activity_id = ActivityHotId::NONE;
};

class HotActivityWishRewardUITpl
    : public engine::FreshCloneable<HotActivityWishRewardUITpl, UICodeGenerate::HotActivityWishRewardUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void SetActivityId(ActivityHotId id) { _current_act_id = id; }
    std::vector<HotActivityScoreBonusUITpl*> items() const;

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_reward() override;
    void _OnClickButton_rank() override;
    void _OnClickbtn_advanced_box() override;
    void _OnClickBtn_get_score() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void OnSecondsUpdate();

    ActivityHotId _current_act_id = ActivityHotId::NONE;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    Tavrel::SceneObjectPool<HotActivityScoreBonusUITpl> _pool;
    std::optional<ProtoMessage::MsgActivityHotTimeConfig> _time_config;
    // One flag for the whole track, whereas the received and can-receive flags are kept by each
    // row.
    bool _advance_is_unlock = false;
    Tavrel::UIEffectScrollViewCamera ui_effect_scroll_view;
};

class HotActivityRechargeUITpl
    : public engine::FreshCloneable<HotActivityRechargeUITpl, UICodeGenerate::HotActivityRechargeUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ItemHotActivityRechargeGiftUITpl*> gifts() const;

  protected:
    void _OnClickButton_goto() override;
    void _OnClickButton_day_box() override;
    void _OnClickButton_help() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondsUpdate();

    Tavrel::SceneObjectPool<ItemHotActivityRechargeGiftUITpl> _gift_pool;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    engine::Ref<UIThingClickTips> _thing1, _thing2;
    std::optional<ProtoMessage::MsgActivityHotTimeConfig> _time_config;
};

// The one panel here without a pool; it also declares no OnDestroyed.
class HotActivityConsumeUITpl
    : public engine::FreshCloneable<HotActivityConsumeUITpl, UICodeGenerate::HotActivityConsumeUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // The index starts at 0, so a caller cannot tell an index not yet chosen from a real 0.
    int rewardIndex() const { return _reward_index; }

  protected:
    void _OnClickButton_Box() override;
    void _OnClickButton_day_box() override;
    void _OnClickButton_goto() override;
    void _OnClickButton_help() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnSecondsUpdate();

    std::optional<ProtoMessage::MsgActivityHotTimeConfig> _time_config;
    // A copy of a task config, not a pointer into _task_configs, so refilling or clearing that
    // vector cannot leave it dangling.
    std::optional<ProtoMessage::MsgActivityHotTaskConfig> _show_reward_task_config;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::vector<ProtoMessage::MsgActivityHotTaskConfig> _task_configs;
    int _reward_index = 0;
    engine::Ref<UIThingClickTips> _thing1, _thing2;
};
