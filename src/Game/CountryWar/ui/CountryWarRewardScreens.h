/*
 * Declares the dialogs that list war rewards, tasks and shop goods, and the row widgets they fill.
 * Each class extends a generated base from UICodeGenerate, whose lifecycle and click hooks it
 * overrides. The rank, task and shop dialogs each own a SceneObjectPool of rows and expose the
 * live ones through an accessor returning raw pointers; the daily reward dialog keeps a fixed
 * array of three widgets instead. Data goes down from dialog to row through methods such as
 * UpdateInfo, and a row remembers the id or config it needs for a later click.
 */
#pragma once
// What the war pays: the rank rewards of a player-versus-player season by guild position, the daily rewards of
// the cities held in a season against the force, the war tasks (season and all-time) with their rewards, and
// the war shop, paid in war coin.

#include <cstdint>
#include <vector>

#include "CountryWarDailyRewardCityUITplGen.h"
#include "CountryWarPVEDailyRewardUIDialogGen.h"
#include "CountryWarRankRewardUIDialogGen.h"
#include "CountryWarShopItemUITplGen.h"
#include "CountryWarShopUIDialogGen.h"
#include "CountryWarShopUITplGen.h"
#include "CountryWarTaskItemUITplGen.h"
#include "CountryWarTaskUIDialogGen.h"
#include "Game/CountryWar/CountryWarConfigs.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "ItemCWRankRewardUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

// A forward declaration is enough here because the rows hold only pointers; a source file that
// calls into the type needs its full definition.
class UIThingClickTips;

// Passes itself to FreshCloneable as a template argument, so the base knows the concrete row type
// at compile time. A renamed or copied class must change that argument too.
class ItemCWRankRewardUITpl
    : public engine::FreshCloneable<ItemCWRankRewardUITpl, UICodeGenerate::ItemCWRankRewardUITplGen> {
  public:
    void ShowPointAward(int32_t rank, const std::string& reward);
};

class CountryWarRankRewardUIDialog : public UICodeGenerate::CountryWarRankRewardUIDialogGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    int position() const { return _cur_select_position; }
    std::vector<ItemCWRankRewardUITpl*> rows() const;

  protected:
    void _OnClickToggle_tab_normal(bool on) override;
    void _OnClickToggle_tab_vice_leader(bool on) override;
    void _OnClickToggle_tab_leader(bool on) override;
    void _OnClickBtn_close() override;

  private:
    void _UpdateInfo(int position);
    void _Pick(int position);
    int _cur_select_position = 0;
    Tavrel::SceneObjectPool<ItemCWRankRewardUITpl> _pool;
};

// Does not derive from FreshCloneable as the pooled rows do: the daily reward dialog holds these
// widgets in fixed slots.
class CountryWarDailyRewardCityUITpl : public UICodeGenerate::CountryWarDailyRewardCityUITplGen {
  public:
    void SetInfo(int32_t level);
    void OnHide() override;
};

class CountryWarPVEDailyRewardUIDialog : public UICodeGenerate::CountryWarPVEDailyRewardUIDialogGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Each held city's reward times the cities held, in the order the items first appear.
    static std::vector<std::pair<std::string, int64_t>> MergeReward();

  protected:
    void _OnClickButton_ok() override;

  private:
    // The braces set all three pointers to null, so a slot that has not been bound can be told
    // apart by a null check.
    std::array<CountryWarDailyRewardCityUITpl*, 3> _level_city{};
};

class CountryWarTaskItemUITpl
    : public engine::FreshCloneable<CountryWarTaskItemUITpl, UICodeGenerate::CountryWarTaskItemUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const CountryWarTaskInfo& task);
    int32_t task_id() const { return _cfg_id; }

  protected:
    void _OnClickButton_receive() override;

  private:
    // Reads 0 through task_id() until a task has been stored in the row.
    int32_t _cfg_id = 0;
    UIThingClickTips* _ui_thing_1 = nullptr;
    UIThingClickTips* _ui_thing_2 = nullptr;
};

class CountryWarTaskUIDialog : public UICodeGenerate::CountryWarTaskUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    ServerShared::CountryWarTaskType type() const { return _type; }
    std::vector<CountryWarTaskItemUITpl*> items() const;

  protected:
    void _OnClickButton_season() override;
    void _OnClickButton_all() override;

  private:
    // The defaulted argument lets one method serve both as a callback that receives an Any and as
    // a plain call with no argument.
    void _UpdateInfo(const engine::Any& = {});
    void _Show(const std::vector<CountryWarTaskInfo>& tasks, bool season);
    // Starts on the season tasks, so type() has a defined answer before either tab button is
    // pressed.
    ServerShared::CountryWarTaskType _type = ServerShared::CountryWarTaskType::SEASON;
    Tavrel::SceneObjectPool<CountryWarTaskItemUITpl> _pool;
};

// Takes clicks through IPointerClickHandler rather than through a generated button hook, which is
// why onPointerClick is public here.
class CountryWarShopItemUITpl
    : public engine::FreshCloneable<CountryWarShopItemUITpl, UICodeGenerate::CountryWarShopItemUITplGen>,
      public engine::IPointerClickHandler {
  public:
    void OnAwake() override;
    void UpdateInfo(const engine::Ptr<CountryWarShopConfig>& config);
    void onPointerClick(engine::PointerEventData& e) override;
    int32_t shenyu_count() const { return _shenyu_count; }
    // Returns a reference to the tile's own pointer, so a caller that must keep the config after
    // the tile is refilled should copy it.
    const engine::Ptr<CountryWarShopConfig>& config() const { return _config; }

  private:
    engine::Ptr<CountryWarShopConfig> _config;
    UIThingClickTips* _ui_thing = nullptr;
    int32_t _shenyu_count = 0;
};

// One pooled line carries two shop entries, so five entries take three lines.
class CountryWarShopUITpl : public engine::FreshCloneable<CountryWarShopUITpl, UICodeGenerate::CountryWarShopUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(const engine::Ptr<CountryWarShopConfig>& left, const engine::Ptr<CountryWarShopConfig>& right);
    CountryWarShopItemUITpl* left() const { return _l_item; }
    CountryWarShopItemUITpl* right() const { return _r_item; }

  private:
    // Both tiles start null, and left() and right() pass that null on to the caller.
    CountryWarShopItemUITpl* _l_item = nullptr;
    CountryWarShopItemUITpl* _r_item = nullptr;
};

class CountryWarShopUIDialog : public UICodeGenerate::CountryWarShopUIDialogGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    std::vector<CountryWarShopUITpl*> lines() const;

  private:
    void _OnMoneyChange(const engine::Any& = {});
    void _UpdateInfo(const engine::Any& = {});
    void _UpdateSeconds();
    Tavrel::SceneObjectPool<CountryWarShopUITpl> _pool;
};
