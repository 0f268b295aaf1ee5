// The friend and blacklist holders: replies act on the uid they carry, the request and chat red dots, the
// friend cap, the silent own-uid checks, the handler lists, the friend list order, and the mail link check.

#include <gtest/gtest.h>

#include "Game/Friend/BlacklistProxy.h"
#include "Game/Friend/FriendConfig.h"
#include "Game/Friend/FriendEvent.h"
#include "Game/Friend/FriendHooks.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Friend/ui/FriendScreens.h"
#include "Game/Mail/ui/MailScreens.h"
#include "Game/Player/User.h"
#include "Game/Player/tests/PlayerTestKit.h"
#include "UserProtocol.pb.h"
#include "framework/net/NetWaitingUI.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using namespace ProtoMessage;

namespace {

// The name is derived from the uid, so uid 2 is named P2 and a changed name is easy to tell apart.
MsgFriendBaseModel player(const std::string& uid, int64_t fight = 0) {
    MsgFriendBaseModel p;
    p.set_uid(uid);
    p.set_name("P" + uid);
    p.set_fight_value(fight);
    return p;
}

// The defaults give an online friend with no unread chat, so a case spells out just what it tests.
MsgFriendModel mate(const std::string& uid, bool online = true, int64_t fight = 0, bool chat = false) {
    MsgFriendModel f;
    *f.mutable_user_info() = player(uid, fight);
    f.set_online(online);
    f.set_chat_red_point(chat);
    return f;
}

MsgFriendRequestModel asking(const std::string& uid) {
    MsgFriendRequestModel r;
    *r.mutable_user_info() = player(uid);
    return r;
}

// Without a name the entry keeps the one player() derived; a given name lets a case tell a
// replaced entry from the old one.
MsgBlacklistModel blocked(const std::string& uid, const std::string& name = "") {
    MsgBlacklistModel b;
    *b.mutable_user_info() = player(uid);
    if (!name.empty()) b.mutable_user_info()->set_name(name);
    return b;
}

// Reduces a list to its uids in order, so one comparison checks membership, order and doubles
// together.
std::vector<std::string> uids(const std::vector<MsgFriendModel>& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f.user_info().uid());
    return out;
}

// With no sub key it asks for the node itself, as for the request dot; for chat dots the sub key
// is the friend's uid.
bool shown(std::string_view type, std::string_view sub = {}) {
    return Tavrel::RedDotManager::instance().isShown(type, sub);
}

// Records how often the holder's events fire. The uids of sent requests are kept in order, since
// that event carries one.
struct Calls : engine::Object {
    int friends = 0, requests = 0, removed = 0;
    std::vector<std::string> requested;
    void onFriends() { ++friends; }
    void onRequests() { ++requests; }
    void onRemoved() { ++removed; }
    void onRequested(const std::string& uid) { requested.push_back(uid); }
};

// Starts each case from emptied lists with fresh counters and toasts, because gtest builds a new
// fixture object per case while the holders are shared singletons.
class Friends : public ::testing::Test {
  protected:
    void SetUp() override {
        uitest::setUp();
        uitest::addPromptTemplates();
        Prompt::observeToasts([this](const std::string& text) { toasts.push_back(text); });
        // The player's own uid here; the lookup case passes the same 7 to show that it is stopped.
        User::uid = "7";
        // Empties the lists and starts the three-second timer for the summary, which one case
        // below waits for. The counters are attached afterwards.
        proxy().initialize();
        proxy().OnGetFriendInfoSucc.add({&calls, &Calls::onFriends});
        proxy().OnGetFriendRequestInfoSucc.add({&calls, &Calls::onRequests});
        proxy().OnRemoveFriendSucc.add({&calls, &Calls::onRemoved});
        proxy().OnRequestToBeFriendSucc.add({&calls, &Calls::onRequested});
    }
    // The toast observer outlives the case: it goes with the case that set it.
    void TearDown() override { Prompt::observeToasts({}); }
    static FriendProxy& proxy() { return FriendProxy::getInstance(); }
    static BlacklistProxy& blacklist() { return BlacklistProxy::getInstance(); }
    // Every summary carries one incoming request from 50, so a case can check that BeRequests is
    // filled while its dot stays dark.
    MsgFriendAllInfoResult summary(std::initializer_list<MsgFriendModel> friends,
                                   std::initializer_list<MsgBlacklistModel> blocks = {}) {
        MsgFriendAllInfoResult msg;
        for (const auto& f : friends) *msg.add_friends() = f;
        for (const auto& b : blocks) *msg.add_blacklists() = b;
        *msg.add_be_requests() = asking("50");
        return msg;
    }
    Calls calls;
    std::vector<std::string> toasts;
};

