/*
 * Keeps the player's ad login state in one shared holder and turns it into what the gift page
 * shows. Requests leave through the functions installed with setOwner; a reply comes back through
 * take, which replaces the state and fires the bus, and a page on show then redraws from the
 * holder. The page also recomputes its countdowns each second between replies.
 */
#include "platform/AdLoginUITpl.h"

#include "engine/core/Log.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/HookSlot.h"
#include "framework/core/Scheduler.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"
#include "platform/AdsManager.h"

AdGiftHolder& AdGiftHolder::Instance() {
    return engine::instanceUntilStartOver<AdGiftHolder>([] { return new AdGiftHolder; });
}

namespace {
using GiftOwner = engine::HookSlot<struct GiftOwnerTag, AdGiftHolder::Owner>;
}  // namespace

void AdGiftHolder::setOwner(Owner o) { GiftOwner::set(std::move(o)); }

void AdGiftHolder::RequestInfo() {
    if (const auto& ask = GiftOwner::get().requestInfo) ask();
}

void AdGiftHolder::RequestReceive(int gift_no) {
    if (const auto& ask = GiftOwner::get().requestReceive) ask(gift_no);
}

bool AdGiftHolder::NeedRequest() const {
    const auto& ask = GiftOwner::get().needRequest;
    return ask && ask();
}

// A reply without ad_info leaves the last state standing and wakes no listener.
void AdGiftHolder::take(const ProtoMessage::MsgAdInfoResult& result) {
    if (!result.has_ad_info()) return;
    state_ = AdState::FromMessage(result.ad_info());
    bus.update(kUpdateAdLoginInfo);
}

void AdLoginUITpl::OnShowPanel() {
    auto& holder = AdGiftHolder::Instance();
    // Listening starts before the request below, so the reply cannot arrive unheard. OnHidePanel
    // must name the same object and method pairs to undo both registrations.
    holder.bus.attach(AdGiftHolder::kUpdateAdLoginInfo, {this, &AdLoginUITpl::RefreshUI}, true);
    Tavrel::Scheduler::getInstance().RegisterSecond({this, &AdLoginUITpl::OnSecondUpdate});
    if (holder.NeedRequest()) holder.RequestInfo();
}

void AdLoginUITpl::OnHidePanel() {
    AdGiftHolder::Instance().bus.detach(AdGiftHolder::kUpdateAdLoginInfo, {this, &AdLoginUITpl::RefreshUI});
    Tavrel::Scheduler::getInstance().UnregisterSecond({this, &AdLoginUITpl::OnSecondUpdate});
}

void AdLoginUITpl::RefreshUI(const engine::Any&) {
    const auto& config = AdCommonConfig::Instance();
    gift[0].gold = std::to_string(config.ad_login_gift1_gold);
    gift[1].gold = std::to_string(config.ad_login_gift2_gold);
    for (auto& g : gift) g.offline = Lang::get("AD_LOGIN_OFFLINE_DES");
    ChangeState();
    OnSecondUpdate();
}

// Exactly one of the three flags is set per gift. At 10:00 with nothing claimed, gift 1 shows
// receive and gift 2, still NONE, shows timeOut.
void AdLoginUITpl::ChangeState() {
    const auto& state = AdGiftHolder::Instance().state();
    for (int i = 0; i < 2; ++i) {
        auto s = state.gifts[i].state();
        gift[i].receiveShown = s == GiftState::CAN_GOT;
        gift[i].hasReceiveShown = s == GiftState::HAS_GOT;
        gift[i].timeOutShown = s == GiftState::NONE || s == GiftState::TIME_OUT;
    }
}

void AdLoginUITpl::OnSecondUpdate() {
    const auto& state = AdGiftHolder::Instance().state();
    const int32_t today = Tavrel::TimeUtil::getTimeOfToday();
    const int32_t now = Tavrel::TimeUtil::now();
    // Gift 1 ends at noon, gift 2 at the day's end. At 11:59:30 gift 1 has 43200 - 43170 = 30
    // seconds left.
    const int32_t ends[2] = {today + kNoonSeconds, today + kDaySeconds};
    for (int i = 0; i < 2; ++i) {
        int32_t left = ends[i] - now;
        bool show = state.gifts[i].state() == GiftState::CAN_GOT && left >= 1;
        gift[i].remineShown = show;
        if (show) gift[i].remine = Lang::get("剩余时间：") + Tavrel::TimeUtil::GetTimeStrHHMMSS(left);
    }
}

void AdLoginUITpl::ViewVedio(int gift_no) {
    // The callback only sends the claim; the page changes when the reply reaches take.
    AdWatch::watch("AdLogin", kSlot, gift_no, kFailReason,
                   {this, [gift_no] { AdGiftHolder::Instance().RequestReceive(gift_no); }});
}
