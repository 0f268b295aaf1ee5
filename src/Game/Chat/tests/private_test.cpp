// Private chat: the held conversation, the summaries, the pushes; and the bubble switch.

#include "ChatFixture.h"
#include "Game/Chat/ChatPrivateProxy.h"
#include "Game/Player/ChatBubbleManager.h"
#include "framework/core/Observer.h"

using namespace chattest;

namespace {

// Feeds server messages straight into the private chat store and the bubble manager, then checks
// the state they hold and the events they raise. The first fixture logs the sample player in,
// hooks counters to the store's events and only then delivers a conversation with 101, so its
// tests start with three lines and one fetch counted. The second delivers a bubble list with 1001
// in use; its switches go out to the scripted server, and settle() must run before an answer can
// be checked. Both sides are reached through getInstance(), so a test works on the same object its
// fixture filled.
ProtoMessage::MsgChatPrivateMessageModel privateLine(const std::string& from, const std::string& to, int32_t time,
                                                     const std::string& text, int32_t bubble = 1003) {
    ProtoMessage::MsgChatPrivateMessageModel m;
    m.set_uid_sender(from);
    m.set_uid_receiver(to);
    m.set_send_time(time);
    m.set_message(text);
    m.set_bubble_id(bubble);
    return m;
}

class Private : public ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        loginSample();
        // The user info describes the partner. The lines carry only uids, so the name shown on
        // Aria's lines has to come from here. The three lines arrive with times 5, 3, 4 so that
        // the store has to sort them.
        ProtoMessage::MsgChatGetPrivateMessageResult reply;
        reply.mutable_user_info()->set_uid("101");
        reply.mutable_user_info()->set_name("Aria");
        reply.mutable_user_info()->set_face("hero_1001.png");
        *reply.add_chats() = privateLine("101", "7", 5, "five");
        *reply.add_chats() = privateLine("7", "101", 3, "three");
        *reply.add_chats() = privateLine("101", "7", 4, "four");
        // The handlers go in before the reply is delivered; added later, they would miss the fetch
        // that the tests count as the first.
        store().OnGetPrivateMessageSucc.add({&fetched, [this] { ++fetched.count; }});
        store().OnNotifyPrivateMessageSucc.add({&notified, [this] { ++notified.count; }});
        store()._getPrivateMessage(reply);
    }
    static ChatPrivateProxy& store() { return ChatPrivateProxy::getInstance(); }
    struct Counter : engine::Object {
        int count = 0;
    } fetched, notified;
};

TEST_F(Private, AFetchedConversationIsInTimeOrderWithThePlayersOwnCurrentProfile) {
    EXPECT_EQ(texts(store().ChatList), (std::vector<std::string>{"three", "four", "five"}));
    EXPECT_EQ(fetched.count, 1);
    // Index 0 is "three", the one line sent by 7, the player. It came with bubble 1003 but takes
    // the id in use, while Aria's line at index 1 keeps its 1003.
    const ChatInfoPtr& own = store().ChatList[0];
    EXPECT_TRUE(own->if_self);
    EXPECT_EQ(own->name, User::name);
    EXPECT_EQ(own->face, User::face);
    EXPECT_EQ(own->bubble_id, ChatBubbleManager::getInstance().current_id()) << "the bubble in use, not the sent one";
    EXPECT_EQ(own->bubble_id, ChatBubbleClient::DEFAULT_ID);
    EXPECT_EQ(store().ChatList[1]->name, "Aria");
    EXPECT_EQ(store().ChatList[1]->bubble_id, 1003);
}

