#pragma once
// The boss challenge of both holiday events: the tab with five boss lines, each entrance showing its line's
// current boss and playing the unlock of the next degree after a kill, the boss scene where the player sets the
// boss lineup and fights with a ticket, and the entity info that names and draws a holiday boss in replays.

#include <array>
#include <string>
#include <vector>

#include "ActivityHolidayBossUISceneGen.h"
#include "ActivityHolidayCopyBossUISceneGen.h"
#include "Game/Battle/EntityInfo.h"
#include "Game/Holiday/ui/HolidayPanel.h"
#include "ItemBossEntranceCopyUITplGen.h"
#include "ItemBossEntranceUITplGen.h"
#include "PanelHolidayChallengeBossUITplGen.h"
#include "PanelHolidayCopyChallengeBossUITplGen.h"
#include "engine/core/Ref.h"

class UIThingClickTips;
namespace Tavrel {
class EffectController;
class ISpineHero;
}  // namespace Tavrel

// A boss health in ten-thousandths as the texts write it: the percentage with two decimals.
std::string holidayBossPercent(int32_t remain_hp_permill);

template <class Gen, HolidayEventId E>
class HolidayBossEntrance : public Gen {
  public:
    void ShowInfo(int32_t boss_id, int32_t remain_hp_permill, bool show_red_dot, bool need_show_effect);
    void Refresh(int32_t remain_hp_permill, bool show_red_dot, const HolidayBossRow& config_boss_info,
                 const std::string& hero_name);
    int32_t bossId() const { return _boss_id; }

  protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void _bind();
    void _DespawnEffects();
    void _playEffect(const char* name, engine::Node* parent);
    void _Unlock(int32_t remain_hp_permill, bool show_red_dot, HolidayBossRow config, std::string hero_name);

    int32_t _boss_id = 0;
    bool _bound = false;
    int _unlock_serial = 0;  // a later draw cancels an unlock still waiting to start
    UIThingClickTips* _thing_battle = nullptr;
    UIThingClickTips* _thing_defeat = nullptr;
    std::array<engine::Ref<engine::Image>, 6> _lst_image_degree{};
    std::array<engine::Ref<engine::Text>, 6> _lst_text{};
    std::vector<engine::Ref<Tavrel::EffectController>> _lst_effect;
};

class ItemBossEntranceUITpl
    : public HolidayBossEntrance<UICodeGenerate::ItemBossEntranceUITplGen, HolidayEventId::HOLIDAY> {};
class ItemBossEntranceCopyUITpl
    : public HolidayBossEntrance<UICodeGenerate::ItemBossEntranceCopyUITplGen, HolidayEventId::COPY> {};

template <class Gen, HolidayEventId E, class Entrance>
class HolidayChallengeBossPanel : public HolidayPanel<Gen> {
  public:
    Entrance* entrance(int boss_type) const {
        return boss_type >= 1 && boss_type <= 5 ? _lst_boss_tpl[boss_type - 1] : nullptr;
    }

  protected:
    void OnAwake() override;
    void Redraw() override { _UpdateInfo(); }
    std::vector<ObserverCode> RedrawCodes() const override { return {}; }
    engine::Text* CountDownLabel() override { return this->c_text_time_left.get(); }
    void _UpdateInfo(const engine::Any& = {});

    std::array<Entrance*, 5> _lst_boss_tpl{};
    UIThingClickTips* _thing_candy = nullptr;
    UIThingClickTips* _thing_pumkin = nullptr;
};

class PanelHolidayChallengeBossUITpl
    : public HolidayChallengeBossPanel<UICodeGenerate::PanelHolidayChallengeBossUITplGen, HolidayEventId::HOLIDAY,
                                       ItemBossEntranceUITpl> {};
class PanelHolidayCopyChallengeBossUITpl
    : public HolidayChallengeBossPanel<UICodeGenerate::PanelHolidayCopyChallengeBossUITplGen, HolidayEventId::COPY,
                                       ItemBossEntranceCopyUITpl> {};

template <class Gen, HolidayEventId E>
class HolidayBossScene : public Gen {
  public:
    // Pushes the scene of a boss.
    static void Open(int32_t boss_id);
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    int32_t bossId() const { return _boss_id; }
    bool hasFigure() const { return _spine_hero != nullptr; }

  protected:
    void _UpdateInfo(const engine::Any& = {});
    void _DestoryHeroSpine();
    void _OnClickButton_change_team() override;
    void _OnClickButton_fight() override;
    void _OnClickButton_return() override;
    // The holiday's help, as on its page.
    void _OnClickButton_help() override;
    void _OnTeamCommit(const std::vector<std::string>& hero_ids);

    int32_t _boss_id = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    UIThingClickTips* _thing_boss_quan = nullptr;
    UIThingClickTips* _thing_battle_rewards = nullptr;
    UIThingClickTips* _thing_defeat_rewards = nullptr;
};

class ActivityHolidayBossUIScene
    : public HolidayBossScene<UICodeGenerate::ActivityHolidayBossUISceneGen, HolidayEventId::HOLIDAY> {};
class ActivityHolidayCopyBossUIScene
    : public HolidayBossScene<UICodeGenerate::ActivityHolidayCopyBossUISceneGen, HolidayEventId::COPY> {};

// A holiday boss in a battle replay (NPC role 11). The NPC row is the first event's; a boss of the copy, whose
// id that table lacks, is read from the copy's.
class ActivityHolidayBossNpcEntityInfo : public EntityInfo {
  public:
    static constexpr int32_t kNpcRole = 11;
    std::string getName() override;
    int32_t getJob() override;
    std::string getAvatarPath() override;
    std::string getSpineName() override;

  private:
    HolidayNpcRow npc() const;
};
