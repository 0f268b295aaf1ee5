/*
 * Keeps the last state the server sent and passes it on in a fixed order: a reply replaces info,
 * then runs the caller's callback, then tells the listeners. The first state is requested at
 * login. CheckRedDot compares the stored state with the step table and the player's gold, without
 * a request.
 */
#include "Game/Summon/LuckyCatManager.h"

#include <algorithm>

#include "Game/Login/LoginStartup.h"
#include "Game/Player/User.h"
#include "Game/Summon/LuckyCatConfig.h"
#include "Game/TimedEvent/EventManager.h"
#include "framework/net/GameService.h"

namespace {
const bool kLoginStep =
    LoginStartup::add("LuckyCatManager.ReloadInfo", [] { LuckyCatManager::Instance().ReloadInfo(); });
constexpr bool kBlock = false, kMask = false, kAnimation = false;
}  // namespace

void LuckyCatManager::ReloadInfo(engine::Callback<void()> callback) {
    GameService::HttpPost<ProtoMessage::MsgLuckyCatInfo>("lobby/out/get_lucky_cat_info", User::packHttpParam(),
                                                         {this,
                                                          [this, callback](const ProtoMessage::MsgLuckyCatInfo& r) {
                                                              info = r;
                                                              callback();
                                                              _Notify();
                                                          }},
                                                         {}, kBlock, kMask, kAnimation);
}

void LuckyCatManager::Handle(int step, engine::Callback<void(int)> callback) {
    GameService::HttpPost<ProtoMessage::MsgLuckyCatHandleResult>(
        "lobby/out/lucky_cat_handle", User::packHttpParam({{"step", step}}),
        {this,
         [this, callback](const ProtoMessage::MsgLuckyCatHandleResult& r) {
             info = r.info();
             callback(r.award());
             _Notify();
         }},
        {}, kBlock, kMask, kAnimation);
}

bool LuckyCatManager::CheckRedDot() const {
    if (!EventManager::Instance().IsEventOpen(kEventId) || !info) return false;
    // After step 4 the row of step 5 is looked up; past the last step there is no row and the dot
    // stays off.
    auto next = LuckyCatStepConfig::Find(info->step() + 1);
    return next && User::gold >= next->cost;
}

void LuckyCatManager::AddDataListener(InfoListener listener) {
    // A listener whose owner is gone would otherwise match a new owner built at the same address and keep it out.
    std::erase_if(_listeners, [](const InfoListener& kept) { return !kept.alive(); });
    // A listener already in the list is not added again, so it is called once for each new state.
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(std::move(listener));
}

void LuckyCatManager::RemoveDataListener(const InfoListener& listener) { std::erase(_listeners, listener); }

void LuckyCatManager::_Notify() {
    if (!info) return;
    // The copy lets a listener add or remove entries while it is being called, which would
    // otherwise invalidate the loop's iterators. Such changes count from the next notification.
    auto listeners = _listeners;
    for (const auto& listener : listeners) listener(*info);
}