TEST_F(Private, APushJoinsOnlyTheConversationItBelongsTo) {
    ProtoMessage::MsgChatSendPrivateMessageResult push;
    // Code 1 marks the push as accepted, so the line from 104 is dropped for its sender alone: the
    // held partner is 101.
    push.set_result_code(1);
    *push.mutable_chat() = privateLine("104", "7", 9, "from Cyra");
    store()._onChatPrivateMessage(push);
    EXPECT_EQ(store().ChatList.size(), 3u) << "another sender's line is not shown under Aria's name";
    EXPECT_EQ(notified.count, 0);
    *push.mutable_chat() = privateLine("101", "7", 10, "from Aria");
    store()._onChatPrivateMessage(push);
    ASSERT_EQ(store().ChatList.size(), 4u);
    EXPECT_EQ(store().ChatList.back()->name, "Aria");
    EXPECT_EQ(notified.count, 1);
    // The push still holds Aria's line, which was accepted a moment ago. Only the code changes, so
    // the code alone must keep the list at 4.
    push.set_result_code(5);
    store()._onChatPrivateMessage(push);
    EXPECT_EQ(store().ChatList.size(), 4u) << "a refused push changes nothing";
}

TEST_F(Private, RemovalEmptiesTheHeldConversationAndReopensItOnlyForItsPartner) {
    ProtoMessage::MsgChatRemovePrivateMessageResult removed;
    // 104 is not the held partner, yet the list is emptied. The fetched event stays at the 1
    // counted in SetUp.
    removed.set_uid_private("104");
    store()._removePrivateMessage(removed);
    EXPECT_TRUE(store().ChatList.empty());
    EXPECT_EQ(fetched.count, 1);
    // The list is already empty here, so the second fetched event depends on the uid matching the
    // partner and not on lines being left to remove.
    removed.set_uid_private("101");
    store()._removePrivateMessage(removed);
    EXPECT_EQ(fetched.count, 2);
}

TEST_F(Private, SummariesComeNewestFirstAndCountUnread) {
    EXPECT_FALSE(store().IsHaveRed());
    ProtoMessage::MsgChatPrivateMessageNumResult summaries;
    summaries.set_result_code(1);
    // Times come as 10, 30, 20 and only 20 has an unread line. Once sorted it sits in the middle,
    // so the red mark cannot be read off the newest summary alone.
    for (int t : {10, 30, 20}) {
        auto* s = summaries.add_chatnums();
        s->set_end_send_time(t);
        s->set_no_read_num(t == 20 ? 1 : 0);
    }
    Events counts;
    ChatProxy::Instance().observer().attach(ObserverCode::UPDATE_CHAT_MESSAGE_COUNT, {&counts, &Events::on}, false);
    store()._onChatPrivateMessageNum(summaries);
    std::vector<int> order;
    for (const auto& s : store().GetPrivateMessage()) order.push_back(s.end_send_time());
    EXPECT_EQ(order, (std::vector<int>{30, 20, 10}));
    EXPECT_TRUE(store().IsHaveRed());
    EXPECT_TRUE(ChatProxy::Instance().RedPoint());
    // A default message has result code 0, which counts as refused: the event count stays at the 1
    // raised by the accepted push.
    store()._onChatPrivateMessageNum(ProtoMessage::MsgChatPrivateMessageNumResult{});
    EXPECT_EQ(counts.seen.size(), 1u) << "a refused summary push (code 0) fires nothing";
    // An accepted but empty list is real news: it clears the held summaries and is announced,
    // which makes the second event.
    ProtoMessage::MsgChatPrivateMessageNumResult none;
    none.set_result_code(1);
    store()._onChatPrivateMessageNum(none);
    EXPECT_TRUE(store().private_chat_nums.empty());
    EXPECT_EQ(counts.seen.size(), 2u);
}

