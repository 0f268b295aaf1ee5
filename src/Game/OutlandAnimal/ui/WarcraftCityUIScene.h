#pragma once
// The adventure portal: energy and the count-down to the next point, the single and the multiple summon, buying
// summons, the tasks and the animals the portal can bring. A summon plays the portal's stone; a single summon
// that won an animal's favour then shows that animal and a line of it before the rewards.

#include <cstdint>

#include "Game/OutlandAnimal/WarcraftCityProxy.h"
#include "ItemWarcraftCityTaskUITplGen.h"
#include "WarcraftCityTaskUIDialogGen.h"
#include "WarcraftCityUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Task.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;
namespace Tavrel {
class ISpineHero;
}

// The portal's stone: still once a summon is done, turning while one is under way.
class PortalStone {
  public:
    static constexpr const char* kSummoning = "chuansongmen2";
    static constexpr const char* kDone = "chuansongmen";
    void bind(engine::Image* stone) { _stone = stone; }
    void Play(const std::string& state);
    const std::string& state() const { return _state; }

  private:
    engine::Ref<engine::Image> _stone;
    std::string _state = kDone;
};

class WarcraftCityUIScene : public UICodeGenerate::WarcraftCityUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/WarcraftCityUIScene";
    static constexpr float kSummonSeconds = 3.5f;
    static void Open();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void RefreshInfo(const engine::Any& = {});
    void AnimalAchieve();
    void ShowReward();
    const PortalStone& stone() const { return _animator; }

  protected:
    void _OnClickbtn_summon_once() override;
    void _OnClickbtn_summon_more() override;
    void _OnClickbtn_add() override;
    void _OnClickbtn_task() override;
    void _OnClickbtn_animal() override;
    void _OnClickButton_faq() override;
    void _OnClickButton_close() override;
    void _OnClickbtn_dialogue() override;

  private:
    void _Summon(int32_t count);
    void Timer();

    int32_t time = 0;
    std::optional<ProtoMessage::MsgWarcraftCityInfo> info;
    Tavrel::ISpineHero* _spine = nullptr;
    PortalStone _animator;
    engine::TaskHandle _timer;
    int32_t _asked_at = 0;  // when the run-out countdown last asked for the energy
    engine::TaskHandle _achieve;
};

class ItemWarcraftCityTaskUITpl
    : public engine::FreshCloneable<ItemWarcraftCityTaskUITpl, UICodeGenerate::ItemWarcraftCityTaskUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/WarcraftCityTaskUIDialog";
    void OnAwake() override;
    void setTaskConfig(const OutlandAdventureTaskConfig& row);
    int32_t task_id() const { return _task_id; }

  protected:
    void _OnClickButton_receive() override;

  private:
    int32_t _task_id = 0;
    UIThingClickTips* _ui_thing = nullptr;
};

class WarcraftCityTaskUIDialog : public UICodeGenerate::WarcraftCityTaskUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/WarcraftCityTaskUIDialog";
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void RefreshTaskInfo(const engine::Any& = {});
    std::vector<ItemWarcraftCityTaskUITpl*> items() const;

  private:
    int _group() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<ItemWarcraftCityTaskUITpl> _task_pool;
};
