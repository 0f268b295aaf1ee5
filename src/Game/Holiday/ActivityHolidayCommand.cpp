/*
 * Sends the server requests of two parallel holiday events, one command object per event. A method
 * takes its event id and that event's path, posts the form and passes the reply to the same
 * event's proxy or config, with the second event's messages mostly converted to the first event's
 * type. Some methods check local state first and show an alert without sending anything. Where a
 * caller passes a done callback, it runs after the reply has been stored, so it can read the new
 * state. The start-up steps of both events are registered when the program loads.
 */
#include "Game/Holiday/ActivityHolidayCommand.h"

#include "Game/Common/PushRead.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/Any.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/ResultCode.h"
#include "framework/net/TransportRetry.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace P = ProtoMessage;

namespace {

// Each event decodes its own message; the holder takes the first event's (holidayAsFirst). A blocking request
// shows the waiting animation unless it says otherwise; none shows the dimming mask.
template <class First, class Copy, class F>
void post(HolidayCommand* owner, HolidayEventId event, const std::string& path, Tavrel::HttpForm form, F on_reply,
          GameService::LocalFailCallBack fail = {}, bool block = true, bool animate = true) {
    // on_reply is compiled for both message types, since the event is known only at run time; this
    // is why callers pass generic lambdas and may use only fields that both types have. With block
    // false the animation stays off, although animate defaults to true.
    if (event == HolidayEventId::HOLIDAY)
        GameService::HttpPost<First>(path, form, {owner, [on_reply](const First& reply) { on_reply(reply); }},
                                     std::move(fail), block, false, block && animate);
    else
        GameService::HttpPost<Copy>(path, form, {owner, [on_reply](const Copy& reply) { on_reply(reply); }},
                                    std::move(fail), block, false, block && animate);
}

// For replies without a message to decode. The callback receives no data, so a caller that needs
// the values it sent has to capture them.
void postPlain(HolidayCommand* owner, const std::string& path, Tavrel::HttpForm form, std::function<void()> on_reply,
               bool block = true, bool animate = true) {
    GameService::HttpPost(path, form, {owner, [on_reply] { on_reply(); }}, {}, block, false, block && animate);
}

// The start-up steps of both events, under the names the login list gives them.
const bool kSteps = [] {
    // The constant exists for its initializer, which registers the steps during static
    // initialization. The lambdas capture just the id and look the event up when the step runs, so
    // no HolidayEvent is touched this early.
    for (HolidayEventId id : {HolidayEventId::HOLIDAY, HolidayEventId::COPY}) {
        const bool first = id == HolidayEventId::HOLIDAY;
        const std::string command = first ? "ActivityHolidayCommand." : "ActivityHolidayCopyCommand.";
        const std::string proxy = first ? "ActivityHolidayProxy." : "ActivityHolidayCopyProxy.";
        LoginStartup::add(command + "RequestCustomGiftSelected",
                          [id] { HolidayEvent::get(id).command.RequestCustomGiftSelected({}); });
        LoginStartup::add(proxy + "RegisterCustomGiftConfig",
                          [id] { HolidayEvent::get(id).proxy.RegisterCustomGiftConfig(); });
        // The event's name appears in the method part here as well: the second event registers
        // "ActivityHolidayCopyCommand.InitActivityHolidayCopyGetWeekInfo". A name that differs
        // from the login list's would not be matched to its step.
        LoginStartup::add(command + (first ? "InitActivityHolidayGetWeekInfo" : "InitActivityHolidayCopyGetWeekInfo"),
                          [id] { HolidayEvent::get(id).command.InitGetWeekInfo(); });
        LoginStartup::add(command + "RequestCelebrationInfo",
                          [id] { HolidayEvent::get(id).command.RequestCelebrationInfo(); });
    }
    return true;
}();

}  // namespace

HolidayCommand& holidayCommand(HolidayEventId event) { return HolidayEvent::get(event).command; }