TEST_F(Private, AHandlerRemovedDuringARaiseIsNotCalledAndOneAddedTwiceRunsOnce) {
    // A page that leaves while the store raises its event (an earlier handler closes it) is not called after.
    Counter leaving;
    const engine::Callback<void()> later{&leaving, [&leaving] { ++leaving.count; }};
    // The closer is added before the handler it removes, so it runs first and the removal happens
    // while the raise is still under way. It holds its own copy of the callback to remove.
    const engine::Callback<void()> closer{&notified, [later] { store().OnNotifyPrivateMessageSucc.remove(later); }};
    store().OnNotifyPrivateMessageSucc.add(closer);
    store().OnNotifyPrivateMessageSucc.add(later);
    ProtoMessage::MsgChatSendPrivateMessageResult push;
    push.set_result_code(1);
    *push.mutable_chat() = privateLine("101", "7", 9, "from Aria");
    store()._onChatPrivateMessage(push);
    EXPECT_EQ(leaving.count, 0);
    // The closer has to go first, or it would remove the handler again on the next raise and the
    // count would stay at 0.
    store().OnNotifyPrivateMessageSucc.remove(closer);
    store().OnNotifyPrivateMessageSucc.add(later);
    store().OnNotifyPrivateMessageSucc.add(later);
    store()._onChatPrivateMessage(push);
    EXPECT_EQ(leaving.count, 1) << "a handler added twice is held once";
}

TEST_F(Private, AnEmptyPrivateTextIsNotSent) {
    store().SendPrivateMessage("101", "");
    // Gives a request time to reach the server; without it the empty list would prove nothing.
    playertest::settle();
    EXPECT_TRUE(server.requests("lobby/out/chat_send_private_message").empty());
}

class Bubbles : public ChatTest {
  protected:
    void SetUp() override {
        ChatTest::SetUp();
        ProtoMessage::MsgGetChatBubbleResult list;
        list.set_current_id(1001);
        // 1002 is listed twice. The size is read after the record is added, so the second 1002 is
        // record 3 and gets expiration 77, while the first gets 0. That tells which of the two was
        // kept.
        for (int id : {1001, 1002, 1002, 1003}) {
            auto* b = list.add_bubble_infoes();
            b->set_bubble_id(id);
            b->set_is_on(id == 1001);
            b->set_expiration_time(id == 1002 && list.bubble_infoes_size() == 3 ? 77 : 0);
        }
        manager()._OnUpdateGetBubble(list);
    }
    static ChatBubbleManager& manager() { return ChatBubbleManager::getInstance(); }
    // The id must be one of the bubbles held, because the lookup result is dereferenced directly.
    bool on(int id) { return manager().all_bubbles.find(id)->msg_info.is_on(); }
    struct Counter : engine::Object {
        int count = 0;
        void hit() { ++count; }
    } done, fired;
};

TEST_F(Bubbles, TheListKeepsTheFirstOfEachIdAndTheOneInUse) {
    EXPECT_EQ(manager().all_bubbles.size(), 3u);
    EXPECT_EQ(manager().all_bubbles.find(1002)->msg_info.expiration_time(), 0) << "the first record of 1002";
    EXPECT_EQ(manager().current_id(), 1001);
    // This list holds 1002 only but names 1009 as current. The manager falls back to the default
    // id, and using_id() gives 0.
    ProtoMessage::MsgGetChatBubbleResult stray;
    stray.set_current_id(1009);
    stray.add_bubble_infoes()->set_bubble_id(1002);
    manager()._OnUpdateGetBubble(stray);
    EXPECT_EQ(manager().current_id(), ChatBubbleClient::DEFAULT_ID) << "a current id not owned: none in use";
    EXPECT_EQ(manager().using_id(), 0);
}

TEST_F(Bubbles, ASwitchTakesEffectAndIsAnnouncedBeforeTheCallback) {
    Observer::getInstance().attach(ObserverCode::SET_BUBBLE,
                                   {&fired,
                                    [this](const engine::Any&) {
                                        // Checked inside the announcement itself: the callback has
                                        // not run yet, which fixes the order of the two.
                                        EXPECT_EQ(done.count, 0);
                                        fired.hit();
                                    }},
                                   false);
    // Neither call may send or call back. The final count of 1 for the callback therefore belongs
    // to the switch to 1002 alone.
    manager().ChangeBubbleTo(1001, {&done, &Counter::hit});
    manager().ChangeBubbleTo(1009, {&done, &Counter::hit});
    playertest::settle();
    EXPECT_TRUE(server.requests("lobby/out/set_chat_bubble").empty()) << "the bubble in use, or one not owned";
    manager().ChangeBubbleTo(1002, {&done, &Counter::hit});
    // Read before settle(), so no reply has been handled: the switch shows at once and is undone
    // later if it fails.
    EXPECT_EQ(manager().current_id(), 1002) << "in use before the reply";
    playertest::settle();
    EXPECT_EQ(server.requests("lobby/out/set_chat_bubble").size(), 1u);
    EXPECT_TRUE(on(1002));
    EXPECT_FALSE(on(1001));
    EXPECT_EQ(fired.count, 1);
    EXPECT_EQ(done.count, 1);
}

