#pragma once
// The gem in one slot of the hero on display: remove it, or upgrade it in place. Upgrading pays the next level's
// coin and uses owned gems of the levels below; the gems still missing are counted in level-1 gems, which
// auto-buy pays for in gem tickets. The dialog stays open across upgrades and redraws from the hero's slots on
// UPDATE_HERO_GEM_INFO; a removal closes it. The show parameter is the slot id.

#include <cstdint>
#include <vector>

#include "ArmorGemUIDialogGen.h"
#include "Game/Gem/GemConfig.h"
#include "engine/core/Any.h"

class UIThing;

class ArmorGemUIDialog : public UICodeGenerate::ArmorGemUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Armor/ArmorGemUIDialog";
    static constexpr int kHelpEntry = 70066;

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    int64_t coinNeed() const { return coin_need; }
    int64_t ticketNeed() const { return gem_ticket_need; }
    const std::vector<engine::Ref<UIThing>>& costIcons() const { return list_gem_cost; }

  protected:
    void _OnClickButton_upgrade() override;
    void _OnClickButton_remove() override;
    void _OnClickButton_help() override;
    void _OnClickToggle_auto_buy(bool on) override;

  private:
    void refreshGem(const engine::Any& = {});
    void refreshNeed();
    int64_t showGemsUsed(const GemConfig& next);
    void returnCostIcons();
    UIThing* addCostIcon(const GemConfig& gem, int64_t count);
    bool autoBuy() const;

    int32_t slot_id = 0;
    int32_t cfg_id = 0;
    int64_t coin_need = 0;
    int64_t gem_ticket_need = 0;
    engine::Ref<UIThing> ui_thing_gem;
    std::vector<engine::Ref<UIThing>> list_gem_cost;
};
