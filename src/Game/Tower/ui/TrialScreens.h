/*
 * Declares the trial's scene, its three dialogs and the card, map and slot templates they are
 * built from. The scene holds four stage maps, and each map keeps its own stage buttons and
 * effects. The fight-stage and lineup dialogs draw their combatant cards from a pool of the same
 * card type, and a card reports drops and clicks through callbacks, so it needs no knowledge of
 * its dialog. The _onTrialInfo and _updateHp handlers take a defaulted Any, which lets one
 * function serve both as an event handler and as a direct call.
 */
#pragma once
// The trial's screens: the scene with the difficulty choice and the four stage maps, the combatant card with its
// lasting health, the fight-stage and reward-stage dialogs, and the lineup dialog of six slots over a paged list
// of the player's heroes. Everything redraws on TRIAL_INFO and TRIAL_ENTITY_INFO.
//
//   TrialUIScene::Open();

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/widgets/HeroArrayWidgets.h"
#include "Game/Tower/TowerConfigs.h"
#include "TrialEntityUITplGen.h"
#include "TrialFightStageUITplGen.h"
#include "TrialHeroArrayUIDialogGen.h"
#include "TrialRewardUIDialogGen.h"
#include "TrialStageUIDialogGen.h"
#include "TrialUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
// Forward declarations are enough here, because this header names these types only through
// pointers and engine::Ref.
class DragHeroIcon;
class EffectController;
class IHeroDropSlot;
}  // namespace Tavrel

// One combatant with its lasting health: an enemy of a stage by position, or one of the player's heroes.
class TrialEntityUITpl : public engine::FreshCloneable<TrialEntityUITpl, UICodeGenerate::TrialEntityUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Trial/TrialEntityUITpl";

    // Both callbacks are public so that whoever owns a card can set them. The lineup dialog's
    // OnDropHeroIconBottom and OnClickHeroIcon take exactly these parameters.
    engine::Callback<void(const std::string&, Tavrel::IHeroDropSlot*)> OnDropHeroIcon;
    engine::Callback<void(const HeroRef&)> OnClickHeroIcon;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void setHeroInfo(const HeroRef& hero);
    void setNpcInfo(NpcFields* row, int32_t position);
    void SetGrayMaterial(bool grey);
    // The reference is to the card's own string, so copy it if it must outlast the card.
    const std::string& hid() const { return _hid; }
    float hp() const;
    bool grey() const;

  private:
    void _updateHp(const engine::Any& = {});
    void _loadIcon(const std::string& face);
    void _showJob(int32_t job);
    void _initStar(int32_t count);
    void _showQuality(int32_t quality);
    void UpdateDragData();
    void onIconClick();

    engine::Ref<engine::CanvasGroup> _canvas_group;
    engine::Ref<Tavrel::DragHeroIcon> drag_hero_icon;
    HeroRef _hero_info;
    std::string _hid;
    int32_t _quality = 1;
    bool _grey = false;
    std::vector<engine::Ref<engine::Image>> _lst_red_star;
};

// One difficulty's map of stages. It keeps no stage number: _selectStage receives the choice, and
// the effect in _effect_now is held apart from those in _lst_effect.
class TrialFightStageUITpl
    : public engine::FreshCloneable<TrialFightStageUITpl, UICodeGenerate::TrialFightStageUITplGen> {
  public:
    // Pick these names by role and not by their number: in the fight pair the normal effect ends
    // in 1 and the selected one in 2, while in the reward pair normal ends in 4 and selected in 3.
    static constexpr const char* EFFECT_FIGHT_NORMAL_NAME = "Shenyuan_guanqia_Effect1";
    static constexpr const char* EFFECT_FIGHT_SELECT_NAME = "Shenyuan_guanqia_Effect2";
    static constexpr const char* EFFECT_REWARD_NORMAL_NAME = "Shenyuan_guanqia_Effect4";
    static constexpr const char* EFFECT_REWARD_SELECT_NAME = "Shenyuan_guanqia_Effect3";
    static constexpr int kStages = 19;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _selectStage(int32_t stage);
    // The current effect is counted on top of the list, so 19 listed effects and a current one
    // give 20, and an empty list with no current one gives 0.
    int effectCount() const { return static_cast<int>(_lst_effect.size()) + (_effect_now ? 1 : 0); }

  private:
    void _onTrialInfo(const engine::Any& = {});
    void _despawnEffects();
    Tavrel::EffectController* play(const char* name, int32_t stage);

    std::vector<engine::Ref<engine::Button>> _lst_stage;
    std::vector<engine::Ref<Tavrel::EffectController>> _lst_effect;
    engine::Ref<Tavrel::EffectController> _effect_now;
};