TEST_F(Bubbles, ARefusedOrLostSwitchPutsTheEarlierBubbleBack) {
    struct Case {
        const char* what;
        std::function<void(playertest::Server&)> answer;
    } cases[] = {
        {"refused", [](playertest::Server& s) { s.refuse("lobby/out/set_chat_bubble", 5); }},
        {"lost", [](playertest::Server& s) { s.fail("lobby/out/set_chat_bubble"); }},
    };
    // Both cases start from 1001, because the first must have rolled back completely before the
    // second runs.
    for (const auto& c : cases) {
        c.answer(server);
        manager().ChangeBubbleTo(1003, {&done, &Counter::hit});
        playertest::settle();
        EXPECT_EQ(manager().current_id(), 1001) << c.what;
        EXPECT_TRUE(on(1001)) << c.what;
        EXPECT_FALSE(on(1003)) << c.what;
        EXPECT_EQ(done.count, 0) << c.what;
        if (std::string(c.what) == "lost") EXPECT_FALSE(playertest::toasts().empty()) << "a lost reply is told";
        frames(kToastFrames);
    }
    // Replaces the failing answer. 1003 was rolled back, so it no longer counts as the bubble in
    // use and the same choice is sent once more.
    server.reply("lobby/out/set_chat_bubble", ProtoMessage::MsgResultCodeOnly{});
    manager().ChangeBubbleTo(1003, {&done, &Counter::hit});
    playertest::settle();
    EXPECT_EQ(manager().current_id(), 1003) << "choosing it again sends again";
    EXPECT_EQ(done.count, 1);
}

TEST_F(Bubbles, TwoQuickSwitchesBothRefusedEndOnTheServersBubble) {
    server.refuse("lobby/out/set_chat_bubble", 5);
    // Both switches leave before any answer. If a refusal put back the bubble in use when its own
    // request was made, the second would restore 1002, which was never accepted; the rollback has
    // to reach 1001.
    manager().ChangeBubbleTo(1002, {&done, &Counter::hit});
    manager().ChangeBubbleTo(1003, {&done, &Counter::hit});
    playertest::settle();
    EXPECT_EQ(manager().current_id(), 1001) << "whichever refusal comes first, neither switch took";
    EXPECT_TRUE(on(1001));
    EXPECT_FALSE(on(1002));
    EXPECT_FALSE(on(1003));
    EXPECT_EQ(done.count, 0);
}

TEST_F(Bubbles, ARefusalOfAnEarlierSwitchLeavesALaterAcceptedOne) {
    server.refuse("lobby/out/set_chat_bubble", 5);
    manager().ChangeBubbleTo(1002, {&done, &Counter::hit});
    playertest::settle();
    server.reply("lobby/out/set_chat_bubble", ProtoMessage::MsgResultCodeOnly{});
    manager().ChangeBubbleTo(1003, {&done, &Counter::hit});
    playertest::settle();
    // The accepted bubble has moved from 1001 to 1003 by now, so this refusal must return to 1003
    // and not to the one the list started with. The callback count of 1 comes from the accepted
    // switch.
    server.refuse("lobby/out/set_chat_bubble", 5);
    manager().ChangeBubbleTo(1002, {&done, &Counter::hit});
    playertest::settle();
    EXPECT_EQ(manager().current_id(), 1003) << "the refusal puts back the bubble the server accepted last";
    EXPECT_TRUE(on(1003));
    EXPECT_EQ(done.count, 1);
}

}  // namespace
