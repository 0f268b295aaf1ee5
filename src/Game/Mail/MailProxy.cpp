/*
 * Keeps the player's mails in memory and brings them up to date from server replies. MailCommand
 * sends the requests; their replies go to MailProxy, which stores the records, tells its observers
 * and then recomputes the red dot. A full list is sorted and replaces the old one, while a reply
 * about one mail changes only that entry. A new-mail push or a finished batch leads to a fresh
 * fetch of the whole list.
 */
#include "Game/Mail/MailProxy.h"

#include <algorithm>

#include "CommonProtocol.pb.h"
#include "Game/Common/PushRead.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/UserSession.h"
#include "engine/core/StartOverInstance.h"
#include "framework/core/TextSplit.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/net/NotifyService.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "platform/GameSDKManager.h"

using namespace ProtoMessage;

namespace {
constexpr uint32_t kGiftCodeReason = 132;

// Initialising this constant registers the startup step, so the constant is needed although
// nothing reads it.
const bool kStartup = LoginStartup::add("MailCommand.initialize", [] { MailCommand::initialize(); });

MailProxy& proxy() { return MailProxy::getInstance(); }

std::string clientLang() { return Tavrel::uiHost().systemLanguage(); }

void onNewMailNotify(Tavrel::NetData& data) { MailCommand::onNewMailPush(data.readString()); }

// A read mail still counts while its items are unclaimed: attachment "1:1:5" with gained false
// gives true, and claiming it gives false. A deleted mail does not count, whatever its other
// flags.
bool needsAttention(const MsgCoreMailInfo& m) {
    return !m.deleted() && (!m.readed() || (!m.attachment().empty() && !m.gained()));
}
}  // namespace

MailProxy& MailProxy::getInstance() {
    return engine::instanceUntilStartOver<MailProxy>([] { return new MailProxy; });
}

// Must stay a strict ordering for the sort: two mails with the same read flag and send time
// compare false both ways, and stable_sort then keeps them in the server's order.
bool MailProxy::_sortMail(const MsgCoreMailInfo& x, const MsgCoreMailInfo& y) {
    if (x.readed() != y.readed()) return !x.readed();
    return x.send_time() > y.send_time();
}

// A mail as a reply sends it, its attachment read where it enters: the items that cannot be shown are left out, and
// an attachment of none ("|||") is no attachment, so the mail asks for no claim and is not marked unclaimed.
MailRef MailProxy::_stored(const MsgCoreMailInfo& info) {
    // Works on a copy, so the reply's own record stays unchanged.
    auto mail = std::make_shared<MsgCoreMailInfo>(info);
    if (mail->attachment().empty()) return mail;
    std::string items = ThingFactory::SoundThingText(mail->attachment(), "mail reply, attachment");
    const auto pieces = Tavrel::splitViews(items, '|');
    // "|||" splits into empty pieces only and becomes an empty text. The red dot and delete-all
    // test the attachment just for emptiness, so leftover bars would count as items.
    if (std::all_of(pieces.begin(), pieces.end(), [](std::string_view piece) { return piece.empty(); })) items.clear();
    mail->set_attachment(items);
    return mail;
}

void MailProxy::updateMail(const google::protobuf::RepeatedPtrField<MsgCoreMailInfo>& infos) {
    std::vector<MailRef> list;
    list.reserve(infos.size());
    for (const auto& info : infos) list.push_back(_stored(info));
    std::stable_sort(list.begin(), list.end(), [](const MailRef& a, const MailRef& b) { return _sortMail(*a, *b); });
    // The new list is in place before observers are told, so a listener that reads mail_list()
    // sees the new state.
    _mail_list = std::move(list);
    _observer.update(OBSERVER_MAIL_UPDATE_LIST);
    _CheckRedDot();
}

// The entry keeps its position even if its read flag changed; the order is next worked out when a
// full list arrives. An id that is not in the list is ignored, without an event.
void MailProxy::updateMail(const MsgCoreMailInfo& info) {
    auto it = std::find_if(_mail_list.begin(), _mail_list.end(),
                           [&](const MailRef& m) { return m->mail_id() == info.mail_id(); });
    if (it == _mail_list.end()) return;
    if (info.deleted())
        _mail_list.erase(it);
    else
        *it = _stored(info);
    _observer.update(OBSERVER_MAIL_UPDATE_ITEM, info.mail_id());
    _CheckRedDot();
}

// The event carries the text without a mail id, so a listener has to know which mail it asked for.
void MailProxy::getContent(const MsgLobbyGetMailContentResult& msg) {
    _observer.update(OBSERVER_MAIL_CONTENT_UPDATE, msg.content());
    _CheckRedDot();
}

MailRef MailProxy::getMail(int64_t mail_id) const {
    for (const auto& m : _mail_list)
        if (m->mail_id() == mail_id) return m;
    return nullptr;
}

void MailProxy::ReadedMail(int64_t mail_id) {
    auto it =
        std::find_if(_mail_list.begin(), _mail_list.end(), [&](const MailRef& m) { return m->mail_id() == mail_id; });
    // Returning early for a mail already read makes OnReadedMail fire once per record. The flag is
    // set on the shared record itself, so a screen holding it sees the change.
    if (it == _mail_list.end() || (*it)->readed()) return;
    (*it)->set_readed(true);
    OnReadedMail(mail_id);
}

void MailProxy::show(const MailRef& mail) { _observer.update(OBSERVER_MAIL_SHOW, mail); }