// The four maps go with the four difficulty buttons, so another difficulty needs both a larger
// array and one more button hook.
class TrialUIScene : public UICodeGenerate::TrialUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Trial/TrialUIScene";
    static constexpr int kFaqId = 70096;
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    TrialFightStageUITpl* map(int difficulty) const;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_refresh() override;
    void _OnClickButton_sweep() override;
    void _OnClickButton_diff1() override;
    void _OnClickButton_diff2() override;
    void _OnClickButton_diff3() override;
    void _OnClickButton_diff4() override;
    void _OnClickButton_help() override;

  private:
    void _onTrialInfo(const engine::Any& = {});
    void _setFightActive(bool active);

    std::array<engine::Ref<TrialFightStageUITpl>, 4> _lst_stage;
};

class TrialStageUIDialog : public UICodeGenerate::TrialStageUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Trial/TrialStageUIDialog";
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    // These are borrowed pointers to cards, so don't delete them or keep them once the dialog is
    // gone.
    std::vector<TrialEntityUITpl*> cards() const;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_fight() override;

  private:
    // Taken from this instance's id and not from a constant, so dialogs with different ids don't
    // share one fixed group.
    int groupId() const { return static_cast<int>(id()); }
    Tavrel::SceneObjectPool<TrialEntityUITpl> _hero_icon_list_pool;
    int32_t _stage = 0;
};

// Unlike the fight-stage dialog this one holds no cards, so it has no pool and no OnDestroyed
// override; the stage number is the only state it adds.
class TrialRewardUIDialog : public UICodeGenerate::TrialRewardUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Trial/TrialRewardUIDialog";
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_ok() override;

  private:
    int32_t _stage = 0;
};

// A lineup slot of the trial: any slot takes a dragged slot, and the rings show the trial's lasting health.
class TrialHeroArrayUITpl : public CommonHeroArrayUITpl {
  public:
    void UpdateItem(const HeroRef& hero, bool locked) override;

  protected:
    bool _canNotDrag() const override;
    // Answers true without looking at the slot's hero or lock, so any check on a move has to
    // happen somewhere other than here.
    bool _canDrop() const override { return true; }
};

// It overrides OnDestroyed but not OnHideDialog, so hiding it runs just the base class's handling.
class TrialHeroArrayUIDialog : public UICodeGenerate::TrialHeroArrayUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Trial/TrialHeroArrayUIDialog";
    static constexpr int kSlots = 6;
    static constexpr const char* kStoreKey = "trial_team";
    // Slot number to the bound child that holds it.
    static constexpr std::array<int, kSlots> kSlotChild{6, 4, 5, 2, 1, 3};

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    void RefreshUI();
    // Returned by value, so a caller may reorder or filter the list without disturbing the dialog.
    std::vector<HeroRef> GetHeroList() const;
    void exchangePos(int32_t a, int32_t b);
    void OnDropHeroIconBottom(const std::string& hid, Tavrel::IHeroDropSlot* target);
    void OnClickArrayHeroFace(const HeroRef& hero, int32_t slot, bool locked);
    void OnClickHeroIcon(const HeroRef& hero);
    bool IsAnyDraging() const;
    // The lineup text: the six slot ids joined by "|".
    std::string teamText() const;

    // A live reference to the dialog's list and not a snapshot, so don't hold iterators into it
    // across a change of the list.
    const std::vector<std::string>& heroIds() const { return _lst_hids; }
    std::vector<TrialEntityUITpl*> cards() const;
    std::string trial_team;

  protected:
    void _OnClickButton_prev() override;
    void _OnClickButton_next() override;
    void _OnClickButton_battle_array() override;
    void _OnClickButton_fight() override;

  private:
    bool _CheckCan(const HeroRef& hero) const;
    std::vector<int32_t> _heroCountInBattle() const;
    int groupId() const { return static_cast<int>(id()); }

    // An ordered map, so a walk visits the slots by ascending key, whatever order they were added
    // in.
    std::map<int32_t, engine::Ref<TrialHeroArrayUITpl>> _hero_array_icon_dict;
    Tavrel::SceneObjectPool<TrialEntityUITpl> _hero_icon_list_pool;
    std::vector<std::string> _lst_hids;
    // Starts at 1, while the fight-stage and reward dialogs start their stage at 0.
    int32_t _stage = 1;
    engine::Ref<HeroArrayIconPage> _hero_array_icon_page;
    std::vector<engine::Ref<engine::Image>> _lst_img_alive_count;
};
