/*
 * Passes the dialog's name to NotBuiltYetScreen; the rows, costs and confirm action are not read
 * here.
 */
#include "Game/Hero/HeroLevelUpUIDialog.h"

#include "engine/core/NotBuiltYet.h"

void HeroLevelUpUIDialog::open(const HeroLevelConfig& config_now, const HeroLevelConfig& config_confirm,
                               int64_t exp_need, int64_t goods_need, engine::Callback<void()> act_confirm) {
    engine::NotBuiltYetScreen("hero level-up dialog");
}
