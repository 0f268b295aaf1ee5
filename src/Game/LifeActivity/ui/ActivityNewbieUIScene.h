#pragma once
// The newbie activity: a fourteen-day programme for new accounts in one scene with a trial page (the day's tasks
// and the week's points chests), a login page and a bundle page; the summon page is built but has no tab. The
// tasks are the task store's (types 11, 12 and 13), read and claimed through it.
//
//   ActivityNewbieUIScene::Open();

#include <string>
#include <vector>

#include "ActNewbieProgressAwardUITplGen.h"
#include "ActNewbieTrialDaySwitcherUITplGen.h"
#include "ActPageNewbieBundleUITplGen.h"
#include "ActPageNewbieLoginUITplGen.h"
#include "ActPageNewbieSummonUITplGen.h"
#include "ActPageNewbieTrialUITplGen.h"
#include "ActivityNewbieUISceneGen.h"
#include "EventProtocol.pb.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/LifeActivity/NewbieConfigs.h"
#include "Game/Summon/SummonPlaceInfo.h"
#include "Game/Summon/widgets/FragmentBar.h"
#include "Game/Task/TaskProxy.h"
#include "ItemActNewbieTaskJapanUITplGen.h"
#include "ItemActNewbieTaskUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"
#include "protocol/ServerShared.h"

// One task row's content: description, progress or price, rewards and one action.
class ItemActNewbieTaskJapanUITpl
    : public engine::FreshCloneable<ItemActNewbieTaskJapanUITpl, UICodeGenerate::ItemActNewbieTaskJapanUITplGen> {
  public:
    void OnAwake() override;
    void OnHide() override;
    void setContent(const TaskInfoPtr& task, bool not_yet_open);
    const TaskInfoPtr& task() const { return _task; }

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_link() override;
    void _OnClickButton_receive_reward() override;

  private:
    struct RowPrice {
        std::string price, original;
        bool two_costs = false;  // priced in game money, with its icon, rather than in the store's currency
    };
    RowPrice priceOf(const ITaskConfig& config);
    void showProgress(bool on);
    void drawProgress(const ITaskConfig& config, std::string_view colour);
    void drawButtons(ServerShared::TaskState state, bool selling, bool not_yet_open, const RowPrice& price);
    void drawRewards(const ITaskConfig& config, bool claimed);

    TaskInfoPtr _task;
};

// A task row: one layout for up to two reward items, another for three or more.
class ItemActNewbieTaskUITpl
    : public engine::FreshCloneable<ItemActNewbieTaskUITpl, UICodeGenerate::ItemActNewbieTaskUITplGen> {
  public:
    void OnAwake() override;
    void setContent(const TaskInfoPtr& task, bool not_yet_open);
    ItemActNewbieTaskJapanUITpl* shown() const;

  private:
    engine::Ref<ItemActNewbieTaskJapanUITpl> m_two, m_three;
};

// The rows of the login and bundle pages.
class ItemActNewbieTaskPool : public Tavrel::SceneObjectPoolAutoSetTemplate<ItemActNewbieTaskUITpl> {
  public:
    ItemActNewbieTaskPool();
    static ItemActNewbieTaskPool& getInstance();
};

class ActNewbieTrialDaySwitcherUITpl
    : public engine::FreshCloneable<ActNewbieTrialDaySwitcherUITpl, UICodeGenerate::ActNewbieTrialDaySwitcherUITplGen> {
  public:
    void setContent(int day, int today, engine::ToggleGroup* group, engine::Callback<void(int)> on_click);
    void refreshRedPoint();
    void setOn(bool on);
    int day() const { return _day; }
    bool locked() const { return _locked; }

  protected:
    void _OnClickToggle_day(bool on) override;
    void _OnClickButton_locker() override;

  private:
    int _day = 0;
    int _today = 0;
    bool _locked = false;
    engine::Callback<void(int)> _func_click;
    engine::Image* _high_light = nullptr;
};

// A chest or hero reward on the trial's points bar.
class ActNewbieProgressAwardUITpl
    : public engine::FreshCloneable<ActNewbieProgressAwardUITpl, UICodeGenerate::ActNewbieProgressAwardUITplGen> {
  public:
    void setContent(int points, const ActivityNewbieTrialActiveConfig& row, bool received, float bar_length);
    // What a click does now: claim, preview, toast or nothing.
    enum class Action { None, Claim, Preview, NotEnough };
    Action action() const { return _action; }
    int cfgId() const { return _cfg_id; }

  protected:
    void _OnClickButton_get_award() override;

  private:
    Action _action = Action::None;
    int _cfg_id = 0;
    std::string _reward;
};

class ActPageNewbieTrialUITpl : public UICodeGenerate::ActPageNewbieTrialUITplGen {
  public:
    static constexpr float kBarLength = 620;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void ShowTime(const std::string& text);
    void refreshTop(bool points_only);
    void refreshCenter();
    int selected_day = 1;
    std::vector<ActNewbieTrialDaySwitcherUITpl*> switchers() const;