// Remembers the last undeleted mail while walking the list. With 1, 2, 3 (deleted), 4: next after
// 2 reaches 4 while 2 is remembered and returns 4; previous of 4 returns the remembered 2. An id
// not in the list, such as -1, falls through to the wrap, giving the first mail for next and the
// last for previous.
MailRef MailProxy::stepMail(const std::vector<MailRef>& list, int64_t mail_id, bool next) {
    if (list.size() < 2) return nullptr;
    MailRef remembered;
    for (const auto& m : list) {
        if (m->deleted()) continue;
        if (next) {
            if (remembered && remembered->mail_id() == mail_id) return m;
        } else if (m->mail_id() == mail_id && remembered) {
            return remembered;
        }
        remembered = m;
    }
    // Past either end: previous wraps to the last entry, next to the first.
    return next ? list.front() : list.back();
}

void MailProxy::showPreMail(int64_t mail_id) {
    if (MailRef mail = stepMail(_mail_list, mail_id, false)) show(mail);
}

void MailProxy::showNextMail(int64_t mail_id) {
    if (MailRef mail = stepMail(_mail_list, mail_id, true)) show(mail);
}

std::string MailProxy::joinIds(const std::vector<int64_t>& ids) {
    std::string text;
    for (int64_t id : ids) text += std::to_string(id) + "|";
    return text;
}

// Takes read mails with nothing left to claim. Of 101 (read, no items), 102 (read, unclaimed
// items), 103 (read, claimed) and 104 (unread), it sends "101|103|".
void MailProxy::batchDeleteAll() {
    std::vector<int64_t> ids;
    for (const auto& m : _mail_list)
        if (!m->deleted() && m->readed() && (m->attachment().empty() || m->gained())) ids.push_back(m->mail_id());
    if (ids.empty()) return Prompt::autoAlert(Lang::get("MAIL_NO_READEDANDGAINED"));
    MailCommand::batchOperateMail(MailCommand::MAIL_OPERATE_DELETE, joinIds(ids));
}

// Tests only the gained flag, so mails without items are sent too; the toast appears when every
// undeleted mail is marked gained.
void MailProxy::batchGetRewardAll() {
    std::vector<int64_t> ids;
    for (const auto& m : _mail_list)
        if (!m->deleted() && !m->gained()) ids.push_back(m->mail_id());
    if (ids.empty()) return Prompt::autoAlert(Lang::get("MAIL_NO_REWARD"));
    MailCommand::batchOperateMail(MailCommand::MAIL_OPERATE_GET_REWARD, joinIds(ids));
}

bool MailProxy::_ifHasNoReadedOrNoGained() const {
    return std::any_of(_mail_list.begin(), _mail_list.end(), [](const MailRef& m) { return needsAttention(*m); });
}

// Posts the result either way, so the same call lights the dot and clears it.
void MailProxy::_CheckRedDot() {
    Tavrel::RedDotManager::instance().postEvent(Tavrel::RedDotNodes::TOP_INFO__MAIL, _ifHasNoReadedOrNoGained(), "",
                                                "");
}

// --- requests ---

void MailCommand::initialize() {
    if (_init) return;
    _init = true;
    Tavrel::NotifyService::RegisterNotify(ServerShared::ProcDefination::LOBBY_NOTIFY_MAIL_HAVE_NEW, {&onNewMailNotify});
    fetchMailList();
    GameService::HttpPost<MsgResultCodeOnly>("lobby/out/check_delay_mail", UserSession::packHttpParam(), {}, {}, false,
                                             false, false);
}

void MailCommand::onNewMailPush(const std::string& text) {
    MsgResultCodeNewMail msg;
    // A payload that cannot be read ends here, with no report and no fetch.
    if (!Utils::readPushOrAlert(text, msg)) return;
    if (msg.reason_id() == kGiftCodeReason)
        GameSDKManager::getInstance().ReportGameEvent("custom_social", "share", "1");
    fetchMailList();
}

void MailCommand::fetchMailList() {
    GameService::HttpPost<MsgMailListResult>(
        "lobby/out/fetch_mail_list", UserSession::packHttpParam({{"client_lang", clientLang()}}),
        {&proxy(), [](const MsgMailListResult& r) { proxy().updateMail(r.infos()); }}, {}, false, false, false);
}

void MailCommand::getMailContent(int64_t mail_id) {
    GameService::HttpPost<MsgLobbyGetMailContentResult>(
        "lobby/out/get_mail_content",
        UserSession::packHttpParam({{"mail_id", std::to_string(mail_id)}, {"client_lang", clientLang()}}),
        {&proxy(), &MailProxy::getContent}, {}, true, false, true);
}

void MailCommand::getMailReward(int64_t mail_id) {
    GameService::HttpPost<MsgMailInfoResult>(
        "lobby/out/get_mail_reward", UserSession::packHttpParam({{"mail_id", std::to_string(mail_id)}}),
        {&proxy(), [](const MsgMailInfoResult& r) { proxy().updateMail(r.info()); }}, {}, true, false, true);
}

// The mail leaves the list only if the record in the reply is marked deleted; otherwise the record
// is just replaced.
void MailCommand::deleteMail(int64_t mail_id) {
    GameService::HttpPost<MsgMailInfoResult>(
        "lobby/out/delete_mail", UserSession::packHttpParam({{"mail_id", std::to_string(mail_id)}}),
        {&proxy(), [](const MsgMailInfoResult& r) { proxy().updateMail(r.info()); }}, {}, true, false, true);
}

// The list in the reply is not used: its arrival triggers a new fetch, which updates the mailbox
// and the dot.
void MailCommand::batchOperateMail(int32_t operate, const std::string& mail_ids) {
    GameService::HttpPost<MsgMailListResult>(
        "lobby/out/batch_operate_mail",
        UserSession::packHttpParam({{"operate", std::to_string(operate)}, {"mail_ids", mail_ids}}),
        {&proxy(), [](const MsgMailListResult&) { fetchMailList(); }}, {}, true, false, true);
}
