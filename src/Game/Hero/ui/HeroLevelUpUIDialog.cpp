/*
 * Asks the player to confirm a hero level-up, with the current and target values and the two
 * costs. The static open writes the request into the loaded dialog and then pushes it; OnShow only
 * reads it and OnHide clears it, so one instance can serve successive requests. The level-up
 * itself is left to the action the caller passes in.
 */
#include "Game/Hero/ui/HeroLevelUpUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
// A request that lacks either level row is dropped without opening anything.
const Tavrel::ScreenEntry<HeroLevelUpScreen> kHeroLevelUpScreen{[](const HeroLevelUpScreen& s) {
    if (s.now && s.target) HeroLevelUpUIDialog::open(*s.now, *s.target, s.exp_need, s.goods_need, s.confirm);
}};
const Tavrel::ScreenClass<HeroLevelUpUIDialog> kDialog{"Hero/HeroLevelUpUIDialog"};
constexpr int32_t kHeroExpMoney = 14;
constexpr int64_t kSharedOwner = 0;

void setNumber(const engine::Ref<engine::Text>& text, int64_t value) {
    if (text) text->setText(std::to_string(value));
}
}  // namespace

void HeroLevelUpUIDialog::open(const HeroLevelConfig& now, const HeroLevelConfig& confirm, int64_t exp, int64_t goods,
                               engine::Callback<void()> action) {
    auto* dialog = Tavrel::UIManager::instance().LoadUI<HeroLevelUpUIDialog>();
    if (!dialog) return;
    // Only the addresses are kept, so both rows must stay alive until OnHide lets go of them. Rows
    // held by a config table fit; a temporary does not.
    dialog->config_now = &now;
    dialog->config_confirm = &confirm;
    dialog->exp_need = exp;
    dialog->goods_need = goods;
    dialog->act_confirm = std::move(action);
    // Pushed last, because OnShow reads the fields set above.
    Tavrel::PopUpManager::instance().AddPopUp(dialog);
}

void HeroLevelUpUIDialog::OnAwake() {
    HeroLevelUpUIDialogGen::OnAwake();
    // The cost icons are the same for every hero, so they are set once here and not on each
    // showing.
    if (c_image_exp) c_image_exp->setSprite(Utils::loadMoneyIcon(kHeroExpMoney, kSharedOwner));
    if (!c_image_goods) return;
    auto row = GoodsConfigManager::getInstance().getConfig(Tavrel::CommonGlobalConfig::Instance().THING_SHEN_HE);
    c_image_goods->setSprite(Utils::loadSprite(row ? row->icon_path() : std::string(), kSharedOwner));
}

void HeroLevelUpUIDialog::OnShow() {
    HeroLevelUpUIDialogGen::OnShow();
    // The stock is read at each showing and is not refreshed while the dialog stays open.
    const int64_t cores =
        GoodsManager::getInstance().getGoodsCount(Tavrel::CommonGlobalConfig::Instance().THING_SHEN_HE);
    if (c_text_exp) c_text_exp->setText(Tavrel::ColorUtil::makeRichTextCountNeed(exp_need, User::hero_exp));
    if (c_text_goods) c_text_goods->setText(Tavrel::ColorUtil::makeRichTextCountNeed(goods_need, cores));
    if (config_now) {
        setNumber(c_text_level_now, config_now->level);
        setNumber(c_text_strength_now, config_now->strength);
        setNumber(c_text_agility_now, config_now->agility);
        setNumber(c_text_intelligence_now, config_now->intelligence);
        setNumber(c_text_stamina_now, config_now->stamina);
    }
    if (config_confirm) {
        setNumber(c_text_level_confirm, config_confirm->level);
        setNumber(c_text_strength_confirm, config_confirm->strength);
        setNumber(c_text_agility_confirm, config_confirm->agility);
        setNumber(c_text_intelligence_confirm, config_confirm->intelligence);
        setNumber(c_text_stamina_confirm, config_confirm->stamina);
    }
}

// Dropping the action here also frees whatever it captured, and a later showing cannot run the
// action of an earlier request.
void HeroLevelUpUIDialog::OnHide() {
    config_now = nullptr;
    config_confirm = nullptr;
    exp_need = 0;
    goods_need = 0;
    act_confirm = {};
    HeroLevelUpUIDialogGen::OnHide();
}

void HeroLevelUpUIDialog::close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void HeroLevelUpUIDialog::_OnClickButton_Confirm() {
    HeroLevelUpUIDialogGen::_OnClickButton_Confirm();
    // Hiding clears the action, so take it first.
    engine::Callback<void()> action = std::move(act_confirm);
    // A moved-from callback need not be empty, so it is cleared explicitly; a second click before
    // the dialog is gone then runs nothing.
    act_confirm = {};
    // The action runs while the dialog is still up. As it is held in a local, it survives even if
    // it closes this dialog itself.
    if (action) action();
    close();
}

// The action is not run; OnHide discards it.
void HeroLevelUpUIDialog::_OnClickButton_Cancel() {
    HeroLevelUpUIDialogGen::_OnClickButton_Cancel();
    close();
}
