#pragma once
// Lists every lineup bonus row of a lineup kind, the largest team first, and highlights the row of the lineup
// being edited. Opened as a pop-up whose parameter is std::vector<int>{kind, hero count}.
//
//   BattleArrayInfoUIDialog::Open(1, hero_count);

#include <cstdint>
#include <string>
#include <vector>

#include "BattleArrayInfoUIDialogGen.h"
#include "BattleArrayInfoUITplGen.h"
#include "Game/Hero/BattleArrayConfig.h"
#include "framework/core/SceneObjectPool.h"

class BattleArrayInfoUITpl
    : public engine::FreshCloneable<BattleArrayInfoUITpl, UICodeGenerate::BattleArrayInfoUITplGen> {
  public:
    static constexpr int kSizeImages = 6;
    void OnAwake() override;
    void UpdateTileListItemData(BattleArrayConfig* config, int32_t hero_count);
    // The bonus line of a row: flat bonuses, then permille ones as whole percents.
    static std::string BonusText(const BattleArrayConfig& config);

  private:
    void showImage(int32_t count);
    std::vector<engine::Ref<engine::Image>> _lst_img_alive_count;
    BattleArrayConfig* _config = nullptr;
    int32_t _hero_count_in_battle = 0;
};

class BattleArrayInfoUIDialog
    : public engine::FreshCloneable<BattleArrayInfoUIDialog, UICodeGenerate::BattleArrayInfoUIDialogGen> {
  public:
    static constexpr int32_t kMainLineup = 1;

    static void Open(int32_t kind, int32_t hero_count);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const std::vector<BattleArrayConfig*>& shown() const { return _lst_config_show; }
    std::vector<BattleArrayInfoUITpl*> rows() const;

  private:
    Tavrel::SceneObjectPool<BattleArrayInfoUITpl> _lst_battle_array_info;
    std::vector<BattleArrayConfig*> _lst_config_show;
};
