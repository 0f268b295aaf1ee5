#pragma once
// The mailbox as the server last sent it, in display order (unread first, then newest first), and the actions on
// it. The server makes every mail; the player reads, claims attachments and deletes.
//
//   MailProxy::getInstance().observer().attach(MailProxy::OBSERVER_MAIL_UPDATE_LIST, {this, &MailUIDialog::onList});
//   MailCommand::getMailReward(mail->mail_id());   // the reply replaces that mail in place
//
// Records are shared: a screen that holds one keeps it alive while the list is replaced under it, and looks the
// mail up again by id to see the current state.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Friend/FriendEvent.h"
#include "MailProtocol.pb.h"
#include "engine/core/Object.h"
#include "framework/core/Observer.h"

using MailRef = std::shared_ptr<ProtoMessage::MsgCoreMailInfo>;

class MailProxy : public engine::Object {
  public:
    // Codes of this holder's own bus.
    static constexpr int OBSERVER_MAIL_UPDATE_LIST = 1;
    static constexpr int OBSERVER_MAIL_UPDATE_ITEM = 2;     // payload: the mail id (int64_t)
    static constexpr int OBSERVER_MAIL_CONTENT_UPDATE = 3;  // payload: the content text (std::string)
    static constexpr int OBSERVER_MAIL_SHOW = 4;            // payload: the mail the letter steps to (MailRef)

    static MailProxy& getInstance();

    Observer& observer() { return _observer; }
    const std::vector<MailRef>& mail_list() const { return _mail_list; }
    // A mail was marked read here (no request goes out for it).
    FriendEvent<int64_t> OnReadedMail;

    void updateMail(const google::protobuf::RepeatedPtrField<ProtoMessage::MsgCoreMailInfo>& infos);
    void updateMail(const ProtoMessage::MsgCoreMailInfo& info);
    void getContent(const ProtoMessage::MsgLobbyGetMailContentResult& msg);
    MailRef getMail(int64_t mail_id) const;
    void ReadedMail(int64_t mail_id);
    // Steps the content dialog; -1 when it shows no mail.
    void showPreMail(int64_t mail_id);
    void showNextMail(int64_t mail_id);
    // The mail that previous (next false) or next shows after the given one; none with fewer than two mails.
    static MailRef stepMail(const std::vector<MailRef>& list, int64_t mail_id, bool next);
    void batchDeleteAll();
    void batchGetRewardAll();

    // The list order: true when x comes before y.
    static bool _sortMail(const ProtoMessage::MsgCoreMailInfo& x, const ProtoMessage::MsgCoreMailInfo& y);
    static MailRef _stored(const ProtoMessage::MsgCoreMailInfo& info);
    bool _ifHasNoReadedOrNoGained() const;
    void _CheckRedDot();
    // "101|102|": each id followed by the bar.
    static std::string joinIds(const std::vector<int64_t>& ids);

  private:
    void show(const MailRef& mail);
    std::vector<MailRef> _mail_list;
    Observer _observer;
};

class MailCommand {
  public:
    static constexpr int32_t MAIL_OPERATE_READ = 1;
    static constexpr int32_t MAIL_OPERATE_GET_REWARD = 2;
    static constexpr int32_t MAIL_OPERATE_DELETE = 3;

    // Once per process: the new-mail push, the first list and the delayed-mail check.
    static void initialize();
    static void fetchMailList();
    static void getMailContent(int64_t mail_id);
    static void getMailReward(int64_t mail_id);
    static void deleteMail(int64_t mail_id);
    static void batchOperateMail(int32_t operate, const std::string& mail_ids);
    static void ReadedMail(int64_t mail_id) { MailProxy::getInstance().ReadedMail(mail_id); }
    // The new-mail push's payload (Base64 text).
    static void onNewMailPush(const std::string& text);

  private:
    inline static bool _init = false;
};
