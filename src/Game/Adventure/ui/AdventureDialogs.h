#pragma once
// The dispatch dialog (an adventure not started: its conditions, rewards and the heroes that may go) and the
// encounter dialog (a running adventure and its hero, the time left, speed-up and recall).

#include <string>
#include <vector>

#include "AdventureEncounterUIDialogGen.h"
#include "AdventureUIDialogGen.h"
#include "Game/Adventure/AdventureManager.h"
#include "ItemAdventureSelectUITplGen.h"
#include "framework/ui/widgets/ScrollRectTiles.h"
#include "framework/ui/widgets/UITileListController.h"

class AdventureUITpl;
class ToggleHeroUITpl;
class UIThingClickTips;

// One hero the dispatch dialog offers.
class ItemAdventureSelectUITpl
    : public engine::FreshCloneable<ItemAdventureSelectUITpl, UICodeGenerate::ItemAdventureSelectUITplGen>,
      public Tavrel::IUITileListItemRenderer<HeroRef> {
  public:
    void UpdateTileListItemData(const HeroRef& info, int data_index) override;
    const std::string& hid() const { return _hid; }

  protected:
    void _OnClickButton_option() override;

  private:
    std::string _hid;
};

class AdventureUIDialog : public UICodeGenerate::AdventureUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Adventure/AdventureUIDialog";

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // Starts the dialog's adventure with that hero; the dialog closes once the start succeeded.
    void onSelectHero(const std::string& hid);

    AdventureSlot adventure_info;
    // The hero rows that stand in the list now, top first.
    std::vector<ItemAdventureSelectUITpl*> rows() const;

  protected:
    void _OnClickButton_close() override;

  private:
    void _Refresh();
    void _close();
    AdventureUITpl* _adventure_icon = nullptr;
    std::vector<UIThingClickTips*> _rewards;
    Tavrel::ScrollRectTiles _hero_scroll;
    Tavrel::UITileListController<HeroRef, ItemAdventureSelectUITpl> _hero_ui_list;
};

class AdventureEncounterUIDialog : public UICodeGenerate::AdventureEncounterUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Adventure/AdventureEncounterUIDialog";

    // The gold price of finishing early: `cost` for every started minute of what is left; nothing once the
    // time has run out.
    static int64_t SpeedPrice(int64_t seconds_left, int64_t cost);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    AdventureSlot adventure_info() const { return _adventure_info; }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_speed() override;

  private:
    void _Refresh();
    void _close();
    AdventureSlot _adventure_info;
    engine::Ptr<AdventureStarConfig> star_config;
    AdventureUITpl* _adventure_icon = nullptr;
    ToggleHeroUITpl* _hero_icon = nullptr;
};