TEST_F(Friends, TheSummaryReplacesTheListsAndTheBlacklist) {
    // The login reply lists bare uids, so 9 counts as blocked although there is no entry to show
    // for it.
    MsgLobbyUserInfoResult login;
    login.add_blacklists("9");
    blacklist().onGetBlacklistInfo(login);
    EXPECT_TRUE(blacklist().InBlacklist("9"));  // from the login reply, before any entry is known
    EXPECT_TRUE(blacklist().Entries().empty());

    // The new blacklist replaces the old one and is not merged with it: 9 goes and 3 comes in.
    proxy().onFriendAllInfo(summary({mate("1"), mate("2")}, {blocked("3")}));
    EXPECT_EQ(uids(proxy().Friends), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(proxy().BeRequests.size(), 1u);
    EXPECT_FALSE(blacklist().InBlacklist("9"));
    EXPECT_TRUE(blacklist().InBlacklist("3"));
    // Several lists changed, but the friend event fired once.
    EXPECT_EQ(calls.friends, 1);
    // The summary does not light the request dot.
    EXPECT_FALSE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__REQUEST));

    // A summary without blacklist entries empties the blacklist; it does not mean unchanged.
    proxy().onFriendAllInfo(summary({mate("1")}));
    EXPECT_EQ(blacklist().UidCount(), 0u);
}

TEST_F(Friends, TheSummaryAfterLoginLeavesInputFreeWhileTheFriendsTabBlocksIt) {
    // The login's summary comes on its own a few seconds later: whatever the player taps meanwhile must land.
    auto& waiting = Tavrel::NetWaitingUI::getInstance();
    // Latches over the whole wait, so a block lasting a single frame is still caught.
    bool blocked = false;
    // 240 frames, four seconds at 60 a second, run past the three-second delay so that the summary
    // call falls inside the loop.
    for (int i = 0; i < 4 * 60; ++i) {
        uitest::frames(1);
        blocked = blocked || waiting.refCount() > 0;
    }
    EXPECT_FALSE(blocked);
    // Asked for by the player, it blocks input until the answer.
    FriendCommand::GetFriendAllInfoRequest();
    // Checked with no frame in between, so the block must be up as soon as the call is posted.
    EXPECT_TRUE(waiting.IsShow());
}

TEST_F(Friends, ChatDotsArePostedAfterTheFirstSummaryOnly) {
    // The first summary posts a dot state for both friends: on for 1, off for 2.
    proxy().onFriendAllInfo(summary({mate("1", true, 0, true), mate("2")}));
    EXPECT_TRUE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "1"));
    EXPECT_FALSE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "2"));
    // The flags are swapped in the second summary, yet the dots keep their first state, because
    // chat dots are read from the first one alone.
    proxy().onFriendAllInfo(summary({mate("1"), mate("2", true, 0, true)}));
    EXPECT_TRUE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "1"));
    EXPECT_FALSE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "2"));

    // A private line from a friend lights that friend's dot; one from a stranger changes nothing.
    proxy().SetChatRedPoint("2");
    // 99 is not in Friends, so the call returns before posting. For 2 the entry already carries
    // the flag, and SetChatRedPoint posts the dot all the same.
    proxy().SetChatRedPoint("99");
    EXPECT_TRUE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "2"));
    EXPECT_FALSE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "99"));
}

TEST_F(Friends, ReadingAFriendsChatClearsTheDotBeforeTheReplyAndOnlyOnce) {
    playertest::Server server;
    proxy().onFriendAllInfo(summary({mate("1", true, 0, true), mate("2")}));
    proxy().ConsumeChatRedPoint("1");
    // No frames have run yet, so the cleared dot and flag cannot come from a reply.
    EXPECT_FALSE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__CHAT, "1"));
    EXPECT_FALSE(proxy().GetFriend("1")->chat_red_point());
    // These three calls must send nothing: the flag of 1 is already cleared, 2 never had one, and
    // 99 is no friend.
    proxy().ConsumeChatRedPoint("1");
    proxy().ConsumeChatRedPoint("2");
    proxy().ConsumeChatRedPoint("99");
    playertest::settle();
    auto seen = server.requests("lobby/out/consume_chat_red_point");
    // An assertion that stops the case, because front() on an empty list would be undefined.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen.front().body.find("target_uid=1"), std::string::npos);
}

TEST_F(Friends, TheChatButtonsReachTheChatsConversations) {
    playertest::Server server;
    // Goes through the hooks, not the chat commands, so it fails if the chat did not register: an
    // empty hook sends nothing and the count below would be 0.
    FriendHooks::openPrivateChat("2");
    FriendHooks::removePrivateChat("3");
    playertest::settle();
    ASSERT_EQ(server.requests("lobby/out/chat_get_private_message").size(), 1u);
    EXPECT_NE(server.requests("lobby/out/chat_get_private_message").front().body.find("uid_private=2"),
              std::string::npos);
    ASSERT_EQ(server.requests("lobby/out/remove_chat_private_message").size(), 1u);
}

