/*
 * Declares two tab panels, two dialogs and the row and stage items they work with. Widgets and
 * click hooks come from the generated bases, and the classes here override lifecycle and click
 * methods to add their own behaviour. Both panels hold a sub-activity configuration by value and
 * pair a redraw method, which accepts an event payload, with a per-second method. The dialogs keep
 * their rows in scene object pools, while the legend panel has a fixed array of stage items.
 */
#pragma once
// The fight tabs of the hero practice scene: the boss challenge with its damage ranking and rank rewards, and
// the five legend stages played with a lent copy of the featured hero.

#include <array>
#include <optional>
#include <vector>

#include "ActivityProtocol.pb.h"
#include "ChallengeBossRankRewardUIDialogGen.h"
#include "ChallengeBossRankUIDialogGen.h"
#include "ChallengeBossRewardUITplGen.h"
#include "Game/HeroPractice/HeroPracticeTables.h"
#include "Game/Item/widgets/UIThing.h"
#include "ItemHeroLegendUITplGen.h"
#include "PanelChallengeBossUITplGen.h"
#include "PanelPlayHeroLegendUITplGen.h"
#include "engine/core/Any.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"

// A forward declaration is enough here, as the class is named only as a template argument of Ref
// and SceneObjectPool. Code that calls a row's methods needs the full class.
class ItemRankDamageUITpl;

class PanelChallengeBossUITpl
    : public engine::FreshCloneable<PanelChallengeBossUITpl, UICodeGenerate::PanelChallengeBossUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_challenge() override;
    void _OnClickButton_hero_array() override;
    void _OnClickButton_rank() override;
    void _OnClickButton_rank_reward() override;

  private:
    // The default argument allows a plain call, while the parameter itself keeps the signature
    // usable as an event callback.
    void _UpdateInfo(const engine::Any& = {});
    void OnSecondsUpdate();
    void _DestroySpine();

    // A plain pointer, null at first: the implicit destructor frees nothing, so its release has to
    // be explicit.
    Tavrel::ISpineHero* _spine_hero = nullptr;
    // Empty until a configuration is stored, so test it before reading. It is held by value and
    // goes stale until it is replaced.
    std::optional<ProtoMessage::MsgActivityHeroPracticeConfig> _activity_config;
    std::array<engine::Ref<engine::Text>, 3> _lst_text_top;
};

class ChallengeBossRankUIDialog : public UICodeGenerate::ChallengeBossRankUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HeroPractice/ChallengeBossRankUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    int rowCount() const;

  protected:
    void _OnClickButton_close() override;

  private:
    engine::Ref<ItemRankDamageUITpl> _rank_info_self;
    Tavrel::SceneObjectPool<ItemRankDamageUITpl> _pool;
};

class ChallengeBossRewardUITpl
    : public engine::FreshCloneable<ChallengeBossRewardUITpl, UICodeGenerate::ChallengeBossRewardUITplGen> {
  public:
    void ShowReward(int32_t rank_min, int32_t rank_max, const std::string& reward);
    void OnDestroyed() override;
    // The text of a range beyond the medals: "4-10", "11+", or the rank alone.
    static std::string RangeText(int32_t rank_min, int32_t rank_max);
};

class ChallengeBossRankRewardUIDialog : public UICodeGenerate::ChallengeBossRankRewardUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HeroPractice/ChallengeBossRankRewardUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    int rowCount() const;

  protected:
    void _OnClickBtn_close() override;

  private:
    Tavrel::SceneObjectPool<ChallengeBossRewardUITpl> _pool;
};

// One legend stage: its face, reward, and the done, current and locked marks.
class ItemHeroLegandUITpl : public engine::FreshCloneable<ItemHeroLegandUITpl, UICodeGenerate::ItemHeroLegendUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(PlayHeroLegendConfig* config, bool all_complete, bool is_current, bool show_unlock_effect);
    // Null until a config has been stored, so callers must check the result.
    const PlayHeroLegendConfig* config() const { return _config; }
    bool isCurrent() const { return _is_current; }

  protected:
    void _OnClickButton_head() override;

  private:
    void _Refresh();
    // The lineup of a stage with the lent hero; the stage goes by id, since the story before it ends late.
    static void OpenLineup(int32_t stage_id);

    // A plain pointer does not keep the config alive: whoever holds the config must outlast this
    // item's use of it.
    PlayHeroLegendConfig* _config = nullptr;
    engine::Ref<UIThingClickTips> _thing;
    bool _all_complete = false;
    bool _is_current = false;
};

class PanelPlayHeroLegendUITpl
    : public engine::FreshCloneable<PanelPlayHeroLegendUITpl, UICodeGenerate::PanelPlayHeroLegendUITplGen> {
  public:
    // Sizes the item array below, so changing it changes how many stage widgets the panel has to
    // fill.
    static constexpr int kStages = 5;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    ItemHeroLegandUITpl* stage(int number) const;

  private:
    void _UpdateInfo(const engine::Any& rewards = {});
    void _Refresh();
    void OnSecondsUpdate();

    std::array<engine::Ref<ItemHeroLegandUITpl>, kStages> _lst_item_tpl;
    std::optional<ProtoMessage::MsgActivityHeroPracticeConfig> _activity_config;
};
