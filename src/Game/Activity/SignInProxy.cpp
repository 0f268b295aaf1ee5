/*
 * Turns the server's sign-in record into per-day and per-box statuses and keeps them current after
 * each claim. A full info reply rebuilds the statuses from bit masks, while a single claim patches
 * one entry and the counters. The requests in SignInCommand join the two sides: each reply changes
 * the proxy first and notifies listeners afterwards, since those read the proxy. A login step
 * makes the first request, and a day change repeats it.
 */
#include "Game/Activity/SignInProxy.h"

#include <fmt/format.h>

#include "Game/Common/GateUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "engine/util/Date.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"

namespace {

// The constant exists for its initializer, which registers the step during static initialization;
// the lambda itself runs later, when the login steps are run.
const bool kLoginStep = LoginStartup::add("SignInProxy.Init", [] { SignInProxy::getInstance().Init(); });
constexpr const char* kFunction = "activity_sign_in";

// Counts from 0. Any index outside the list, negative ones included, gives an empty string, which
// is static so that the returned reference stays valid.
const std::string& nth(const google::protobuf::RepeatedPtrField<std::string>& list, int n) {
    static const std::string empty;
    return n >= 0 && n < list.size() ? list.Get(n) : empty;
}

// A day's or a box's reward as the sign-in reply gives it; one the client cannot show reads as no reward.
std::string rewardOf(const google::protobuf::RepeatedPtrField<std::string>& list, int n, const char* field) {
    const std::string& text = nth(list, n);
    // An empty entry means no reward and goes back as it is, without being checked as a thing
    // text.
    if (text.empty()) return text;
    return ThingFactory::SoundThingText(text, fmt::format("sign-in info reply, config.{}[{}]", field, n));
}

}  // namespace

void ActivitySignInConfig::FromRow(const Tavrel::DataRow& row) { row.read(0, year_month, spine_reverse); }

SignInProxy& SignInProxy::getInstance() {
    return engine::instanceUntilStartOver<SignInProxy>([] { return new SignInProxy; });
}

void SignInProxy::Init() {
    // While the function is closed, neither the request nor the day-change listener is set up.
    if (!Utils::CheckFunctionOpen(kFunction)) return;
    SignInCommand::RequestSignInInfo(true, true, true);
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &SignInProxy::_SyncServerData}, false);
}

// Passes first as false, so a day change refreshes the dialog and red dot without firing the
// after-lobby event again. The argument is there only to fit the observer.
void SignInProxy::_SyncServerData(const engine::Any&) { SignInCommand::RequestSignInInfo(true, true, false); }

// Subtracts the first of this month from the first of the next, which handles leap years without a
// table: 1 February to 1 March 2024 is 29 days. December rolls over to 1 January of the next year.
int SignInProxy::DaysOfMonth() {
    auto now = Tavrel::TimeUtil::nowDateTime();
    int next_year = now.month == 12 ? now.year + 1 : now.year;
    int next_month = now.month == 12 ? 1 : now.month + 1;
    return static_cast<int>(engine::daysFromCivil(next_year, next_month, 1) -
                            engine::daysFromCivil(now.year, now.month, 1));
}

// Boxes count from 1, the configured list from 0; a number outside the list gives 0.
int SignInProxy::BoxThreshold(int num) {
    const auto& thresholds = Tavrel::CommonGlobalConfig::Instance().ACTIVITY_SIGN_IN_BOX_CONDDTION;
    return num >= 1 && num <= static_cast<int>(thresholds.size()) ? thresholds[num - 1] : 0;
}

bool SignInProxy::IsRecorded(std::uint32_t mask, int day) {
    // Day 1 maps to bit 0 and day 31 to bit 30. The remainder of a negative number is negative in
    // C++, so 32 is added and the remainder taken again; this keeps the shift within 0 to 31, as
    // any other shift would be undefined.
    int bit = ((day - 1) % 32 + 32) % 32;
    return (mask >> bit) & 1u;
}