void HolidayCommand::requestConfig(Done done) {
    HolidayEventId event = _event;
    // The retry calls this method again with the same done, so the caller is still told when a
    // later attempt succeeds.
    GameService::LocalFailCallBack retry{
        this, [this, done](ServerShared::ResultCode code, const std::string&) {
            // A transport failure (or an unreadable reply) is tried again quietly.
            Tavrel::retryAfterTransportFailure(code, {this, [this, done] { requestConfig(done); }});
            return false;
        }};
    post<P::MsgConfigActivityHolidayResult, P::MsgConfigActivityHolidayCopyResult>(
        this, event, holidayVariant(event).path("get_config"), UserSession::packHttpParam(),
        [event, done](const auto& reply) {
            // Both message types become one HolidayConfigReply here, not the first event's message
            // as in the other replies. The config is filled before done runs.
            HolidayEvent::get(event).config.FromMsg(HolidayConfigReply::From(reply));
            if (done) done();
        },
        std::move(retry), false);
}

// Also serves as the refresh after an exchange. It does not block, and unlike requestConfig it
// sets no retry of its own.
void HolidayCommand::requestInfo(Done done) {
    HolidayEventId event = _event;
    post<P::MsgActivityHolidayInfoResult, P::MsgActivityHolidayCopyInfoResult>(
        this, event, holidayVariant(event).path("get_info"), UserSession::packHttpParam(),
        [event, done](const auto& reply) {
            HolidayEvent::get(event).proxy.onInfoGet(holidayAsFirst<P::MsgActivityHolidayInfoResult>(reply));
            if (done) done();
        },
        {}, false);
}

void HolidayCommand::requestGetLoginReward(int32_t day) {
    HolidayEventId event = _event;
    // Refused locally until enough days are counted: with login_count 3, day 3 is sent and day 4
    // gives the alert.
    if (HolidayEvent::get(event).proxy.login_count < day)
        return Utils::alertCode(ServerShared::ResultCode::ACTIVITY_HOLIDAY_LOGIN_NOT_ENOUGH);
    postPlain(this, holidayVariant(event).path("get_login_reward"), UserSession::packHttpParam({{"day", day}}),
              [event, day] { HolidayEvent::get(event).proxy.onLoginRewardGet(day); });
}

// The reply brings no new counts, so success loads the whole event info again and the proxy is
// updated from that.
void HolidayCommand::requestExchangeGoods(int32_t cfg_id, int32_t count) {
    postPlain(this, holidayVariant(_event).path("exchange"),
              UserSession::packHttpParam({{"cfg_id", cfg_id}, {"count", count}}), [this] { requestInfo({}); });
}

// Changes the reminder flag of one exchange entry on the server; as with an exchange, the proxy
// learns of it through the reloaded info.
void HolidayCommand::requestExchangeGoodsRemind(int32_t cfg_id, bool remind) {
    postPlain(this, holidayVariant(_event).path("exchange_remind"),
              UserSession::packHttpParam({{"cfg_id", cfg_id}, {"remind", remind}}), [this] { requestInfo({}); });
}

void HolidayCommand::RequestGetExchangeScore(int32_t cfg_id) {
    HolidayEventId event = _event;
    // Blocks while it waits but shows no waiting animation, as the last two arguments say.
    postPlain(
        this, holidayVariant(event).path("get_summon_score_exchange"), UserSession::packHttpParam({{"cfg_id", cfg_id}}),
        [event] { HolidayEvent::get(event).proxy._OnGetExchangeScore(); }, true, false);
}

void HolidayCommand::RequestGetWeekInfo() {
    HolidayEventId event = _event;
    post<P::MsgActivityHolidayWeekResult, P::MsgActivityHolidayCopyWeekResult>(
        this, event, holidayVariant(event).path("get_week_info"), UserSession::packHttpParam(),
        [event](const auto& reply) { HolidayEvent::get(event).proxy.OnWeekInfo(reply.if_been_hava()); }, {}, false);
}

// The notice's argument is not needed; a new day simply means the week info has to be asked for
// again.
void HolidayCommand::_onWeekDayChange(const engine::Any&) { RequestGetWeekInfo(); }

