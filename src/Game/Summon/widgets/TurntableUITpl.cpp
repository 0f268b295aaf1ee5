/*
 * Runs a prize wheel whose state lives in TurntableProxy. Showing the panel loads that state,
 * subscribes to its events and starts a one-second countdown; hiding it undoes the subscriptions
 * and the countdown. Clicks only send requests or open screens, and the wheel turns when the
 * reward event arrives, toward the slot the proxy names.
 */
#include "Game/Summon/widgets/TurntableUITpl.h"

#include "Game/Item/ThingFactory.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Player/User.h"
#include "Game/Shop/ShopScreens.h"
#include "Game/Summon/TurntableActionUtil.h"
#include "Game/Summon/TurntableProxy.h"
#include "engine/core/Node.h"
#include "framework/core/Global.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdsManager.h"

namespace {
constexpr float kTick = 1.0f;
constexpr int kAdFailReason = 0;
}  // namespace

void TurntableUITpl::OnAwake() {
    TurntableUITplGen::OnAwake();
    engine::Node* wheel = c_c_conent->node();
    // The order of the wheel's children becomes the order of m_things, which _InfoUpdate pairs by
    // index with the proxy's rewards. An item component already in the layout is reused.
    for (std::size_t i = 0; i < wheel->childCount(); ++i) {
        engine::Node* holder = wheel->child(i)->child(0);
        if (!holder) continue;
        auto found = holder->getComponent<UIThingClickTips>();
        m_things.emplace_back(found ? found.get() : holder->addComponent<UIThingClickTips>());
    }
}

void TurntableUITpl::OnShow() {
    TurntableUITplGen::OnShow();
    auto& proxy = TurntableProxy::Instance();
    proxy.LoadData(false);
    // Starts the countdown chain, which then renews itself. A second call while a tick is pending
    // would start another chain and overwrite the handle that OnHide needs to cancel the first.
    _RefreshTime();
    proxy.observer.attach(TurntableProxy::TURNTABLE_INFOUPDATE, {this, &TurntableUITpl::_InfoUpdate});
    proxy.observer.attach(TurntableProxy::TURNTABLE_NUMUPDATE, {this, &TurntableUITpl::_Refresh});
    proxy.observer.attach(TurntableProxy::TURNTABLE_REWARD, {this, &TurntableUITpl::_RewardUpdate}, false);
    User::observer.attach(User::OBSERVER_LEVEL_CHANGE, {this, &TurntableUITpl::_OnLevelChange}, false);
}

void TurntableUITpl::OnHide() {
    TurntableUITplGen::OnHide();
    auto& proxy = TurntableProxy::Instance();
    // Each pair of event and method must match one attached in OnShow.
    proxy.observer.detach(TurntableProxy::TURNTABLE_INFOUPDATE, {this, &TurntableUITpl::_InfoUpdate});
    proxy.observer.detach(TurntableProxy::TURNTABLE_NUMUPDATE, {this, &TurntableUITpl::_Refresh});
    proxy.observer.detach(TurntableProxy::TURNTABLE_REWARD, {this, &TurntableUITpl::_RewardUpdate});
    User::observer.detach(User::OBSERVER_LEVEL_CHANGE, {this, &TurntableUITpl::_OnLevelChange});
    // Without this the pending tick would fire on the hidden panel and schedule the next one.
    Tavrel::Global::Instance()->unRegisterScheduleOnce(_refresh_time);
    _refresh_time = {};
}

void TurntableUITpl::_OnLevelChange(const engine::Any&) { TurntableProxy::Instance().LoadData(true); }

