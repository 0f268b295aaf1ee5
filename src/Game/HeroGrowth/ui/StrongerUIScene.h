#pragma once
// The get-stronger guide: rates the player in eleven categories from the data the hero, armour and gem holders
// already hold (no request), shows the fight-power level large with a progress figure, and one card per other
// category with a bar and a button that jumps to where the category is raised. Pushed by the top bar's
// fight-value button:
//
//   StrongerUIScene::Open();
//
// The fight-power level last shown is kept per player on the device ("stronger_fight_power_level_" + uid); the
// level's effect plays the first time and whenever the level has improved since.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game/HeroGrowth/StrongerConfigs.h"
#include "GetStrongerClassUITplGen.h"
#include "PanelStrongerUITplGen.h"
#include "StrongerUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "framework/assets/EffectController.h"
#include "framework/core/SceneObjectPool.h"

class SpineHero;

// One category: its level, name, a bar of the score against the last threshold, and a button to raise it.
class GetStrongerClassUITpl
    : public engine::FreshCloneable<GetStrongerClassUITpl, UICodeGenerate::GetStrongerClassUITplGen> {
  public:
    void SetInfo(StrongerInfoConfig& row, int32_t level, int64_t score, int64_t max_score);
    static std::string_view GetColorByLevel(int32_t level);
    const StrongerInfoConfig* config() const { return _cfg; }

  protected:
    void _OnClickButton_go() override;

  private:
    StrongerInfoConfig* _cfg = nullptr;
};

class PanelStrongerUITpl : public engine::FreshCloneable<PanelStrongerUITpl, UICodeGenerate::PanelStrongerUITplGen> {
  public:
    static constexpr const char* _stronger_fight_power_level = "stronger_fight_power_level_";
    // How long the level's effect plays when the grade is new or has fallen.
    static constexpr float kLevelEffectSeconds = 2.5f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

    static int64_t GetScore(int32_t category);
    static const std::vector<int32_t>& GetScoreArr(int32_t category);
    // 5 less the thresholds the score reaches, counted from the start.
    static int32_t GetLevelByScore(int64_t score, const std::vector<int32_t>& thresholds);
    // The progress shown under the fight value, in percent: 1 to 99.9.
    static double Progress(int64_t score, const std::vector<int32_t>& thresholds);
    void Refresh(const engine::Any& = {});
    std::vector<GetStrongerClassUITpl*> cards() const { return _ui_pool.GetActive(spawnGroup()); }
    bool levelEffectPlaying() const { return static_cast<bool>(_effect_level); }

    static int64_t GetFightPowerScore();
    static int64_t GetAllHeroAwakeScore();
    static int64_t GetHeroTrainScore();
    static int64_t GetHeroUpScore();
    static int64_t GetArmorWearScore();
    static int64_t GetArmorStrengthScore();
    static int64_t GetGemWearScore();
    static int64_t GetGodArmorWear();
    static int64_t GetGodDevourScore();
    static int64_t GetHeroCollectScore();
    static int64_t GetHeroLevelScore();

  private:
    void _TintLevelBack(int32_t level);
    void _ShowCards();
    void _PlayLevelEffects(int32_t level, const std::string& name);
    void _ReleaseEffects();
    void _ReturnCards();
    int spawnGroup() const { return static_cast<int>(id()); }

    Tavrel::SceneObjectPool<GetStrongerClassUITpl> _ui_pool;
    // Held weakly: an effect that ran its time has destroyed itself.
    engine::Ref<Tavrel::EffectController> _effect_level;
    engine::Ref<Tavrel::EffectController> _effect_level_bg;
};

class StrongerUIScene : public UICodeGenerate::StrongerUISceneGen {
  public:
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    PanelStrongerUITpl* panel() const { return _panelstrongeruptpl.get(); }

  protected:
    void _OnClickButton_return() override;

  private:
    engine::Ref<PanelStrongerUITpl> _panelstrongeruptpl;
    engine::Ref<SpineHero> _spine_hero;
};