TEST_F(Friends, RepliesActOnTheUidTheyCarry) {
    // Two entries share uid 1 to show that one removal takes out one entry: 1, 1, 2 becomes 1, 2.
    proxy().onFriendAllInfo(summary({mate("1"), mate("1"), mate("2")}));
    MsgRemoveFriendResult removed;
    removed.set_uid_friend("1");
    proxy().onRemoveFriend(removed);
    EXPECT_EQ(uids(proxy().Friends), (std::vector<std::string>{"1", "2"}));  // the first of two only
    EXPECT_EQ(calls.removed, 1);

    MsgRequestToBeFriendResult sent;
    sent.set_uid_friend("5");
    proxy().onRequestToBeFriend(sent);
    // The same reply twice leaves one entry in Requests but is announced twice, as the two lines
    // below check.
    proxy().onRequestToBeFriend(sent);
    EXPECT_EQ(proxy().Requests, std::vector<std::string>{"5"});
    EXPECT_EQ(calls.requested, (std::vector<std::string>{"5", "5"}));
}

TEST_F(Friends, TheRequestDotGoesOutWithTheLastRequest) {
    MsgFriendRequestInfoResult list;
    *list.add_be_requests() = asking("50");
    *list.add_be_requests() = asking("51");
    // Unlike the summary, this reply lights the request dot.
    proxy().onFriendRequestInfo(list);
    EXPECT_TRUE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__REQUEST));

    MsgAgreeToBeFriendResult agreed;
    agreed.set_uid_friend("50");
    *agreed.mutable_friend_() = mate("50");
    // Accepting 50 makes a friend and leaves the request from 51, so the dot has to stay on.
    proxy().onAgreeToBeFriend(agreed);
    EXPECT_TRUE(proxy().ContainFriend("50"));
    EXPECT_TRUE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__REQUEST));

    MsgRefuseToBeFriendResult refused;
    refused.set_uid_friend("51");
    // This removes the last request, and the dot goes out with it.
    proxy().onRefuseToBeFriend(refused);
    EXPECT_TRUE(proxy().BeRequests.empty());
    EXPECT_FALSE(shown(Tavrel::RedDotNodes::FRIEND_DIALOG__REQUEST));

    // An accept reply without the friend still removes the request.
    proxy().onFriendRequestInfo(list);
    // Both requests are back at this point. The reply names 51 but carries no friend, so one
    // request is left and no friend is added.
    MsgAgreeToBeFriendResult bare;
    bare.set_uid_friend("51");
    proxy().onAgreeToBeFriend(bare);
    EXPECT_EQ(proxy().BeRequests.size(), 1u);
    EXPECT_FALSE(proxy().ContainFriend("51"));
}

TEST_F(Friends, AFullListRefusesARequestWithAToast) {
    playertest::Server server;
    auto& cap = FriendConfig::Instance();
    // The config object is shared by the whole test program, so its cap is saved here and put back
    // at the end.
    const int32_t configured = cap.friend_max_count;
    cap.friend_max_count = 2;
    // Two friends against a cap of 2: the check is at-or-above, so the list already counts as
    // full.
    proxy().onFriendAllInfo(summary({mate("1"), mate("2")}));
    FriendCommand::RequestToBeFriend("5");
    playertest::settle();
    EXPECT_EQ(toasts, std::vector<std::string>{Lang::get("FRIEND_COUNT_MAX")});
    // The toast must be a translated text; this comparison fails if the key itself was shown.
    EXPECT_NE(toasts.front(), "FRIEND_COUNT_MAX");
    EXPECT_TRUE(server.requests("lobby/out/reqeust_to_be_friend").empty());

    // With one friend under the cap of 2, the same call goes out, which shows that the refusal
    // came from the count.
    proxy().onFriendAllInfo(summary({mate("1")}));
    FriendCommand::RequestToBeFriend("5");
    playertest::settle();
    EXPECT_EQ(server.requests("lobby/out/reqeust_to_be_friend").size(), 1u);
    cap.friend_max_count = configured;
}

