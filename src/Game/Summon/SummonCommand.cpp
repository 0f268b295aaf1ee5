/*
 * Sends the summon requests and hands their place replies to SummonProxy. Config comes before
 * info, since the config reply starts the info request. An activity summon enters through
 * RequestActivitySummon, others through RequestSummon, which checks the relic room and may ask for
 * confirmation; both end in sendSummon, where the summon is posted. Other code joins in through
 * AddListener and SetRelicRoom, whose entries live in function-local statics for the rest of the
 * process.
 */
#include "Game/Summon/SummonCommand.h"

#include <memory>
#include <vector>

#include "Game/Common/GuideSignals.h"
#include "Game/Common/PushRead.h"
#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Player/UserSession.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Summon/SummonConfigManager.h"
#include "Game/Summon/SummonProxy.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

using ProtoMessage::MsgSummonConfigResult;
using ProtoMessage::MsgSummonInfoResult;
using ServerShared::SummonPlaceID;
using ServerShared::SummonType;

namespace {

// Replies and confirmations outlive any screen; the proxy lives for the process and owns them.
SummonProxy& owner() { return SummonProxy::getInstance(); }

void applyPlaces(const MsgSummonInfoResult& reply) { SummonProxy::getInstance().UpdateSummonPlaceInfo(reply); }

// A function-local static is built on first use, so another source file can add its listener
// during static initialisation, whatever order the files are initialised in.
std::vector<SummonCommand::Listener>& listeners() {
    static std::vector<SummonCommand::Listener> all;
    return all;
}

SummonCommand::RelicRoom& relicRoom() {
    // Null until SetRelicRoom is called; RequestSummon then applies no relic limit.
    static SummonCommand::RelicRoom room = nullptr;
    return room;
}

void onSummonDone(int32_t place_id, int32_t summon_count, const MsgSummonInfoResult& reply) {
    // Listeners run before the reply is applied, so the places they read from SummonProxy are
    // still those from before this summon. RequestSummonInfo works the other way round and applies
    // the reply first.
    for (const auto& listener : listeners())
        if (listener.summoned) listener.summoned(place_id, summon_count);
    applyPlaces(reply);
    HeroSkinCommand::RequestHeroSkinInfo();
}

void sendSummon(Tavrel::HttpForm form, int32_t place_id, int32_t summon_count, SummonCommand::Action success_action,
                SummonCommand::Action fail_action) {
    // Set before the request leaves; the failure handler below passes the opposite pair.
    CustomGiftProxy::setCanNotify(false, true);
    SummonProxy& proxy = SummonProxy::getInstance();
    // RequestActivitySummon sets its type before the call gets here, and overwriting it would lose
    // that; any other value left from before becomes NORMAL_SUMMON.
    if (proxy.summon_type != SummonType::ACTIVITY_SUMMON) proxy.summon_type = SummonType::NORMAL_SUMMON;
    GameService::HttpPost<MsgSummonInfoResult>(
        SummonCommand::PATH_SUMMON, UserSession::packHttpParam(std::move(form)),
        {&owner(),
         [place_id, summon_count, success_action](const MsgSummonInfoResult& reply) {
             // The caller's action comes ahead of the listeners and the place update, so it too
             // sees the old places.
             if (success_action) success_action();
             onSummonDone(place_id, summon_count, reply);
         }},
        {&owner(),
         [fail_action](ServerShared::ResultCode code, const std::string& msg) {
             if (fail_action) fail_action();
             CustomGiftProxy::setCanNotify(true, false);
             return GuideSignals::onHttpFail(code, msg);
         }},
        true, true, true);
}

struct EventNames {
    SummonPlaceID place;
    const char* one;
    const char* ten;
};

constexpr EventNames kEventNames[] = {
    {SummonPlaceID::PLACE_ID_1, "normal_gacha_cost", "normal_gacha_cost10"},
    {SummonPlaceID::PLACE_ID_2, "advanced_gacha_cost", "advanced_gacha_cost10"},
    {SummonPlaceID::PLACE_ID_3, "elite_gacha_cost", "elite_gacha_cost10"},
    {SummonPlaceID::PLACE_ID_4, "epic_gacha_cost", "epic_gacha_cost10"},
    {SummonPlaceID::PLACE_ID_5, "legend_gacha_cost", "legend_gacha_cost10"},
};

}  // namespace

// The constant result lets the call initialise a namespace-scope variable, the way the managers
// register their login steps.
bool SummonCommand::AddListener(Listener listener) {
    listeners().push_back(listener);
    return true;
}

bool SummonCommand::SetRelicRoom(RelicRoom room) {
    relicRoom() = room;
    return true;
}

void SummonCommand::RequestSummonConfig() {
    GameService::HttpPost<MsgSummonConfigResult>(PATH_CONFIG, UserSession::packHttpParam(),
                                                 {&owner(),
                                                  [](const MsgSummonConfigResult& reply) {
                                                      SummonConfigManager::FromMsg(reply);
                                                      // Asked for only from the config reply, so the
                                                      // places are applied with the config already read.
                                                      RequestSummonInfo();
                                                  }},
                                                 {}, false, false, false);
}

