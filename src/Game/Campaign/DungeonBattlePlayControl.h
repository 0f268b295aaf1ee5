#pragma once
// The replay of the campaign's waves: the monster fight with the heroes drawn as small portraits centred in a
// row of six slots (TEAM_UI_IDX_MAPPING), a single enemy slot and effects on render layer 8.
//
// Between waves `reflashTeamate` shows the current lineup on the portraits without a fight.

#include <map>
#include <memory>

#include "Game/Battle/BattlePlayControlVariants.h"

class DungeonEntityAvatarBattleUI;

class DungeonBattlePlayControl : public MonsterBattlePlayControl {
  public:
    // Heroes shown (1 to 6) -> their index among them -> portrait slot (0 to 5).
    static const std::map<int, std::map<int, int>> TEAM_UI_IDX_MAPPING;

    // Portrait slots of the row: the centring table uses all six whatever the team size.
    static constexpr int kPortraitSlots = 6;

    DungeonBattlePlayControl() : MonsterBattlePlayControl(false) {}

    // The base set-up, then portraits for the slots of the row beyond the team size.
    void init();

    int getSkillLayer() const override { return BattleConst::DUNGEAON_FIGHT_SKILL_LAYER; }
    int getMaxEnemyCount() const override { return 1; }
    // The portrait slot of a hero: by the centring table for heroes with a position, else the base rule.
    int _GetUIIdx(const ProtoMessage::MsgBattleEntityInfo& entity, int total, int idx) const;
    // Shows the lineup heroes on the portraits, outside a fight.
    void reflashTeamate();

  protected:
    IEntityBattleUI* _createTeammateBattleUI(int i) override;
    void ShowTeamate(ProtoMessage::MsgLobbyBattleReport* report) override;

  private:
    std::shared_ptr<ProtoMessage::MsgLobbyBattleReport> _lineup;
};
