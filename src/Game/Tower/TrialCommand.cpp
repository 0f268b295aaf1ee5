/*
 * Sends the trial's requests and routes their replies into TrialProxy, whose stored stage,
 * difficulty and refresh count also decide whether a request may go out. A refused call shows a
 * toast and posts nothing. Choosing a difficulty and refreshing post only from the OK callback of
 * a dialog, so their checks run when the dialog is asked for, not when it is confirmed. Apart from
 * the fight, the requests share one reply type and one handler.
 */
#include "Game/Tower/TrialCommand.h"

#include "Game/GiftPack/CustomGiftProxy.h"
#include "Game/Player/User.h"
#include "Game/Tower/TrialProxy.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
TrialProxy& trial() { return TrialProxy::getInstance(); }

GameService::SuccessCallBack<ProtoMessage::MsgTrialInfoResult> onInfo() {
    return {&trial(), &TrialProxy::onGetTrialInfo};
}

void postBlocking(const std::string& path, Tavrel::HttpForm fields) {
    GameService::HttpPost<ProtoMessage::MsgTrialInfoResult>(path, User::packHttpParam(std::move(fields)), onInfo(), {},
                                                            true, false, true);
}

void toast(const char* key) { Prompt::autoAlert(Lang::get(key)); }
}  // namespace

void TrialCommand::requestTrialInfo() {
    GameService::HttpPost<ProtoMessage::MsgTrialInfoResult>("lobby/out/trial_get_info", User::packHttpParam(), onInfo(),
                                                            {}, false, false, false);
}

// A difficulty can be picked only while the stored one is 0, and up to difficulty_max: with a
// maximum of 2, asking for 3 is refused, and so is asking for 1 during a run at 2.
void TrialCommand::selectTrialDifficulty(int32_t difficulty) {
    if (difficulty > trial().difficulty_max || trial().difficulty != 0) return toast("TRIAL_DIFFICULTY_CANNOT_SELECT");
    Prompt::OKCancel options;
    // Captured by value, because the callback runs after this function has returned.
    options.ok_click_callback = {&trial(), [difficulty] {
                                     postBlocking("lobby/out/trial_select_difficulty", {{"difficulty", difficulty}});
                                 }};
    Prompt::alertOKCancel(
        Lang::format("TRIAL_DIFFICULTY_SELECT_CONFIRM", Lang::get("TRIAL_DIFFICULTY_" + std::to_string(difficulty))),
        options);
}

void TrialCommand::requestTrialFight(int32_t stage, const std::string& team) {
    if (stage != trial().stage) return toast("TRIAL_STAGE_WRONG");
    // Set before the post so that it already holds when the reply arrives.
    CustomGiftProxy::setCanNotify(false, true);
    GameService::HttpPost<ProtoMessage::MsgTrialFightResult>("lobby/out/trial_fight",
                                                             User::packHttpParam({{"stage", stage}, {"team", team}}),
                                                             {&trial(), &TrialProxy::onGetTrialFightInfo},
                                                             {&trial(),
                                                              [](GameService::ResultCode, const std::string&) {
                                                                  // A failed request never reaches
                                                                  // onGetTrialFightInfo, so the values set before the
                                                                  // post are reversed here.
                                                                  CustomGiftProxy::setCanNotify(true, false);
                                                                  return false;
                                                              }},
                                                             true, false, true);
}

void TrialCommand::getTrialReward(int32_t stage) {
    if (stage != trial().stage) return toast("TRIAL_STAGE_WRONG");
    postBlocking("lobby/out/trial_get_reward", {{"stage", stage}});
}

void TrialCommand::requestTrialSweep() { postBlocking("lobby/out/trial_sweep", {}); }

void TrialCommand::requestTrialRefresh() {
    // With a trial_count of 3 and a refresh_count of 1, two are left and the dialog opens; at 3
    // used, the toast follows. A missing VIP row also ends in the toast, since refreshesLeft() is
    // then 0.
    if (trial().refreshesLeft() > 0) {
        Prompt::OKCancel options;
        options.ok_click_callback = {&trial(), [] { postBlocking("lobby/out/trial_refresh", {}); }};
        Prompt::alertOKCancel(Lang::get("TRIAL_REFRESH_CONFIRM"), options);
        return;
    }
    toast(User::vip_level() <= 5 ? "TRIAL_REFRESH_COUNT_MAX_VIP_0_5" : "TRIAL_REFRESH_COUNT_MAX");
}