TEST_F(Friends, NoLookupOfTheOwnOrAnEmptyUid) {
    playertest::Server server;
    FriendCommand::GetOtherUserInfo("");
    FriendCommand::GetOtherUserInfo("7");
    FriendCommand::GetOtherUserHeroInfo("7", "h1");
    FriendProxy::getInstance().GetOhterUserInfoByTeamCidStr("7", "1|2");
    playertest::settle();
    // Nothing may be sent to any path, and the toast check shows that the lookups are stopped
    // silently.
    EXPECT_TRUE(server.http.seen().empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Friends, ARefusedBlockChangesNothing) {
    playertest::Server server;
    // The server answers this path with result code 4 in place of a success.
    server.refuse("lobby/out/add_to_blacklist", 4);
    int added = 0;
    struct Owner : engine::Object {
        int* n;
        void on() { ++*n; }
    } owner;
    owner.n = &added;
    // The owner is local to this case while the blacklist holder outlives it, so the handler is
    // taken off again at the end.
    blacklist().OnAddToBlacklistSucc.add({&owner, &Owner::on});
    FriendCommand::AddToBlacklist("8");
    playertest::settle();
    // Confirms that the call did go out, so the unchanged blacklist below is due to the refusal
    // and not to a call that was never made.
    EXPECT_EQ(server.requests("lobby/out/add_to_blacklist").size(), 1u);
    EXPECT_FALSE(blacklist().InBlacklist("8"));
    EXPECT_EQ(added, 0);
    blacklist().OnAddToBlacklistSucc.remove({&owner, &Owner::on});
}

TEST(Blacklist, EntriesKeepTheirOrderAndOneEntryPerPlayer) {
    auto& b = BlacklistProxy::getInstance();
    std::vector<MsgBlacklistModel> list{blocked("1"), blocked("2"), blocked("3")};
    // This case has no fixture, so the reset also clears whatever earlier cases left in the shared
    // holder.
    b.ResetBlacklist(list);
    // Adding a uid that is already there replaces its entry in place: the count stays 3 and 2
    // keeps index 1 under its new name.
    b.AddToBlackList(blocked("2", "Renamed"));
    ASSERT_EQ(b.Entries().size(), 3u);
    EXPECT_EQ(b.Entries()[1].user_info().name(), "Renamed");
    b.RemoveFromBlacklist("1");
    // An unknown uid is ignored, which the later count would reveal.
    b.RemoveFromBlacklist("missing");
    EXPECT_FALSE(b.InBlacklist("1"));
    EXPECT_EQ(b.Entries().front().user_info().uid(), "2");
    // An entry without its player has no uid to be filed under.
    b.AddToBlackList(MsgBlacklistModel{});
    // Three entries less the removed 1 leave 2 and 3; the entry without a player adds nothing.
    EXPECT_EQ(b.UidCount(), 2u);
    EXPECT_FALSE(b.InBlacklist(""));
}

TEST(FriendEvents, AHandlerIsHeldOnceAndOneRemovedDuringACallIsNotCalled) {
    struct Owner : engine::Object {
        FriendEvent<>* event = nullptr;
        std::vector<std::string> log;
        // Removes the handler due next and then itself, while the event is still going through its
        // copy of the list.
        void first() {
            log.push_back("first");
            event->remove({this, &Owner::second});
            event->remove({this, &Owner::first});
        }
        void second() { log.push_back("second"); }
    } owner;
    FriendEvent<> event;
    owner.event = &event;
    event.add({&owner, &Owner::first});
    // A handler equals another with the same owner and method, so three adds leave two handlers.
    event.add({&owner, &Owner::first});
    event.add({&owner, &Owner::second});
    EXPECT_EQ(event.size(), 2u);
    event();
    // The copy still holds second, but the event looks each handler up in the live list before
    // calling it, so second is skipped.
    EXPECT_EQ(owner.log, std::vector<std::string>{"first"});
    EXPECT_TRUE(event.empty());
}

TEST(FriendList, OnlineFirstThenStrongerFirstKeepingTies) {
    std::vector<MsgFriendModel> list{mate("a", false, 900), mate("b", true, 100), mate("c", true, 500),
                                     mate("d", false, 900), mate("e", true, 100)};
    // Online friends lead whatever their strength: c with 500, then b and e with 100 each, ahead
    // of a and d with 900. Equal ones keep their input order, b before e and a before d, so the
    // sort has to be stable.
    EXPECT_EQ(uids(PanelFriendsUITpl::Sorted(list)), (std::vector<std::string>{"c", "b", "e", "a", "d"}));
}

TEST(MailLinks, OnlyWebPagesOpen) {
    // Pairs a link with the expected answer. Besides other schemes and a bare path, a web link
    // containing a space and an empty link are refused.
    struct Case {
        const char* href;
        bool opens;
    } cases[] = {
        {"https://corvala.example/news", true}, {"http://corvala.example", true},
        {"file:///etc/passwd", false},          {"market://details?id=x", false},
        {"javascript:alert(1)", false},         {"/usr/bin/xterm", false},
        {"https://x.example/a b", false},       {"", false},
    };
    // The link is streamed into the message so that a failure names its case.
    for (const auto& c : cases) EXPECT_EQ(MailLinkAllowed(c.href), c.opens) << c.href;
}

}  // namespace
