#pragma once
// The privilege centre: one pop-up with a tab per paid privilege (the monthly card, the goddess blessing, the
// bounty society, the growth fund and the gem and holy-core hunters). Each tab's panel draws the gift data
// manager's state while it shows and asks for a fresh copy each time it is shown.
//
//   PrivilegeCenterUIDialog::Open();    // the monthly card, or the first tab with something to claim
//   PrivilegeCenterUIDialog::Open("5"); // the gem hunter

#include <cstdint>
#include <string>

#include "BountySocietyUITplGen.h"
#include "EventGrowthUITplGen.h"
#include "EventMonthUITplGen.h"
#include "Game/GiftPack/ui/PassWidgets.h"
#include "GemHunterUITplGen.h"
#include "HolyCoreHunterUITplGen.h"
#include "PrivilegeCenterUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/widgets/PanelToggleControl.h"

namespace Tavrel {
class ISpineHero;
}

enum class PrivilegeTab { MONTH = 1, GROWTH = 2, BOUNTY_SOCIETY = 3, GODDESS_BLESS = 4, GEM_HUNTER = 5, HOLYCORE = 6 };

// The text of a pass's countdown: hours when less than a day is left (either way), else whole days.
std::string privilegeCountdownText(int64_t remaining_seconds);

class PrivilegeMonthPannelUITpl
    : public engine::FreshCloneable<PrivilegeMonthPannelUITpl, UICodeGenerate::EventMonthUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void Redraw();

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_receive() override;

  private:
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

class PrivilegeGrowthPannelUITpl
    : public engine::FreshCloneable<PrivilegeGrowthPannelUITpl, UICodeGenerate::EventGrowthUITplGen> {
  public:
    static constexpr int32_t OPEN_LEVEL = 5;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void Redraw();
    std::vector<GrowthAwardUITpl*> rows() const { return _pool.GetActive(0); }

  protected:
    void _OnClickbutton_buy() override;

  private:
    void onLevel(const engine::Any&) { Redraw(); }
    Tavrel::SceneObjectPool<GrowthAwardUITpl> _pool;
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

// The three pass panels: one implementation over the pass type.
template <class Gen, class Row, BountySocietyType Type>
class PrivilegePassPanel : public Gen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void Redraw();
    std::vector<Row*> rows() const { return _pool.GetActive(0); }

  protected:
    void _OnClickButton_go() override;

  private:
    Tavrel::SceneObjectPool<Row> _pool;
};

class PrivilegeBountySocietyPannelUITpl
    : public engine::FreshCloneable<PrivilegeBountySocietyPannelUITpl,
                                    PrivilegePassPanel<UICodeGenerate::BountySocietyUITplGen,
                                                       BountySocietyAwardItemUITpl, BountySocietyType::ACTIVE>> {
  protected:
    void _OnClickButton_buy() override;
};

template <class Gen, class Row, BountySocietyType Type>
class PrivilegeHunterPanel : public PrivilegePassPanel<Gen, Row, Type> {
  protected:
    void _OnClickButton_Unlock() override;
    void _OnClickButton_help() override;
};

class PrivilegeGemHunterPannelUITpl
    : public engine::FreshCloneable<PrivilegeGemHunterPannelUITpl,
                                    PrivilegeHunterPanel<UICodeGenerate::GemHunterUITplGen, GemHunterAwardItemUITpl,
                                                         BountySocietyType::GEM_HUNTER>> {};
class PrivilegeHolyCoreHunterPannelUITpl
    : public engine::FreshCloneable<
          PrivilegeHolyCoreHunterPannelUITpl,
          PrivilegeHunterPanel<UICodeGenerate::HolyCoreHunterUITplGen, HolyCoreHunterAwardItemUITpl,
                               BountySocietyType::HOLYCORE_HUNTER>> {};

class PrivilegeCenterUIDialog : public UICodeGenerate::PrivilegeCenterUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/PrivilegeCenterUIDialog";
    // The parameter is a tab type in decimal; empty for the default tab.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // Shows a registered tab without asking its gate; another number leaves the dialog as it is.
    void ShowPanel(int type);
    bool IfPanelShowed(int type);
    int shownTab() const { return _panel_control.GetCurrentShowType(); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickToggle_month(bool on) override;
    void _OnClickToggle_goddessbless(bool on) override;
    void _OnClickToggle_bounty_society(bool on) override;
    void _OnClickToggle_growthfund(bool on) override;
    void _OnClickToggle_gem_hunter(bool on) override;
    void _OnClickToggle_holyCore_hunter(bool on) override;

  private:
    void reloadBounty(const engine::Any&);
    void reloadGem(const engine::Any&);
    void reloadHolyCore(const engine::Any&);
    void attachDailyReloads(bool attach);
    Tavrel::PanelToggleControl _panel_control;
};
