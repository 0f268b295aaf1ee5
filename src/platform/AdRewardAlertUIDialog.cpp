/*
 * Fills the reward dialog's texts from the adventure and the ad state, and routes the player's
 * choice to the installed hooks. Confirming goes through an ad watch and asks for the multiplied
 * reward in its callback; declining asks for the plain one at once. setAdventureInfo has to come
 * before OnShowDialog, which reads the adventure's type and position. An unset hook is skipped.
 */
#include "platform/AdRewardAlertUIDialog.h"

#include <algorithm>

#include "framework/assets/CommonGlobalConfig.h"
#include "framework/net/LogService.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdsManager.h"

namespace {
// One set serves every dialog. Being a local static, it is built on first use, so setHooks works
// however early it is called.
AdRewardAlertUIDialog::Hooks& hooks() {
    static AdRewardAlertUIDialog::Hooks h;
    return h;
}
AdRewardAlertUIDialog::RewardIcons& icons() {
    static AdRewardAlertUIDialog::RewardIcons i;
    return i;
}
constexpr int kAdventureTypeMx = 1;
}  // namespace

void AdRewardAlertUIDialog::setHooks(Hooks h) { hooks() = std::move(h); }
void AdRewardAlertUIDialog::setRewardIcons(RewardIcons i) { icons() = std::move(i); }

void AdRewardAlertUIDialog::OnShowDialog(const AdState& state) {
    open = true;
    title = Lang::get(_adventure_info.type == kAdventureTypeMx ? "AD_ADVENTURE_TITLE_MX" : "AD_ADVENTURE_TITLE_QY");
    tips = Lang::format("AD_ADVENTURE_COUNT_REMINE",
                        state.GetMultipleNumber(_adventure_info.type, _adventure_info.pos_id));
    // The day's count is the global table's unless the adventure feature gives it.
    int perDay = hooks().multipleCountPerDay ? hooks().multipleCountPerDay()
                                             : Tavrel::CommonGlobalConfig::Instance().AD_ADVENTURE_MULTIPLE_COUNT;
    // More used than the day allows (a table changed since) leaves none, not a negative count.
    remine = Lang::format("AD_ADVENTURE_REMINE_TIMES_TIPS", std::max(0, perDay - state.adventure_times));
}

void AdRewardAlertUIDialog::showRewards(engine::Node* content, int owner) const {
    if (content && icons().show) icons().show(content, _adventure_info, owner);
}

void AdRewardAlertUIDialog::releaseRewards(int owner) const {
    // Takes the owner number that was given to showRewards.
    if (icons().release) icons().release(owner);
}

void AdRewardAlertUIDialog::_OnClickButton_confirm() {
    // The adventure is copied into the callback, so a later setAdventureInfo cannot change which
    // reward is asked for.
    auto info = _adventure_info;
    AdWatch::watch("AdRewardAlert", kSlot, info.star, kFailReason, {this, [this, info] {
                                                                        if (hooks().requestReward)
                                                                            hooks().requestReward(info, true);
                                                                        // The dialog stays open until this callback runs.
                                                                        close();
                                                                    }});
}

void AdRewardAlertUIDialog::_OnClickButton_cancel() {
    Tavrel::LogService::LogRewardAdsGetReward(kSlot, _adventure_info.star, static_cast<int>(LogAdsState::GIVE_UP));
    if (hooks().requestReward) hooks().requestReward(_adventure_info, false);
    close();
}

// Unlike cancel, this neither logs nor closes; it only asks for the plain reward.
void AdRewardAlertUIDialog::_onGiveUp() {
    if (hooks().requestReward) hooks().requestReward(_adventure_info, false);
}

void AdRewardAlertUIDialog::close() {
    // The flag drops before the hook runs, so the hook already finds the dialog closed.
    open = false;
    if (hooks().close) hooks().close();
}