void HolidayCommand::InitGetWeekInfo() {
    // The start-up step can run more than once. The flag keeps the day-change observer to a single
    // attachment: the first call attaches it, and later calls go straight to the request.
    if (_week_attached) return RequestGetWeekInfo();
    _week_attached = true;
    Observer::getInstance().attach(ObserverCode::DAY_CHANGE, {this, &HolidayCommand::_onWeekDayChange}, true);
}

// Uses the default blocking request with its animation, so the purchase is answered before the
// player goes on.
void HolidayCommand::RequestBuyHeiwuZhuanshi(int32_t cfg_id) {
    HolidayEventId event = _event;
    post<P::MsgSellGiftByGoldResult, P::MsgSellGiftByGoldCopyResult>(
        this, event, holidayVariant(event).path("sell_gift_by_gold"), UserSession::packHttpParam({{"cfg_id", cfg_id}}),
        [event](const auto& reply) {
            HolidayEvent::get(event).proxy.OnBuyHeiwuZhuanshiLibao(holidayAsFirst<P::MsgSellGiftByGoldResult>(reply));
        });
}

// Runs in the background as a start-up step, so it neither blocks nor animates.
void HolidayCommand::RequestCelebrationInfo() {
    HolidayEventId event = _event;
    post<P::MsgActivityHolidayCelebrationInfo, P::MsgActivityHolidayCopyCelebrationInfo>(
        this, event, holidayVariant(event).path("get_celebration_info"), UserSession::packHttpParam(),
        [event](const auto& reply) {
            HolidayEvent::get(event).proxy.OnGetCelebrationInfo(
                holidayAsFirst<P::MsgActivityHolidayCelebrationInfo>(reply));
        },
        {}, false);
}

// Row and column together name the cell to buy. The proxy takes the result from the reply and not
// from these arguments, and done follows once it is stored.
void HolidayCommand::RequestBuyCelebration(int32_t row_index, int32_t col_index, Done done) {
    HolidayEventId event = _event;
    post<P::MsgActivityHolidayCelebrationIndex, P::MsgActivityHolidayCopyCelebrationIndex>(
        this, event, holidayVariant(event).path("bug_celebration"),
        UserSession::packHttpParam({{"row_index", row_index}, {"col_index", col_index}}),
        [event, done](const auto& reply) {
            HolidayEvent::get(event).proxy.OnBuyCelebration(
                holidayAsFirst<P::MsgActivityHolidayCelebrationIndex>(reply));
            if (done) done();
        });
}

// Tests from the cheapest answer on: an unknown offer is rejected, then the purchase limit is
// checked, then the score. The first test that fails decides which alert the player sees.
void HolidayCommand::RequestDropShopBuy(int32_t cfg_id, int32_t count) {
    using Code = ServerShared::ResultCode;
    HolidayEvent& event = HolidayEvent::get(_event);
    const HolidayDropShopRow* offer = event.config.dic__cfg_id__drop_shop_config.find(cfg_id);
    if (!offer) return Utils::alertCode(Code::REJECT);
    if (!event.proxy.CheckDropShopBuy(cfg_id, count, (*offer)->count_max()))
        return Utils::alertCode(Code::ACTIVITY_HOLIDAY_DROP_SHOP_COUNT_LIMIT);
    // At 30 points each, 4 pieces cost 120: a score of 119 is refused and exactly 120 passes.
    const int32_t cost = (*offer)->score_need() * count;
    if (event.proxy.summon_score_by_drop_now < cost)
        return Utils::alertCode(Code::ACTIVITY_HOLIDAY_DROP_SHOP_SCORE_NOT_ENOUGH);
    // The callback takes the id and looks the event up again when the reply comes. It also
    // receives the cost worked out above, so the proxy books the same amount that was checked.
    HolidayEventId id = _event;
    postPlain(this, event.variant.path("drop_summon_score_buy"),
              UserSession::packHttpParam({{"cfg_id", cfg_id}, {"count", count}}),
              [id, cfg_id, count, cost] { HolidayEvent::get(id).proxy.OnDropShopBuy(cfg_id, count, cost); });
}

