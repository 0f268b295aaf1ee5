/*
 * Shows how far one hero is from the vow and starts it. OnShowDialog stores the hero id, and
 * _Refresh draws either the vowed view or the conditions from the favor record and the goods
 * count. The button tests the conditions for itself, asks for confirmation and sends the request;
 * nothing is marked as vowed here. The dialog closes once FavorabilityProxy reports
 * HERO_TAKE_VOW_SUCCESS, which it listens for from OnAwake to OnDestroyed.
 */
#include "Game/HeroArchive/ui/HeroVowUIDialog.h"

#include "Game/Hero/Heroes.h"
#include "Game/HeroArchive/FavorabilityConfigs.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/ui/FavorWidgets.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
const Tavrel::ScreenClass<HeroVowUIDialog> kDialog{"HeroFavorability/HeroVowUIDialog"};
constexpr const char* kFavorCondition = "女神好感度到达x（目前x）";
constexpr const char* kAskVow = "是否使用一枚幻想星戒与女神誓约";

int32_t ring() { return Tavrel::CommonGlobalConfig::Instance().GOODS_WEDDING_RING; }
}  // namespace

void HeroVowUIDialog::Open(const std::string& hid) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroVowUIDialog>({.param = hid, .click_mask_close = true});
}

void HeroVowUIDialog::OnAwake() {
    HeroVowUIDialogGen::OnAwake();
    FavorabilityProxy::getInstance().observer.attach(FavorabilityProxy::HERO_TAKE_VOW_SUCCESS,
                                                     {this, &HeroVowUIDialog::_Close}, false);
}

void HeroVowUIDialog::OnDestroyed() {
    // Detached before the base teardown, so the proxy's observer keeps no callback into a
    // destroyed dialog.
    FavorabilityProxy::getInstance().observer.detach(FavorabilityProxy::HERO_TAKE_VOW_SUCCESS,
                                                     {this, &HeroVowUIDialog::_Close});
    HeroVowUIDialogGen::OnDestroyed();
}

void HeroVowUIDialog::_Close(const engine::Any&) { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void HeroVowUIDialog::OnShowDialog(const engine::Any& param) {
    HeroVowUIDialogGen::OnShowDialog(param);
    const auto* hid = param.tryGet<std::string>();
    // A parameter that is not a string empties the id, so a hero from an earlier showing does not
    // linger.
    _hero_hid = hid ? *hid : std::string();
    _Refresh();
}

void HeroVowUIDialog::_Refresh() {
    HeroRef hero = Heroes::find(_hero_hid);
    if (!hero) return;
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_hid);
    // A hero without a favor record counts as unvowed with favor 0.
    const bool vowed = info && info->vowed;
    const int32_t favor = info ? info->favor_value : 0;
    FavorWidgets::setShown(c_view_unvowed, !vowed);
    FavorWidgets::setShown(c_view_vow_condiion, !vowed);
    FavorWidgets::setShown(c_view_voewed, vowed);
    FavorWidgets::setText(c_player_name, User::name);
    FavorWidgets::setText(c_hero_name, hero->name());
    FavorWidgets::setShown(c_text_meat_time, false);
    // The widgets below describe the conditions for an unvowed hero, so a vowed one needs none of
    // them.
    if (vowed) return;

    const int32_t vow_at = FavorabilityLevelConfigManager::getInstance().vowed_favor;
    // The condition is drawn as met at the threshold itself: an unvowed hero's favor stops there, and the vow
    // button, which accepts any favor from the threshold on, decides for itself.
    const bool favor_met = favor == vow_at;
    FavorWidgets::setShown(c_archvie_value_1, favor_met);
    FavorWidgets::setShown(c_archvie_value_2, favor_met);
    FavorWidgets::setShown(c_not_archvie_value_1, !favor_met);
    FavorWidgets::setShown(c_not_archvie_value_2, !favor_met);
    // The needed value goes first and the current one second, in the order the text names them: a
    // threshold of 500 and a favor of 320 are passed as 500, 320.
    const std::string condition = Lang::format(kFavorCondition, vow_at, favor);
    FavorWidgets::setText(c_archvie_value_1, condition);
    FavorWidgets::setText(c_not_archvie_value_1, condition);

    const bool ring_met = GoodsManager::getInstance().getGoodsCount(ring()) > 0;
    FavorWidgets::setShown(c_archvie_goods_1, ring_met);
    FavorWidgets::setShown(c_archvie_goods_2, ring_met);
    FavorWidgets::setShown(c_not_archvie_goods_1, !ring_met);
    FavorWidgets::setShown(c_not_archvie_goods_2, !ring_met);
    // The dot follows the record's own CanVowed, not the two flags above; no record means no dot.
    FavorWidgets::setRedPoint(c_button_vow, info && info->CanVowed());
}

void HeroVowUIDialog::_OnClickbutton_vow() {
    HeroVowUIDialogGen::_OnClickbutton_vow();
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(_hero_hid);
    // Read afresh at the click, since favor may have changed while the dialog was open. The
    // threshold itself passes: at 500, a favor of 499 is refused and 500 goes on.
    if (!info || info->favor_value < FavorabilityLevelConfigManager::getInstance().vowed_favor) {
        Prompt::autoAlert(Lang::get("FAVOR_VALUE_NOT_ENOUGH"));
        return;
    }
    if (GoodsManager::getInstance().getGoodsCount(ring()) < 1) {
        Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, ring(), 0);
        return;
    }
    // The request is sent only after the player confirms, so the callback holds its own copy of
    // the id instead of reading the member later.
    const std::string hid = _hero_hid;
    Prompt::alertOKCancel(Lang::get(kAskVow),
                          {.ok_click_callback = {this, [hid] { FavorabilityCommand::RequestHeroTakeAVow(hid); }},
                           .ok_text = Lang::get("确定"),
                           .cancel_text = Lang::get("取消")});
}