  private:
    void _onDaySwitched(int day);
    void _onTaskUpdate(const engine::Any& = {});
    void _onTaskActiveUpdate(const engine::Any& = {});
    int group() const { return static_cast<int>(id()); }

    Tavrel::SceneObjectPool<ActNewbieTrialDaySwitcherUITpl> _trail_day_switcher_pool;
    Tavrel::SceneObjectPool<ActNewbieProgressAwardUITpl> _progress_award_pool;
    Tavrel::SceneObjectPool<ItemActNewbieTaskUITpl> _task_pool;
};

// The login rewards (type 12) and the bundles (type 13) of the current week.
template <class Gen, ServerShared::TaskType Type>
class ActPageNewbieListUITpl : public Gen {
  public:
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void ShowTime(const std::string& text) {
        if (this->c_text_time) this->c_text_time->setText(text);
    }
    void refreshCenter();

  private:
    void _onTaskUpdate(const engine::Any& = {});
};

class ActPageNewbieLoginUITpl
    : public ActPageNewbieListUITpl<UICodeGenerate::ActPageNewbieLoginUITplGen, ServerShared::TaskType::NEWBIE_LOGIN> {
};
class ActPageNewbieBundleUITpl : public ActPageNewbieListUITpl<UICodeGenerate::ActPageNewbieBundleUITplGen,
                                                               ServerShared::TaskType::NEWBIE_BUNDLE> {};

// The newbie summon: one limited place (4444) with its featured hero, single and ten pulls with their costs and
// free pulls, and a fragment bar toward composing the hero, or awakening it once owned, with the button for that
// step. The bar rises from the count last shown for the hero in this run of the game to the count held.
class ActPageNewbieSummonUITpl : public UICodeGenerate::ActPageNewbieSummonUITplGen {
  public:
    static constexpr int32_t kPlaceId = 4444;
    static constexpr int32_t kEventType = 4444;

    ActPageNewbieSummonUITpl() { wantUpdate(true); }

    void SetPlaceId(int32_t place_id) { _place_id = place_id; }
    void ShowTime(const std::string& text) {
        if (c_text_activity_time) c_text_activity_time->setText(text);
    }

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void update() override;

    int32_t one_goods_id = 0;
    int32_t ten_goods_id = 0;
    bool composes() const { return _bar.composes(); }
    const FragmentBarFill& fill() const { return _bar.fill(); }
    bool filling() const { return _bar.filling(); }

  protected:
    void _OnClickButton_skin() override;
    void _OnClickButton_skill_attr() override;
    void _OnClickButton_hero_group() override;
    void _OnClickButton_show_reward() override;
    void _OnClickButton_summon_ten() override;
    void _OnClickButton_summon_one() override;
    void _OnClickzh_btn() override;

  private:
    ServerShared::ThingType kind() const;
    int32_t heroCid() const;
    const ProtoMessage::MsgEventSummonDebrisConfig* debrisConfig() const;
    void refreshPlace();
    void refreshHero();
    void refreshSpine();
    void refreshCosts(const engine::Any& = {});
    void refreshDebris(const engine::Any& = {});
    void summon(int32_t count, int32_t gold);

    int32_t _place_id = kPlaceId;
    int32_t _event_type = kEventType;
    SummonPlaceInfo* _summon_info = nullptr;
    FragmentBar _bar;
    FeaturedHeroFigure _figure;
};

class ActivityNewbieUIScene : public UICodeGenerate::ActivityNewbieUISceneGen {
  public:
    // The parameter is not read: the scene opens on the page last chosen, the trial the first time.
    static void Open(const std::string& param = {});
    // "ACTIVITY_NEWBIE_TIME_REMAIN" filled from the time left: the first week's while more than a week is left.
    static std::string timeRemainingText(std::int64_t seconds_left);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void onItemSelectedDelegate(int index);
    void refreshTimeRemaining();
    int selectedPage() const { return _selected; }
    ActPageNewbieTrialUITpl* trialPage() const { return _page_trial.get(); }

  protected:
    void _OnClickTGItem_trial(bool on) override;
    void _OnClickTGItem_login(bool on) override;
    void _OnClickTGItem_bundle(bool on) override;
    void _OnClickTGItem_summon(bool on) override;

  private:
    void _onTaskUpdate(const engine::Any& = {});
    void _tick();

    std::vector<Tavrel::UITemplate*> pages;
    engine::Ref<ActPageNewbieTrialUITpl> _page_trial;
    engine::Ref<ActPageNewbieLoginUITpl> _page_login;
    engine::Ref<ActPageNewbieBundleUITpl> _page_bundle;
    engine::Ref<ActPageNewbieSummonUITpl> _page_summon;
    int _selected = 0;
};
