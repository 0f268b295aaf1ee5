/*
 * Posts the relic requests to the game server and hands the replies to the RelicProxy store.
 * Requests sent with postChange block input while they run, those sent with postQuiet don't, and
 * both add the session parameters to the form. A reply handler updates the store before it opens a
 * screen, shows a toast or sends an event, so whatever reacts finds the new data there.
 */
#include "Game/Relic/RelicCommand.h"

#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/RelicScreens.h"
#include "framework/net/GameService.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
using ProtoMessage::MsgRelicChangedResult;

// The constants exist so that add() runs at static initialisation; the requests go out when the
// lambdas are called.
const bool kInfoStep = LoginStartup::add("RelicCommand.RequestInfo", [] { RelicCommand::RequestInfo(); });
const bool kResetStep =
    LoginStartup::add("RelicCommand.RequestUserRelicResetData", [] { RelicCommand::RequestUserRelicResetData(); });

RelicProxy& store() { return RelicProxy::getInstance(); }

// The plain handler for replies that need nothing beyond the store update, and the default of
// postChange.
GameService::SuccessCallBack<MsgRelicChangedResult> applyChanges() {
    return {&store(), [](const MsgRelicChangedResult& result) { store().OnUpdateInfo(result); }};
}

// A change request: input blocked with the waiting animation.
void postChange(const std::string& path, Tavrel::HttpForm fields,
                GameService::SuccessCallBack<MsgRelicChangedResult> done = applyChanges()) {
    GameService::HttpPost<MsgRelicChangedResult>(path, UserSession::packHttpParam(std::move(fields)), std::move(done),
                                                 {}, true, false, true);
}

// A reset-screen request: input stays free.
template <class T>
void postQuiet(const std::string& path, Tavrel::HttpForm fields, GameService::SuccessCallBack<T> done) {
    GameService::HttpPost<T>(path, UserSession::packHttpParam(std::move(fields)), std::move(done), {}, false, false,
                             false);
}
}  // namespace

namespace RelicCommand {

// The full list goes through the same handler as any single change.
void RequestInfo() { postChange("lobby/out/relic_get_info", {}); }

void DressRelic(const std::string& hid, const std::string& relic_id) {
    postChange("lobby/out/relic_dress", {{"hid", hid}, {"relic_id", relic_id}});
}

void UndressRelic(const std::string& relic_id) { postChange("lobby/out/relic_undress", {{"relic_id", relic_id}}); }

void StrengthenRelic(const std::string& relic_id_to, const std::string& relic_ids_from) {
    // Taken as a copy before the request, so that the store update in the reply can't alter the
    // values shown as "before".
    RelicInfoPtr before = store().GetRelicCopy(relic_id_to);
    if (!before) return;
    postChange("lobby/out/relic_strengthen", {{"relic_id_to", relic_id_to}, {"relic_ids_from", relic_ids_from}},
               {&store(), [before, relic_id_to](const MsgRelicChangedResult& result) {
                    store().OnUpdateInfo(result);
                    // Looked up again after the update; if the target is no longer in the store,
                    // no screen opens.
                    if (RelicInfoPtr after = store().GetRelic(relic_id_to))
                        Tavrel::openScreen(RelicStrengthenSuccessScreen{before, after});
                }});
}

// Unlike StrengthenRelic this checks no target before sending, and it reports success once for the
// whole batch.
void StrengthenRelics(const std::string& relic_ids) {
    postChange("lobby/out/relics_strengthen", {{"relic_ids", relic_ids}},
               {&store(), [](const MsgRelicChangedResult& result) {
                    store().OnUpdateInfo(result);
                    Prompt::autoAlert(Lang::get("RELIC_AUTO_STRENGTHEN_SUCCESS"));
                }});
}

void RequestUserRelicResetData() {
    postQuiet<ProtoMessage::MsgUserRelicResetInfo>(
        "lobby/out/get_user_relic_reset_info", {},
        {&store(), [](const ProtoMessage::MsgUserRelicResetInfo& info) { store().UpdateUserData(info); }});
}

void RequestRelicResetOperate(const std::string& relic_id) {
    postQuiet<ProtoMessage::MsgRelicResetOperateResult>(
        "lobby/out/relic_reset_operate", {{"relic_id", relic_id}},
        {&store(), [](const ProtoMessage::MsgRelicResetOperateResult& result) {
             // An unset message field reads as an empty message in protobuf, so without this test
             // a reply lacking the reset info would overwrite the stored data with defaults.
             if (result.has_user_relic_reset_info()) store().UpdateUserData(result.user_relic_reset_info());
             // The rolled attributes travel in the event; the relic itself changes with the reply
             // to RequestRelicResetSave.
             store().observer.update(RelicProxy::RESET_OPERATE_SUCCESS, engine::Any(result.random_attr()));
         }});
}

void RequestRelicResetSave(const std::string& relic_id) {
    postQuiet<MsgRelicChangedResult>("lobby/out/relic_reset_save", {{"relic_id", relic_id}}, applyChanges());
}

void RequestRelicSetOptionalAttr(const std::string& relic_id, int32_t attr_index, int32_t attr_id) {
    postQuiet<MsgRelicChangedResult>(
        "lobby/out/relic_set_optional_attr", {{"relic_id", relic_id}, {"attr_index", attr_index}, {"attr_id", attr_id}},
        {&store(), [attr_index](const MsgRelicChangedResult& result) {
             // The index is captured by value because the reply arrives after this function has
             // returned. Listeners get the index that was asked for, once the store holds the new
             // attribute.
             store().OnUpdateInfo(result);
             store().observer.update(RelicProxy::SET_OPTIONAL_ATTR_SUCCESS, engine::Any(attr_index));
         }});
}

}  // namespace RelicCommand
