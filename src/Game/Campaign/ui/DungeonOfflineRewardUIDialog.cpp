/*
 * Shows what has gathered since the last claim and collects it on request. The campaign's chest
 * passes the server's reply in, OnShowDialog() copies it and fills the rates, the running time and
 * the icons, and the claim button works from that same copy. A claim goes through the armor check,
 * then the server request, then back to the campaign scene, which plays the flight. The seconds
 * counter is registered on showing and has to be unregistered on hiding.
 */
#include "Game/Campaign/ui/DungeonOfflineRewardUIDialog.h"

#include <algorithm>

#include "Game/Campaign/DungeonManager.h"
#include "Game/Campaign/ui/DungeonUIScene.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Item/BagProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "platform/GameSDKManager.h"

namespace {

const Tavrel::ScreenClass<DungeonOfflineRewardUIDialog> kOfflineReward{DungeonOfflineRewardUIDialog::PREFAB_PATH};

// Compared with thing_type() to count the armor pieces of the award.
constexpr int kArmorType = 3;

}  // namespace

void DungeonOfflineRewardUIDialog::OnAwake() {
    DungeonOfflineRewardUIDialogGen::OnAwake();
    engine::Node* content = c_content_thing->node();
    // Goes from the last child to the first, so that a removal cannot shift the indexes still to
    // be visited.
    for (int i = content->childCount() - 1; i >= 0; --i) content->child(i)->destroy();
}

void DungeonOfflineRewardUIDialog::OnShowDialog(const engine::Any& param) {
    DungeonOfflineRewardUIDialogGen::OnShowDialog(param);
    const auto* info = param.tryGet<ProtoMessage::MsgDungeonOfflineAwardInfo>();
    // A parameter of another type leaves the dialog as it was: no timer, no figure, and on a first
    // opening _has_info stays false, which makes the claim button do nothing.
    if (!info) return;
    _info = *info;
    _has_info = true;
    // Shared with the campaign scene, whose rate texts after a stage change read these numbers
    // from DungeonManager.
    DungeonManager::getInstance().offline_award_per_min = _info.info();
    const auto& rates = _info.info();
    c_text_coin->setText(std::to_string(rates.coin_per_min()) + "/min");
    c_text_main_exp->setText(std::to_string(rates.exp_per_min()) + "/min");
    c_text_holy_core->setText(std::to_string(rates.holy_core_per_hour()) + "/hour");
    c_text_hero_exp->setText(std::to_string(rates.hero_exp_per_min()) + "/min");
    _time = _info.time();
    // Drawn at once: a dialog opened again would show the last opening's time until the next second's tick.
    c_text_time->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(_time));
    // A dialog shown again may still hold a figure; it is destroyed before the pointer is
    // overwritten.
    Tavrel::SpineManager::destroySpine(_spine_hero);
    _spine_hero = Tavrel::SpineManager::getInstance().getSpine(kFigure, c_spine_parent->node(), true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &DungeonOfflineRewardUIDialog::_ShowTime});
    // The previous opening's icons go back to the pool here and not in OnHide(). They are found by
    // this dialog's id, the same key that Spawn() gets below.
    _returnIcons();

    // Null things are dropped before the sort, because its comparison reads thing_type() without a
    // check.
    std::vector<ThingPtr> shown;
    for (auto& thing : ThingFactory::ReadThings(_info.award(), "offline reward reply, award"))
        if (thing) shown.push_back(thing);
    // Stable, so things of the same type keep the order the server sent them in.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const ThingPtr& a, const ThingPtr& b) { return a->thing_type() < b->thing_type(); });
    for (const auto& thing : shown) {
        UIThing* icon = UIThingClickTipsPool::getInstance().Spawn(c_content_thing->node(), static_cast<int>(id()));
        if (!icon) continue;
        icon->showThing(thing, false, true, false);
        // Icons come from a pool and may already have a place among the children; moving each one
        // to the end makes the row follow the sorted order.
        icon->node()->setAsLastSibling();
    }
}

void DungeonOfflineRewardUIDialog::_returnIcons() {
    UIThingClickTipsPool::getInstance().DespawnToHideLayer(static_cast<int>(id()));
}

void DungeonOfflineRewardUIDialog::OnHide() {
    DungeonOfflineRewardUIDialogGen::OnHide();
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &DungeonOfflineRewardUIDialog::_ShowTime});
    Tavrel::SpineManager::destroySpine(_spine_hero);
}

void DungeonOfflineRewardUIDialog::_ShowTime() {
    // The last step goes from 43199 to 43200, which is 12:00:00, and there the count stands still.
    // A larger time from the server is shown as it came.
    if (_time <= kMaxShownSeconds) ++_time;
    c_text_time->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(_time));
}

void DungeonOfflineRewardUIDialog::_OnClickButton_close() {
    DungeonOfflineRewardUIDialogGen::_OnClickButton_close();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// Nothing is claimed yet at this point. An award with no readable thing just closes the dialog,
// which covers an empty list as well, since none_of is true for it.
void DungeonOfflineRewardUIDialog::_OnClickButton_get() {
    DungeonOfflineRewardUIDialogGen::_OnClickButton_get();
    if (!_has_info) return;
    const auto things = ThingFactory::ReadThings(_info.award(), "offline reward reply, award");
    if (std::none_of(things.begin(), things.end(), [](const ThingPtr& t) { return t != nullptr; })) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    const int armors = static_cast<int>(std::count_if(
        things.begin(), things.end(), [](const ThingPtr& t) { return t && t->thing_type() == kArmorType; }));
    // The check receives the number of armor pieces and two ways on: _claim() to collect, or
    // _goToFusion() to leave for the fusion screen with the award unclaimed.
    BagProxy::getInstance().CheckArmorDrop(armors, {this, &DungeonOfflineRewardUIDialog::_claim},
                                           {this, &DungeonOfflineRewardUIDialog::_goToFusion});
    GameSDKManager::getInstance().ReportGameEvent("custom_active", "receive_idlereward", "1");
}

void DungeonOfflineRewardUIDialog::_goToFusion() {
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    LinkUtils::linkStart(LinkType::GOTO_FUSION, "");
}

void DungeonOfflineRewardUIDialog::_claim() {
    GameService::HttpPost("lobby/out/get_dungeon_reward", User::packHttpParam(),
                          {this, &DungeonOfflineRewardUIDialog::_onClaimed}, {}, true, false, true);
}

// The timestamp is moved first, because ShowAward() redraws the chest from it.
void DungeonOfflineRewardUIDialog::_onClaimed() {
    User::idle_award_get_timestamp = Tavrel::TimeUtil::now();
    // Copied out before the dialog is removed, so that nothing below depends on its members.
    // Without a campaign scene the claim still stands and just the flight is left out.
    auto info = _info;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    if (auto* scene = DungeonUIScene::Instance()) scene->ShowAward(info);
}
