#pragma once
// The pop-up that ends every fight: victory or defeat with its sound, the rewards, and by the kind of fight the
// player's level and experience, the boss's hit points left, a damage figure or the ranking lines won or lost.
// A lost fight offers shortcuts to getting stronger; the statistics button opens the fight statistics.
//
//   FightResultUIDialog::ViewData view;  view.result_type = FightResultType::DUNGEON; ...
//   FightResultUIDialog::Open(std::move(view));   // a pop-up with a mask that closes it, opacity 0.5
//
// Closing it pops the fight scene when `pop_scene_on_click` answers true, then runs `close_callback` once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FightResultUIDialogGen.h"
#include "Game/Battle/BattleInterfaces.h"
#include "Game/Campaign/FightScreens.h"
#include "Game/Item/ThingPtr.h"
#include "PvpFightresultAwardUITplGen.h"

// Shows one PVPFightAward.
class PvpFightresultAwardUITpl : public UICodeGenerate::PvpFightresultAwardUITplGen {
  public:
    void showAward(const PVPFightAward& award);
};

class FightResultUIDialog : public UICodeGenerate::FightResultUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "BattleCommon/FightResultUIDialog";
    static constexpr float kHpSlideTime = 0.5f;
    static constexpr float kDamageCountTime = 2.0f;
    static constexpr int kHpPermillFull = 10000;

    using ViewData = FightResultScreen;

    static void Open(ViewData view);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void onBtnCloseClick() override;
    // "Tap outside to close" closes as the OK button does: it leaves the fight scene and runs the close callback.
    bool onMaskClose() override;
    // However it closes, the dialog leaves where it belongs, so the cached one is seen when it shows again.
    void OnHideDialog() override;
    void OnDestroyed() override;
    // Puts the dialog back where it was before the statistics opened (nothing when it is not out of sight).
    void ShowShaow();
    // The boss's share of hit points left as shown: two decimals, "0.01" rather than "0.00".
    static std::string bossHpText(int32_t hp_left, int32_t hp_max);

  protected:
    void _OnClickButton_battle_summon() override;
    void _OnClickButton_battle_hero() override;
    void _OnClickButton_battle_battle() override;
    void _OnClickm_tongji() override;

  private:
    void _showOutcome(const ViewData& data);
    void _showKindPanel(const ViewData& data);
    void _showHolidayBoss(const ViewData& data);
    void _showBossPanel(TongjiNature& boss);
    // Fills the rewards; answers the number of item icons shown.
    int _showReward(const std::vector<ThingPtr>& things);
    void _ShowPvpReward(const std::vector<PVPFightAward>& awards);
    void _showLevelAndExp();
    void _foldEmptyBands();
    void _fitRewardsBand(int icons);

    std::shared_ptr<Tongjiinfo> m_tongjiinfo;
    glm::vec2 m_position{0, 0};
    bool _out_of_sight = false;
    std::shared_ptr<ViewData> _view_data;
    std::vector<engine::Ref<engine::Node>> _award_lines;
};
