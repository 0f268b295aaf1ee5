#pragma once
// The full-screen reveal of a summon's results. The item layer pushes it with the summon's items when the
// give-things push arrives with the summon notify type. A long opening effect lights pillars in the colour of the
// best reward; then each hero gets a reveal with its figure, quality and stars, each orange-or-better relic a
// large-icon reveal, and everything else pops into the grid. A hero owned before the summon, or drawn twice in
// it, turns into its fragments. Skip, skip-all, confirm and summon-again end it. Effects are timed in frames.
//
// Summon screens record the place and the heroes owned just before they send a summon (`SummonRecord`).

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "Game/Hero/HeroEnums.h"
#include "Game/Item/Thing.h"
#include "Game/Summon/SummonEnums.h"
#include "Game/Summon/ui/ItemSummonRewardUITpl.h"
#include "SummonRewardUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"

class SummonRewardUIScene : public UICodeGenerate::SummonRewardUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Summon/SummonRewardUIScene";
    static constexpr int EFFECT_FRAME = 375;
    static constexpr int EFFECT3_FRAME = 65;

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void EnterGuideMode(int step, int sub_step);
    void ExitGuideMode(int step, int sub_step);

    // The items in reveal order, and the index of the next one; for tests.
    const std::vector<ItemSummonRewardUITpl*>& rewards() const { return _lst_reward; }
    int indexShow() const { return _index_show; }

    // The buttons, as the binding wires them.
    void _OnClickButton_continue() override;
    void _OnClickButton_jump() override;
    void _OnClickButton_jump_effect1() override;
    void _OnClickButton_ok() override;
    void _OnClickButton_summon() override;

  private:
    void _SetThingArray(const engine::Any& param);
    void _ShowEffect(engine::Callback<void()> complete);
    void _OnShowEffect(engine::Callback<void()> complete);
    void _ShowEffect3(engine::Callback<void()> complete);
    void _ChooseGuangZhu(engine::Node* effect);
    void _HideExtraPillars(engine::Node* effect);
    void _CountFrame();
    void _ShowRewardOneByOne();
    void _ShowRewardHero();
    void _ShowRewardRelic();
    void _ShowRewardAll();
    void _PlayReward();
    void _ShowHeroHave();
    // The fragments a duplicate hero turns into; null for a new hero.
    ThingPtr _CheckHeroHave(int32_t hero_cid, int count) const;
    void _UpdateCost(const engine::Any& = {});
    void _DestroyEffects();
    void _DestroyHero();
    void _ShowQuality(int level);
    void _SetRevealShown(bool hero, bool relic);

    engine::Callback<void()> _on_effect_complete;
    int _frame_now = 0;
    int _frame_end = 0;
    bool _counting = false;
    std::vector<ItemSummonRewardUITpl*> _lst_reward;
    int _index_show = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::vector<engine::Ref<engine::Image>> _lst_star;
    int32_t _hcid_bless = 0;
    bool _effect2_is_show = false;
    std::map<ServerShared::HeroQualityLevel, engine::Ref<engine::Image>> _dic_quality_level;
    std::vector<ThingPtr> _lst_thing;
    int _have_fragments = 0;
    Tavrel::SceneObjectPool<ItemSummonRewardUITpl> _pool;
    engine::Ref<engine::Node> _pool_template;
};
