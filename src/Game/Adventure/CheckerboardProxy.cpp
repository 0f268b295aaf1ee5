/*
 * Sends the exploration board's requests and keeps the latest board state the server returned.
 * CheckerboardCommand forwards to CheckerboardProxy, whose success handlers store the new state
 * before they notify observers, so listeners read current data. Small calculations on that state
 * and on the config rows, such as the current cell, recovered stamina and prices, are done
 * locally.
 */
#include "Game/Adventure/CheckerboardProxy.h"

#include "Game/Adventure/CheckerboardCommand.h"
#include "Game/Adventure/CheckerboardConfig.h"
#include "Game/Player/UserSession.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/Platform.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "update/VersionProxy.h"

using ProtoMessage::MsgCheckerboardInfoResult;
using ResultCode = ServerShared::ResultCode;

namespace {

// The five board requests share one reply type, so this helper fixes it and ties the success
// callback to the proxy.
template <class Done>
void post(const std::string& path, Tavrel::HttpForm fields, Done done, GameService::LocalFailCallBack fail = {},
          bool block = true) {
    auto& proxy = CheckerboardProxy::Instance();
    GameService::HttpPost<MsgCheckerboardInfoResult>(path, UserSession::packHttpParam(std::move(fields)),
                                                     {&proxy, std::move(done)}, std::move(fail), block, false, block);
}

}  // namespace

void CheckerboardConfig::FromRow(const Tavrel::DataRow& row) {
    row.read(0, cfg_id, type, minutes, level_low, level_high, weight, reward_str, releation_cfg_id);
    std::string once;
    row.read(8, once, _desc);
    // The flag is read as text, and just "0" turns it off; an empty cell counts as true.
    if_once = once != "0";
}

std::string CheckerboardConfig::hours(int32_t minutes) {
    constexpr int kMinutesPerHour = 60;
    std::string text = std::to_string(static_cast<double>(minutes) / kMinutesPerHour);
    // to_string writes six decimals, so 90 minutes go from "1.500000" to "1.5". The decimal point
    // stops the trimming, so 600 minutes become "10." and then "10", not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void CheckerboardProxy::UpdateCheckerboardInfo(const MsgCheckerboardInfoResult& result) {
    // Stored first because RedPoint below reads it.
    CheckerboardInfo = result.checkerboard_info();
    if (!VersionProxy::Instance().IsReview())
        Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::WELFARE_TANXIAN_RECEIVE, RedPoint());
}

void CheckerboardProxy::GetCheckerboardInfo(bool block) {
    post(
        "lobby/out/get_checkerboard_info", {},
        [this](const MsgCheckerboardInfoResult& result) {
            UpdateCheckerboardInfo(result);
            // The first reply just marks the board as loaded and sends no update; later replies
            // notify observers.
            if (!Initialize)
                Initialize = true;
            else
                observer.update(UPDATE_CHECKERBOARD_INFO);
        },
        {}, block);
}

void CheckerboardProxy::RandomCheckerboardPoint() {
    post("lobby/out/random_checkerboard_point", {},
         [this](const MsgCheckerboardInfoResult& result) {
             UpdateCheckerboardInfo(result);
             observer.update(RANDOM_CHECKERBOARD_POINT);
         },
         {this, [this](ResultCode, const std::string&) {
              // A failed roll leaves the stored board alone and sends its own event in place of
              // the roll result.
              observer.update(RANDOM_CHECKERBOARD_POINT_BTN_REFRESH);
              return true;
          }});
}

void CheckerboardProxy::ReceiveCheckerboardReward() {
    post("lobby/out/receive_checkerboard_reward", {{"package_name", Tavrel::Platform::getPackageName()}},
         [this](const MsgCheckerboardInfoResult& result) {
             UpdateCheckerboardInfo(result);
             observer.update(RECEIVE_CHECKERBOARD_REWARD);
         },
         {this, [this](ResultCode code, const std::string&) {
              // An already claimed reward has its own event; other failure codes send none from
              // here.
              if (code == ResultCode::CHECKERBOARD_REWARD_HAS_GOT) observer.update(CHECKERBOARD_HAS_RECEVIE_REWARD);
              return false;
          }});
}