void SummonCommand::RequestSummonInfo() {
    GameService::HttpPost<MsgSummonInfoResult>(PATH_INFO, UserSession::packHttpParam(),
                                               {&owner(),
                                                [](const MsgSummonInfoResult& reply) {
                                                    applyPlaces(reply);
                                                    for (const auto& listener : listeners())
                                                        if (listener.placesLoaded) listener.placesLoaded();
                                                }},
                                               {}, false, false, false);
}

void SummonCommand::RequestWishSet(int32_t place_id, int32_t cfg_id) {
    GameService::HttpPost<MsgSummonInfoResult>(
        PATH_WISH_SET, UserSession::packHttpParam({{"place_id", place_id}, {"cfg_id", cfg_id}}),
        {&owner(),
         [](const MsgSummonInfoResult& reply) {
             applyPlaces(reply);
             Observer::getInstance().update(ObserverCode::TREVI_FOUNTAIN_SET_BIG_BONUS);
         }},
        {}, true, true, true);
}

void SummonCommand::RequestSummon(int32_t place_id, int32_t summon_count, int32_t gold_count, bool alert, bool isneedup,
                                  int32_t discount_goods_id, Action success_action, Action fail_action) {
    if (place_id == ServerShared::toInt(SummonPlaceID::PLACE_ID_RELIC)) {
        // The first call yields the stored function and the second asks it for the room left. With
        // room for 5, a summon of 10 is refused before anything is sent, and neither action runs;
        // with room for 10 it goes through.
        if (relicRoom() && relicRoom()() < summon_count)
            return Utils::alertCode(ServerShared::ResultCode::RELIC_COUNT_MAX);
    }
    // The form says whether gold is used but not how much; gold_count itself only picks the branch
    // and fills the confirmation text.
    Tavrel::HttpForm form{{"place_id", place_id},
                          {"summon_count", summon_count},
                          {"use_gold", gold_count > 0},
                          {"discount_goods_id", discount_goods_id}};
    // A summon without gold is sent at once, whatever alert says.
    if (gold_count <= 0) {
        sendSummon(std::move(form), place_id, summon_count, success_action, fail_action);
        // Does not depend on the reply: the event is reported as soon as the request has been
        // handed over. Summons paid with gold return without reaching it.
        SendSummonEvent(place_id, summon_count, isneedup);
        return;
    }
    if (!alert) return sendSummon(std::move(form), place_id, summon_count, success_action, fail_action);
    Prompt::OKCancel options;
    // The prompt is answered after this function has returned, so the lambda holds its own copies
    // of the form and both actions. It is the only path to sendSummon here: until the player
    // confirms, nothing is posted and summon_type is not touched by sendSummon.
    options.ok_click_callback = {&owner(), [form, place_id, summon_count, success_action, fail_action] {
                                     sendSummon(form, place_id, summon_count, success_action, fail_action);
                                 }};
    Prompt::alertOKCancel(Lang::format("SUMMON_GOLD_CONFIRM", gold_count), std::move(options));
}

void SummonCommand::RequestActivitySummon(int32_t place_id, int32_t summon_count, int32_t gold_count, bool alert,
                                          bool isneedup, int32_t discount_goods_id) {
    SummonPlaceInfo& place = SummonProxy::getInstance().GetSummonPlaceInfo(place_id);
    // Checked before summon_type changes, so a closed place leaves the type as it was.
    if (!place.IfOpen()) return Prompt::autoAlert(Lang::get("ACTIVITY_SUMMON_TIME_END"));
    SummonProxy::getInstance().summon_type = SummonType::ACTIVITY_SUMMON;
    RequestSummon(place_id, summon_count, gold_count, alert, isneedup, discount_goods_id);
}

void SummonCommand::ReceiveGift(int32_t place_id) {
    GameService::HttpPost<MsgSummonInfoResult>(PATH_RECEIVE_GIFT, UserSession::packHttpParam({{"place_id", place_id}}),
                                               {&applyPlaces}, {}, true, true, true);
}

// Reports nothing unless isneedup is set and the place has a row in kEventNames; a place without
// one falls out of the loop silently.
void SummonCommand::SendSummonEvent(int32_t place_id, int32_t count, bool isneedup) {
    if (!isneedup) return;
    for (const auto& names : kEventNames) {
        if (ServerShared::toInt(names.place) != place_id) continue;
        // Any count other than 1 takes the ten name: PLACE_ID_2 with a count of 1 reports
        // advanced_gacha_cost, with 10 advanced_gacha_cost10.
        GameSDKManager::getInstance().ReportGameEvent("custom_money_change", count == 1 ? names.one : names.ten, "1");
        return;
    }
}
