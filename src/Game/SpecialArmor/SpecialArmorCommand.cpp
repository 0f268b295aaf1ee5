/*
 * Sends the dress, undress and devour requests and routes the answers to the player's data. Dress
 * and undress replies and the change push carry the same list message, so they all end in
 * SpecialArmorProxy::SyncArmor. The devour reply is a user sync block and goes through
 * User::SyncData instead. Nothing here changes the store ahead of the server's answer.
 */
#include "Game/SpecialArmor/SpecialArmorCommand.h"

#include "ArmorProtocol.pb.h"
#include "BlendProtocol.pb.h"
#include "Game/Player/User.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "framework/core/Observer.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"

namespace {

using ProtoMessage::MsgSpecialArmorListResult;

// {"a", "b"} gives "a|b" and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : "|") + id;
    return text;
}

void postChange(const std::string& path, Tavrel::HttpForm fields) {
    GameService::HttpPost<MsgSpecialArmorListResult>(
        path, User::packHttpParam(std::move(fields)),
        {&SpecialArmorProxy::getInstance(),
         [](const MsgSpecialArmorListResult& result) { SpecialArmorProxy::getInstance().SyncArmor(&result); }},
        {}, true, false, true);
}

}  // namespace

void SpecialArmorCommand::initialize() {
    // The flag belongs to the class, not to a store object, so a second round of login data does
    // not register the push again.
    if (_init) return;
    _init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_SPECIAL_ARMOR_CHANGE,
                                          {[](Tavrel::NetData& data) {
                                              MsgSpecialArmorListResult result;
                                              Tavrel::NetUtil::parseFromHttpStr(data.readString(), result);
                                              SpecialArmorProxy::getInstance().SyncArmor(&result);
                                          }});
}

void SpecialArmorCommand::DressSpecialArmor(const std::string& hid, const std::string& armor_ids) {
    // The vector overload relies on this check too, since an empty vector joins to an empty text.
    if (armor_ids.empty()) return;
    postChange("lobby/out/dress_special_armor", {{"hid", hid}, {"armor_ids", armor_ids}});
}

void SpecialArmorCommand::DressSpecialArmor(const std::string& hid, const std::vector<std::string>& armor_id_list) {
    DressSpecialArmor(hid, joined(armor_id_list));
}

void SpecialArmorCommand::UndressSpecialArmor(const std::string& armor_ids) {
    postChange("lobby/out/undress_special_armor", {{"armor_ids", armor_ids}});
}

void SpecialArmorCommand::UndressSpecialArmor(const std::vector<std::string>& armor_id_list) {
    UndressSpecialArmor(joined(armor_id_list));
}

void SpecialArmorCommand::devourArmorSpecial(const std::string& armor_ids_from, const std::string& armor_id_to) {
    GameService::HttpPost<ProtoMessage::MsgUserSyncData>(
        "lobby/out/devour_special_armor",
        User::packHttpParam({{"armor_ids_from", armor_ids_from}, {"armor_id_to", armor_id_to}}),
        {&SpecialArmorProxy::getInstance(),
         [](const ProtoMessage::MsgUserSyncData& block) {
             // The block is handed over before the event goes out, so that listeners to the devour
             // event do not read the data from before it.
             User::SyncData(&block);
             Observer::getInstance().update(ObserverCode::ARMOR_SPECIAL_DEVOUR);
         }},
        {}, true, false, true);
}
