#pragma once
// The level-up confirmation: the hero-level rows before and after, the experience and cores it costs against
// what the player has, and the action that sends the level-up once the player confirms. The dialog decides
// nothing: the hero requests fill it. Hiding it forgets everything it was given, so each opening sets it again.
//
//   HeroLevelUpUIDialog::open(now, after, exp_need, cores_need, {owner, [] { sendLevelUp(); }});

#include <cstdint>

#include "Game/Hero/HeroGrowthConfigs.h"
#include "HeroLevelUpUIDialogGen.h"
#include "engine/core/Callback.h"

class HeroLevelUpUIDialog : public engine::FreshCloneable<HeroLevelUpUIDialog, UICodeGenerate::HeroLevelUpUIDialogGen> {
  public:
    static void open(const HeroLevelConfig& config_now, const HeroLevelConfig& config_confirm, int64_t exp_need,
                     int64_t goods_need, engine::Callback<void()> act_confirm);

    const HeroLevelConfig* config_now = nullptr;
    const HeroLevelConfig* config_confirm = nullptr;
    int64_t exp_need = 0;
    int64_t goods_need = 0;
    engine::Callback<void()> act_confirm;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_Confirm() override;
    void _OnClickButton_Cancel() override;

  private:
    void close();
};
