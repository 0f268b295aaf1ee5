#pragma once
// The replay controller that every battle scene owns: it places a report's fighters on the scene's widgets (the
// attack side on teammate widgets, the defend side on enemy widgets), runs the player tree, brings reserves in
// when a fighter dies, keeps the statistics and the step log, routes the widgets' sounds and reports the end.
//
//   control.text_round = ...; control.battle_report = ...;   // optional, once the scene's template is bound
//   control.init();                                          // once: creates the widgets
//   control.showBattle(report, {this, &Scene::onFightEnd});  // any number of times
//
// The finish callback runs exactly once per `showBattle`, with the attacker-won flag, unless `reset` (or another
// `showBattle`) comes first; it may itself call `reset` or `showBattle`. The statistics of a battle are complete
// as soon as `showBattle` returns and stay readable after `reset` until the next `showBattle`.
//
// The controller keeps the report it plays; entity infos, widgets and bars all write current HP and MP and a
// reserve's position into that one message. Variants fix the widgets, the skill layer and the opening and end.

#include <deque>
#include <memory>
#include <vector>

#include "Game/Battle/BattleInterfaces.h"
#include "Game/Battle/BattlePlayers.h"
#include "engine/text/Text.h"

namespace ProtoMessage {
class MsgBattleEntityInfo;
class MsgLobbyBattleReport;
}  // namespace ProtoMessage

class BattlePlayControl : public IBattlePlayControl {
  public:
    using FinishCallback = engine::Callback<void(bool attack_win)>;
    static constexpr int MAX_EMENY_COUNT = 3;

    BattlePlayControl();
    ~BattlePlayControl() override;

    // Set by the scene once its template is bound; each may be absent.
    IPSM_Extension* psme = nullptr;
    engine::Ref<engine::Text> text_round;
    engine::Ref<engine::Node> group_round;
    IBattleReport* battle_report = nullptr;

    void init();
    void showBattle(const ProtoMessage::MsgLobbyBattleReport& report, FinishCallback finish);
    virtual void reset();
    virtual void onTop();
    virtual void onLeaveTop();
    void ShowRun();
    std::vector<IEntityBattleUI*> teammates() const;
    std::vector<IEntityBattleUI*> teammates_defenders() const;
    bool playing() const { return _playing; }
    // The report being played or last played; null before the first `showBattle`.
    ProtoMessage::MsgLobbyBattleReport* report() const { return _report.get(); }

    IEntityBattleUI* getEntity(int32_t entity_id) override;
    std::vector<IEntityBattleUI*> getAllEntities() override;
    std::vector<IEntityBattleUI*> getDefendEntities() override { return alive(_active_defenders); }
    std::vector<IEntityBattleUI*> getAttackEntities() override { return alive(_active_attackers); }
    IBattleReport* getBattleReport() override { return battle_report; }
    void setRoundText(int round, BattleCallback callback) override;
    int getCurrentRound() const override { return _current_round; }
    void onBattleEnd() override;
    void setSoundEnable(bool enable) override;
    IPSM_Extension* getPSME() override { return psme; }
    int getTotalStepCount() const override { return _total_step_count; }
    int logEntityAttackStep(int32_t entity_id) override;
    const std::vector<int>* getEntityAttackStepIdxList(int32_t entity_id) const override;
    void SetStatistical(int32_t entity_id, int32_t defend_id, int32_t value) override;
    Tongjiinfo& GetStatistical() override { return m_statistical; }
    std::vector<std::shared_ptr<IEntityInfo>> getAllDefendEntities() override;
    std::vector<std::shared_ptr<IEntityInfo>> getAllAttackEntities() override;
    virtual int getMaxEnemyCount() const { return MAX_EMENY_COUNT; }
    engine::Text* getRoundText() const { return text_round.get(); }

    // The slot of an entity: its battle position - 1, or by the slot table for one without a position; -1 when
    // there is none.
    int _GetUIIdx(const ProtoMessage::MsgBattleEntityInfo& entity, int count, int order) const;

  protected:
    // A widget as the controller holds it: dead once its scene object is gone.
    struct Slot {
        IEntityBattleUI* ui = nullptr;
        std::shared_ptr<engine::Life> life;
        IEntityBattleUI* get() const { return life && life->target ? ui : nullptr; }
    };
    static Slot slot(IEntityBattleUI* ui);
    static std::vector<IEntityBattleUI*> alive(const std::vector<Slot>& slots);

    virtual IEntityBattleUI* _createTeammateBattleUI(int i) = 0;
    virtual IEntityBattleUI* _createEnemyBattleUI(int i) = 0;
    void _onBattleStart(ProtoMessage::MsgLobbyBattleReport* report);
    virtual void ShowTeamate(ProtoMessage::MsgLobbyBattleReport* report);
    virtual void ShowEnemy(ProtoMessage::MsgLobbyBattleReport* report);
    void _onEntityBattleStart(IEntityBattleUI* widget, ProtoMessage::MsgBattleEntityInfo* entity, bool is_enemy);
    void _OnEntityDead(IEntityBattleUI* widget);
    void hideAllEntity();
    // The end common to every variant: widgets' end, the win flag, the finish callback.
    void finishBattle();

    std::vector<Slot> _attackers_ui;
    std::vector<Slot> _defenders_ui;
    bool _is_attack_win = false;
    bool _playing = false;

  private:
    void placeSide(ProtoMessage::MsgLobbyBattleReport* report, bool defend);
    void initEntities(ProtoMessage::MsgLobbyBattleReport* report, bool defend);
    TongjiNature& _GetTongJiInfo(int32_t entity_id);
    void _InitSound();

    std::map<int, std::map<int, int>> ENEMY_UI_IDX_MAPPING;
    std::deque<ProtoMessage::MsgBattleEntityInfo*> _lst_attack_wait, _lst_defend_wait;
    int _current_round = 0;
    bool sound_init = false;
    engine::OrderedMap<int32_t, std::shared_ptr<IEntityInfo>> _all_attackers, _all_defenders;
    std::vector<Slot> _active_attackers, _active_defenders;
    engine::OrderedMap<int32_t, Slot> _entity_fight_info_dic;
    int _total_step_count = 0;
    std::map<int32_t, std::vector<int>> _log_entity_attack_step;
    std::shared_ptr<ProtoMessage::MsgLobbyBattleReport> _report;
    std::shared_ptr<BattlePlayer> _battle_player;
    FinishCallback _battle_finish_call_back;
    Tongjiinfo m_statistical;
    engine::OrderedMap<int32_t, std::shared_ptr<TongjiNature>> m_changedic;
};
