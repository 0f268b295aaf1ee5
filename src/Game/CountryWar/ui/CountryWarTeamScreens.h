#pragma once
// The player's war teams and their dispatch. The own teams scene lists every team slot up to the war's most:
// the open ones with their heroes and an edit button, the closed ones with their unlock price. The embattle
// dialog shows one city's stationed teams (defenders of a city the guild holds, attackers of any other) in the
// server's order; the choose dialog sends one of the player's teams there. The divine-god dialog shows the
// war's showcase of equipment.

#include <array>
#include <cstdint>
#include <vector>

#include "CountryWarChooseTeamUIDialogGen.h"
#include "CountryWarDivineGodEquipUIDialogGen.h"
#include "CountryWarEmbattleUIDialogGen.h"
#include "CountryWarOwnTeamUISceneGen.h"
#include "Game/CountryWar/CountryWarProxy.h"
#include "ItemCWChooseTeamUITplGen.h"
#include "ItemCWEmbattleTeamUITplGen.h"
#include "ItemCWOwnTeamUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class IconHero02UITpl;
class UIThing;
class UIThingClickTips;

// The six hero slots of a team row, shared by the three kinds of row. A slot's hero icon is made the first time
// a hero stands there and kept for the row's life: most teams fill few slots, and a row with six icons built
// up front costs a list of rows most of its opening.
struct CountryWarHeroSlots {
    std::array<engine::Node*, 6> places{};
    std::array<engine::Ref<IconHero02UITpl>, 6> icons{};
    std::array<engine::Ref<engine::Image>, 6> empties{};
    float icon_scale = 1.0f;  // the icon is drawn for a larger cell and shrinks to its slot
    // Slot n shows the hero standing at position n (the first such), or the empty picture. `own` takes the
    // player's own hero of that config id, else the team's record of it.
    void Show(const ProtoMessage::MsgCountryWarMemberTeamInfo* team, bool own);
    int shown() const;

  private:
    IconHero02UITpl* iconAt(int slot);
};

class ItemCWOwnTeamUITpl : public engine::FreshCloneable<ItemCWOwnTeamUITpl, UICodeGenerate::ItemCWOwnTeamUITplGen> {
  public:
    void OnAwake() override;
    void SetContent(const CountryWarTeamPtr& team, bool closed, int32_t team_no);
    int32_t team_no() const { return _team_no; }
    const CountryWarHeroSlots& slots() const { return _slots; }

  protected:
    void _OnClickButton_team_up() override;
    void _OnClickButton_unlock() override;

  private:
    CountryWarHeroSlots _slots;
    int32_t _team_no = 0;
};

class CountryWarOwnTeamUIScene : public UICodeGenerate::CountryWarOwnTeamUISceneGen {
  public:
    static void Open();
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    std::vector<ItemCWOwnTeamUITpl*> rows() const;

  protected:
    void _OnClickButton_divine_equip() override;
    void _OnClickButton_help() override;
    void _OnClickButton_return() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    Tavrel::SceneObjectPool<ItemCWOwnTeamUITpl> _pool;
};

class ItemCWEmbattleTeamUITpl
    : public engine::FreshCloneable<ItemCWEmbattleTeamUITpl, UICodeGenerate::ItemCWEmbattleTeamUITplGen> {
  public:
    void OnAwake() override;
    void SetContent(int32_t city_id, const CountryWarTeamPtr& team, int32_t team_no, int32_t order, bool hold);
    const CountryWarTeamPtr& team() const { return _team; }

  protected:
    void _OnClickButton_up() override;
    void _OnClickButton_select_info() override;

  private:
    CountryWarHeroSlots _slots;
    int32_t _city_id = 0, _team_no = 0;
    bool _hold = false;
    CountryWarTeamPtr _team;
};

class CountryWarEmbattleUIDialog : public UICodeGenerate::CountryWarEmbattleUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int32_t city_id() const { return _city_id; }
    bool hold() const { return _if_hold_guild; }
    std::vector<ItemCWEmbattleTeamUITpl*> rows() const;

  protected:
    void _OnClickButton_set() override;
    void _OnClickButton_guild_list() override;

  private:
    void _UpdateInfo(const engine::Any& arg);
    int32_t _city_id = 0;
    bool _if_hold_guild = false;
    UIThing* _goods = nullptr;
    Tavrel::SceneObjectPool<ItemCWEmbattleTeamUITpl> _pool;
};

class ItemCWChooseTeamUITpl
    : public engine::FreshCloneable<ItemCWChooseTeamUITpl, UICodeGenerate::ItemCWChooseTeamUITplGen> {
  public:
    void OnAwake() override;
    void SetContent(int32_t city_id, const CountryWarTeamPtr& team);
    const CountryWarTeamPtr& team() const { return _team; }

  protected:
    void _OnClickButton_send() override;

  private:
    void _Dispatch();
    CountryWarHeroSlots _slots;
    int32_t _city_id = 0;
    CountryWarTeamPtr _team;
};

class CountryWarChooseTeamUIDialog : public UICodeGenerate::CountryWarChooseTeamUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<ItemCWChooseTeamUITpl*> rows() const;

  private:
    void _UpdateInfo(const engine::Any& = {});
    int32_t _city_id = 0;
    Tavrel::SceneObjectPool<ItemCWChooseTeamUITpl> _pool;
};

class CountryWarDivineGodEquipUIDialog : public UICodeGenerate::CountryWarDivineGodEquipUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    std::vector<UIThing*> icons() const;

  private:
    Tavrel::SceneObjectPool<UIThing> _pool;
};