void SignInProxy::UpdateInfo(const ProtoMessage::MsgActivitySignInInfo& info,
                             const ProtoMessage::MsgActivitySignInConfig* cfg) {
    if (cfg) config = *cfg;
    // The entries of another month carry that month's rewards and days: start the lists again.
    if (info.year_month() != year_month) {
        day_info.clear();
        box_info.clear();
    }
    // The loop below counts from scratch, so without this reset each further reply would add to
    // the old totals.
    make_up_res = recevie_count = make_up_times = 0;
    auto now = Tavrel::TimeUtil::nowDateTime();
    const int days = DaysOfMonth();
    const int today = now.day;
    for (int d = 1; d <= days; ++d) {
        using S = SignInDayInfo::Status;
        S status;
        if (d > today) {
            // The sign-in mask is tested before the make-up mask, so a day set in both counts as
            // signed in.
            status = S::FUTURE;
        } else if (IsRecorded(info.sign_in_status(), d)) {
            status = IsRecorded(info.recevie_day(), d) ? S::RECEVIED : S::SIGN_IN_AND_NOT_RECEVIED;
            if (status == S::RECEVIED) ++recevie_count;
        } else if (IsRecorded(info.make_up_status(), d)) {
            status = S::MAKEUP;
            ++make_up_times;
        } else {
            // Any day up to and including today that has neither record lands here.
            status = S::CAN_MAKEUP;
        }
        // An entry that exists gets only a new status and keeps its reward. New ones are appended
        // in day order, which keeps day d at index d - 1, as the other methods expect.
        if (static_cast<int>(day_info.size()) >= d)
            day_info[d - 1].status = status;
        else
            day_info.push_back({status, rewardOf(config.rewardlist(), d, "rewardlist"), d});
    }
    make_up_res = config.make_up_limit() - make_up_times;
    display_hero = config.hero_id();
    make_up_cost = config.make_up_price();
    year_month = info.year_month();
    // Days signed in whose reward still waits do not count: 5 received, 2 made up and 1 waiting
    // give 7.
    const int signed_count = recevie_count + make_up_times;
    for (int n = 1; n <= kBoxCount; ++n) {
        using S = SignInBoxInfo::Status;
        // A box already received stays so whatever the count. Otherwise reaching the threshold
        // exactly is enough: with a threshold of 7, a count of 6 is too few and 7 opens it.
        S status = IsRecorded(info.box_recevie_count(), n) ? S::RECEVIED
                   : signed_count < BoxThreshold(n)        ? S::CANNOT_RECEVIE
                                                           : S::CAN_RECEVIE;
        if (static_cast<int>(box_info.size()) >= n)
            box_info[n - 1].status = status;
        else
            box_info.push_back({status, rewardOf(config.boxrewardlist(), n, "boxrewardlist"), n});
    }
}

// Applies a successful claim locally, without asking for the record again. The day's present
// status decides whether it was a make-up or a reward claim; any other status is left alone, so a
// repeated reply does not count twice.
void SignInProxy::OnDoSignInSuccess(int day) {
    if (day >= 1 && day <= static_cast<int>(day_info.size())) {
        auto& entry = day_info[day - 1];
        if (entry.status == SignInDayInfo::Status::CAN_MAKEUP) {
            entry.status = SignInDayInfo::Status::MAKEUP;
            --make_up_res;
            ++make_up_times;
        } else if (entry.status == SignInDayInfo::Status::SIGN_IN_AND_NOT_RECEVIED) {
            entry.status = SignInDayInfo::Status::RECEVIED;
            ++recevie_count;
        }
    }
    // Both branches above raise the signed count by one, which may be the step that reaches a box.
    openReachedBoxes();
}

// Only moves boxes from closed to claimable; received ones are not touched.
void SignInProxy::openReachedBoxes() {
    const int signed_count = make_up_times + recevie_count;
    for (auto& box : box_info)
        if (box.status == SignInBoxInfo::Status::CANNOT_RECEVIE && signed_count >= BoxThreshold(box.num))
            box.status = SignInBoxInfo::Status::CAN_RECEVIE;
}

void SignInProxy::OnRecevieBoxSuccess(int num) {
    if (num >= 1 && num <= static_cast<int>(box_info.size()))
        box_info[num - 1].status = SignInBoxInfo::Status::RECEVIED;
}