void CheckerboardProxy::GiveUpCheckerboardReward() {
    post("lobby/out/giveup_checkerboard_reward", {}, [this](const MsgCheckerboardInfoResult& result) {
        UpdateCheckerboardInfo(result);
        observer.update(GIVEUP_CHECKERBOARD_REWARD);
    });
}

void CheckerboardProxy::BuyCheckerboardStamina(int count) {
    post("lobby/out/buy_cherboard_stamina", {{"count", count}}, [this](const MsgCheckerboardInfoResult& result) {
        UpdateCheckerboardInfo(result);
        observer.update(BUY_CHECKERBOARD_STAMINA);
    });
}

int32_t CheckerboardProxy::CfgId() const {
    if (!CheckerboardInfo) return 0;
    // Positions count from 1: position 5 reads index 4. Position 0 or one past the list yields 0,
    // the same result as having no board.
    const int32_t index = CheckerboardInfo->position() - 1;
    if (index < 0 || index >= CheckerboardInfo->grid_list_size()) return 0;
    return CheckerboardInfo->grid_list(index);
}

bool CheckerboardProxy::RedPoint() const {
    if (!CheckerboardInfo) return false;
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    const int64_t stamina = CheckerboardInfo->stamina();
    if (stamina >= global.CHECKERBOARD_DEFAULT_STAMINA) return true;
    const int64_t period = global.CHECKERBOARD_STAMINA_RECOVER_SECONDS;
    // Counts whole recovery periods since refresh_time without asking the server. With a default
    // of 10, stamina 7 and a period of 600, 1850 seconds add 3 and light the dot; 1799 add 2 and
    // do not. A period of 0 or less adds nothing and avoids dividing by zero.
    const int64_t periods = period > 0 ? (Tavrel::TimeUtil::now() - CheckerboardInfo->refresh_time()) / period : 0;
    return stamina + periods >= global.CHECKERBOARD_DEFAULT_STAMINA;
}

// Steps forward round the ring, wrapping past the last cell. Equal positions count as a full lap
// of kCells, not 0.
int32_t CheckerboardProxy::Distance(int32_t from, int32_t to) { return to > from ? to - from : kCells - from + to; }

int64_t CheckerboardProxy::StaminaPrice(int32_t bought, int32_t count) {
    int64_t price = 0;
    // The price rises by 10 after every six units: numbers 0 to 5 cost 10, 6 to 11 cost 20. With 5
    // bought, two more cost 10 + 20 = 30. The 64-bit sum keeps bought + count from overflowing.
    for (int64_t k = bought; k < int64_t{bought} + count; ++k) price += 10 + 10 * (k / 6);
    return price;
}

void CheckerboardCommand::initialize() {
    // Initialize is set by the reply, not by sending, so a call made while the first request is
    // pending sends another.
    if (!CheckerboardProxy::Instance().Initialize) Instance().RequestGetCheckerboardInfo(false);
}

void CheckerboardCommand::RequestGetCheckerboardInfo(bool block) {
    CheckerboardProxy::Instance().GetCheckerboardInfo(block);
}
void CheckerboardCommand::RequestRandomCheckerboardPoint() { CheckerboardProxy::Instance().RandomCheckerboardPoint(); }
void CheckerboardCommand::RequestReceiveCheckerboardReward() {
    CheckerboardProxy::Instance().ReceiveCheckerboardReward();
}
void CheckerboardCommand::RequestGiveUpCheckerboardReward() {
    CheckerboardProxy::Instance().GiveUpCheckerboardReward();
}
void CheckerboardCommand::RequestBuyCheckerboardStamina(int count) {
    // The count is sent as given; the price from StaminaPrice is not part of the request.
    CheckerboardProxy::Instance().BuyCheckerboardStamina(count);
}