void HolidayCommand::RequestCustomGiftSelected(Done done) {
    HolidayEventId event = _event;
    // This address and the one for setting a choice are taken whole from the variant and do not go
    // through path().
    post<P::MsgActivityHolidayCustomGiftsResult, P::MsgActivityHolidayCopyCustomGiftsResult>(
        this, event, holidayVariant(event).custom_selected, UserSession::packHttpParam(),
        [event, done](const auto& reply) {
            HolidayEvent::get(event).proxy.InitCustomSelects(
                holidayAsFirst<P::MsgActivityHolidayCustomGiftsResult>(reply));
            if (done) done();
        });
}

// Stores the choice locally only after the server has accepted it. Both strings arrive as
// references and are captured by value, because the caller's strings may be gone by the time of
// the reply.
void HolidayCommand::RequestSetCustomGift(int32_t config_id, const std::string& first, const std::string& second,
                                          Done done) {
    HolidayEventId event = _event;
    postPlain(this, holidayVariant(event).custom_set_selected,
              UserSession::packHttpParam(
                  {{"config_id", config_id}, {"first_selecting", first}, {"second_selecting", second}}),
              [event, config_id, first, second, done] {
                  HolidayEvent::get(event).proxy.SetCustomSelect(config_id, first, second);
                  if (done) done();
              });
}

void HolidayCommand::RequestChallengeBoss(int32_t boss_id) {
    HolidayEventId event = _event;
    // A copy, so filling it from the battle line-up below does not change the team saved in the
    // proxy. The line-up is used only when no team is saved, and the variant decides which of the
    // two hero lists it comes from.
    std::vector<std::string> team = HolidayEvent::get(event).proxy.lst_challenge_boss_hid;
    if (team.empty()) {
        const HeroProxy& heroes = HeroProxy::getInstance();
        for (const HeroRef& hero : holidayVariant(event).boss_team_by_position ? heroes.getHeroListInBattleByPosition()
                                                                               : heroes.getHeroListInBattle())
            if (hero) team.push_back(hero->hid);
    }
    bool any = false;
    std::string joined;
    // Empty entries keep their place in the text, so "a", "" and "c" become "a||c" and the third
    // hero remains third.
    for (std::size_t i = 0; i < team.size(); ++i) {
        if (i) joined += "|";
        joined += team[i];
        any = any || !team[i].empty();
    }
    // Stops a team without a single hero, whether the list is empty or holds nothing but empty
    // entries; the length of the joined text would not show this, as two empty entries give "|".
    if (!any) return Prompt::autoAlert(Lang::get("HERO_NOT_IN_BATTLE"));
    post<P::MsgActivityHolidayChallengeBossResult, P::MsgActivityHolidayCopyChallengeBossResult>(
        this, event, holidayVariant(event).path("challenge_boss"),
        UserSession::packHttpParam({{"team", joined}, {"boss_id", boss_id}}),
        [event, boss_id](const auto& reply) {
            // The boss id comes from the request, so the proxy can tell which fight the reply
            // belongs to.
            HolidayEvent::get(event).proxy.ChallengeBossSuccCallBack(
                boss_id, holidayAsFirst<P::MsgActivityHolidayChallengeBossResult>(reply));
        },
        {}, false);
}

// Blocks until the reply arrives, which holds off a second tap, but leaves out the waiting
// animation.
void HolidayCommand::BuyFreeGift(int32_t gift_id) {
    HolidayEventId event = _event;
    post<P::MsgBuyFreeDayGiftResult, P::MsgActivityHolidayCopyBuyFreeDayGiftResult>(
        this, event, holidayVariant(event).path("buy_free_gift"), UserSession::packHttpParam({{"gift_id", gift_id}}),
        [event](const auto& reply) {
            HolidayEvent::get(event).proxy.OnBuyFreeGift(holidayAsFirst<P::MsgBuyFreeDayGiftResult>(reply));
        },
        {}, true, false);
}