bool SignInProxy::CanRecevie() const {
    for (const auto& box : box_info)
        if (box.status == SignInBoxInfo::Status::CAN_RECEVIE) return true;
    for (const auto& day : day_info)
        if (day.status == SignInDayInfo::Status::SIGN_IN_AND_NOT_RECEVIED) return true;
    return false;
}

bool SignInProxy::CheckShowSignInAfterEnter() const {
    if (!Utils::CheckFunctionOpen(kFunction)) return false;
    const int today = Tavrel::TimeUtil::nowDateTime().day;
    // Before the first info reply the list is empty. This ends the check then and also keeps the
    // index below in range.
    if (static_cast<int>(day_info.size()) < today) return false;
    return day_info[today - 1].status == SignInDayInfo::Status::SIGN_IN_AND_NOT_RECEVIED;
}

namespace SignInCommand {

namespace {
SignInProxy& proxy() { return SignInProxy::getInstance(); }
void redPoint() { Observer::getInstance().update(ObserverCode::SIGN_IN_UPDATE_RED_POINT); }
}  // namespace

void RequestSignInInfo(bool update_dialog, bool update_red_point, bool first) {
    GameService::HttpPost<ProtoMessage::MsgActivitySignInInfoResult>(
        "lobby/out/activity_get_sign_in_info", UserSession::packHttpParam(),
        {&proxy(),
         [update_dialog, update_red_point, first](const ProtoMessage::MsgActivitySignInInfoResult& result) {
             // UpdateInfo copies the configuration, so the pointer into the reply is not needed
             // after the call.
             proxy().UpdateInfo(result.info(), &result.cfg());
             if (update_dialog) proxy().observer.update(SignInProxy::UPDATE_INFO);
             if (update_red_point) redPoint();
             if (first) Observer::getInstance().update(ObserverCode::SIGN_IN_SHOW_AFTER_LOBBY);
         }},
        {}, false, false, false);
}

void RequestDoSignIn(int day) {
    // Sends the month of the last info reply along with the day, so the proxy should have been
    // filled by RequestSignInInfo first.
    GameService::HttpPost<ProtoMessage::MsgActivityDoSignInResult>(
        "lobby/out/activity_do_sign_in", UserSession::packHttpParam({{"year_month", proxy().year_month}, {"day", day}}),
        {&proxy(),
         [day](const ProtoMessage::MsgActivityDoSignInResult&) {
             proxy().OnDoSignInSuccess(day);
             proxy().observer.update(SignInProxy::UPDATE_INFO);
             redPoint();
         }},
        {}, false, false, false);
}

void RequestReceiveSignInBox(int box_index) {
    GameService::HttpPost<ProtoMessage::MsgResultCodeOnly>(
        "lobby/out/activity_sign_in_recevie_box", UserSession::packHttpParam({{"box_index", box_index}}),
        {&proxy(),
         [box_index](const ProtoMessage::MsgResultCodeOnly&) {
             // The same index, counted from 1, is sent to the server, used to mark the box and
             // passed on to listeners.
             proxy().OnRecevieBoxSuccess(box_index);
             proxy().observer.update(SignInProxy::ON_RECEVIE_BOX, box_index);
             redPoint();
         }},
        {}, false, false, false);
}

void RequestSignInReceiveAll() {
    GameService::HttpPost<ProtoMessage::MsgActivitySignInRecevieAllResult>(
        "lobby/out/activity_sign_in_recevie_all", UserSession::packHttpParam(),
        {&proxy(),
         [](const ProtoMessage::MsgActivitySignInRecevieAllResult& result) {
             // The null configuration keeps the stored one, which still supplies rewards, limit
             // and price for the rebuild.
             proxy().UpdateInfo(result.info(), nullptr);
             proxy().observer.update(SignInProxy::UPDATE_INFO);
             redPoint();
         }},
        {}, false, false, false);
}

}  // namespace SignInCommand

// Provides the one instantiation that the header's extern template declaration promises; without
// it, files that use the singleton would fail to link.
template class Tavrel::ConfigSingleton<ActivitySignInConfigManager>;