void TurntableUITpl::_RefreshTime() {
    const auto& proxy = TurntableProxy::Instance();
    if (proxy.advCount < kAdSpinsFull) {
        c_time_text->node()->setActive(true);
        // If lasttime were 1000, kRefreshSeconds 600 and the clock 1540, 60 seconds would be left.
        // At zero or below the text keeps its last value and a refresh is requested, again on
        // every tick until the proxy's values change.
        const int left = proxy.lasttime + kRefreshSeconds - Tavrel::TimeUtil::now();
        if (left < 1)
            TurntableCommand::Instance().RefreshTurntableTime();
        else
            c_time_text->setText(Tavrel::TimeUtil::GetTimeStrHHMMSS(left));
    } else {
        c_time_text->node()->setActive(false);
    }
    // The tick is renewed even while the spins are full and the text is hidden, so the countdown
    // returns by itself once advCount drops below kAdSpinsFull.
    _refresh_time =
        Tavrel::Global::Instance()->registerScheduleOnce_canStop(kTick, {this, &TurntableUITpl::_RefreshTime});
}

void TurntableUITpl::_InfoUpdate(const engine::Any&) {
    const auto& infos = TurntableProxy::Instance().infos;
    // Stops at the shorter of the two lists; slots beyond the rewards received keep what they
    // showed.
    for (size_t i = 0; i < m_things.size() && i < infos.size(); ++i) {
        if (!m_things[i]) continue;
        m_things[i]->showThing(ThingFactory::ReadThing(infos[i].reward(), "turntable reply, reward"), false, false,
                               false, false, false);
    }
}

void TurntableUITpl::_Refresh(const engine::Any&) {
    const auto& proxy = TurntableProxy::Instance();
    // Free spins come first: with 1 free and 3 ad spins the free button shows, and with 0 and 3
    // the spin button replaces it. With neither, the free button stays visible but disabled, as a
    // greyed spin button.
    if (proxy.freeCount >= 1) {
        c_button_free->node()->setActive(true);
        c_button_free->setInteractable(true);
        c_button_spin->node()->setActive(false);
        c_text_summon_ten->setText(Lang::get("FREE SPIN"));
    } else if (proxy.advCount < 1) {
        c_button_free->node()->setActive(true);
        c_button_free->setInteractable(false);
        c_button_spin->node()->setActive(false);
        c_text_summon_ten->setText(Lang::get("SPIN"));
    } else {
        c_button_spin->node()->setActive(true);
        c_button_free->node()->setActive(false);
    }
    c_m_turnnum->setText(std::to_string(proxy.advCount));
}

void TurntableUITpl::_RewardUpdate(const engine::Any&) {
    // The counts are redrawn before the wheel starts to turn. The landing slot is already settled
    // in the proxy, so the animation only displays the result.
    _Refresh();
    TurntableActionUtil::MaskHost(true);
    TurntableActionUtil::Instance().RunAction(c_c_conent->node(), TurntableProxy::Instance().landingSlot(),
                                              TurntableActionUtil::kTurnTableReason);
}

void TurntableUITpl::_OnClickButton_free() {
    TurntableUITplGen::_OnClickButton_free();
    TurntableCommand::Instance().RequestReceiveTurntableReward();
}

void TurntableUITpl::_OnClickButton_spin() {
    TurntableUITplGen::_OnClickButton_spin();
    // The reward is requested from the ad's callback, not from the click itself.
    AdWatch::watch("Turntable", kAdSlotId, 0, kAdFailReason, {this, &TurntableUITpl::_OnAdReward});
}

// Sends the same request as the free button, so both ways of spinning end in _RewardUpdate.
void TurntableUITpl::_OnAdReward() { TurntableCommand::Instance().RequestReceiveTurntableReward(); }

int TurntableUITpl::_Price(int count) { return TurntableProxy::Instance().GetcoinCost(count); }

void TurntableUITpl::_Buy(int count) { TurntableProxy::Instance().BuyTurntablenum(count); }

void TurntableUITpl::_OnClickm_addbtn() {
    TurntableUITplGen::_OnClickm_addbtn();
    // The purchase screen gets the price and the purchase as callbacks, so both go through the
    // proxy with the count passed to them.
    Tavrel::openScreen(BuyCountScreen{
        Lang::get("转盘次数的购买"), kGoldCostType, {this, &TurntableUITpl::_Price}, {this, &TurntableUITpl::_Buy}});
}

void TurntableUITpl::_OnClickButton_help() {
    TurntableUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
