#pragma once
// The guild dungeon outside and inside battle: its scene (the boss, the damage over the stages reached, the
// attacks left and the chests), the damage ranking with the player's own place pinned, the replay of an
// attack's battles with the stories between them, and the result that counts the chests the damage earned.

#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattlePlayControlVariants.h"
#include "Game/Battle/EntityInfo.h"
#include "GuildDungeon.pb.h"
#include "GuildDungeonBattleUISceneGen.h"
#include "GuildDungeonDamageItemRankUITplGen.h"
#include "GuildDungeonFightResultUIDialogGen.h"
#include "GuildDungeonRankUIDialogGen.h"
#include "GuildDungeonUISceneGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class ISpineHero;
}
class UIThingClickTips;
class BattleReportUITpl;
class RankValueUITpl;
struct GuideStoryDialogConfig;

class GuildDungeonUIScene : public UICodeGenerate::GuildDungeonUISceneGen {
  public:
    static constexpr int kFaqId = 74864;
    // The boss stands twice a hero's size on its stage.
    static constexpr float kBossScale = 2.0f;
    static void Open();
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_rank() override;
    void _OnClickButton_fight() override;
    void _OnClickButton_change_team() override;
    void _OnClickButton_help() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _UpdateDamage();
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::vector<UIThingClickTips*> _things;
};

class GuildDungeonDamageItemRankUITpl
    : public engine::FreshCloneable<GuildDungeonDamageItemRankUITpl,
                                    UICodeGenerate::GuildDungeonDamageItemRankUITplGen> {
  public:
    void UpdateInfo(const ProtoMessage::MsgGuildDungeonMemberdModel& rank_info, int32_t rank);
    void UpdateSelf(int32_t rank, int32_t damage_value);

  protected:
    void _OnClickButton_head() override;

  private:
    void _ShowRank(int32_t rank);
    // The medal or numbered plate of the row's place, attached to its "RankValueUITpl" child.
    RankValueUITpl* _rank_value = nullptr;
    std::shared_ptr<ProtoMessage::MsgGuildDungeonMemberdModel> _rank_info;
};

class GuildDungeonRankUIDialog : public UICodeGenerate::GuildDungeonRankUIDialogGen {
  public:
    void OnBind() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    std::vector<GuildDungeonDamageItemRankUITpl*> rows() const { return _pool.GetActive(kGroup); }
    GuildDungeonDamageItemRankUITpl* selfRow() const { return _self_rank; }

  private:
    static constexpr int kGroup = 1;
    void _UpdateInfo(const engine::Any& = {});
    GuildDungeonDamageItemRankUITpl* _self_rank = nullptr;
    Tavrel::SceneObjectPool<GuildDungeonDamageItemRankUITpl> _pool;
};

// A dungeon boss in a battle report, named and drawn from the dungeon's NPC table.
class GuildDungeonNpcEntityInfo : public EntityInfo {
  public:
    static constexpr int32_t kNpcRole = 8;
    std::string getName() override;
    int32_t getJob() override;
    std::string getAvatarPath() override;
    std::string getSpineName() override;
};

class GuildDungeonBattleUIScene : public UICodeGenerate::GuildDungeonBattleUISceneGen {
  public:
    // Starts the replay of every attack the dungeon's holder tells; once, when the lobby is first entered.
    static void Initialize();
    static void _OnStartFight(const engine::Any& arg);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnTop() override;
    void OnLeaveTop() override;
    void PlayFight();
    int curPlayIndex() const { return _cur_play_index; }
    BossBattlePlayControl& playControl() { return _battle_play_control; }

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_report() override;

  private:
    void _OnFightFinish(bool skip_all);
    void _OnReplayEnd(bool) { _OnFightFinish(false); }
    bool _EndStory(GuideStoryDialogConfig& row);

    BossBattlePlayControl _battle_play_control;
    engine::Ref<BattleReportUITpl> _battle_report;
    std::shared_ptr<ProtoMessage::MsgGuildDungeonFightResult> _msg_result;
    int _cur_play_index = 0;
    // Counts the attacks, so that a story that ends after the player left (or a later attack began) does nothing.
    int _attack = 0;
    bool _finished = true;
};

class GuildDungeonFightResultUIDialog : public UICodeGenerate::GuildDungeonFightResultUIDialogGen {
  public:
    struct SliderChangeModel {
        float SliderStartValue = 0;
        float SliderEndValue = 0;
        int32_t ThingGoods1 = 0, ThingGoods2 = 0, ThingGoods3 = 0;
        int32_t Damage = 0;
        int32_t CurDamage = 0;
    };
    static constexpr float kStep = 0.02f;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void update() override;
    void _ShowResult(int32_t damage_value);
    // One frame of the bar, as update() runs it while the dialog is active.
    void Step();
    const std::vector<SliderChangeModel>& tiers() const { return _silder_change_model_list; }
    const std::vector<UIThingClickTips*>& chests() const { return _thing_goods; }
    bool playing() const { return _slider_play; }
    bool closesOnTap() const { return _click_close; }

  protected:
    void _OnClickButton_hide() override;

  private:
    void _Clear();
    void _ShowEnd();
    void _ShowGoods(const SliderChangeModel& entry);
    bool _click_close = false;
    std::vector<UIThingClickTips*> _thing_goods;
    std::vector<UIThingClickTips*> _icons;
    bool _slider_play = false;
    std::vector<SliderChangeModel> _silder_change_model_list;
    std::size_t _slider_play_index = 0;
};
